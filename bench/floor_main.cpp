// The least that a program on the harness's terminal can do: say that it waits, and echo each byte.
#include <termios.h>
#include <unistd.h>

#include <string>

int main() {
  termios settings = {};
  tcgetattr(STDIN_FILENO, &settings);
  cfmakeraw(&settings);
  tcsetattr(STDIN_FILENO, TCSANOW, &settings);
  std::string echo;
  for (long count = 0;; ++count) {
    echo += "\x1b_wait" + std::to_string(count) + "\x1b\\";
    char byte = 0;
    if (write(STDOUT_FILENO, echo.data(), echo.size()) < 0 || read(STDIN_FILENO, &byte, 1) != 1) return 0;
    echo = byte;
  }
}
