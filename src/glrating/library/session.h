// One run of the entry program or the rating program, from the hand-over that started it to the next.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "glrating/library/line_file.h"
#include "glrating/library/multiplier_file.h"
#include "glrating/library/shared_state.h"
#include "platform/machine.h"
#include "screen/driver.h"

namespace qv::gl {

// What the set-up program passes to the first of the two. `multipliers` need not be open.
HandOver MakeHandOver(const GlSharedState& state, File line_file, File multipliers);

class Session {
 public:
  // Takes over the block and the two files that the machine received; a program that was started without them says so
  // and ends. `error_tag` is "RBA" or "PBA".
  Session(qv::Machine& machine, std::string_view error_tag);

  // Runs one step of the program. When it fails, the operator is shown the error with the step's number and the step
  // is abandoned: nothing is retried or undone. Returns whether it ran to its end.
  bool Attempt(int step, const std::function<void()>& work);
  template <class Step>
  requires std::is_enum_v<Step>
  bool Attempt(Step step, const std::function<void()>& work) { return Attempt(static_cast<int>(step), work); }

  void ShowTitleLine() { Screen.ShowScreenTitle(); }
  // Centres the line's number, class and location under the title.
  void PrintCodeHeader(const CurrentLine& line);
  // Clears the screen but for the title and the stand-by text.
  void ShowStandBy();

  // Shows a field and takes its answer: under what the screen shows; afresh, under the title line alone; or under the
  // title and the code header of State.Current.
  void Ask(FieldNumber field, const Variable& variable = {}, const Question& question = {});
  void AskAfresh(FieldNumber field, const Variable& variable = {}, const Question& question = {});
  void AskUnderCodeHeader(FieldNumber field, const Variable& variable = {}, const Question& question = {});
  // Shows a message, and waits for a key where the message's field says so.
  void Tell(FieldNumber message, const Question& question = {}) { Ask(message, {}, question); }
  void TellAfresh(FieldNumber message, const Question& question = {}) { AskAfresh(message, {}, question); }

  // Switches the multipliers off, and says so, when their file has none for this coverage.
  void CheckMultipliers();
  // The multiplier at a position of the territory's record. A missing record is reported each time, after `message`.
  std::optional<float> FindMultiplier(int territory, int position, std::string_view message = MissingMultiplierText);

  // Shows the stand-by text and starts the other program of the pair with the block and the two files. Should that
  // fail, the operator is told and the return program is started instead.
  [[noreturn]] void HandOverTo(std::string_view program);
  // Starts the return program afresh. Should that fail, the operator is told and the run ends.
  [[noreturn]] void StartReturnProgram();
  // Starts a program of the program drive; throws when that fails.
  [[noreturn]] void Start(std::string_view program, const HandOver& hand_over = {});

  static constexpr std::string_view MissingMultiplierText = "LOSS COST MULTIPLIER RECORD NOT FOUND FOR TERRITORY ";

  qv::Machine& Machine;
  GlSharedState State;
  qv::Screen Screen;
  LineRecordFile Lines;
  LossCostMultiplierFile Multipliers;

 private:
  void GlRatingErrorHandler(const RunError& error);
  void ShowNotice(int row, Color color, std::string_view notice);

  std::string error_lead_;
  bool has_screen_tables_ = false;
};

}  // namespace qv::gl
