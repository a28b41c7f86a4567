// SPDX-FileCopyrightText: 2026 The Tandrel developers
// SPDX-License-Identifier: MIT

#include "colournames.h"

#include <algorithm>
#include <array>
#include <iterator>

namespace {

// What people call the colours of a range of hues, from where the range before ends up to hueTo
// (degrees of HSV hue): at full strength from very dark to bright, then mixed with grey or white in
// three steps, soft, dull and greyish, from dim to bright. Where people have words of their own for
// part of a range, those are its words: dark oranges are brown, dark yellows olive, light reds
// salmon and pink. Neighbouring ranges and steps have different words, so that the pair colours of
// every board have a name of their own.
struct HueWords
{
    int hueTo;
    std::array<const char *, 4> full; // very dark, dark, medium, bright
    std::array<const char *, 2> soft; // dim, bright
    std::array<const char *, 3> dull; // dark, medium, bright
    std::array<const char *, 2> greyish; // dim, bright
};

// Hues from 350 degrees on count as below 10, with the reds.
constexpr HueWords hueWords[] = {
    {10,
     {"maroon", "dark red", "scarlet", "red"},
     {"dull red", "light red"},
     {"reddish brown", "dusty rose", "salmon"},
     {"dusty pink", "pale pink"}},
    {18,
     {"dark brown", "rust", "burnt orange", "orange red"},
     {"terracotta", "light orange"},
     {"brown", "clay", "peach"},
     {"rosy brown", "pale peach"}},
    {25,
     {"dark brown", "rust", "burnt orange", "red orange"},
     {"terracotta", "light orange"},
     {"brown", "clay", "peach"},
     {"rosy brown", "pale peach"}},
    {38,
     {"dark brown", "brown", "orange brown", "orange"},
     {"light brown", "light orange"},
     {"greyish brown", "sandy brown", "tan"},
     {"taupe", "beige"}},
    {52,
     {"dark brown", "bronze", "golden brown", "amber"},
     {"ochre", "light amber"},
     {"dark tan", "sand", "wheat"},
     {"taupe", "beige"}},
    {68,
     {"dark olive", "olive", "mustard", "yellow"},
     {"olive green", "lemon yellow"},
     {"dark khaki", "khaki", "light yellow"},
     {"pale khaki", "cream"}},
    {85,
     {"dark olive green", "moss green", "dark lime", "yellow green"},
     {"pea green", "light yellow green"},
     {"moss", "pale olive", "light lime"},
     {"sage", "pale lime"}},
    {98,
     {"dark moss green", "dark grass green", "grass green", "lime"},
     {"leaf green", "light lime"},
     {"moss green", "sage green", "pale lime"},
     {"sage", "pale lime green"}},
    {112,
     {"dark green", "leaf green", "apple green", "neon green"},
     {"fresh green", "lime green"},
     {"dull green", "sage green", "light green"},
     {"sage", "pale green"}},
    {130,
     {"dark green", "forest green", "kelly green", "green"},
     {"medium green", "bright light green"},
     {"dull green", "fern green", "light green"},
     {"sage green", "pale green"}},
    {145,
     {"dark green", "deep green", "emerald", "vivid green"},
     {"jade", "mint green"},
     {"dull green", "sea green", "mint"},
     {"grey green", "pale mint"}},
    {157,
     {"dark green", "sea green", "emerald", "spring green"},
     {"jade", "mint green"},
     {"dull sea green", "seafoam", "mint"},
     {"grey green", "pale mint"}},
    {172,
     {"dark teal", "teal", "turquoise", "aquamarine"},
     {"turquoise", "aquamarine"},
     {"dusty teal", "seafoam", "light aquamarine"},
     {"grey teal", "pale aqua"}},
    {195,
     {"dark teal", "teal", "teal", "cyan"},
     {"teal", "light cyan"},
     {"dusty teal", "dusty teal", "pale cyan"},
     {"grey teal", "pale cyan"}},
    {225,
     {"navy", "cobalt", "cobalt", "azure"},
     {"steel blue", "sky blue"},
     {"slate blue", "steel blue", "light blue"},
     {"blue grey", "pale blue"}},
    {255,
     {"navy", "dark blue", "royal blue", "blue"},
     {"dusky blue", "light blue"},
     {"dusky blue", "dusky blue", "periwinkle"},
     {"blue grey", "lavender"}},
    {275,
     {"dark indigo", "indigo", "indigo", "violet blue"},
     {"dusky violet", "violet blue"},
     {"dusky violet", "dusky violet", "lavender"},
     {"grey violet", "pale lavender"}},
    {290,
     {"dark violet", "dark violet", "violet", "violet"},
     {"amethyst", "lilac"},
     {"dusky violet", "amethyst", "lilac"},
     {"grey violet", "pale lilac"}},
    {315,
     {"dark purple", "purple", "purple", "magenta"},
     {"orchid", "light magenta"},
     {"plum", "orchid", "lavender pink"},
     {"mauve", "pale lilac"}},
    {325,
     {"dark magenta", "magenta", "magenta", "hot pink"},
     {"orchid", "pink"},
     {"plum", "mauve", "light pink"},
     {"mauve", "pale pink"}},
    {337,
     {"dark wine", "wine", "raspberry", "hot pink"},
     {"dark pink", "pink"},
     {"plum", "dusty rose", "light pink"},
     {"mauve", "pale pink"}},
    {350,
     {"dark wine", "wine", "raspberry", "cherry red"},
     {"dark rose", "warm pink"},
     {"rosewood", "dusty rose", "rose pink"},
     {"mauve", "pale rose"}},
};

} // namespace

// A shade of grey, or the words of its range of hues for its strength and lightness.
QString colourName(const QColor &colour)
{
    const int value = colour.value();
    const int saturation = colour.hsvSaturation();
    if (value < 24)
        return QStringLiteral("black");
    if (saturation < 48) {
        if (value < 100)
            return QStringLiteral("dark grey");
        if (value < 170)
            return QStringLiteral("grey");
        return value < 230 ? QStringLiteral("light grey") : QStringLiteral("white");
    }
    const int hue = colour.hsvHue() >= 350 ? colour.hsvHue() - 360 : colour.hsvHue();
    const HueWords &words
        = *std::find_if(std::begin(hueWords), std::end(hueWords) - 1,
                        [hue](const HueWords &range) { return hue < range.hueTo; });
    // From very dark to bright: a value below 100, 160 or 220, or above.
    constexpr int steps[] = {100, 160, 220};
    const auto lightness = std::size_t(std::upper_bound(std::begin(steps), std::end(steps), value)
                                       - std::begin(steps));
    const bool bright = lightness == 3;
    if (saturation >= 220)
        return QString::fromLatin1(words.full[lightness]);
    if (saturation >= 150)
        return QString::fromLatin1(words.soft[bright]);
    if (saturation >= 100)
        return QString::fromLatin1(words.dull[std::max<std::size_t>(lightness, 1) - 1]);
    return QString::fromLatin1(words.greyish[bright]);
}

std::vector<QString> colourWords(const std::vector<QColor> &colours)
{
    std::vector<QString> words(colours.size());
    std::transform(colours.begin(), colours.end(), words.begin(), colourName);
    return words;
}
