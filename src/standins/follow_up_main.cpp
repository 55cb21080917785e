/*
 * Runs the follow-up as a program of its own, through RunProgram.
 */
#include "standins/follow_up.h"

int main(int argc, char** argv) { return qv::RunProgram(argc, argv, qv::standins::RunFollowUp); }
