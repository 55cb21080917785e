/*
 * Starts the rating program on its machine with the Hawaii build.
 */
#include "glrating/rating_program.h"

int main(int argc, char** argv) {
  return qv::RunProgram(argc, argv, [](qv::Machine& machine) { qv::gl::GlRatingStart(machine, qv::gl::Hawaii); });
}
