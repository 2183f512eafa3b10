/*
 * Finds the colour a tool button's face really shows: it paints the button without text into an
 * image filled with the palette's button colour, then reads the centre pixel.
 */
#include "ButtonGround.h"

#include <QImage>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionToolButton>
#include <QToolButton>

QColor ButtonGround::of(const QToolButton& button)
{
    const QColor palette = button.palette().color(QPalette::Button);
    // A zero-sized button gives an empty image with no centre pixel, so the palette colour is
    // returned.
    if (button.width() <= 0 || button.height() <= 0)
        return palette;
    QStyleOptionToolButton option;
    option.initFrom(&button);
    option.subControls = QStyle::SC_ToolButton;
    option.state |= button.autoRaise() ? QStyle::State_None : QStyle::State_Raised;
    QImage face(option.rect.size(), QImage::Format_ARGB32_Premultiplied);
    face.fill(palette);
    QPainter painter(&face);
    button.style()->drawComplexControl(QStyle::CC_ToolButton, &option, &painter, &button);
    painter.end();
    return face.pixelColor(face.rect().center());
}
