// The box in which every program reports a run-time error, and the two ways of carrying on after one.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/environment.h"
#include "platform/error.h"
#include "screen/driver.h"

namespace qv {

enum class ErrorClass {
  Printer,  // The print is lost, nothing else.
  Retry,    // A disk is not ready; the step may succeed a moment later.
  Fatal,
};

ErrorClass ClassOf(const RunError& error);

// The value of QVD. When it is empty this throws the error that the box explains as "Quorvanta not initialized".
std::string RequireWorkDrive(const Environment& environment);

// Thrown when the operator answers the box with Ctrl-C. The program is to end.
struct Interrupted {};

// How a program signs the first line: `Lead`, then `Tag` and the numbers in `NumberColor`.
struct ErrorBoxStyle {
  std::string_view Lead = "Error code";
  std::string_view Tag;
  Color NumberColor = Color::Emphasis;
};

class ErrorBox {
 public:
  ErrorBox(Screen& screen, ErrorBoxStyle style) : screen_(screen), style_(style) {}

  // Until this is called the box appears on a bare screen, in white.
  void UseScreenTables() { has_tables_ = true; }

  // Shows the error and waits for a key. Throws Interrupted.
  void Show(const RunError& error) const;

  // Runs `work` as the numbered step, and again after the box for as long as it is this very step that finds a disk
  // not ready. Any other error passes.
  template <class StepNumber, class Work>
  decltype(auto) WithRetry(StepNumber step, Work&& work) const {
    for (;;) {
      try {
        return AtStep(step, work);
      } catch (const RunError& error) {
        if (ClassOf(error) != ErrorClass::Retry || error.Step() != static_cast<int>(step)) throw;
        Show(error);
      }
    }
  }

  // Runs `print`. A printer error is shown and abandons it, which gives false. Any other error passes.
  bool GuardPrint(const std::function<void()>& print) const;

 private:
  void ClearScreen() const;

  Screen& screen_;
  ErrorBoxStyle style_;
  bool has_tables_ = false;
};

}  // namespace qv
