#pragma once

#include <QString>
#include <QStringView>

namespace sites {

// Site names are kept without this prefix; the address is built on selection.
// The capital H is how the launcher has always shown it.
inline constexpr QStringView UrlPrefix = u"Http://www.";
inline constexpr QStringView SchemeOfPrefix = u"Http://";

// "scheme://...": a scheme as addresses spell it (a letter, then letters,
// digits, '+', '-' or '.') followed by "://".
inline bool HasScheme(QStringView siteName)
{
    const qsizetype colon = siteName.indexOf(u"://");
    if (colon < 1 || !siteName.front().isLetter() || siteName.front().unicode() > 0x7f)
        return false;
    for (QChar c : siteName.first(colon)) {
        const bool asciiAlnum = c.unicode() < 0x80 && c.isLetterOrNumber();
        if (!asciiAlnum && c != u'+' && c != u'-' && c != u'.')
            return false;
    }
    return true;
}

// The address a picked site name stands for. A name that already is an
// address is used as it stands: one with a scheme ("https://...", "ftp://..."),
// and a mail address ("mailto:..."), which has no "//" but is no site name
// either. A name that starts with "www." gets only the scheme. Every other
// name gets the whole prefix.
inline QString BuildAddress(QStringView siteName)
{
    if (HasScheme(siteName) || siteName.startsWith(u"mailto:", Qt::CaseInsensitive))
        return siteName.toString();
    const QStringView prefix = siteName.startsWith(u"www.", Qt::CaseInsensitive) ? SchemeOfPrefix : UrlPrefix;
    QString address = prefix.toString();
    address.append(siteName);
    return address;
}

} // namespace sites
