// Shows the form; with --png FILE, saves the shape control's picture instead.
//   shape-form [--shape jstHexagon] [--fill jgdNWSE] [--gradient 0|1] [--png FILE]
#include "ShapeForm.h"

#include <QApplication>
#include <QCommandLineParser>

#include <cstdio>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QCommandLineParser parser;
    parser.addHelpOption();
    const QCommandLineOption shape("shape", "The shape, by name.", "name");
    const QCommandLineOption fill("fill", "The gradient's direction, by name.", "name");
    const QCommandLineOption gradient("gradient", "1 to fill with the gradient, 0 with the brush.", "0|1");
    const QCommandLineOption png("png", "Save the control's picture over white and quit.", "file");
    parser.addOptions({shape, fill, gradient, png});
    // Prints help or an option error and exits the program itself.
    parser.process(app);

    ShapeForm form;
    // An unknown name exits with 2 before any window is shown.
    if ((parser.isSet(shape) && !form.chooseShape(parser.value(shape)))
        || (parser.isSet(fill) && !form.chooseFill(parser.value(fill)))) {
        std::fprintf(stderr, "shape-form: unknown shape or direction\n");
        return 2;
    }
    if (parser.isSet(gradient))
        form.setGradient(parser.value(gradient) == QLatin1String("1"));
    if (parser.isSet(png))
        return form.shapePicture().save(parser.value(png)) ? 0 : 1;
    form.show();
    return app.exec();
}
