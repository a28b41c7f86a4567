// SPDX-FileCopyrightText: 2026 The Tandrel developers
// SPDX-License-Identifier: MIT

#ifndef DESKTOPLOOK_H
#define DESKTOPLOOK_H

#include <QObject>
#include <QPalette>

class QWidget;
class TandrelGameBoard;

// Gives the window the look the player asked the desktop for, live:
// - high contrast, light or dark as the desktop's scheme is: black on white or white on black,
//   every text at 7:1 or more, and a strong outline around every card still in play, so that
//   each stands out from an empty place and from the window whatever its colour;
// - dark, where the palette the platform gives the game is light.
// A revealed card keeps exactly its colour. When the desktop stops asking, the window looks
// exactly as before.
class DesktopLook : public QObject
{
    Q_OBJECT

public:
    DesktopLook(QWidget *window, TandrelGameBoard *board);

    void follow(bool highContrast, bool prefersDark);

    // The palettes of the looks, for whoever measures them.
    static QPalette highContrastPalette(bool dark);
    static QPalette darkPalette();

private:
    QWidget *window;
    TandrelGameBoard *board;
};

#endif
