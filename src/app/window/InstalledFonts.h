#pragma once

#include "WindowLayout.h"

#include <QFont>
#include <QHash>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

// The window's fonts, asked for by a family that is installed. For a family
// that is missing, Qt comes to its substitute's face anyway, but it searches
// the font database and the family's fallbacks again for each size, and the
// window's first paint would wait for that: a missing family with an
// installed substitute is asked for by the substitute's name at once.
class InstalledFonts {
public:
    // `listFamilies` gives the installed families as the font database spells
    // them; it is read once, when the first family with substitutes is asked
    // for (far cheaper than asking the database family by family).
    explicit InstalledFonts(std::function<QStringList()> listFamilies);
    // Over the font database.
    InstalledFonts();

    // The family as installed or, where it is missing, its first installed
    // substitute; itself when it has no substitutes, for Qt's own search.
    QString family(const QString& wanted);
    QFont font(const WindowLayout::FontSpec& spec);

private:
    const QStringList& families();

    std::function<QStringList()> m_listFamilies;
    std::optional<QStringList> m_families;
    // The answers: substitutions are set before any window, and stay.
    QHash<QString, QString> m_known;
};
