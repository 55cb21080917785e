// The terminal on standard input and output. It is taken over (raw, on the alternate screen) when first used, and
// stays so from program to program: otherwise the screen would flash, and keys typed in the gap would be cooked.
#pragma once

#include <termios.h>

#include <cstdint>
#include <optional>

#include "platform/painter.h"
#include "platform/terminal.h"

namespace qv {

class PosixTerminal : public Terminal {
 public:
  // Plain data that one program hands on to the next.
  struct State {
    bool TakenOver = false;
    bool AskedToEnd = false;
    std::optional<termios> FirstSettings;  // Nothing when the input is no terminal.
    std::optional<char> Unread;
    std::int64_t BytesConsumed = 0;
    qv::Painter Painter;
  };

  // With `marks_waits`, tells a test harness each time it is about to wait: "ESC _ wait<bytes consumed> ESC \".
  explicit PosixTerminal(bool marks_waits);

  void Show(const Frame& frame) override;
  void Linger(const Frame& frame) override;
  Key AwaitKey(const Frame& frame) override;
  std::optional<Key> PollKey() override;

  State Saved() const;
  void Restore(const State& state);

  // Gives the terminal back as it was found, with `farewell` written on it. The next use takes it over again.
  void Release(std::string_view farewell = {});

  // Whether a hang-up or a request to terminate has arrived.
  static bool AskedToEnd();

 private:
  void TakeOver();
  bool AwaitInput(std::optional<int> milliseconds);
  std::optional<char> NextByte(int milliseconds);

  State state_;
  bool marks_waits_;
  bool closed_ = false;
};

}  // namespace qv
