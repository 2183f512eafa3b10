#pragma once

#include "address/AddressScheme.h"

#include <QString>
#include <QStringView>

namespace sites {

// Site names are kept without this prefix; the address is built on selection.
// The button shows it as spelt here, capital H included.
inline constexpr QStringView UrlPrefix = u"Http://www.";
inline constexpr QStringView kSchemeOfPrefix = u"Http://";

// "scheme://...": an address's scheme followed by "://".
inline bool hasScheme(QStringView siteName)
{
    const qsizetype scheme = schemeLength(siteName);
    return scheme > 0 && siteName.sliced(scheme).startsWith(u"://");
}

// The address a picked site name stands for. A name that already is an
// address is used as it stands: one with a scheme ("https://...", "ftp://..."),
// and a mail address ("mailto:..."), which has no "//" but is no site name
// either. A name that starts with "www." gets only the scheme. Every other
// name gets the whole prefix.
inline QString buildAddress(QStringView siteName)
{
    if (hasScheme(siteName) || siteName.startsWith(u"mailto:", Qt::CaseInsensitive))
        return siteName.toString();
    const QStringView prefix = siteName.startsWith(u"www.", Qt::CaseInsensitive) ? kSchemeOfPrefix : UrlPrefix;
    QString address = prefix.toString();
    address.append(siteName);
    return address;
}

} // namespace sites
