#pragma once

#include <QLineEdit>

// A slot's caption edit. Typing, pasting and dropping stop at 16 characters,
// but a longer caption read from the slot file stays whole: the limit follows
// the text down as the user shortens it and never cuts what the file gave.
// Set text from code through setCaption, which makes room for it first
// (QLineEdit::setText cuts to the current limit).
class CaptionEdit : public QLineEdit {
    Q_OBJECT

public:
    static constexpr int kTypingLimit = 16;

    explicit CaptionEdit(QWidget* parent = nullptr);

    void setCaption(const QString& text);

signals:
    // After the edit has handled the key.
    void keyReleased();

protected:
    void keyReleaseEvent(QKeyEvent* event) override;

private:
    void lowerLimitToText();
};
