#pragma once

#include <QImage>
#include <QWidget>

#include <memory>

namespace Ui {
class ShapeForm;
}

// The form: the shape control and three controls that set its properties.
class ShapeForm : public QWidget {
    Q_OBJECT

public:
    explicit ShapeForm(QWidget* parent = nullptr);
    ~ShapeForm() override;

    // Chooses as a user would, by the names the boxes list; false for a name they do not hold.
    bool chooseShape(const QString& name);
    bool chooseFill(const QString& name);
    void setGradient(bool on);

    // The shape control over white, as the form shows it.
    QImage shapePicture() const;

private:
    std::unique_ptr<Ui::ShapeForm> m_ui;
};
