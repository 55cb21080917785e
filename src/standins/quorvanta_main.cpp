/*
 * Passes the command line to RunStartCommand and exits with its status.
 */
#include "standins/start_command.h"

int main(int argc, char** argv) { return qv::standins::RunStartCommand(argc, argv); }
