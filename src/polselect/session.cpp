#include "polselect/session.h"

#include <vector>

namespace qv::polselect {
namespace {

std::vector<std::string> StateMenu() {
  std::vector<std::string> items;
  for (int code = 1; code <= StateMenuSize; ++code) items.push_back(PostalCodeOf(code));
  return items;
}

}  // namespace

Session::Session(qv::Machine& machine)
    : Machine(machine), Screen(machine, Edition::Oldest), Random(machine.Clock.RandomSeed()) {
  ReadScreenDefinitions(Screen);
}

void ReadScreenDefinitions(Screen& screen) {
  constexpr int Grey = 7;
  screen.State.ScreenTitle = UtilityTitle;
  screen.State.WorkAreaRow = 5;
  ScreenTables& tables = screen.Tables;
  tables.ScreenColors.fill(Grey);  // Until the work file has been read.
  tables.BoxCharacters.fill('=');
  tables.MarkupText(Insert::Processing) = "Processing";
  tables.MarkupText(Insert::Criteria) = "Criteria";
  tables.MarkupText(Insert::Date) = "Date";
  tables.MarkupText(Insert::Status) = "Status";
  tables.MarkupText(Insert::WhenDone) = "when done";
  tables.MarkupText(Insert::To) = "To";

  const FieldRow any_key{.Kind = FieldKind::AnyKey};
  const FieldRow yes_or_no{.Items = {"Yes", "No"}};
  const auto text = [](int length_rule) { return FieldRow{.Kind = FieldKind::Text, .Count = length_rule}; };
  tables.Define({
      {Field::MainMenu,
       R"(\S \1\a \O\0)",
       {.Items = {"Select Policies for Processing", "Print the Selected Policies", "Copy the Selected Policies",
                  "Move the Selected Policies", "Delete the Selected Policies"}}},
      {Field::InceptionDate, R"(\0\E \1\X Inception Date \0for \y \Sion\@0505)", {.Kind = FieldKind::ShowOnly}},
      {Field::CriteriaMenu,
       R"(\1Choose \0\y \1\Sion \c\0)",
       {.Flags = {FieldFlag::HideValue, FieldFlag::FlagMarks},
        .Items = {"Inception Date", "Premium", "Status", "Producer Subcode", "Rating State", "Insured's Zip Code",
                  "Policy Number"}}},
      {Field::Status, R"(\1\S \0\y \1\s\0)", {.Kind = FieldKind::Single}},
      {Field::Premium,
       R"(The Policies \Sed Will Fall Between a Minimum and Maximum Premium\ \  \E the \1\Y Premium Amount\0)",
       {.Kind = FieldKind::Single, .Flags = {FieldFlag::RangeCheck}}},
      {Field::Producer, R"(\0\E \1\p \C\0\ \ Maximum Eight Characters)", text(-8)},
      {Field::RatingState, R"(\S \1Rating State\0)", {.Kind = FieldKind::Single, .Items = StateMenu()}},
      {Field::ZipCode, R"(\E \1Insured's Zip Code\0)", text(0)},
      {Field::PolicyNumber, R"(\E \1Policy Number\0)", text(0)},
      {Field::PrintOption, R"(\S \1Print \0\O)", {.Items = {"Print to Screen", "Print to Printer", "Delayed Print"}}},
      {Field::Abort, "Do you want to ABORT processing?", yes_or_no},
      {Field::Confirm, R"(Do you wish to \1\U \0these selected policies?)", yes_or_no},
      {Field::Password, R"(\E Operator \1Password)", text(-8)},
      {Field::WorkDrive, R"(\1QVD is not set.\0  Please enter your \1work area drive letter\0)", text(1)},
      {Field::InvalidDate, R"(\@1101\1Invalid \d\ )", any_key},
      {Field::Destination, R"(\E Drive to \1\v \z)", text(0)},
      {Field::DiskFull, R"(\3\y Storage Disk Full\ \2Please use a new disk)", any_key},
      {Field::OperatorId, R"(\E \1Operator ID)", text(-20)},
      {Field::WhenDone, R"(\J \1F2 \0\w )"},
      {Field::AnyKey, R"(Press \1Any Key \0To \1Continue\0\.)", any_key},
      {Field::NextPage, R"(Press \1Return \0for the \1Next Page\0\.)", any_key},
      {Field::Sort, R"(Do you want to \1SORT \0the select list \1by Insureds Name?\0 )", yes_or_no},
  });
}

void Notify(Screen& screen, std::string_view text) {
  screen.ShowScreenTitle();
  screen.Console().Print(text);
  screen.Console().Print("\r\r");
  screen.DriveScreen(Field::AnyKey);
}

bool AskYesOrNo(Screen& screen, Field question, YesNo preset) {
  screen.DriveScreen(question, preset);
  return !screen.Back() && preset == YesNo::Yes;
}

}  // namespace qv::polselect
