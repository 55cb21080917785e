#include "glentry/class_code.h"

#include <algorithm>
#include <optional>

#include "common/checked.h"
#include "common/number_text.h"
#include "common/picture.h"
#include "common/text.h"
#include "glentry/asking.h"
#include "glentry/rules.h"
#include "glentry/statuses.h"
#include "glrating/library/rules.h"

namespace qv::glentry {
namespace {

using gl::ClassFlag;
using gl::ClassRateTableFile;
using gl::ClassTableEntry;

constexpr int PageSize = 10;
constexpr int SearchedWidth = 199;
constexpr int ListedWidth = 69;
constexpr int RuleWidth = 79;
constexpr float LowestCode = 10'000;
constexpr float CodesEnd = 1'000'000;

bool IsListedFor(const ClassTableEntry& entry, Subline subline) {
  if (subline == Subline::OwnersContractors) return entry.ClassFlags == Flags{ClassFlag::OwnersContractors};
  return (subline == Subline::Premises ? entry.PremisesLimitLevel : entry.ProductsLimitLevel) > 0;
}

// Judged by what the class table says of the class, never by values that the line kept from its class before.
bool IsValidFor(const ClassTableEntry& entry, Subline subline) {
  return entry.ClassFlags.Has(ValidFor(subline)) ||
         (subline == Subline::Premises && entry.BoundKind != gl::BoundKind::ByTerritory);
}

void PrintCodeList(const Session& session, const std::vector<ClassTableEntry>& entries) {
  const Screen& screen = session.Screen;
  const std::string rule = Repeat('\xC4', RuleWidth) + "\n";
  screen.Print(Color::Normal, "\n\n" + session.State.CodeListHeading.Text() + "\n" + rule);
  for (int number = 1; const ClassTableEntry& entry : entries) {
    if (session.State.NumbersCodeList) screen.Print(Color::Emphasis, Picture("###", number++));
    screen.Print(Color::Normal,
                 PrintedNumber(entry.ClassCode) + TrimRight(Left(entry.Description, ListedWidth)) + "\n");
  }
  screen.Print(Color::Normal, rule);
  // Blank rows wipe out what a longer page left below.
  for (int row = Length(entries); row < PageSize; ++row)
    screen.Print(Color::Normal, std::string(RuleWidth, ' ') + "\n");
}

// Shown at once, since the table is read before the program waits again.
void PrintStandBy(const Screen& screen) {
  screen.Print(Color::NoticeEmphasis, screen.Tables.MarkupText(Insert::StandBy) + "\n");
  screen.Select(Color::Emphasis);
  screen.Console().Show();
}

// The number of the chosen line; 0 for Return and the function keys. An empty page answers F1.
int ShowCodeListPage(Session& session, const CodeListPage& page, int page_number) {
  Screen& screen = session.Screen;
  screen.Console().Locate(4, 37);
  screen.Print(Color::NoticeEmphasis, "Page" + SignedText(page_number));

  int choice = 0;
  if (page.Entries.empty()) {
    session.Tell(Field::NoClassFound, {.KeyLabel1 = Field::PressReturn});
    screen.SetAnswer(KeyToken1);
    return choice;
  }
  PrintCodeList(session, page.Entries);
  screen.Tables.Row(Field::ClassChoice).Count = -Length(page.Entries);
  screen.Tables.Prompt(Field::RunTimeHint).clear();
  session.Ask(Field::ClassChoice, choice, {.KeyLabel2 = Field::RunTimeHint});
  return choice;
}

// Only the pages' first records are remembered; going back reads a page again. A chosen class brings its whole
// description, as a typed code does, though only the start of it is searched.
std::optional<ClassTableEntry> ChooseFromCodeList(Session& session, const ClassRateTableFile& table, Subline subline,
                                                  std::string_view key) {
  const std::string title = session.Screen.State.ScreenTitle;
  session.Screen.ShowScreenTitle("GL Classifications");
  PrintStandBy(session.Screen);
  std::optional<ClassTableEntry> chosen;
  std::vector<int> page_starts{ClassRateTableFile::FirstEntryRecord};
  for (bool first = true; !chosen && !page_starts.empty() && !session.Screen.Done(); first = false) {
    if (!first) session.Screen.ShowScreenTitle();  // The first page covers the stand-by text.
    const CodeListPage page = SearchClassCodes(table, subline, key, page_starts.back());
    if (const int choice = ShowCodeListPage(session, page, Length(page_starts))) {
      chosen = At(page.Entries, choice - 1);
    } else if (session.Screen.Back()) {
      page_starts.pop_back();
    } else {
      page_starts.push_back(page.NextRecord);
    }
  }
  SetTitle(session, title);
  return chosen;
}

std::optional<ClassTableEntry> FindClassCode(const Session& session, const ClassRateTableFile& table, float code) {
  session.Screen.Console().PrintLine();
  PrintStandBy(session.Screen);
  return table.FindClassCode(code);
}

// Leaves a code or a search key in `text`. False for F1 and F2, which ends the entry of a subline that has lines.
bool AskCodeOrKey(Session& session, CodeUse use, Subline subline, std::string& text) {
  Question question{.KeyLabel1 = Field::ClassCodeHint};
  if (use != CodeUse::Change && !LinesInForce(session.State, subline).empty()) question.KeyLabel2 = Field::Done;
  while (AskAboutLine(session, Field::ClassCode, text, question) && !session.Screen.Done()) {
    text = session.Screen.Answer();
    // Words give 0. A number is judged as the single that it is kept in.
    const double value = NumberValue(text);
    const float code = static_cast<float>(std::min(value, double{CodesEnd}));
    if (value <= 0 || (code >= LowestCode && code < CodesEnd)) return true;
  }
  return false;
}

bool TakesCodeAnyway(Session& session, float code) {
  SetInserts(session, "Class code" + SignedText(code));
  session.AskAfresh(Field::NotOfThisSubline, {}, {.KeyLabel1 = Field::TakeCodeHint, .KeyLabel3 = Field::PressReturn});
  return session.Screen.Other();
}

// What every class brings, and what the operator's figures for the class before give way to. A class chosen from the
// list brings its premium base conversion state as a typed one does, so that none is left from the class before.
void StartClass(const OpenLine& line, const ClassTableEntry& entry, Lookup state) {
  line.Singles.ClassCode = line.Row.BatchSingles.ClassCode = entry.ClassCode;
  line.Singles.LowerBound = line.Singles.UpperBound = line.Singles.KeepBounds = 0;
  line.Texts.Description = TrimRight(entry.Description);
  line.Integers.ClassState = state;
  line.Integers.FormCode = CodeRangeIndex(entry.ClassCode, line.State.CodeRanges);
  line.Integers.ClassFlags = entry.ClassFlags;
  line.Integers.BoundKind = entry.BoundKind;
  line.Integers.ConversionState = entry.ConversionState;
  line.Row.LineFactors = {};
  std::ranges::copy(entry.LossCosts, line.Row.LineFactors.begin());
  line.Row.LineLimitFactors[gl::ChainKind::Second] = {};
  line.Row.PremiumChain.Second.Rate = 0;
  line.Row.LineOverrideBits = {};
  gl::TestTerritoryClass(line.State, line.Row);
}

void UnpackClassEntry(const OpenLine& line, const ClassTableEntry& entry) {
  StartClass(line, entry, Lookup::Found);
  line.Integers.PremisesLimitLevel = entry.PremisesLimitLevel;
  line.Integers.ProductsLimitLevel = entry.ProductsLimitLevel;
  line.Integers.PremiumBaseKind = entry.PremiumBaseKind;
  if (entry.PremiumBaseKind > 0) line.Texts.BaseSymbol = gl::NameOf(line.State.BasisSymbols, entry.PremiumBaseKind);
}

}  // namespace

std::string ClassTablePath(const GlSharedState& state) {
  return state.Paths.Program.Text() + state.ProgramNames.ClassTable.Text();
}

ClassRateTableFile OpenClassTable(const Session& session) {
  return {session.Machine.Files, ClassTablePath(session.State)};
}

CodeListPage SearchClassCodes(const ClassRateTableFile& table, Subline subline, std::string_view key,
                              int first_record) {
  CodeListPage page{.NextRecord = first_record};
  while (page.NextRecord <= table.LastRecord() && Length(page.Entries) < PageSize) {
    const std::optional<ClassTableEntry> entry = table.EntryAt(page.NextRecord++);
    if (entry && IsListedFor(*entry, subline) && SearchNoCase(Left(entry->Description, SearchedWidth), key) != 0) {
      page.Entries.push_back(*entry);
    }
  }
  return page;
}

bool ClassCodeDialogue(const OpenLine& line, CodeUse use) {
  Session& session = line.Session;
  const Subline subline = line.Integers.Subline;
  const ClassRateTableFile table = OpenClassTable(session);
  std::string text = line.Singles.ClassCode > 0 ? NumberText(line.Singles.ClassCode) : "";

  while (AskCodeOrKey(session, use, subline, text)) {
    const auto entry = NumberValue(text) <= 0 ? ChooseFromCodeList(session, table, subline, text)
                                              : FindClassCode(session, table, SingleValue(text));
    // F2 on the list, like F1, leaves the line its class: the code was put aside only for the question.
    if (session.Screen.Done()) return false;
    if (session.Screen.Back()) continue;

    const float code = entry ? entry->ClassCode : SingleValue(text);
    // Its own class again: the operator's description and loss costs stay, and a code taken without an entry is not
    // questioned again.
    if (code == line.Singles.ClassCode && !IsLineEmpty(line.Integers.Status)) return true;
    if (entry && IsValidFor(*entry, subline)) {
      UnpackClassEntry(line, *entry);
      return true;
    }
    if (TakesCodeAnyway(session, code)) {
      const bool as_before = code == line.Singles.ClassCode;
      StartClass(line, {.ClassCode = code, .Description = as_before ? line.Texts.Description.Text() : ""},
                 Lookup::Missing);
      return true;
    }
  }
  return false;
}

}  // namespace qv::glentry
