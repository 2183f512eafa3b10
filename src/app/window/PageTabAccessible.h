/*
 * Declares the accessible interface for one page tab. It is a leaf with no children and no QObject
 * of its own, and it also offers the action interface. It stays valid only while its strip exists,
 * and it reaches that strip by index.
 */
#pragma once

#include <QAccessibleActionInterface>
#include <QAccessibleInterface>
#include <QPointer>

class TabStrip;

// One tab of the page strip for assistive technology: a page tab named by
// its text, selected while its page is shown, pressed to show it.
class PageTabAccessible final : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    PageTabAccessible(TabStrip* strip, int index);

    bool isValid() const override { return !m_strip.isNull(); }
    // No QObject stands for a single tab; the strip is reached through parent().
    QObject* object() const override { return nullptr; }
    QWindow* window() const override;
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override;
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QString text(QAccessible::Text t) const override;
    // Text cannot be set through accessibility; the strip supplies it.
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override;
    QAccessible::Role role() const override { return QAccessible::PageTab; }
    QAccessible::State state() const override;
    void* interface_cast(QAccessible::InterfaceType type) override;

    QStringList actionNames() const override;
    void doAction(const QString& actionName) override;
    QStringList keyBindingsForAction(const QString& actionName) const override;

private:
    // Guarded, so that queries made after the strip is destroyed see null instead of a dangling
    // pointer.
    QPointer<TabStrip> m_strip;
    int m_index;
};
