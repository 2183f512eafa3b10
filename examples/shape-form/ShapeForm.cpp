/*
 * Builds the form from its designer file and keeps its boxes and the shape control in step. The
 * two combo boxes list the keys of the widget's shape and fill enumerations. Each box's index is
 * cast straight to that enumeration, so the keys must run from value 0 upward with no gaps. A
 * change of box or check box reaches the control through the connections made at the end of the
 * constructor. chooseShape, chooseFill and setGradient only move the boxes, and the change reaches
 * the control through those same connections.
 */
#include "ShapeForm.h"

#include "ui_ShapeForm.h"

#include <QMetaEnum>

namespace {

// Every key of an enumeration, in order, for a combo box.
QStringList keysOf(const QMetaEnum& e)
{
    QStringList keys;
    for (int i = 0; i < e.keyCount(); ++i)
        keys << QString::fromLatin1(e.key(i));
    return keys;
}

} // namespace

ShapeForm::ShapeForm(QWidget* parent) : QWidget(parent), m_ui(std::make_unique<Ui::ShapeForm>())
{
    m_ui->setupUi(this);
    const auto shapes = QMetaEnum::fromType<qtshape::ShapeWidget::TjvShapeType>();
    const auto fills = QMetaEnum::fromType<qtshape::ShapeWidget::TjvFillDirection>();
    m_ui->shapeBox->addItems(keysOf(shapes));
    m_ui->fillBox->addItems(keysOf(fills));
    // The boxes start at what the form gave the control.
    m_ui->shapeBox->setCurrentIndex(m_ui->shape->Shape());
    m_ui->fillBox->setCurrentIndex(m_ui->shape->FillDirection());
    m_ui->gradientBox->setChecked(m_ui->shape->Gradient());

    // Connected only after the boxes are filled and set, so setting them up never writes back to
    // the control.
    connect(m_ui->shapeBox, &QComboBox::currentIndexChanged, this,
            [this](int index) { m_ui->shape->setShape(qtshape::ShapeWidget::TjvShapeType(index)); });
    connect(m_ui->fillBox, &QComboBox::currentIndexChanged, this,
            [this](int index) { m_ui->shape->setFillDirection(qtshape::ShapeWidget::TjvFillDirection(index)); });
    connect(m_ui->gradientBox, &QCheckBox::toggled, m_ui->shape, &qtshape::ShapeWidget::setGradient);
}

ShapeForm::~ShapeForm() = default;

bool ShapeForm::chooseShape(const QString& name)
{
    // findText gives -1 for a name the box does not list; the box then keeps its index and the
    // call returns false.
    const int index = m_ui->shapeBox->findText(name);
    // A new index emits currentIndexChanged, and the lambda above sets the control; an unchanged
    // index emits nothing, and the control already matches.
    m_ui->shapeBox->setCurrentIndex(index < 0 ? m_ui->shapeBox->currentIndex() : index);
    return index >= 0;
}

bool ShapeForm::chooseFill(const QString& name)
{
    const int index = m_ui->fillBox->findText(name);
    m_ui->fillBox->setCurrentIndex(index < 0 ? m_ui->fillBox->currentIndex() : index);
    return index >= 0;
}

// toggled fires only when the state changes, and then reaches the control's setGradient.
void ShapeForm::setGradient(bool on) { m_ui->gradientBox->setChecked(on); }

QImage ShapeForm::shapePicture() const
{
    // Sized to the widget as it stands now.
    QImage picture(m_ui->shape->size(), QImage::Format_RGB32);
    picture.fill(Qt::white);
    // No background of the widget's own: the control paints only its shape.
    m_ui->shape->render(&picture, QPoint(), QRegion(), QWidget::RenderFlags());
    return picture;
}
