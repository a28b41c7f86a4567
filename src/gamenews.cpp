// SPDX-FileCopyrightText: 2026 The Tandrel developers
// SPDX-License-Identifier: MIT

#include "gamenews.h"

#include "colournames.h"
#include "tandrel.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QLabel>
#include <QStringList>
#include <QWindow>

#include <map>
#include <utility>

namespace {

// The main window, which screen readers name by its title.
class GameWindowInterface : public QAccessibleWidget
{
public:
    explicit GameWindowInterface(QWidget *window) : QAccessibleWidget(window, QAccessible::Window)
    { }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty())
            return widget()->windowTitle();
        return QAccessibleWidget::text(t);
    }

    // A magnifier finds what has the focus by its place in the window, counted from where the
    // desktop's window begins, and zooms in there. Where Qt draws the title bar and border itself
    // (on Wayland, unless the compositor decorates windows), the desktop's window begins at them,
    // so the window reaches over them, and every place in it counts from there. (Before 6.8, Qt
    // sized a place in the window wrongly whenever the window did not start at 0, 0.)
    QRect rect() const override
    {
        QRect area = QAccessibleWidget::rect();
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
        const QWindow *window = widget()->windowHandle();
        if (!area.isEmpty() && window
            && QGuiApplication::platformName().startsWith(QLatin1String("wayland")))
            area = area.marginsAdded(window->frameMargins());
#endif
        return area;
    }
};

// The status line, which screen readers read as the window's status bar: a screen reader reads
// one status bar, the lowest.
class StatusBar : public QAccessibleWidget
{
public:
    StatusBar(QLabel *statusLine, const GameNews *news)
        : QAccessibleWidget(statusLine, QAccessible::StatusBar), news(news)
    { }

    QString text(QAccessible::Text t) const override
    {
        if (t != QAccessible::Name || !widget()->accessibleName().isEmpty() || !news)
            return QAccessibleWidget::text(t);
        return news->statusBar();
    }

private:
    QPointer<const GameNews> news;
};

// The status lines that screen readers see as status bars, each with what it tells.
std::map<const QObject *, const GameNews *> &statusBars()
{
    static std::map<const QObject *, const GameNews *> lines;
    return lines;
}

QAccessibleInterface *gameInterface(const QString &className, QObject *object)
{
    // Qt's accessibility cache takes the interfaces it is given and deletes them with the widget.
    if (className == QLatin1String("Tandrel"))
        return new GameWindowInterface(static_cast<QWidget *>(object));
    const auto statusBar = statusBars().find(object);
    if (className != QLatin1String("QLabel") || statusBar == statusBars().end())
        return nullptr;
    return new StatusBar(static_cast<QLabel *>(object), statusBar->second);
}

} // namespace

GameNews::GameNews(TandrelGameBoard *board, QLabel *statusLine, QLabel *counterLine)
    : QObject(statusLine)
    , board(board)
    , statusLine(statusLine)
    , counterLine(counterLine)
    , words(colourWords(board->colors()))
{
    // Qt's accessibility takes the factory's interfaces the first time it looks at a widget.
    QAccessible::installFactory(gameInterface);
    statusBars()[statusLine] = this;
    connect(statusLine, &QObject::destroyed, [statusLine] { statusBars().erase(statusLine); });

    const auto &cards = board->cards();
    for (std::size_t i = 0; i < cards.size(); ++i) {
        const QPoint place = board->placeOf(int(i));
        places.push_back(
            QStringLiteral("Card, row %1, column %2, ").arg(place.y() + 1).arg(place.x() + 1));
        nameCard(int(i));
    }

    connect(this, &GameNews::moveMade, this, &GameNews::tell, Qt::QueuedConnection);
    connect(board, &TandrelGameBoard::cardChanged, this, &GameNews::nameCard);
    connect(board, &TandrelGameBoard::aboutToReveal, this, &GameNews::revealing);
    // The verdict first: on a braille display the line of the focused widget starts with the news.
    connect(board, &TandrelGameBoard::turnRevealed, this, [this](bool pair) {
        lastNews = (pair ? QStringLiteral("Pair found! ") : QStringLiteral("No pair. ")) + news;
        report(lastNews);
    });
    connect(board, &TandrelGameBoard::turnEnded, this, [this] { ending = true; });
    connect(board, &TandrelGameBoard::updateCounter, this, [this](int turn, int pairsLeft) {
        counter = counterText(turn, pairsLeft);
        if (!std::exchange(ending, false))
            return;
        lastNews.clear();
        report(pairsLeft ? counter + QStringLiteral(" Click to reveal a card.")
                         : QStringLiteral("Finished! ") + counter);
    });
    connect(board, &TandrelGameBoard::gameStarted, this, [this] {
        lastNews.clear();
        report(QStringLiteral("New game. ") + counter + QStringLiteral(" Click to reveal a card."));
    });
#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget *old, QWidget *) {
        if (old && old == holder)
            withdraw();
    });
