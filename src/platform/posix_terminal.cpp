/*
 * Takes the terminal over on first use, paints frames through the Painter and makes keys of the
 * input bytes. AwaitKey goes round between taking keys, painting and sleeping, and each signal
 * that sets a flag wakes it to look again. What the next program needs is in state_; the part that
 * a fatal signal's handler needs to give the terminal back is repeated in signalled. The two must
 * agree, which is why TakeOver ends its bookkeeping with Restore.
 */
#include "platform/posix_terminal.h"

#include <poll.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <csignal>
#include <utility>

#include "platform/system_call.h"

namespace qv {
namespace {

// Switches to the alternate screen and turns automatic wrapping off, so that a glyph in the last
// column does not move on to the next line.
constexpr std::string_view EnterScreen = "\x1b[?1049h\x1b[?7l";
constexpr std::string_view LeaveScreen = "\x1b[0m\x1b[?7h\x1b[0 q\x1b[?25h\x1b[?1049l";
constexpr int SequenceGapMs = 25;  // Enough to tell Esc from the start of a key's sequence.
constexpr int ScrollPaceMs = 80;

// All that a signal handler can reach, and therefore the only state outside an object.
struct {
  volatile std::sig_atomic_t AskedToEnd = 0;
  volatile std::sig_atomic_t Resized = 0;
  volatile std::sig_atomic_t TakenOver = 0;
  std::optional<termios> FirstSettings;
} signalled;

void GiveTerminalBack() {
  if (signalled.TakenOver == 0) return;
  // Cleared first, so that a fatal signal during the write does not begin the same work again.
  signalled.TakenOver = 0;
  WriteWhole(STDOUT_FILENO, LeaveScreen);
  if (signalled.FirstSettings) tcsetattr(STDIN_FILENO, TCSANOW, &*signalled.FirstSettings);
}

void Handle(int signal, void (*handler)(int), int flags = SA_RESTART) {
  struct sigaction action = {};
  action.sa_handler = handler;
  action.sa_flags = flags;
  sigaction(signal, &action, nullptr);
}

void InstallHandlers() {
  for (const int signal : {SIGHUP, SIGINT, SIGTERM}) Handle(signal, [](int) { signalled.AskedToEnd = 1; });
  Handle(SIGWINCH, [](int) { signalled.Resized = 1; });
  for (const int signal : {SIGPIPE, SIGXFSZ}) Handle(signal, [](int) {});  // The write fails instead.
  for (const int signal : {SIGABRT, SIGBUS, SIGFPE, SIGILL, SIGQUIT, SIGSEGV, SIGXCPU, SIGUSR1, SIGUSR2, SIGALRM}) {
    const auto die = [](int fatal) {
      GiveTerminalBack();
      raise(fatal);
    };
    // SA_RESETHAND puts the default action back before the handler runs, so the raised signal ends
    // the process. A waiting host thus still sees which signal it was.
    Handle(signal, die, static_cast<int>(SA_RESETHAND));
  }
}

WindowSize Window() {
  winsize size = {};
  // Output that is no terminal, or one that does not know its size, counts as a window of the full
  // screen size.
  if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) != 0 || size.ws_row == 0) return {};
  return {size.ws_row, size.ws_col};
}

}  // namespace

PosixTerminal::PosixTerminal(bool marks_waits) : marks_waits_(marks_waits) { InstallHandlers(); }

bool PosixTerminal::AskedToEnd() { return signalled.AskedToEnd != 0; }

PosixTerminal::State PosixTerminal::Saved() const {
  State state = state_;
  state.AskedToEnd = AskedToEnd();
  return state;
}

void PosixTerminal::Restore(const State& state) {
  state_ = state;
  // Only ever sets the flag: a request that has already reached this process must not be lost to
  // an older state.
  if (state.AskedToEnd) signalled.AskedToEnd = 1;
  signalled.FirstSettings = state.FirstSettings;
  signalled.TakenOver = state.TakenOver ? 1 : 0;
}

