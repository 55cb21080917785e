/*
 * Shows the policy's manually rated coverages as a table, edits one chosen line at a time, and
 * totals them when the operator leaves. The table is drawn anew before each choice of a line, so
 * an edit may leave the screen in any state. Within a line the name, premium, RP/AP and section
 * are asked in turn, straight into the policy. The Simplified plan puts a coverage part where the
 * other plans have a section, and both are kept in the same field.
 */
#include "shell/manual_coverages.h"

#include <array>
#include <string>
#include <vector>

#include "common/checked.h"
#include "common/picture.h"
#include "common/rounding.h"
#include "common/text.h"
#include "policystore/premium_rules.h"
#include "policystore/section_lines.h"
#include "screen/steps.h"
#include "shell/screens.h"

namespace qv::shell {
namespace {

// Index 0 stands on row 7, so ten lines end on row 16 and stay clear of QuestionRow.
constexpr int FirstLineRow = 7;
constexpr int QuestionRow = 18;

// Name is what AskCoveragePart lists; ShortName must fit the five columns that ShowLine keeps for
// the section.
struct CoveragePart {
  std::string_view Name;
  std::string_view ShortName;
};

// What the Simplified plan has in place of sections.
constexpr std::array<CoveragePart, 8> CoverageParts{{{"Boiler and Machinery", "B&M"},
                                                     {"Commercial Auto", "Auto"},
                                                     {"Commercial Crime", "Crime"},
                                                     {"Commercial General Liability", "CGL"},
                                                     {"Commercial Inland Marine", "IM"},
                                                     {"Commercial Property", "CP"},
                                                     {"Farm", "Farm"},
                                                     {"Other", "Other"}}};

bool HasParts(const PolicyTexts& texts) { return texts.RatingPlan == RatingPlan::Simplified; }

// Under the Simplified plan the section counts from 1 into CoverageParts: 2 gives index 1, "Auto".
// A number outside 1 to 8 gives an empty name instead of a lookup outside the table.
std::string_view SectionName(const PolicyTexts& texts, const ManualCoverage& line) {
  const int section = SectionOf(line);
  if (!HasParts(texts)) return SectionNumeral(section);
  return InTable(CoverageParts, section - 1) ? At(CoverageParts, section - 1).ShortName : "";
}

// The change is headed by its direction where the transaction fixes it, and by RP/AP where it can
// go either way.
std::string LastHeadings(const PolicyTexts& texts) {
  const std::string_view last = HasParts(texts) ? "Coverage" : "Section";
  if (!texts.HasRpAp()) return std::string(last);
  std::string_view change = "RP/AP";
  if (texts.TransactionCode == TransactionCode::Cancellation) change = "Return";
  if (texts.TransactionCode == TransactionCode::Reinstatement) change = "AP";
  return PadLeft(change, 6) + PadLeft(last, 11);
}

// The name is cut to 30 characters and padded to 42, so that a long one cannot push the figures
// out from under the headings of ShowTable.
void ShowLine(const Screen& screen, const Policy& policy, int index, Color color) {
  const ManualCoverage& line = At(policy.Manual, index);
  screen.Console().Locate(FirstLineRow + index, 1);
  screen.Print(color, Picture("## - ", index + 1) + PadRight(Left(line.Name, 30), 42) + PremiumText(line.Annual) + " " +
                          (policy.Texts.HasRpAp() ? PremiumText(line.RpAp) : "") + Blanks(4) +
                          PadRight(SectionName(policy.Texts, line), 5));
}

void ShowTable(Screen& screen, const Policy& policy) {
  ClearShellWindow(screen);
  screen.Console().PrintAt(5, 1, PadRight("     Coverage Name", 49) + "Premium    " + LastHeadings(policy.Texts));
  for (int index = 0; index < Length(policy.Manual); ++index) ShowLine(screen, policy, index, Color::Normal);
}

// True when it was answered.
bool AskBelowTable(Screen& screen, Field field, const Variable& variable) {
  screen.Select(Color::Normal);
  // Every row below the table, whole: a name answered earlier runs past column 40, and must not stay beside the next.
  screen.Console().Overwrite(QuestionRow, 1, Blanks(80 * (25 - QuestionRow)));
  screen.Console().Locate(QuestionRow, 1);
  AskHere(screen, field, variable, {.KeyLabel2 = Field::Unlabelled});
  return !screen.Back() && !screen.Done();
}

void AskCoveragePart(Screen& screen, ManualCoverage& line) {
  std::vector<std::string> items;
  for (const CoveragePart& part : CoverageParts) items.emplace_back(part.Name);
  screen.Tables.Row(Field::CoveragePart).SetItems(std::move(items));
  // The question works on a whole number while the policy stores a float, and F1 leaves the stored
  // section as it was.
  int part = SectionOf(line);
  Ask(screen, Field::CoveragePart, part);
  if (!screen.Back()) line.Section = static_cast<float>(part);
}

// Answers are stored one by one, so leaving part-way with F1 or F2 keeps those already given.
void EditLine(Screen& screen, Policy& policy, int index) {
  const PolicyTexts& texts = policy.Texts;
  ManualCoverage& line = At(policy.Manual, index);
  const auto ask = [&](Field field, const Variable& variable) {
    ShowLine(screen, policy, index, Color::Highlight);
    return AskBelowTable(screen, field, variable);
  };

  // The question gets a trimmed copy of the name, so the answer has to be fetched from the screen
  // and cut to the field's width.
  const auto ask_name = [&] {
    if (ask(Field::ManualName, TrimRight(line.Name))) line.Name = Left(screen.Answer(), ManualCoverage::NameWidth);
  };
  const auto ask_premium = [&] {
    // Taken before the question, which writes the new premium into the line. Only the difference
    // is prorated and added to the RP/AP: from 1000 to 1200 with a term factor of 0.5 adds 100.
    const float earlier = line.Annual;
    if (ask(Field::ManualPremium, line.Annual) && texts.IsEndorsement()) {
      line.RpAp = RoundToWhole(line.RpAp + (line.Annual - earlier) * texts.TermFactor);
    }
  };
  const auto ask_change = [&] {
    if (texts.HasRpAp()) ask(Field::ManualReturnPremium, line.RpAp);
  };
  // Set once the list of parts has taken the table's place. The steps then end, because ShowLine
  // would bring back only a single line; the caller's next ShowTable draws them all.
  bool table_gone = false;
  const auto ask_section = [&] {
    if (HasParts(texts)) {
      AskCoveragePart(screen, line);
      table_gone = true;
    } else {
      ask(Field::ManualSection, line.Section);
    }
  };
  RunSteps(screen, {ask_name, ask_premium, ask_change, ask_section}, [&] { return screen.Done() || table_gone; });
}

}  // namespace

void EditManualCoverages(Screen& screen, Policy& policy) {
  for (;;) {
    ShowTable(screen, policy);
    int index = 0;
    if (!AskBelowTable(screen, Field::ManualLine, index)) break;
    EditLine(screen, policy, index);
  }
  // Totalled after F1 as well as F2, since the lines have been changed by then.
  TotalManualCoverages(policy);
}

}  // namespace qv::shell