#endif
}

// The news of the last card first, where a braille display shows it; then the status line,
// unless the news has said it ("Pair found!"), and the counter line.
QString GameNews::statusBar() const
{
    QStringList parts = {lastNews, statusLine->text(), counterLine->text()};
    if (lastNews.startsWith(parts[1]))
        parts.removeAt(1);
    parts.removeAll(QString());
    return parts.join(QLatin1Char(' '));
}

QString GameNews::colourOf(int index) const
{
    return words[std::size_t(board->pairOf(index))];
}

void GameNews::nameCard(int index)
{
    static const char *const states[] = {"hidden", "showing ", "removed"};
    const TandrelGameBoard::CardState state = board->stateOf(index);
    QString name = places[std::size_t(index)] + QLatin1String(states[int(state)]);
    if (state == TandrelGameBoard::CardState::Shown)
        name += colourOf(index);
    TandrelButton *card = board->cards()[std::size_t(index)];
#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
    if (card == holder)
        name = held + QLatin1Char(' ') + name;
#endif
    if (card->accessibleName() != name)
        card->setAccessibleName(name);
}

// A card is told by its colour first, then its place.
void GameNews::revealing(int index, bool secondOfTurn)
{
    const QPoint place = board->placeOf(index);
    news = QStringLiteral("%1, row %2, column %3.")
               .arg(colourOf(index))
               .arg(place.y() + 1)
               .arg(place.x() + 1);
    // The second card is told with what the board makes of the two.
    if (secondOfTurn)
        return;
    news[0] = news[0].toUpper();
    lastNews = news;
    report(news);
}

// The news is told once the event that made the move has been handled, wherever the game and
// whatever else listens to the board have put the focus by then; a screen reader's question
// about what took the focus comes later, and Qt answers it after the news.
void GameNews::report(const QString &text)
{
    news = text;
    if (!std::exchange(telling, true))
        emit moveMade();
}

void GameNews::tell()
{
    telling = false;
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    QAccessibleAnnouncementEvent event(board->window(), news);
    QAccessible::updateAccessibility(&event);
#else
    // A screen reader asks for the name of what takes the focus once the move is over.
    QWidget *focus = QApplication::focusWidget();
    if (focus != holder) {
        withdraw();
        holder = focus;
        if (holder)
            holderName = QAccessible::queryAccessibleInterface(holder)->text(QAccessible::Name);
    }
    held = news;
    if (const int card = board->indexOf(holder); card >= 0)
        nameCard(card);
    else if (holder)
        holder->setAccessibleName(holderName.isEmpty() ? held
                                                       : held + QLatin1Char(' ') + holderName);
#endif
    news.clear();
    // The status bar tells the last news too: whoever keeps its name learns that it changed.
    if (const QString text = statusBar(); text != std::exchange(toldStatusBar, text)) {
        QAccessibleEvent event(statusLine, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&event);
    }
}

#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
// Gives the holder its own name back.
void GameNews::withdraw()
{
    QWidget *widget = std::exchange(holder, nullptr);
    if (const int card = board->indexOf(widget); card >= 0)
        nameCard(card);
    else if (widget)
        widget->setAccessibleName(QString());
}
#endif
