#pragma once

#include <QString>
#include <QStringView>

namespace sites {

// Site names are kept without this prefix; the address is built on selection.
// The capital H is how the launcher has always shown it.
inline constexpr QStringView UrlPrefix = u"Http://www.";

inline QString BuildAddress(QStringView siteName)
{
    QString address = UrlPrefix.toString();
    address.append(siteName);
    return address;
}

} // namespace sites
