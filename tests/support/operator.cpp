/*
 * Plays a person at a pseudo-terminal: checks the screen, sends keys, and waits for the program to
 * settle before the next look. Key input goes through Send, which settles afterwards, so Screen()
 * shows the finished response. Actions are recorded before their keys go out, and Fail throws with
 * the latest of them and the screen.
 */
#include "support/operator.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <utility>

namespace qv {
namespace {

constexpr std::size_t ActionsReported = 12;

std::string Quoted(std::string_view text) { return '"' + std::string(text) + '"'; }

std::string KeyNames(std::string_view keys) {
  if (keys == F1) return "F1";
  if (keys == F2) return "F2";
  if (keys == F3) return "F3";
  return testing::PrintToString(keys);
}

// Texts that stand side by side on a row have at least two blanks between them.
std::string_view FirstPhrase(std::string_view text) {
  // A separator that is not found gives npos, so the nearer one wins and a text with neither stays
  // whole.
  return text.substr(0, std::min(text.find("  "), text.find('\n')));
}

std::string NumberEndingAt(std::string_view page, std::size_t end) {
  std::size_t start = end;
  while (start > 0 && std::isdigit(static_cast<unsigned char>(page[start - 1])) != 0) --start;
  return std::string(page.substr(start, end - start));
}

// Menus show their items as "12 - Text".
std::optional<std::string> ItemNumber(std::string_view page, std::string_view item) {
  constexpr std::string_view Dash = " - ";
  std::optional<std::string> first_alike;
  for (std::size_t at = page.find(Dash); at != page.npos; at = page.find(Dash, at + 1)) {
    const std::string number = NumberEndingAt(page, at);
    std::string_view text = page.substr(at + Dash.size());
    text.remove_prefix(text.find_first_not_of(' '));
    // A dash without digits before it belongs to other text.
    if (number.empty() || !text.starts_with(item)) continue;
    // A full match wins over an earlier item that merely starts alike. With "1 - Limit Plus" and
    // "2 - Limit", asking for "Limit" remembers 1 but returns 2.
    if (FirstPhrase(text) == item) return number;
    if (!first_alike) first_alike = number;
  }
  return first_alike;
}

}  // namespace

Operator::Operator(Launch launch) : terminal_(std::make_unique<PseudoTerminal>(std::move(launch))) { Settle(); }

void Operator::See(std::string_view text) const {
  if (!HoldsText(Screen(), text)) Fail("The screen does not show " + Quoted(text));
}

void Operator::Press(std::string_view keys) {
  actions_.push_back("Press " + KeyNames(keys));
  Send(keys);
}

void Operator::Press(std::string_view prompt, std::string_view keys) {
  See(prompt);
  Press(keys);
}

void Operator::Answer(std::string_view prompt, std::string_view text) {
  See(prompt);
  const Snapshot screen = Screen();
  const std::string offered = screen.Row(screen.Cursor().Row, screen.Cursor().Column);
  std::string keys(text);
  // Blanks overwrite what is left of the offered text: answering "14010" over "500000" sends one
  // blank after it.
  keys.resize(std::max(keys.size(), FirstPhrase(offered).size()), ' ');
  actions_.push_back("Answer " + Quoted(prompt) + " with " + Quoted(text));
  Send(keys + Return);
}

void Operator::Choose(std::string_view item) {
  const Snapshot menu = Screen();
  const std::optional<std::string> number = ItemNumber(menu.Text(), item);
  if (!number) Fail("No menu item reads " + Quoted(item));
  actions_.push_back("Choose " + Quoted(item));
  Send(*number);

  // A short menu acts on the key at once; a long one echoes the number and wants a Return.
  const auto [row, column] = menu.Cursor();
  const Snapshot after = Screen();
  // Both signs are needed: the number stands where the cursor was, and the cursor has moved just
  // past it, two columns for "12". A menu that has already acted gets no Return, which the next
  // screen would take as its own.
  const bool echoed = after.Row(row, column).starts_with(*number) &&
                      after.Cursor() == Snapshot::Place{row, column + static_cast<int>(number->size())};
  if (echoed) Send(Return);
}

int Operator::ExitStatus() const {
  const std::optional<int> status = terminal_->ExitStatus();
  if (!status) Fail("The program has not ended");
  return *status;
}

void Operator::Resize(int rows, int columns) {
  terminal_->Resize(rows, columns);
  Settle();
}

void Operator::Signal(int number) {
  terminal_->Signal(number);
  Settle();
}

void Operator::Send(std::string_view bytes) {
  // HasEnded comes first because ExitStatus itself fails while the program runs.
  if (HasEnded()) Fail("The program has ended with status " + std::to_string(ExitStatus()));
  terminal_->Send(bytes);
  Settle();
}

void Operator::Settle() {
  if (!terminal_->Settle()) Fail("The program neither waits for a key nor ends");
}

void Operator::Fail(const std::string& problem) const {
  std::ostringstream report;
  report << problem << ". The latest actions:";
  // Taking the minimum keeps the subtraction from wrapping: 5 actions start at 0, 20 start at 8.
  const std::size_t first = actions_.size() - std::min(actions_.size(), ActionsReported);
  for (std::size_t i = first; i < actions_.size(); ++i) report << "\n  " << actions_[i];
  report << Screen() << '\n';
  throw std::runtime_error(report.str());
}

}  // namespace qv
