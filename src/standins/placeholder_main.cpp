/*
 * Hands RunPlaceholder to RunProgram, which supplies its Machine.
 */
#include "standins/placeholder.h"

int main(int argc, char** argv) { return qv::RunProgram(argc, argv, qv::standins::RunPlaceholder); }
