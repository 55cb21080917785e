#include "polselect/utility.h"

int main(int argc, char** argv) { return qv::RunProgram(argc, argv, qv::polselect::RunSelectionUtility); }
