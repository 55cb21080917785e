/*
 * Writes a desk's state to a small text file and reads it back. The items come first, one to a
 * line in a fixed order, and then the number of each flag that is set. ForEachItem holds that
 * order for both directions, so the reader and the writer cannot drift apart. The fresh and exit
 * forms go through the same writer with nearly everything at its default.
 */
#include "common/hand_off.h"

#include <algorithm>
#include <limits>
#include <type_traits>

#include "common/number_text.h"
#include "common/text.h"
#include "common/text_input.h"
#include "common/text_line.h"

namespace qv {
namespace {

// One more than the largest int16, so the low part of a slot fits a stored 16-bit number.
constexpr std::int32_t SlotRadix = 32768;
constexpr int LastFlag = static_cast<int>(Mode::Last);

std::string PathOn(std::string_view work_drive) { return std::string(work_drive) + "QVP"; }

// The lines before the flags, for the reader and the writer alike.
void ForEachItem(auto& file, auto&& visit) {
  // The fold over the comma visits the items from left to right. The lines carry no names, so an
  // item that is moved, added or removed here shifts the meaning of the lines after it in files
  // already written.
  const auto each = [&](auto&... items) { (visit(items), ...); };
  each(file.StorageId, file.DelayedPrintFile, file.OperatorId, file.SavedTitle, file.PasswordLine, file.ReturnProgram);
  each(file.DataFileNames[0], file.DataFileNames[1]);
  each(file.MainMenuChoice, file.SavedPolicyChoice, file.PolicyMenuChoice, file.CoverageRow, file.ActionCode);
  each(file.RunMode, file.CoverageScope, file.PrintDestination, file.PrintSections, file.RateDateBasis);
  each(file.ProgramSearchMark, file.Spare11, file.RatingChanged, file.RightsMask, file.ListPosition);
  each(file.SlotLow, file.RepickRevisions, file.ReportDestination, file.LinesLeft, file.PageNumber);
  each(file.StateCount, file.PolicyMenuState, file.SaveRequested, file.StorageArea, file.SlotHigh);
  each(file.CopyAllState, file.Spare26, file.Spare27, file.PrintCaptureMark, file.Spare29, file.Spare30);
}

template <class Item>
void ParseLine(std::string_view line, Item& item) {
  // Drops what follows the first comma; without one, find gives npos and the whole line is taken.
  const std::string text = Trim(line.substr(0, line.find(',')));
  if constexpr (std::is_same_v<Item, std::string>) {
    item = text;
  } else if constexpr (std::is_same_v<Item, FlagWord>) {
    item = FlagWord::FromStored(WholeValue(text));
  } else {
    using Limits = std::numeric_limits<std::int16_t>;
    // Held to the int16 range before the cast, so 40000 is read as 32767 instead of wrapping to a
    // negative number. An enumerator's value is not checked further.
    item = static_cast<Item>(std::clamp<int>(WholeValue(text), Limits::min(), Limits::max()));
  }
}

std::string Line(const std::string& text) { return TextLine(text); }
std::string Line(FlagWord word) { return Line(PrintedNumber(word.Stored())); }
template <class Number>
requires std::is_scalar_v<Number> std::string Line(Number number) {
  // Enumerations are scalars too, and the cast writes them as their numbers, which ParseLine turns
  // back.
  return Line(PrintedNumber(static_cast<int>(number)));
}

std::string FullForm(const HandOff& hand_off) {
  std::string contents;
  ForEachItem(hand_off, [&](const auto& item) { contents += Line(item); });
  for (int flag = 1; flag <= LastFlag; ++flag) {
    // Unset flags leave no line, so this part of the file varies in length and has to come last.
    if (hand_off.Flags.Has(static_cast<Mode>(flag))) contents += Line(flag);
  }
  return contents;
}

std::string FreshForm(const HandOff& hand_off) {
  // Starts from the defaults, so the operator, the password line, the menu choices and the flags
  // are not carried over.
  HandOff fresh;
  fresh.DelayedPrintFile = hand_off.DelayedPrintFile;
  fresh.ReturnProgram = hand_off.ReturnProgram;
  return FullForm(fresh);
}

}  // namespace

void ModeFlags::ClearRange(Mode first, Mode last) {
  // Both ends are included; a first mode that lies after the last clears nothing.
  for (std::size_t index = Index(first); index <= Index(last); ++index) bits_.reset(index);
}

// Slot 70000 is stored as 2 high and 4464 low: 2 * 32768 + 4464.
std::int32_t QVPFile::CatalogSlot() const { return SlotHigh * SlotRadix + SlotLow; }

void QVPFile::SetCatalogSlot(std::int32_t slot) {
  // Both parts fit for slots from 0 to 1,073,741,823.
  SlotLow = static_cast<std::int16_t>(slot % SlotRadix);
  SlotHigh = static_cast<std::int16_t>(slot / SlotRadix);
}

HandOff ReadParameterFile(const FileSystem& files, std::string_view work_drive) {
  HandOff hand_off;
  ReadParameterFile(files, work_drive, hand_off);
  return hand_off;
}

void ReadParameterFile(const FileSystem& files, std::string_view work_drive, HandOff& hand_off) {
  TextInput input(files.ReadAll(PathOn(work_drive)));
  // Must run before the flags are read, as the lines are told apart by position alone.
  ForEachItem(hand_off, [&](auto& item) { ParseLine(input.ReadLine(), item); });
  while (!input.AtEnd()) {
    // Numbers outside the flags are passed over, such as the 0 that ends the exit form. Flags are
    // added to those that hand_off already has, since none is cleared here.
    const int flag = WholeValue(input.ReadLine());
    if (flag >= 1 && flag <= LastFlag) hand_off.Flags.Set(static_cast<Mode>(flag));
  }
}

// A form that carries the operator's password is its writer's alone. Any other leaves the desk to whichever user of the
// office starts there next, even in the middle of rating.
void WriteParameterFile(const FileSystem& files, std::string_view work_drive, const HandOff& hand_off) {
  const Readers readers = hand_off.PasswordLine.empty() ? Readers::Office : Readers::Owner;
  files.Replace(PathOn(work_drive), FullForm(hand_off), readers);
}

void WriteFreshParameterFile(const FileSystem& files, std::string_view work_drive, const HandOff& hand_off) {
  files.Replace(PathOn(work_drive), FreshForm(hand_off));
}

void WriteExitParameterFile(const FileSystem& files, std::string_view work_drive, const HandOff& hand_off) {
  // The closing 0 sets no flag on reading, but makes the file differ from a fresh one.
  files.Replace(PathOn(work_drive), FreshForm(hand_off) + Line(0));
}

}  // namespace qv
