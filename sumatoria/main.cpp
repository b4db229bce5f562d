/*
 * Hands sumatoria's project description and the command line to the frame's start.
 */
#include "frame/forms/start.hpp"
#include "sumatoria/form1.hpp"

int main(int argc, char** argv) { frame::start(sumatoria::project, argc, argv); }
