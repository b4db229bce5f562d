/*
 * Hands cincoval's window description and the command line to frame::start.
 */
#include "cincoval/form1.hpp"
#include "frame/forms/start.hpp"

int main(int argc, char** argv) { frame::start(cincoval::project, argc, argv); }
