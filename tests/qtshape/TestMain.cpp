// The canvas needs fonts and the widget tests need widgets: GoogleTest runs
// under a QApplication.
#include "support/QtTestMain.h"

#include <QApplication>

int main(int argc, char** argv)
{
    return testsupport::RunQtTests<QApplication>(argc, argv, [](const QStringList&) { return RUN_ALL_TESTS(); });
}
