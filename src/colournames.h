// SPDX-FileCopyrightText: 2026 The Tandrel developers
// SPDX-License-Identifier: MIT

#ifndef COLOURNAMES_H
#define COLOURNAMES_H

#include <QColor>
#include <QString>

#include <vector>

// A colour's name as people say it, that a player can hold in mind, picture and compare by ear
// ("dark red", "soft amber"), without numbers.
QString colourName(const QColor &colour);

// The names of each colour of the list, in its order: equal colours get equal words, and the pair
// colours of any board different words.
std::vector<QString> colourWords(const std::vector<QColor> &colours);

#endif
