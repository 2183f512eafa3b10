// dockrunner-shape: paints one shape control from the command line and writes
// its canvas trace, its image, or a gallery of every shape.
#include "ShapeConfig.h"
#include "ShapeImages.h"
#include "files/AtomicSave.h"

#include <QBuffer>
#include <QGuiApplication>

#include <cstdio>
#include <iostream>
#include <memory>

namespace {

// Through a temporary that takes the file's place only when whole: a full
// disk never leaves a cut or empty file where an earlier one was.
int WriteBytes(const std::string& file, const QByteArray& bytes)
{
    const Result<void> written = AtomicSave::replace(QString::fromLocal8Bit(file.c_str()), bytes);
    if (written.succeeded())
        return 0;
    std::cerr << "dockrunner-shape: cannot write " << file << ": " << written.error().toStdString() << '\n';
    return 1;
}

int WriteText(const std::string& file, const std::string& text)
{
    if (file == "-") {
        std::cout << text << std::flush;
        return std::cout ? 0 : 1;
    }
    return WriteBytes(file, QByteArray::fromStdString(text));
}

int WritePng(const std::string& file, const shapecli::Rendered& rendered)
{
    if (rendered.failed()) {
        std::cerr << "dockrunner-shape: " << rendered.error().toStdString() << '\n';
        return 1;
    }
    // Encoded in memory first: a failed write then names its reason, which
    // the image writer would not pass on.
    QByteArray png;
    QBuffer buffer(&png);
    if (!buffer.open(QIODevice::WriteOnly) || !rendered.value().save(&buffer, "PNG")) {
        std::cerr << "dockrunner-shape: cannot encode the image as PNG\n";
        return 1;
    }
    return WriteBytes(file, png);
}

// Images need fonts and a painter, hence an application object; rendering
// into memory needs no display, so the offscreen platform always serves.
std::unique_ptr<QGuiApplication> StartImaging(char* program)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char* argv[] = {program, nullptr};
    return std::make_unique<QGuiApplication>(argc, argv);
}

} // namespace

int main(int argc, char** argv)
{
    const std::vector<std::string> args(argv + 1, argv + argc);
    const auto parsed = shapecli::ParseCommandLine(args);
    if (parsed.failed()) {
        std::cerr << "dockrunner-shape: " << parsed.error().toStdString() << '\n';
        return 2;
    }
    const shapecli::Command& command = parsed.value();
    if (command.help) {
        std::cout << shapecli::HelpText();
        return 0;
    }
    int status = 0;
    if (command.traceFile) {
        std::string trace;
        for (int32_t i = 0; i < command.repeat; ++i)
            trace = shapecli::PaintTrace(command.Painted());
        status = WriteText(*command.traceFile, trace);
    }
    if (!command.pngFile && !command.galleryFile)
        return status;
    const auto app = StartImaging(argv[0]);
    if (command.pngFile && status == 0) {
        // Each a paint of its own on a fresh image: nothing is kept between them.
        shapecli::Rendered rendered = shapecli::RenderControl(command.Painted(), command.background);
        for (int32_t i = 1; i < command.repeat; ++i)
            rendered = shapecli::RenderControl(command.Painted(), command.background);
        status = WritePng(*command.pngFile, rendered);
    }
    if (command.galleryFile && status == 0)
        status = WritePng(*command.galleryFile, shapecli::RenderGallery(command.config, command.background, command.scale));
    return status;
}
