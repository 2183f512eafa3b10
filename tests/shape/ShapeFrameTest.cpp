/*
 * Checks ShapeFrame::Compute against a table of expected frames, one row per width, height, pen
 * width and shape, and names each failing row by its case.
 */
#include "shape/ShapeFrame.h"

#include <gtest/gtest.h>

using namespace shape;

TEST(ShapeFrame, ComputesFromSizePenAndShape)
{
    struct Case {
        const char* name;
        int32_t width, height, pen;
        TjvShapeType shape;
        // The rows follow one rule: L and T are the pen halved, W and H are the size less the pen
        // plus one, R = L+W-1, and pen 0 counts as pen 1. Square shapes take M = min(W, H) for
        // both sides and centre it, e.g. a 100x60 circle gets W=60, L=(100-60)/2=20, R=79. Halves
        // truncate towards zero, so W=-3 gives W2=-1.
        ShapeFrame expected;
    } cases[] = {
        // L   T   W    H    M    W2   W3   W4   W8  W16  H2   H3   H4   H8  H16  R    B
        {"65x65 pen 4", 65, 65, 4, jstRectangle,
         {2, 2, 62, 62, 62, 31, 20, 15, 7, 3, 31, 20, 15, 7, 3, 63, 63}},
        {"65x65 pen 1", 65, 65, 1, jstRectangle,
         {0, 0, 65, 65, 65, 32, 21, 16, 8, 4, 32, 21, 16, 8, 4, 64, 64}},
        {"65x65 pen 0 equals pen 1", 65, 65, 0, jstRectangle,
         {0, 0, 65, 65, 65, 32, 21, 16, 8, 4, 32, 21, 16, 8, 4, 64, 64}},
        {"circle forced square", 100, 60, 1, jstCircle,
         {20, 0, 60, 60, 60, 30, 20, 15, 7, 3, 30, 20, 15, 7, 3, 79, 59}},
        {"ellipse keeps width", 100, 60, 1, jstEllipse,
         {0, 0, 100, 60, 60, 50, 33, 25, 12, 6, 30, 20, 15, 7, 3, 99, 59}},
        {"square with pen 4", 100, 60, 4, jstSquare,
         {22, 2, 57, 57, 57, 28, 19, 14, 7, 3, 28, 19, 14, 7, 3, 78, 58}},
        {"round square centres too", 60, 100, 1, jstRoundSquare,
         {0, 20, 60, 60, 60, 30, 20, 15, 7, 3, 30, 20, 15, 7, 3, 59, 79}},
        {"launcher's control", 525, 625, 4, jstWaggle,
         {2, 2, 522, 622, 522, 261, 174, 130, 65, 32, 311, 207, 155, 77, 38, 523, 623}},
        {"pen wider than control truncates towards zero", 1, 10, 5, jstRectangle,
         {2, 2, -3, 6, -3, -1, -1, 0, 0, 0, 3, 2, 1, 0, 0, -2, 7}},
        {"negative width, square forcing with negative M", -4, 10, 1, jstCircle,
         {0, 7, -4, -4, -4, -2, -1, -1, 0, 0, -2, -1, -1, 0, 0, -5, 2}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ShapeFrame::Compute(c.width, c.height, c.pen, c.shape), c.expected) << c.name;
}
