// SPDX-FileCopyrightText: 2026 The Tandrel developers
// SPDX-License-Identifier: MIT

#include "colournames.h"
#include "tandrel.h"

#include <QtTest>

#include <cmath>
#include <set>

namespace {

// The test's own colour model: an sRGB colour's CIELAB lightness, chroma and hue angle (D65).
struct Lab
{
    double lightness;
    double chroma;
    double hue;
};

Lab labOf(const QColor &colour)
{
    auto linear = [](int channel) {
        const double c = channel / 255.0;
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    auto f
        = [](double t) { return t > 216.0 / 24389 ? std::cbrt(t) : (24389.0 / 27 * t + 16) / 116; };
    const double r = linear(colour.red());
    const double g = linear(colour.green());
    const double b = linear(colour.blue());
    const double x = f((0.4124 * r + 0.3576 * g + 0.1805 * b) / 0.95047);
    const double y = f(0.2126 * r + 0.7152 * g + 0.0722 * b);
    const double z = f((0.0193 * r + 0.1192 * g + 0.9505 * b) / 1.08883);
    const double a = 500 * (x - y);
    const double bb = 200 * (y - z);
    return {116 * y - 16, std::hypot(a, bb), std::fmod(std::atan2(bb, a) * 180 / M_PI + 360, 360)};
}

} // namespace

class TestColourNames : public QObject
{
    Q_OBJECT

private slots:
    void coloursAreNamedAsTheyLook_data();
    void coloursAreNamedAsTheyLook();
};

void TestColourNames::coloursAreNamedAsTheyLook_data()
{
    QTest::addColumn<int>("n");
    for (int n = 2; n <= 12; n += 2)
        QTest::addRow("%dx%d", n, n) << n;
}

// Every pair colour of a board is named in words of its own, short enough to stand with a verdict
// within 40 braille cells, and in the words people use: its last word is a basic colour term, or a
// word people use for part of one, and the colour lies where the test's own colour model (CIELAB)
// puts that term. A grey has no hue, a brown is darker than an orange, an olive greener than a
// yellow and a salmon lighter than a red.
void TestColourNames::coloursAreNamedAsTheyLook()
{
    QFETCH(int, n);
    const std::vector<QColor> colours = TandrelGameBoard::pairColorsFor(n);
    const std::vector<QString> words = colourWords(colours);
    QCOMPARE(std::set<QString>(words.begin(), words.end()).size(), colours.size());

    // The basic terms, with the words people use for parts of them, as regions: hue angles from
    // and to, the least and the most lightness, the least chroma.
    struct Region
    {
        QString words;
        double hueFrom, hueTo, lightFrom, lightTo, chroma;
    };
    const Region regions[] = {
        {"red scarlet maroon wine raspberry", 350, 50, 5, 65, 30},
        {"pink salmon rose magenta", 330, 45, 40, 100, 15},
        {"orange amber", 40, 55, 40, 100, 60},
        {"orange amber yellow", 55, 90, 60, 100, 50},
        {"yellow mustard", 75, 115, 65, 100, 70},
        {"yellow cream", 75, 115, 85, 100, 30},
        {"brown", 20, 100, 15, 62, 15},
        {"brown tan", 50, 100, 62, 85, 10},
        {"green olive lime khaki emerald jade teal turquoise aquamarine", 95, 200, 10, 100, 15},
        {"blue navy cobalt teal indigo", 190, 315, 0, 100, 15},
        {"purple violet plum orchid magenta indigo", 285, 350, 0, 70, 25},
    };
    for (std::size_t i = 0; i < colours.size(); ++i) {
        const QString name = words[i];
        const Lab lab = labOf(colours[i]);
        QVERIFY2(("Pair found! " + name + ',').size() <= 40, qPrintable(name));
        const QString head = name.section(' ', -1);
        const bool named
            = std::any_of(std::begin(regions), std::end(regions), [&](const Region &r) {
                  return r.words.split(' ').contains(head) && lab.lightness >= r.lightFrom
                      && lab.lightness <= r.lightTo && lab.chroma >= r.chroma
                      && std::fmod(lab.hue - r.hueFrom + 360, 360)
                      <= std::fmod(r.hueTo - r.hueFrom + 360, 360);
              });
        const bool grey = QStringList {"black", "grey", "white"}.contains(head);
        QVERIFY2(grey ? lab.chroma < 10 : named, qPrintable(name + " for " + colours[i].name()));
    }
    // Of two colours named alike but for a word in front, "dark" is the darker, "light" and
    // "pale" the lighter.
    for (std::size_t i = 0; i < colours.size(); ++i) {
        for (std::size_t j = 0; j < colours.size(); ++j) {
            const QString first = words[i].section(' ', 0, 0);
            if (words[i] != first + ' ' + words[j]
                || !QStringList {"dark", "light", "pale"}.contains(first))
                continue;
            QVERIFY2((first == "dark")
                         == (labOf(colours[i]).lightness < labOf(colours[j]).lightness),
                     qPrintable(words[i]));
        }
    }
}

QTEST_MAIN(TestColourNames)
#include "tst_colournames.moc"
