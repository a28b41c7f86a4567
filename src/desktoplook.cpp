// SPDX-FileCopyrightText: 2026 The Tandrel developers
// SPDX-License-Identifier: MIT

#include "desktoplook.h"

#include "contrast.h"
#include "tandrel.h"

#include <QApplication>
#include <QPushButton>
#include <QWidget>

namespace {

// Every role a window, its lines and its buttons are drawn with, in all three groups, then the
// disabled texts, which low-vision guidelines also ask to be read.
QPalette paletteOf(const QColor &window, const QColor &text, const QColor &disabledText,
                   const QColor &highlight)
{
    QPalette palette(window, window);
    for (QPalette::ColorRole role : {QPalette::Window, QPalette::Base, QPalette::Button,
                                     QPalette::AlternateBase, QPalette::ToolTipBase}) {
        palette.setColor(role, window);
    }
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText,
                                     QPalette::ToolTipText, QPalette::BrightText}) {
        palette.setColor(role, text);
    }
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        palette.setColor(QPalette::Disabled, role, disabledText);
    palette.setColor(QPalette::Highlight, highlight);
    palette.setColor(QPalette::HighlightedText, window);
    return palette;
}

// Many styles draw a push button in colours of their own, light whatever the palette (Adwaita
// among them), and its label in the palette's: white on light grey in a dark look. So in the
// game's looks the window's buttons are drawn from the palette alone, by a style sheet.
QString buttonSheet(const QPalette &palette, const QColor &outline)
{
    const auto colour = [&palette](QPalette::ColorGroup group, QPalette::ColorRole role) {
        return palette.color(group, role).name();
    };
    return QStringLiteral("QPushButton { color: %1; background-color: %2; border: 2px solid %3;"
                          " border-radius: 4px; }"
                          " QPushButton:disabled { color: %4; border-color: %4; }")
        .arg(colour(QPalette::Active, QPalette::ButtonText),
             colour(QPalette::Active, QPalette::Button), outline.name(),
             colour(QPalette::Disabled, QPalette::ButtonText));
}

} // namespace

DesktopLook::DesktopLook(QWidget *window, TandrelGameBoard *board)
    : QObject(window), window(window), board(board)
{ }

QPalette DesktopLook::highContrastPalette(bool dark)
{
    return dark
        ? paletteOf(Qt::black, Qt::white, QColor(0xc0, 0xc0, 0xc0), QColor(0x62, 0xa0, 0xea))
        : paletteOf(Qt::white, Qt::black, QColor(0x47, 0x47, 0x47), QColor(0x1a, 0x5f, 0xb4));
}

QPalette DesktopLook::darkPalette()
{
    QPalette palette = paletteOf(QColor(0x24, 0x24, 0x24), Qt::white, QColor(0x9a, 0x9a, 0x9a),
                                 QColor(0x35, 0x84, 0xe4));
    palette.setColor(QPalette::Button, QColor(0x30, 0x30, 0x30));
    palette.setColor(QPalette::Base, QColor(0x1e, 0x1e, 0x1e));
    return palette;
}

void DesktopLook::follow(bool highContrast, bool prefersDark)
{
    // What the window would be without a look of the game's own: a desktop that gives a dark
    // palette already (KDE's schemes, a platform theme) keeps it.
    const bool givenDark = luminance(QApplication::palette(window).color(QPalette::Window)) < 0.2;
    QPalette palette;
    QColor outline;
    int outlineWidth = 0;
    if (highContrast) {
        // As wide as the focus ring, and a pixel more, as it lies inside the card's own edge.
        palette = highContrastPalette(prefersDark || givenDark);
        outline = palette.color(QPalette::WindowText);
        outlineWidth = 3;
    } else if (prefersDark && !givenDark) {
        palette = darkPalette();
        outline = palette.color(QPalette::Disabled, QPalette::WindowText);
        outlineWidth = 1;
    }
    const QString sheet = outlineWidth ? buttonSheet(palette, outline) : QString();
    // A window without a palette of its own inherits the platform's, as it did before.
    if (palette.resolveMask() != window->palette().resolveMask() || palette != window->palette())
        window->setPalette(palette);
    for (QPushButton *button : window->findChildren<QPushButton *>(Qt::FindDirectChildrenOnly)) {
        if (button->styleSheet() != sheet)
            button->setStyleSheet(sheet);
    }
    for (TandrelButton *card : board->cards())
        card->setOutline(outline, outlineWidth);
}
