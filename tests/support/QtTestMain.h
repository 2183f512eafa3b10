#pragma once

// The start of a GoogleTest program that needs a Qt application: fonts for
// the canvas, widgets for the widget tests, images for the tools' output.

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <cstdio>

namespace testsupport {

// Runs `run` under an App (QGuiApplication or QApplication) on the offscreen
// platform unless the caller chose one. GoogleTest takes its flags first;
// `run` gets the arguments left, or, when fewer than `needed` are left, the
// program prints `usage` and ends with status 2.
template <typename App, typename Run>
int RunQtTests(int argc, char** argv, Run run, int needed = 0, const char* usage = "")
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    App app(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    if (arguments.size() < needed) {
        std::fprintf(stderr, "usage: %s %s\n", argv[0], usage);
        return 2;
    }
    return run(arguments);
}

} // namespace testsupport
