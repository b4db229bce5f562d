/*
 * Hands contador's window description and the command line to frame::start.
 */
#include "contador/form1.hpp"
#include "frame/forms/start.hpp"

int main(int argc, char** argv) { frame::start(contador::project, argc, argv); }
