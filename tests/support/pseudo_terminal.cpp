/*
 * Runs a program on the slave side of a pseudo-terminal, sends it bytes through the master and
 * lets a terminal emulator turn its output into a screen. When the program waits for input, it
 * writes a mark that holds a byte count. Settle compares that count with the bytes sent so far,
 * and so knows without guessed pauses when the screen is complete. AwaitEnd sets the exit status,
 * after which Settle returns at once.
 */
#include "support/pseudo_terminal.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>
#include <vterm.h>

#include <array>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <system_error>
#include <utility>

namespace qv {
namespace {

// A mark is these bytes, a decimal count and MarkEnd. TakeOutput cuts marks out, so the emulator
// gets none of them.
constexpr std::string_view MarkStart = "\x1b_wait";
constexpr std::string_view MarkEnd = "\x1b\\";
// The limit for a whole call of Settle, however many reads it takes.
constexpr std::chrono::seconds Patience{60};

// Hands the result through, so that a call can be wrapped where its value is used. It reads errno,
// so it suits calls that report failure by a negative result.
int Checked(int result, const char* call) {
  if (result < 0) throw std::system_error(errno, std::generic_category(), call);
  return result;
}

void SetWindowSize(int terminal, int rows, int columns) {
  const winsize size{static_cast<unsigned short>(rows), static_cast<unsigned short>(columns), 0, 0};
  Checked(ioctl(terminal, TIOCSWINSZ, &size), "TIOCSWINSZ");
}

// The pointers lead into the strings themselves, so `texts` must outlive the result and stay
// unchanged. The null at the end is how execve finds the end of the list.
std::vector<char*> NullTerminated(std::vector<std::string>& texts) {
  std::vector<char*> pointers;
  pointers.reserve(texts.size() + 1);
  for (std::string& text : texts) pointers.push_back(text.data());
  pointers.push_back(nullptr);
  return pointers;
}

pid_t StartOn(int master, Launch launch) {
  // insert and emplace leave a name that is already there, so a value given in the launch wins
  // over these.
  launch.Environment.insert({{"QUORVANTA_WAIT_MARKS", "1"}, {"TERM", "xterm"}});
  for (const char* name : {"PATH", "ASAN_OPTIONS", "UBSAN_OPTIONS"}) {
    if (const char* value = std::getenv(name)) launch.Environment.emplace(name, value);
  }
  // Made before the fork, so that the child has nothing to allocate for them.
  std::vector<std::string> settings;
  for (const auto& [name, value] : launch.Environment) settings.push_back(name + '=' + value);
  const std::vector<char*> arguments = NullTerminated(launch.Arguments);
  const std::vector<char*> environment = NullTerminated(settings);

  // O_CLOEXEC closes this descriptor at execve; the copies made by dup2 stay open as the program's
  // standard streams.
  const int slave = Checked(open(ptsname(master), O_RDWR | O_NOCTTY | O_CLOEXEC), "open");
  const pid_t child = Checked(fork(), "fork");
  if (child == 0) {
    // The child becomes leader of a new session and of a process group numbered like itself.
    // TIOCSCTTY needs such a leader, and Signal and AwaitEnd reach the group as -child_.
    setsid();
    ioctl(slave, TIOCSCTTY, 0);
    for (const int standard : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) dup2(slave, standard);
    if (launch.Account && !BecomeUser(*launch.Account)) _exit(126);
    execve(arguments[0], arguments.data(), environment.data());
    perror(arguments[0]);
    _exit(127);
  }
  // While this process held the slave side open, reading the master would not fail at the
  // program's end, and Settle would run into its time limit.
  close(slave);
  return child;
}

// The length of the tail of `output` that may be the beginning of a wait mark.
std::size_t PartialMarkLength(std::string_view output) {
  // Starts one short of a whole MarkStart. Output that ends in ESC, '_' and 'w' gives 3; the empty
  // text fits any output, so the search ends at 0.
  std::size_t length = MarkStart.size() - 1;
  while (!output.ends_with(MarkStart.substr(0, length))) --length;
  return length;
}

// An empty cell has code 0 and becomes a blank. U+00E9 takes two bytes, 0xC0 | 0x03 and 0x80 |
// 0x29, which is C3 A9. The three forms reach U+FFFF.
std::string Utf8(std::uint32_t code) {
  const auto byte = [](std::uint32_t bits) { return static_cast<char>(bits); };
  const auto six_bits = [&](int shift) { return byte(0x80 | ((code >> shift) & 0x3F)); };
  if (code == 0) return " ";
  if (code < 0x80) return {byte(code)};
  if (code < 0x800) return {byte(0xC0 | code >> 6), six_bits(0)};
  return {byte(0xE0 | code >> 12), six_bits(6), six_bits(0)};
}

// Terminals and the programs have red and blue the other way round.
int ProgramColor(const VTermColor& color) {
  if (!VTERM_COLOR_IS_INDEXED(&color)) return 7;
  const int index = color.indexed.idx;
  // Bits 2 and 8 stay, bits 1 and 4 change places: 1 becomes 4, and 12 becomes 9.
  return (index & 0b1010) | (index & 1) << 2 | (index & 4) >> 2;
}

}  // namespace

PseudoTerminal::PseudoTerminal(Launch launch)
    : emulator_(vterm_new(launch.Rows, launch.Columns), vterm_free),
      master_(Checked(posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC), "posix_openpt")) {
  vterm_set_utf8(emulator_.get(), 1);
  vterm_screen_enable_altscreen(vterm_obtain_screen(emulator_.get()), 1);
  vterm_screen_reset(vterm_obtain_screen(emulator_.get()), 1);
  Checked(unlockpt(master_), "unlockpt");
  // Set before the program starts, so that it finds the right size when it first asks.
  SetWindowSize(master_, launch.Rows, launch.Columns);
  // A program whose parent ends first, as under a tracer that was killed, is ours to wait for.
  Checked(prctl(PR_SET_CHILD_SUBREAPER, 1), "PR_SET_CHILD_SUBREAPER");
  child_ = StartOn(master_, std::move(launch));
}

