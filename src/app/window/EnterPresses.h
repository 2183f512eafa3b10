#pragma once

#include <QObject>

class QAbstractButton;

// Enter and Return press a focused tool button as Space does: Qt's tool
// buttons take Space alone, and a keyboard user expects either to start a
// preset or open the address.
class EnterPresses : public QObject {
    Q_OBJECT

public:
    // Watches `button` for as long as it lives.
    static void add(QAbstractButton* button);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    using QObject::QObject;
};
