#include "window/ReadableColor.h"

#include <QColor>

#include <gtest/gtest.h>

#include <algorithm>

// The guidelines' own figures: black on white is 21 : 1, #767676 is the
// lightest grey that reads on white at 4.5 : 1.
TEST(ReadableColor, ContrastIsTheLuminanceRatio)
{
    EXPECT_DOUBLE_EQ(ReadableColor::contrast(Qt::black, Qt::white), 21.0);
    EXPECT_DOUBLE_EQ(ReadableColor::contrast(Qt::red, Qt::red), 1.0);
    EXPECT_NEAR(ReadableColor::contrast(QColor(0x76, 0x76, 0x76), Qt::white), 4.54, 0.01);
    EXPECT_LT(ReadableColor::contrast(QColor(0x77, 0x77, 0x77), Qt::white), 4.5);
}

TEST(ReadableColor, KeepsAReadableColourAndMovesAnotherTheLeastWithinItsHue)
{
    const QColor light(0xEF, 0xEF, 0xEF), dark(53, 53, 53), silver(0xC0, 0xC0, 0xC0);
    const struct {
        const char* name;
        QColor ground;
        QColor wanted;
        bool kept;
        int hue; // -1 for grey
        bool darker;
    } cases[] = {
        {"black on a light button", light, Qt::black, true, -1, false},
        {"blue on a light page", light, Qt::blue, true, 240, false},
        {"red on a light button", light, Qt::red, false, 0, true},
        {"red on silver", silver, Qt::red, false, 0, true},
        {"red on a dark button", dark, Qt::red, false, 0, false},
        {"black on a dark button", dark, Qt::black, false, -1, false},
        {"blue on a dark page", dark, Qt::blue, false, 240, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QColor got = ReadableColor::on(c.ground, c.wanted);
        EXPECT_GE(ReadableColor::contrast(got, c.ground), ReadableColor::kMinimumContrast);
        EXPECT_EQ(got == c.wanted, c.kept) << got.name().toStdString();
        EXPECT_EQ(got.hslHue(), c.hue);
        if (c.kept)
            continue;
        EXPECT_EQ(got.lightness() < c.wanted.lightness(), c.darker);
        // The least move: one step less would not reach the changed contrast.
        const int back = c.darker ? 1 : -1;
        const QColor lessMoved = QColor::fromHsl(std::max(0, c.wanted.hslHue()), c.wanted.hslSaturation(),
                                                 got.lightness() + back);
        EXPECT_LT(ReadableColor::contrast(lessMoved, c.ground), ReadableColor::kChangedContrast);
    }
}

// A middle grey ground reads with neither end at the changed contrast: the
// better end it is, however little of the hue that leaves.
TEST(ReadableColor, OnAMiddleGreyTakesTheBetterEnd)
{
    const QColor grey(0x77, 0x77, 0x77);
    EXPECT_EQ(ReadableColor::on(grey, Qt::red), QColor(Qt::black));
    EXPECT_GE(ReadableColor::contrast(ReadableColor::on(grey, Qt::red), grey), 4.5);
}
