/*
 * Gives the process's arguments to RunProgram, with RunStateProgram as the work.
 */
#include "standins/state_program.h"

int main(int argc, char** argv) { return qv::RunProgram(argc, argv, qv::standins::RunStateProgram); }
