/*
 * Tests WindowPlacement's geometry and its state. centred() and expanded() turn a screen rectangle
 * and a window frame into a top-left point. The remaining calls decide whether the window must be
 * centred as it is shown, and whether it must be centred once more when the window manager's frame
 * first changes its size.
 */
#include "window/WindowPlacement.h"

#include "support/QtPrinters.h"

#include <gtest/gtest.h>

namespace {

// The two screens sit side by side, so results on the right screen must add its x origin of 1920.
const QRect kLeftScreen(0, 0, 1920, 1080);
const QRect kRightScreen(1920, 0, 1280, 1024);

TEST(WindowPlacement, CentredOnItsScreenButNeverAboveOrLeftOfIt)
{
    struct Case {
        const char* name;
        QRect screen;
        QSize frame;
        QPoint topLeft;
    } cases[] = {
        {"collapsed with a title bar", kLeftScreen, QSize(300, 690), QPoint(810, 195)},
        {"on a screen to the right", kRightScreen, QSize(300, 690), QPoint(1920 + 490, 167)},
        {"odd remainders round down", kLeftScreen, QSize(301, 691), QPoint(809, 194)},
        {"taller than the screen: at its top", QRect(0, 0, 800, 600), QSize(300, 690), QPoint(250, 0)},
        {"larger than a screen to the right: at its corner", QRect(1920, 100, 200, 200), QSize(300, 690),
         QPoint(1920, 100)},
    };
    // Worked cases: (1920 − 300) / 2 = 810 and (1080 − 690) / 2 = 195; an odd size gives 809.5,
    // which rounds down to 809; a frame taller than an 800×600 screen gives y = −45, which is kept
    // at the screen's top, 0.
    for (const Case& k : cases)
        EXPECT_EQ(WindowPlacement::centred(k.screen, k.frame), k.topLeft) << k.name;
}

TEST(WindowPlacement, ExpandedCentredAcrossWithItsTopKept)
{
    // x is the screen's centre less half the frame's width, rounded down: 960 − 833 / 2 = 960 −
    // 416, and the frame's top, 195, is kept. Unlike centred(), a negative x such as 320 − 416 is
    // not clamped.
    EXPECT_EQ(WindowPlacement::expanded(kLeftScreen, QRect(810, 195, 833, 690)), QPoint(960 - 416, 195));
    EXPECT_EQ(WindowPlacement::expanded(kRightScreen, QRect(2410, 40, 833, 690)), QPoint(1920 + 640 - 416, 40));
    EXPECT_EQ(WindowPlacement::expanded(QRect(0, 0, 640, 480), QRect(0, 0, 833, 690)), QPoint(320 - 416, 0))
        << "wider than the screen: centred all the same";
}

// The order matters: the window is centred and then collapsed while still unshown. frameArrived()
// reports true only for a size that differs from the last centred size, and only once, and that
// also ends centreWhenShown().
TEST(WindowPlacement, CollapsedBeforeItIsShownItIsCentredWhenShownAndOnceMoreWhenItsFrameArrives)
{
    WindowPlacement placement;
    placement.centredAt(QSize(298, 653));
    placement.collapsed(false);
    EXPECT_TRUE(placement.centreWhenShown());
    placement.centredAt(QSize(298, 653)); // centred as it is shown, still without a frame
    EXPECT_FALSE(placement.frameArrived(QSize(298, 653))) << "a move without a new frame";
    EXPECT_TRUE(placement.frameArrived(QSize(300, 690))) << "the window manager's frame";
    EXPECT_FALSE(placement.centreWhenShown());
    EXPECT_FALSE(placement.frameArrived(QSize(302, 700))) << "only once";
}

// Collapsing after being shown, or expanding and then settling, both turn off later centring, so
// no frame size triggers it.
TEST(WindowPlacement, NoCentringOnceShownCollapsedOrExpanded)
{
    WindowPlacement shown;
    shown.centredAt(QSize(300, 690));
    shown.collapsed(true);
    EXPECT_FALSE(shown.centreWhenShown());
    EXPECT_FALSE(shown.frameArrived(QSize(302, 700)));

    WindowPlacement expanded;
    expanded.centredAt(QSize(298, 653));
    expanded.collapsed(false);
    expanded.settled();
    EXPECT_FALSE(expanded.centreWhenShown());
    EXPECT_FALSE(expanded.frameArrived(QSize(835, 690)));
}

} // namespace
