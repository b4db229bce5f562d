/*
 * Hands acopio's project description and the command line to the frame.
 */
#include "acopio/form1.hpp"
#include "frame/forms/start.hpp"

int main(int argc, char** argv) { frame::start(acopio::project, argc, argv); }
