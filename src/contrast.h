// SPDX-FileCopyrightText: 2026 The Tandrel developers
// SPDX-License-Identifier: MIT

#ifndef CONTRAST_H
#define CONTRAST_H

#include <QColor>

#include <initializer_list>

// How far colours stand out from each other for the eye, as low-vision guidelines (WCAG) weigh
// it.

// The relative luminance of an sRGB colour, from 0 for black to 1 for white.
double luminance(const QColor &colour);

// The contrast ratio of two colours, from 1 (the same luminance) to 21 (black and white).
double contrastRatio(const QColor &a, const QColor &b);

// The colour itself where it stands out by at least the ratio from every colour behind it;
// else the shade of its hue nearest to it in lightness that does, or that stands out most.
QColor shadeStandingOut(const QColor &colour, std::initializer_list<QColor> behind, double ratio);

#endif
