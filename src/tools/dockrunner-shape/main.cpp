// dockrunner-shape: paints one shape control from the command line and writes
// its canvas trace.
#include "ShapeConfig.h"

#include <cstdio>
#include <fstream>
#include <iostream>

namespace {

int WriteText(const std::string& file, const std::string& text)
{
    if (file == "-") {
        std::cout << text << std::flush;
        return std::cout ? 0 : 1;
    }
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << text;
    out.close();
    if (!out) {
        std::cerr << "dockrunner-shape: cannot write " << file << '\n';
        return 1;
    }
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    const std::vector<std::string> args(argv + 1, argv + argc);
    const auto parsed = shapecli::ParseCommandLine(args);
    if (!parsed.command) {
        std::cerr << "dockrunner-shape: " << parsed.error << '\n';
        return 2;
    }
    const auto& command = *parsed.command;
    if (command.help) {
        std::cout << shapecli::HelpText();
        return 0;
    }
    if (command.pngFile || command.galleryFile) {
        std::cerr << "dockrunner-shape: this build renders traces only\n";
        return 2;
    }
    return WriteText(*command.traceFile, shapecli::PaintTrace(command.config));
}