void PosixTerminal::TakeOver() {
  if (state_.TakenOver) return;
  state_.TakenOver = true;
  state_.Painter.Forget();
  termios settings = {};
  if (tcgetattr(STDIN_FILENO, &settings) == 0) state_.FirstSettings = settings;
  // Gives the handlers the first settings before raw mode begins, so that a fatal signal from here
  // on can undo it.
  Restore(state_);
  if (state_.FirstSettings) {
    cfmakeraw(&settings);  // Flow control goes too, or Ctrl-Q would never arrive.
    tcsetattr(STDIN_FILENO, TCSANOW, &settings);
  }
  WriteWhole(STDOUT_FILENO, EnterScreen);
}

void PosixTerminal::Release(std::string_view farewell) {
  GiveTerminalBack();
  state_.TakenOver = false;
  WriteWhole(STDOUT_FILENO, farewell);
}

void PosixTerminal::Show(const Frame& frame) {
  TakeOver();
  if (signalled.Resized != 0) state_.Painter.Forget();
  // Cleared before the window is measured. A later resize sets it again, and AwaitInput then
  // returns at once for another painting.
  signalled.Resized = 0;
  WriteWhole(STDOUT_FILENO, state_.Painter.Paint(frame, Window()));
}

void PosixTerminal::Linger(const Frame& frame) {
  Show(frame);
  if (state_.FirstSettings && !marks_waits_) AwaitInput(ScrollPaceMs);
}

Key PosixTerminal::AwaitKey(const Frame& frame) {
  for (;;) {
    // Keys typed ahead are taken before anything is painted, so a frame they answer is not shown.
    if (const auto key = PollKey()) return *key;
    if (closed_ || AskedToEnd()) throw InputClosed{};
    Show(frame);
    if (marks_waits_) WriteWhole(STDOUT_FILENO, "\x1b_wait" + std::to_string(state_.BytesConsumed) + "\x1b\\");
    AwaitInput(std::nullopt);
  }
}

std::optional<Key> PosixTerminal::PollKey() {
  TakeOver();
  while (const auto first = NextByte(0)) {
    const auto next = [this] { return NextByte(SequenceGapMs); };
    // A sequence that is no known key is dropped, and the loop tries the next byte.
    if (const auto key = DecodeKey(*first, next, state_.Unread)) return key;
  }
  return std::nullopt;
}

// Signals are held back between the look at their flags and the wait, so that none is slept through.
bool PosixTerminal::AwaitInput(std::optional<int> milliseconds) {
  pollfd input = {.fd = STDIN_FILENO, .events = POLLIN};
  int ready = 0;
  if (milliseconds) {
    ready = Uninterrupted([&] { return poll(&input, 1, *milliseconds); });
  } else {
    sigset_t all;
    sigset_t usual;
    sigfillset(&all);
    sigprocmask(SIG_BLOCK, &all, &usual);
    // ppoll restores the usual mask only for its wait, as one step. A signal makes it return -1,
    // which counts as no input.
    if (!AskedToEnd() && signalled.Resized == 0) ready = ppoll(&input, 1, nullptr, &usual);
    sigprocmask(SIG_SETMASK, &usual, nullptr);
  }
  return ready > 0;
}

// A byte at a time: whatever was read ahead would be lost to the next program.
std::optional<char> PosixTerminal::NextByte(int milliseconds) {
  // This byte was counted when it was first read, so BytesConsumed stays as it is.
  if (state_.Unread) return std::exchange(state_.Unread, std::nullopt);
  if (closed_ || AskedToEnd() || !AwaitInput(milliseconds)) return std::nullopt;
  char byte = 0;
  const ssize_t count = Uninterrupted([&] { return read(STDIN_FILENO, &byte, 1); });
  if (count != 1) {
    // End of input and real errors are final, and AwaitKey then throws InputClosed; EAGAIN only
    // means nothing yet.
    closed_ = count == 0 || errno != EAGAIN;
    return std::nullopt;
  }
  ++state_.BytesConsumed;
  return byte;
}

}  // namespace qv
