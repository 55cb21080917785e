/*
 * Sets up a machine whose disk is a host folder and whose keys come from a script. Type and
 * TypeAhead decode keystrokes into two queues, from which the terminal serves the program while it
 * collects the screens shown. Starting another program is recorded or thrown to the test instead
 * of being carried out.
 */
#include "support/test_machine.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <utility>

namespace qv {
namespace {

Environment TestEnvironment(const std::string& root) {
  return Environment({{"QUORVANTA_ROOT", root}, {"QUORVANTA_CLOCK", "1995-06-15 10:30:00"}, {"QVD", "W:"}});
}

// DecodeKey draws further bytes through `next` as a key needs them. One that it read too far comes
// back in `unread`, and `next` gives it out before the rest.
void Decode(std::string_view bytes, std::deque<Key>& keys) {
  std::optional<char> unread;
  const auto next = [&]() -> std::optional<char> {
    if (unread) return std::exchange(unread, std::nullopt);
    if (bytes.empty()) return std::nullopt;
    // exchange returns the view as it was, whose front is the byte wanted, while `bytes` moves on
    // by one.
    return std::exchange(bytes, bytes.substr(1)).front();
  };
  while (const auto first = next()) {
    if (const auto key = DecodeKey(*first, next, unread)) keys.push_back(*key);
  }
}

Key TakeFirst(std::deque<Key>& keys) {
  const Key key = keys.front();
  keys.pop_front();
  return key;
}

std::string TextOf(const Frame& frame) {
  std::string text;
  for (int row = 1; row <= ScreenRows; ++row) text += frame.RowText(row) + '\n';
  return text;
}

}  // namespace

// A screen equal to the last one in Seen is not added again. Keys typed ahead come first; with
// both queues empty it throws, so a script that is too short cannot leave a test hanging.
Key ScriptedTerminal::AwaitKey(const Frame& frame) {
  if (const std::string screen = TextOf(frame); !Seen.ends_with(screen)) Seen += screen;
  if (const auto key = PollKey()) return *key;
  if (Script.empty()) throw InputClosed{};
  return TakeFirst(Script);
}

// Leaves Script alone, so a program that only polls does not use up keys meant for a later wait.
std::optional<Key> ScriptedTerminal::PollKey() {
  if (TypedAhead.empty()) return std::nullopt;
  return TakeFirst(TypedAhead);
}

TestMachine::TestMachine() : Machine(TestEnvironment(Folder.Path()), Keyboard) {
  NetworkName = "FRONTDESK";
  AddDrive('C');
  AddDrive('W');
}

// Makes no drives of its own, but works with those in the shared root.
TestMachine::TestMachine(const std::string& shared_root) : Machine(TestEnvironment(shared_root), Keyboard) {
  NetworkName = "BACKROOM";
}

void TestMachine::AddDrive(char letter) { std::filesystem::create_directory(Files.Root() + '/' + letter); }

void TestMachine::WriteFile(std::string_view path, std::string_view bytes) {
  Files.Open(path, OpenMode::Create).WriteAt(0, bytes);
}

void TestMachine::Type(std::string_view keystrokes) { Decode(keystrokes, Keyboard.Script); }

void TestMachine::TypeAhead(std::string_view keystrokes) { Decode(keystrokes, Keyboard.TypedAhead); }

std::string TestMachine::ScreenText() const { return TextOf(Console.Saved().Screen); }

// Without a printer file nothing is copied and the text is empty.
std::string TestMachine::Printed() const {
  std::ostringstream paper;
  paper << std::ifstream(Files.Root() + "/printer.txt").rdbuf();
  return paper.str();
}

// Notes the full path and reports 0 as the exit status.
int TestMachine::RunAndWait(std::string_view path, const std::vector<std::string>& /*arguments*/) {
  if (!Files.Exists(path)) throw RunError(ErrorNumber::FileNotFound, path);
  ProgramsRun.push_back(Files.FullPath(path));
  return 0;
}

// The throw stands in for the change of program: as there, control does not come back to the
// caller.
void TestMachine::BecomeProgram(std::string_view path, const HandOver& hand_over) {
  if (!Files.Exists(path)) throw RunError(ErrorNumber::FileNotFound, path);
  throw ProgramStarted{Files.FullPath(path), hand_over.Block};
}

}  // namespace qv
