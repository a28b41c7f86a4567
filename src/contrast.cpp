// SPDX-FileCopyrightText: 2026 The Tandrel developers
// SPDX-License-Identifier: MIT

#include "contrast.h"

#include <algorithm>
#include <cmath>

// Each sRGB channel is first made linear, then weighted by how bright the eye finds it; white
// gives 1, black 0.
double luminance(const QColor &colour)
{
    const auto linear = [](double channel) {
        // Below 0.04045 the sRGB curve is a straight line; above, a power curve: 0.5 becomes about
        // 0.214.
        return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF())
        + 0.0722 * linear(colour.blueF());
}

double contrastRatio(const QColor &a, const QColor &b)
{
    const auto [darker, lighter] = std::minmax({luminance(a), luminance(b)});
    // The 0.05 keeps the ratio finite against black: white on black gives 1.05 / 0.05 = 21.
    return (lighter + 0.05) / (darker + 0.05);
}

QColor shadeStandingOut(const QColor &colour, std::initializer_list<QColor> behind, double ratio)
{
    const auto least = [behind](const QColor &shade) {
        // 21 is the highest ratio possible, so the first colour behind sets the lowest.
        double lowest = 21;
        for (const QColor &other : behind)
            lowest = std::min(lowest, contrastRatio(shade, other));
        return lowest;
    };
    const int lightness = colour.lightness();
    QColor best = colour;
    // Shades widen one lightness step at a time on both sides, and the loop stops as soon as the
    // best one reaches the ratio, so the nearest such shade wins; a candidate replaces the best
    // only when strictly better, so on a tie the nearer or darker one stays.
    for (int step = 0; step <= 255 && least(best) < ratio; ++step) {
        for (int shade : {lightness - step, lightness + step}) {
            const QColor candidate = QColor::fromHsl(colour.hslHue(), colour.hslSaturation(),
                                                     std::clamp(shade, 0, 255));
            if (least(candidate) > least(best))
                best = candidate;
        }
    }
    // Where no shade reaches the ratio, this is the one that stood out most from its least
    // distinct background.
    return best;
}
