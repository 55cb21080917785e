/*
 * Prints the blanket summary: a title, a block for each state in the header's list of blanketed
 * states, and a block over all states. Both kinds of block take their lines from SummaryLines, and
 * the last one also shows rates. A state's rows are first matched against the table over all
 * states.
 */
#include "property/blanket_report.h"

#include <algorithm>

#include "common/picture.h"
#include "property/blanket_menus.h"
#include "property/blankets.h"
#include "property/lines.h"

namespace qv::property {
namespace {

// Index is the cell's place in a blanket line, not its place on the page: cell 3 is printed last.
struct Column {
  int Index;
  std::string_view Caption;
};

// In the order in which they are printed.
constexpr std::array<Column, BlanketColumnCount> Columns{{{0, "Basic Group I"},
                                                          {1, "Basic Group II"},
                                                          {2, "Broad Form"},
                                                          {4, "Special Form"},
                                                          {5, "Special Form"},
                                                          {3, "Earthquake"}}};

// Only the block over all states has rates.
enum class Block { State, AllStates };

BlanketTable AllStatesTable(const FireLineFile& fire) {
  BlanketTable table{.RowFlags = fire.Header.BlanketRowFlags};
  // The last row is written after the copy, so that it comes from the value reporting record
  // whatever the copy put there. A record that the file does not have comes back as a default one.
  std::ranges::copy(fire.Blanket(FireRecordType::Blanket).Rows, table.Rows.begin());
  table.Rows.back() = fire.Blanket(FireRecordType::ValueReportingBlanket).Rows.front();
  return table;
}

void PrintAt(ReportPager& report, int column, std::string_view text) {
  report.Tab(column);
  report.Print(text);
}

void PrintSummaryTitle(ReportPager& report, Coverage line) {
  report.CheckPageSpace(2);
  report.PrintLine(report.Control(PrinterString::TitleOn) + std::string(LineName(line)) + " Blanket Summary" +
                   report.Control(PrinterString::TitleOff));
  report.PrintLine();
}

// The menu's text on one line. Every procedure, the seventh too, is named by its own text: the column caption is
// never written into the menu's items, which would head a summary of the seventh with "Blanket " alone.
std::string ProcedureText(int procedure) {
  constexpr std::string_view MenuLineBreak = "\r  ";
  if (!InTable(BlanketProcedureNames, procedure - 1)) return {};
  std::string text(At(BlanketProcedureNames, procedure - 1));
  // The break takes two of the three spaces that follow the return in the ninth name, and the one
  // left keeps "Rates" and "and" apart.
  if (const std::size_t at = text.find(MenuLineBreak); at != std::string::npos) text.erase(at, MenuLineBreak.size());
  return text;
}

void PrintBlockHeading(ReportPager& report, Block block, std::string_view name, int procedure) {
  // The heading takes three lines, which leaves two for the start of the first blanket line.
  report.CheckPageSpace(5);
  report.PrintLine(report.Control(PrinterString::HighlightOn) + std::string(name) + " Blanket Summary - Blanket " +
                   ProcedureText(procedure) + report.Control(PrinterString::HighlightOff));
  if (block == Block::AllStates) PrintAt(report, 36, "Blanket ");
  PrintAt(report, 53, "Blanket ");
  PrintAt(report, 71, "Blanket ");
  report.PrintLine();
  if (block == Block::AllStates) PrintAt(report, 37, "Rates  ");
  PrintAt(report, 54, "Limits ");
  PrintAt(report, 70, "Premiums");
  report.PrintLine();
}

void PrintBlanketLine(ReportPager& report, Block block, const BlanketLine& line) {
  // The first cell is left out, as the 2 below already holds its line and the blank one after it.
  // Rates in cells 0, 1 and 4 give 2 further, so 4 lines: three cells and the blank.
  const auto further = std::count_if(line.Cells.begin() + 1, line.Cells.end(), [](auto cell) { return cell.Rate > 0; });
  report.CheckPageSpace(2 + static_cast<int>(further));
  // The line stays open for the first cell's column. Captions have at most 15 characters and so
  // end before column 17.
  report.Print(line.Caption);
  for (const Column& column : Columns) {
    const BlanketCell& cell = At(line.Cells, column.Index);
    if (cell.Rate == 0) continue;
    PrintAt(report, 17, column.Caption);
    if (block == Block::AllStates) PrintAt(report, 33, Picture("#####.###", cell.Rate));
    PrintAt(report, 51, Picture("#########", cell.Limit));
    PrintAt(report, 69, Picture("#########", cell.Premium));
    report.PrintLine();
  }
  report.PrintLine();
}

void PrintBlock(ReportPager& report, Block block, std::string_view name, const BlanketTable& table,
                Flags<BlanketRow> rows, int procedure) {
  PrintBlockHeading(report, block, name, procedure);
  for (const BlanketLine& line : SummaryLines(table, rows, procedure)) PrintBlanketLine(report, block, line);
}

}  // namespace

void PrintBlanketSummary(const Coordinator& coordinator, ReportPager& report) {
  const FireHeaderRecord& header = coordinator.Fire.Header;
  const int procedure = header.Blankets.BlanketProcedure;
  // Read once, as each state below is compared with it.
  const BlanketTable all_states = AllStatesTable(coordinator.Fire);
  PrintSummaryTitle(report, coordinator.Line());
  for (const int state : ParseStateList(header.BlanketStates)) {
    const PropertyLine own = ReadStatePropertyLine(coordinator, state);
    PrintBlock(report, Block::State, StateAt(state).Name, own.Blankets,
               RowsTakingPart(own, header.Blankets, all_states), procedure);
  }
  PrintBlock(report, Block::AllStates, StateAt(MultiStateIndex).Name, all_states, Flags<BlanketRow>::All(), procedure);
}

}  // namespace qv::property
