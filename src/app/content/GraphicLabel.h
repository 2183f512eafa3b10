#pragma once

#include <QColor>
#include <QFont>
#include <QPainterPath>
#include <QString>
#include <QWidget>

namespace content {

// A title drawn as a raised, perspective-leaned outline: the text leans back
// like a chair's back rest, with a light edge up one side and a shadow down
// the other, over whatever lies beneath (nothing else is painted). The widget
// takes the size of its text once painted (or at once while shown); until it
// is painted or measured the text is not laid out, so that a title nobody
// sees yet costs no font. It starts as the launcher's title: "Dockrunner"
// in Arial 67 px italic, black, silver light and shadow 3 px deep at 45 degrees.
class GraphicLabel : public QWidget {
    Q_OBJECT
public:
    explicit GraphicLabel(QWidget* parent = nullptr);

    void setText(const QString& text);
    QString text() const { return m_text; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // The raised-shadow settings; Qt::lightGray is silver (#C0C0C0).
    struct Effect {
        QColor lightColor{Qt::lightGray};
        QColor shadowColor{Qt::lightGray};
        int lightDepth = 3;
        int shadowDepth = 3;
        int angleDegrees = 45;
    };

    void rebuild();
    void layOut() const;
    // Resizes to the laid-out text; true when the size changed.
    bool takeSize();
    QPointF depthStep() const;

    QString m_text;
    QFont m_font;
    Effect m_effect;
    mutable bool m_laidOut = false;
    mutable QPainterPath m_face; // transformed, with its bounds' origin at the margin
    mutable QSize m_size;
};

} // namespace content
