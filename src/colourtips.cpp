// SPDX-FileCopyrightText: 2026 The Tandrel developers
// SPDX-License-Identifier: MIT

#include "colourtips.h"

#include "colournames.h"
#include "screenreaderwatch.h"
#include "tandrel.h"

#include <QHelpEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointingDevice>
#include <QToolTip>

#include <utility>

ColourTips::ColourTips(TandrelGameBoard *board)
    : QObject(board)
    , board(board)
    , screenReader(new ScreenReaderWatch(this))
    , words(colourWords(board->colors()))
{
    for (TandrelButton *card : board->cards())
        card->installEventFilter(this);
    // The name shows once the move is over and the focus has come to rest, as a tooltip hides
    // when the focus moves.
    connect(this, &ColourTips::revealedUnhoveredCard, this, &ColourTips::showUnhovered,
            Qt::QueuedConnection);
    connect(board, &TandrelGameBoard::aboutToReveal, this, [this](int index) {
        if (index == unhovered && std::exchange(revealedUnhovered, index) < 0)
            emit revealedUnhoveredCard();
    });
}

// A card revealed where no mouse rests on it names its colour beside it, as it does under the
// mouse; a screen reader has told the colour already.
void ColourTips::showUnhovered()
{
    const int index = std::exchange(revealedUnhovered, -1);
    unhovered = -1;
    if (screenReader->running())
        return;
    TandrelButton *card = board->cards()[std::size_t(index)];
    QToolTip::showText(card->mapToGlobal(card->rect().center()),
                       words[std::size_t(board->pairOf(index))], card);
}

// Qt asks disabled cards for their tooltips too. A card's button clicks as Space or a tap is
// released on it: a reveal with nothing hovering over the card.
bool ColourTips::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyRelease) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        unhovered = key == Qt::Key_Space || key == Qt::Key_Select ? board->indexOf(watched) : -1;
        return false;
    }
    // Qt turns a tap into mouse events from the touchscreen, and a tap leaves nothing to hover.
    if (event->type() == QEvent::MouseButtonRelease) {
        const QPointingDevice *device = static_cast<QMouseEvent *>(event)->pointingDevice();
        const bool tap = device && device->type() == QInputDevice::DeviceType::TouchScreen;
        unhovered = tap ? board->indexOf(watched) : -1;
        return false;
    }
    if (event->type() != QEvent::ToolTip)
        return false;
    const int card = board->indexOf(watched);
    if (card < 0 || board->stateOf(card) != TandrelGameBoard::CardState::Shown)
        return false;
    QToolTip::showText(static_cast<QHelpEvent *>(event)->globalPos(),
                       words[std::size_t(board->pairOf(card))], static_cast<QWidget *>(watched));
    return true;
}
