/*
 * Runs the liability set-up as a program of its own, through RunProgram.
 */
#include "standins/glsetup/setup.h"

int main(int argc, char** argv) { return qv::RunProgram(argc, argv, qv::standins::RunLiabilitySetUp); }
