#pragma once

#include <QChar>
#include <QString>

// A tab's label as written for translation, "Close &up": the text shown
// ("Close up") and the letter that Alt opens the tab with ('U'), as Qt
// writes a mnemonic; "&&" stands for one "&".
struct TabLabel {
    QString shown;
    QChar key; // upper case; null when the label names none

    static TabLabel parse(const QString& label);
    friend bool operator==(const TabLabel&, const TabLabel&) = default;
};
