// Prints the canvas requests of one paint of a shape control, one line each:
//   g++ -std=c++20 trace.cpp $(pkg-config --cflags --libs dockrunnershape)
#include <dockrunnershape/RecordingCanvas.h>
#include <dockrunnershape/TjvShape.h>

#include <iostream>

int main()
{
    shape::TjvShape control;
    control.SetBounds(0, 0, 120, 90);
    control.SetShape(shape::jstWaggle);
    control.SetFillDirection(shape::jgdRCModulo);
    control.SetGradient(true);

    shape::RecordingCanvas canvas;
    control.PaintOn(canvas);
    std::cout << canvas.Text();
}
