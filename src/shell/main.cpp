/*
 * Runs ShellMain under RunProgram, whose result is the exit status.
 */
#include "shell/main_line.h"

int main(int argc, char** argv) { return qv::RunProgram(argc, argv, qv::shell::ShellMain); }
