/*
 * Carries one program run from the block and files it was handed to the hand-over that ends it.
 * The constructor fills State from the received bytes and sets up Screen from it; HandOverTo packs
 * the screen back into State before sending it on. Work that may fail runs through Attempt, which
 * turns a RunError into a message and a false result, so the code after a step has to allow for
 * its failure.
 */
#include "glrating/library/session.h"

#include <cstring>
#include <utility>

#include "common/checked.h"
#include "common/number_text.h"
#include "common/text.h"
#include "glrating/library/fields.h"
#include "services/error_box.h"

namespace qv::gl {
namespace {

// The values index the received files, so they must keep the order in which MakeHandOver pushes
// them.
enum class HandedFile { Lines, Multipliers };

enum class Step { Start = 1, HandOver = 2, ReturnProgram = 3 };

// The file is moved out of the received list, so it can be taken once only. An absent entry gives
// an empty File.
File TakeFile(Machine& machine, HandedFile which) {
  std::vector<File>& files = machine.Received.Files;
  return InTable(files, which) ? std::move(At(files, which)) : File();
}

}  // namespace

HandOver MakeHandOver(const GlSharedState& state, File line_file, File multipliers) {
  HandOver hand_over;
  hand_over.Block.resize(sizeof state);
  std::memcpy(hand_over.Block.data(), &state, sizeof state);
  hand_over.Files.push_back(std::move(line_file));
  hand_over.Files.push_back(std::move(multipliers));
  return hand_over;
}

Session::Session(qv::Machine& machine, std::string_view error_tag)
    : Machine(machine),
      Screen(machine, Edition::Newest),
      Lines(TakeFile(machine, HandedFile::Lines), State),
      Multipliers(TakeFile(machine, HandedFile::Multipliers)),
      error_lead_(std::string(error_tag) + " Error code") {
  const bool received = Attempt(Step::Start, [&] {
    const std::string& block = machine.Received.Block;
    // The size must match exactly, since the copy below overwrites State byte for byte and a
    // shorter block would be read past its end.
    if (block.size() != sizeof State) throw RunError(ErrorNumber::IllegalCall, "no shared block");
    std::memcpy(static_cast<void*>(&State), block.data(), sizeof State);
    Screen.Tables = State.ScreenTables.Unpack();
  });
  if (!received) throw ProgramEnd{1};
  // Until here an error is shown without the screen tables, because they come out of the very
  // block that may have failed.
  has_screen_tables_ = true;
  Screen.State.ScreenTitle = State.ScreenTitle;
  Screen.SetAnswer(State.Answer);
}

bool Session::Attempt(int step, const std::function<void()>& work) {
  try {
    AtStep(step, work);
    return true;
  } catch (const RunError& error) {
    GlRatingErrorHandler(error);
    return false;
  }
}

void Session::GlRatingErrorHandler(const RunError& error) {
  ErrorBox box(Screen, {.Lead = error_lead_, .NumberColor = Color::Normal});
  if (has_screen_tables_) box.UseScreenTables();
  try {
    box.Show(error);
  } catch (const Interrupted&) {
    throw ProgramEnd{1};
  }
  Screen.SetAnswer({});
}

void Session::PrintCodeHeader(const CurrentLine& line) {
  const LineIntegers& integers = line.CurrentIntegers;
  std::string header = "Code Number" + SignedText(integers.LineNumber);
  if (line.CurrentSingles.ClassCode != 0) {
    header += SignedText(line.CurrentSingles.ClassCode) + " " + NameOf(State.FormNames, integers.FormCode);
  }
  if (integers.Location != 0) header += " Location" + SignedText(integers.Location);

  // Half the length is taken from column 40: a header of 30 or 31 characters starts in column 25.
  Machine.Console.Locate(4, 40 - Length(header) / 2);
  Screen.Print(Color::Frame, header);
  Screen.Select(Color::Normal);
  Machine.Console.Locate(Screen.State.WorkAreaRow, 1);
}

void Session::ShowStandBy() {
  ShowTitleLine();
  Machine.Console.Locate(5, 1);
  Screen.Print(Color::NoticeEmphasis, Screen.Tables.MarkupText(Insert::StandBy) + "\n");
  Screen.Select(Color::Normal);
}

void Session::Ask(FieldNumber field, const Variable& variable, const Question& question) {
  Screen.DriveScreen(field, variable, question);
}

void Session::AskAfresh(FieldNumber field, const Variable& variable, const Question& question) {
  ShowTitleLine();
  Ask(field, variable, question);
}

void Session::AskUnderCodeHeader(FieldNumber field, const Variable& variable, const Question& question) {
  ShowTitleLine();
  PrintCodeHeader(State.Current);
  Ask(field, variable, question);
}

void Session::CheckMultipliers() {
  if (!State.LossCostMultiplierSwitch || Multipliers.SelectCoverage(State.HandOffIntegers.CoverageRow)) return;
  // The switch lives in the shared block, so it stays off for the next program of the pair too.
  State.LossCostMultiplierSwitch = false;
  ShowNotice(6, Color::NoticeEmphasis, "LOSS COST MULTIPLIER FILE DOES NOT CONTAIN GENERAL LIABILITY MULTIPLIERS");
}

std::optional<float> Session::FindMultiplier(int territory, int position, std::string_view message) {
  if (const auto& record = Multipliers.Find(territory)) return record->AtPosition(position);
  ShowNotice(5, Color::Normal, std::string(message) + SignedText(territory));
  ShowTitleLine();
  return std::nullopt;
}

void Session::ShowNotice(int row, Color color, std::string_view notice) {
  ShowTitleLine();
  Machine.Console.Locate(row, 1);
  Screen.Print(color, notice);
  Screen.Print(Color::Normal, "\n\nPRESS RETURN TO CONTINUE");
  ReadPlainLine(Machine.Console);
}

void Session::HandOverTo(std::string_view program) {
  ShowStandBy();
  Attempt(Step::HandOver, [&] {
    // The screen goes into State first, because MakeHandOver copies State's bytes as they stand at
    // that moment. Both files are moved away in the same call, so after a failed start the session
    // no longer has them, and the return program is started without them.
    State.ScreenTables.Pack(Screen.Tables);
    State.ScreenTitle = Screen.State.ScreenTitle;
    State.Answer = Screen.Answer();
    Start(program, MakeHandOver(State, std::move(Lines.Handle()), std::move(Multipliers.Handle())));
  });
  StartReturnProgram();
}

void Session::StartReturnProgram() {
  Attempt(Step::ReturnProgram, [&] { Start(State.HandOffTexts.ReturnProgram); });
  throw ProgramEnd{1};
}

void Session::Start(std::string_view program, const HandOver& hand_over) {
  Machine.Console.ClearFunctionKeys();
  // The directory and the name are joined without a separator, so the path has to end in its own.
  Machine.StartProgram(State.Paths.Program.Text() + TrimPadding(program), hand_over);
}

}  // namespace qv::gl
