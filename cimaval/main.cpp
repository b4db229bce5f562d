/*
 * Hands cimaval's window description and the command line to frame::start.
 */
#include "cimaval/form1.hpp"
#include "frame/forms/start.hpp"

int main(int argc, char** argv) { frame::start(cimaval::project, argc, argv); }
