#pragma once

#include <QAccessibleTextInterface>
#include <QAccessibleWidget>

namespace content {

class ScrollingCredits;

// The help text for assistive technology: its lines as one read-only text,
// whole, wherever the scroll stands, so that a screen reader reads it at
// the user's pace. The text is not selectable and has no caret.
class CreditsAccessible final : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit CreditsAccessible(ScrollingCredits* credits);

    // For QAccessible::installFactory.
    static QAccessibleInterface* factory(const QString& className, QObject* object);

    void* interface_cast(QAccessible::InterfaceType type) override;

    QString text(int startOffset, int endOffset) const override;
    int characterCount() const override;
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    void selection(int, int* startOffset, int* endOffset) const override;
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    QRect characterRect(int offset) const override;
    int offsetAtPoint(const QPoint& point) const override;
    void scrollToSubstring(int, int) override {}
    QString attributes(int offset, int* startOffset, int* endOffset) const override;

private:
    QString wholeText() const;
};

} // namespace content
