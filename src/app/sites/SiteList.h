#pragma once

#include "Lister.h"

#include <QLocale>
#include <QString>
#include <QStringView>

#include <optional>

namespace sites {

// What an accepted double-click on a site name produces: the address for the
// button and the memo's new, sorted text.
struct SitePick {
    QString address;
    QString sortedText;
};

// The web-sites page's logic without its widgets.
class SiteList {
public:
    // A selection this short is taken for a stray click, not a site name.
    static constexpr qsizetype kLongestIgnored = 4;

    explicit SiteList(const QLocale& locale = QLocale());

    static bool accepts(QStringView selection) { return selection.size() > kLongestIgnored; }

    // The decision of a double-click in the memo: nothing for a selection of
    // kLongestIgnored characters or fewer; otherwise the built address and
    // the sorted list. The caller plays the sound, shows the address and puts
    // the text back into the memo.
    std::optional<SitePick> pick(QStringView selection, QStringView memoText);

    // The memo's lines through the lister, each line ended by CR LF. The
    // lister is left in sorted mode for good.
    QString sort(QStringView memoText);

    const Lister& lister() const { return m_lister; }

private:
    Lister m_lister;
};

} // namespace sites
