// The window's jobs, each tested on its own: widgets that are made but never
// shown need a QApplication all the same.
#include "support/QtTestMain.h"

#include <QApplication>

int main(int argc, char** argv)
{
    return testsupport::RunQtTests<QApplication>(argc, argv, [](const QStringList&) { return RUN_ALL_TESTS(); });
}
