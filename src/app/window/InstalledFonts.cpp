/*
 * Resolves family names against the installed families without regard to case. For a missing
 * family it gives the first installed substitute. Each answer, hits and misses alike, is cached
 * under the name asked for. The installed list is fetched through the injected function, and only
 * once a family with substitutes is first resolved.
 */
#include "InstalledFonts.h"

#include <QFontDatabase>

#include <algorithm>

namespace {

// `wanted` as `families` spells it; empty when it is not among them.
QString installedSpelling(const QStringList& families, const QString& wanted)
{
    // Returns the list's own spelling, so the answer matches the installed family exactly.
    const auto it = std::find_if(families.cbegin(), families.cend(),
                                 [&](const QString& family) { return family.compare(wanted, Qt::CaseInsensitive) == 0; });
    return it == families.cend() ? QString() : *it;
}

} // namespace

InstalledFonts::InstalledFonts(std::function<QStringList()> listFamilies)
    : m_listFamilies(std::move(listFamilies))
{
}

InstalledFonts::InstalledFonts()
    : InstalledFonts([] { return QFontDatabase::families(); })
{
}

const QStringList& InstalledFonts::families()
{
    // Fetched on first need and then kept.
    if (!m_families)
        m_families = m_listFamilies();
    return *m_families;
}

QString InstalledFonts::family(const QString& wanted)
{
    if (const auto it = m_known.constFind(wanted); it != m_known.cend())
        return *it;
    QString found = wanted;
    if (const QStringList substitutes = QFont::substitutes(wanted); !substitutes.isEmpty()) {
        const auto installed = [&](const QString& f) { return !installedSpelling(families(), f).isEmpty(); };
        const auto substitute = std::find_if(substitutes.cbegin(), substitutes.cend(), installed);
        // Example: "A" is missing and its substitutes are "B" (absent) and "C" (installed as "c"),
        // so the answer is "c". An installed wanted family is returned as asked for.
        if (!installed(wanted) && substitute != substitutes.cend())
            found = installedSpelling(families(), *substitute);
    }
    m_known.insert(wanted, found);
    return found;
}

QFont InstalledFonts::font(const WindowLayout::FontSpec& spec)
{
    QFont font(family(QString::fromLatin1(spec.family)));
    font.setPixelSize(spec.pixelSize);
    font.setUnderline(spec.underline);
    if (spec.black)
        font.setWeight(QFont::Black);
    return font;
}
