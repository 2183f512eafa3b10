#pragma once

#include <QString>

// The launcher's first start in a data folder: a folder that holds neither
// data file. Nothing is wrong then, so nothing is reported; the slots start
// empty, the site list starts with the example site that the Help text names
// in its last line, and both files are made at exit.
namespace FirstRun {

bool appliesTo(const QString& dataFolder);

// The site list of a first run: the example site as a site name (without the
// address prefix), on a line of its own.
QString exampleSiteList();

} // namespace FirstRun
