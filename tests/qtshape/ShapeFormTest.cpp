// A form made in Designer, compiled by uic: the generated code sets every
// property through its setter by the property's name.
#include "ui_ShapeForm.h"
#include "dockrunnershape/ShapeWidget.h"

#include <gtest/gtest.h>

using qtshape::ShapeWidget;

TEST(ShapeForm, UicBuildsTheShapeWithThePropertiesNamedInTheForm)
{
    QWidget form;
    Ui::ShapeForm ui;
    ui.setupUi(&form);
    ShapeWidget& shape = *ui.shape;
    EXPECT_EQ(shape.Shape(), ShapeWidget::jstWaggle);
    EXPECT_EQ(shape.FillDirection(), ShapeWidget::jgdRectOut);
    EXPECT_TRUE(shape.Gradient());
    EXPECT_EQ(shape.BrushColor(), QColor(255, 255, 0));
    EXPECT_EQ(shape.GradientColor(), QColor(224, 96, 0));
    EXPECT_EQ(shape.PenWidth(), 4);
    EXPECT_EQ(shape.Caption(), QStringLiteral("Go"));
    EXPECT_EQ(shape.PenStyle(), ShapeWidget::psSolid) << "a property the form leaves alone keeps its default";

    form.show();
    EXPECT_EQ(shape.control().Left(), 10);
    EXPECT_EQ(shape.control().Width(), 130);
}
