/*
 * Hands the command line to RunProgram, with GlEntryStart to run.
 */
#include "glentry/entry.h"

int main(int argc, char** argv) { return qv::RunProgram(argc, argv, qv::glentry::GlEntryStart); }
