#pragma once

#include <QCollator>
#include <QLocale>
#include <QStringList>

namespace sites {

// The order of a sorted site list: alphabetical in the given locale with
// letter case ignored, empty lines first, duplicates kept. Lines the collator
// finds equal ("Example.com", "example.com") are ordered by their characters,
// so the result does not depend on the order they came in.
class SiteOrder {
public:
    explicit SiteOrder(const QLocale& locale = QLocale());

    QStringList sorted(const QStringList& lines) const;

private:
    QCollator m_collator;
};

} // namespace sites
