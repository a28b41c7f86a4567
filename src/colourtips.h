// SPDX-FileCopyrightText: 2026 The Tandrel developers
// SPDX-License-Identifier: MIT

#ifndef COLOURTIPS_H
#define COLOURTIPS_H

#include <QObject>
#include <QString>

#include <vector>

class ScreenReaderWatch;
class TandrelGameBoard;

// Names a revealed card's colour in words beside it, for players who cannot tell the colours
// apart: in its tooltip under the mouse, and at once when a card is revealed where nothing hovers
// over it, from the keyboard or by a tap, unless a screen reader runs, which tells the colour
// itself (a zoom or an on-screen keyboard does not). A hidden or removed card has nothing to show.
class ColourTips : public QObject
{
    Q_OBJECT

public:
    explicit ColourTips(TandrelGameBoard *board);

signals:
    // Queued to itself: the name shows once the event that revealed the card is handled.
    void revealedUnhoveredCard();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void showUnhovered();

    TandrelGameBoard *board;
    ScreenReaderWatch *screenReader;
    std::vector<QString> words; // the colours in words, by pair number
    int unhovered = -1; // the card Space or a tap was last released on
    int revealedUnhovered = -1; // the card it revealed, until its name shows
};

#endif
