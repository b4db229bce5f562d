// sumatoria's loop on plain doubles, as bench/sumatoria has it on the desktop, compiled on its
// own to WebAssembly: the yardstick for the handler's loop running in the program's page.

#include <emscripten.h>

#include <cmath>

extern "C" EMSCRIPTEN_KEEPALIVE double plainSummation(double a, double b, double x) {
    double suma = 0.0;
    for (double i = a; i <= b; i += 1.0) suma += std::pow(i, x + x) / x;
    return suma;
}
