/*
 * Passes the command line and `MultiStateMain` to `RunProgram`, whose result becomes the exit
 * status.
 */
#include "property/program.h"

int main(int argc, char** argv) { return qv::RunProgram(argc, argv, qv::property::MultiStateMain); }
