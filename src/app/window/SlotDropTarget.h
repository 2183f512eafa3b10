#pragma once

#include <QObject>

#include <functional>

class QWidget;
struct SlotFill;

// Takes files and addresses dropped on a slot's button or on its row of
// "Configure" and hands on what they fill the slot with. Only a list of
// addresses (text/uri-list) is taken: plain text dropped on an edit is the
// edit's own business.
class SlotDropTarget final : public QObject {
    Q_OBJECT

public:
    SlotDropTarget(std::function<void(int, const SlotFill&)> fill, QObject* parent);

    void add(QWidget* widget, int slot);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::function<void(int, const SlotFill&)> m_fill;
};
