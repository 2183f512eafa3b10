// The floor for the launcher's start-up: a bare Qt Widgets window of the
// launcher's collapsed size holding what any launcher of this window must
// create (16 tool buttons and 48 line edits), and nothing else. It records
// its first map and first paint as the launcher does (DOCKRUNNER_EXIT_AFTER_SHOW)
// and ends there, so that bench/startup.sh can compare the two.
#include "window/FirstPaintExit.h"

#include <QApplication>
#include <QLineEdit>
#include <QToolButton>
#include <QWidget>

namespace {

constexpr int kWidth = 298;
constexpr int kHeight = 653;
constexpr int kButtons = 16;
constexpr int kEditColumns = 3;

void AddButtons(QWidget& window)
{
    for (int k = 0; k < kButtons; ++k) {
        auto* button = new QToolButton(&window);
        button->setText(QStringLiteral("Slot %1").arg(k + 1));
        button->setGeometry(8, 8 + 40 * k, 133, 41);
    }
}

void AddEdits(QWidget& window)
{
    constexpr int width = (kWidth - 149) / kEditColumns;
    for (int row = 0; row < kButtons; ++row) {
        for (int column = 0; column < kEditColumns; ++column) {
            auto* edit = new QLineEdit(&window);
            edit->setText(QStringLiteral("program%1").arg(row + 1));
            edit->setGeometry(149 + column * width, 8 + 40 * row, width, 26);
        }
    }
}

} // namespace

int main(int argc, char* argv[])
{
    const QString exitAfterShow = qEnvironmentVariable("DOCKRUNNER_EXIT_AFTER_SHOW");
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Floor"));
    window.setFixedSize(kWidth, kHeight);
    AddButtons(window);
    AddEdits(window);
    if (!exitAfterShow.isEmpty())
        new FirstPaintExit(&window, exitAfterShow);
    window.show();
    return app.exec();
}