// The signal goes out only while no status is set: once the child has been waited for, its number
// may belong to another process.
PseudoTerminal::~PseudoTerminal() {
  if (!exit_status_) {
    Signal(SIGKILL);
    AwaitEnd();
  }
  if (master_ >= 0) close(master_);
}

// The count covers the terminal's whole life, as the marks do. write may take only part of the
// bytes, so the rest goes round again.
void PseudoTerminal::Send(std::string_view bytes) {
  bytes_sent_ += std::ssize(bytes);
  while (!bytes.empty()) {
    const int count = Checked(static_cast<int>(write(master_, bytes.data(), bytes.size())), "write");
    bytes.remove_prefix(static_cast<std::size_t>(count));
  }
}

// Before anything is sent the counts are 0 and -1, so the first call waits for the program's first
// mark.
bool PseudoTerminal::Settle() {
  using Clock = std::chrono::steady_clock;
  const Clock::time_point deadline = Clock::now() + Patience;
  while (!exit_status_ && waiting_after_ != bytes_sent_) {
    // Rounded up, so that less than a millisecond left does not count as none.
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now()).count();
    pollfd output{master_, POLLIN, 0};
    if (left <= 0 || poll(&output, 1, static_cast<int>(left)) == 0) return false;
    std::array<char, 4096> buffer{};
    if (const ssize_t count = read(master_, buffer.data(), buffer.size()); count > 0) {
      TakeOutput({buffer.data(), static_cast<std::size_t>(count)});
    } else {
      // On Linux, reading the master fails once the last slave descriptor is closed, which is
      // taken as the program's end.
      AwaitEnd();
    }
  }
  return true;
}

// Of "AB", a mark with 12 and "C", the emulator gets "AB", waiting_after_ becomes 12, and then "C"
// follows. With several marks in one piece the last count stays.
void PseudoTerminal::TakeOutput(std::string_view bytes) {
  unread_output_ += bytes;
  const auto emulate = [&](std::size_t count) {
    vterm_input_write(emulator_.get(), unread_output_.data(), count);
    unread_output_.erase(0, count);
  };
  for (std::size_t start = 0; (start = unread_output_.find(MarkStart)) != std::string::npos;) {
    emulate(start);
    const std::size_t end = unread_output_.find(MarkEnd);
    // The unfinished mark stays at the front until a later read brings its end.
    if (end == std::string::npos) return;
    waiting_after_ = std::stol(unread_output_.substr(MarkStart.size()));
    unread_output_.erase(0, end + MarkEnd.size());
  }
  // Holds back what may be the start of a mark; given to the emulator, it would be lost to the
  // search.
  emulate(unread_output_.size() - PartialMarkLength(unread_output_));
}

// Blocks without a time limit. A program killed by signal 9 gives 137.
void PseudoTerminal::AwaitEnd() {
  int status = 0;
  waitpid(child_, &status, 0);
  exit_status_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  // The rest of its group has ended too before the next program starts: else it might still hold the desk.
  while (waitpid(-child_, nullptr, 0) > 0) {
  }
}

// The emulator and the kernel's terminal must agree on the size. The old mark is forgotten because
// no bytes were sent: its count would still match, and Settle would return before the program had
// redrawn.
void PseudoTerminal::Resize(int rows, int columns) {
  vterm_set_size(emulator_.get(), rows, columns);
  SetWindowSize(master_, rows, columns);
  waiting_after_ = -1;
}

void PseudoTerminal::Signal(int number) {
  kill(-child_, number);
  waiting_after_ = -1;
}

// The master must close first, since AwaitEnd blocks until the program ends. The -1 keeps the
// destructor from closing the number again.
void PseudoTerminal::HangUp() {
  close(std::exchange(master_, -1));
  AwaitEnd();
}

// The emulator counts rows and columns from 0, a snapshot from 1.
Snapshot PseudoTerminal::Screen() const {
  int rows = 0;
  int columns = 0;
  vterm_get_size(emulator_.get(), &rows, &columns);
  std::vector<std::vector<Snapshot::Cell>> cells;
  for (int row = 0; row < rows; ++row) {
    cells.emplace_back();
    for (int column = 0; column < columns; ++column) {
      VTermScreenCell cell{};
      vterm_screen_get_cell(vterm_obtain_screen(emulator_.get()), {row, column}, &cell);
      cells.back().push_back({Utf8(cell.chars[0]), ProgramColor(cell.fg)});
    }
  }
  VTermPos cursor{};
  vterm_state_get_cursorpos(vterm_obtain_state(emulator_.get()), &cursor);
  return {std::move(cells), {cursor.row + 1, cursor.col + 1}};
}

bool PseudoTerminal::IsCooked() const {
  termios modes{};
  Checked(tcgetattr(master_, &modes), "tcgetattr");
  return (modes.c_lflag & ICANON) != 0 && (modes.c_lflag & ECHO) != 0;
}

}  // namespace qv
