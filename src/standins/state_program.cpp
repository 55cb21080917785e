/*
 * Takes the place of a state's rating program by asking the operator for a premium and storing it
 * as the rated one. Each run handles the first pending coverage: RateLine updates the policy and,
 * for some lines, a line file, and RunStateProgram then clears the pending mark and writes the
 * policy. It ends by starting the next coverage's program or the return program, so clearing the
 * mark is what moves a pass forward.
 */
#include "standins/state_program.h"

#include "common/layout.h"
#include "common/revision_records.h"
#include "common/rounding.h"
#include "common/text.h"
#include "policystore/property_line_file.h"
#include "screen/steps.h"
#include "standins/premium_shares.h"
#include "standins/stand_in.h"

namespace qv::standins {
namespace {

enum class Field { Premium = 1, BlanketLimit = 2 };

constexpr std::int16_t BuildingProcedure = 1;

struct Figures {
  float Premium = 0;
  float BlanketLimit = 0;  // Of the buildings; 0 when they are not blanketed.
};

// For these two lines the premium is also kept in a second slot and in a file of the line's own.
bool HasLineFile(Coverage line) { return line == Coverage::Property || line == Coverage::TimeElement; }

// False when the operator backs out.
bool AskFigures(Screen& screen, const Policy& policy, Coverage line, Figures& figures) {
  const FieldRow amount{.Kind = FieldKind::Single, .Flags = {FieldFlag::RangeCheck}};
  screen.Tables.Define({{Field::Premium, R"(\@1001\E \1Annual Premium \0(0 for none) \.)", amount},
                        {Field::BlanketLimit, R"(\@1201\E \1Building Blanket Limit \0(0 for none) \.)", amount}});
  screen.ShowScreenTitle(std::string(CoverageName(line)) + " - " + TrimRight(policy.Texts.StateDescription));
  screen.Print(Color::Normal,
               "This stands in for the state's rating program, which is no part of Quorvanta.\r"
               "It rates nothing: the premium is whatever you enter.");
  const auto ask_premium = [&] { screen.DriveScreen(Field::Premium, figures.Premium, {.UpperLimit = 999999}); };
  const auto ask_blanket = [&] {
    // The premium has to be asked first, as the blanket question depends on it. When the question
    // is skipped, the limit read from the line file stands.
    if (line != Coverage::Property || !policy.Texts.IsMultiState() || figures.Premium == 0) return;
    screen.DriveScreen(Field::BlanketLimit, figures.BlanketLimit, {.UpperLimit = 9e7F});
  };
  return RunSteps(screen, {ask_premium, ask_blanket});
}

void StorePremium(Policy& policy, Coverage line, float premium) {
  const Slot slot = SlotOf(line);
  const PolicyTexts& texts = policy.Texts;
  CoverageEntry& entry = policy.Coverages[line];
  if (ProRatesWholePremium(texts.TransactionCode)) {
    policy.RpAp[slot] = ProRatedPremium(premium, texts);
  } else if (texts.HasRpAp()) {
    // This needs the old annual premium, so it must run before Annual is overwritten below. Going
    // from 1000 to 1200 with a term factor of 0.5 adds 100; entering 1200 again then adds nothing.
    policy.RpAp[slot] += RoundToWhole((premium - policy.Annual[slot]) * texts.TermFactor);
  }
  policy.Annual[slot] = premium;
  if (HasLineFile(line)) {
    const Slot basic_group_one = line == Coverage::Property ? Slot::PropertyFirst : Slot::TimeElementFirst;
    policy.Annual[basic_group_one] = policy.Annual[slot];
    policy.RpAp[basic_group_one] = policy.RpAp[slot];
  }
  // A coverage that a transaction takes off stays until its return premium has been reported.
  entry.Rated = premium != 0 || policy.RpAp[slot] != 0 ? entry.Pending : RatingKind::None;
  if (texts.HasRpAp()) entry.ChangeMark = 1;
}

std::string LineFileBytes(const std::string& storage_id, const std::string& state_code, const Figures& figures) {
  PropertyLine line{.Header = {.StorageId = storage_id, .StateCode = state_code}};
  if (figures.BlanketLimit > 0) {
    line.Header.BlanketProcedure = BuildingProcedure;
    line.Header.BlanketedRows = {BlanketRow::Building};
    // A premium of 500 on a limit of 250000 gives a rate of 500 * 100 / 250000 = 0.2.
    line.Blankets.Rows.front().front() = BlanketOf(figures.Premium, figures.BlanketLimit);
  }
  return Encode(line.Header) + Encode(PropertyBlanketsRecord{line.Blankets});
}

void RateLine(StandIn& program, Policy& policy, Coverage line) {
  const FileSystem& files = program.Machine.Files;
  const std::string& storage_id = program.HandOff.StorageId;
  const std::string path = PropertyLinePath(program.Work.Drives.PolicyWork, policy.Texts.StateCode, storage_id);
  // The stored figures are the starting values, so a run that asks nothing stores the same premium
  // again.
  Figures figures{policy.Annual[SlotOf(line)], ReadPropertyLine(files, path).Blankets.Rows.front().front().Limit};
  // Modes above Interactive skip the questions. Backing out leaves the policy and the line file as
  // they were.
  if (program.HandOff.RunMode <= RunMode::Interactive && !AskFigures(program.Screen, policy, line, figures)) return;

  StorePremium(policy, line, figures.Premium);
  if (!HasLineFile(line)) return;
  // StorePremium has just updated the coverage's entry, so this test has to follow it.
  if (policy.Coverages.Has(line)) {
    files.Replace(path, LineFileBytes(storage_id, policy.Texts.StateCode, figures));
  } else {
    files.RemoveIfPresent(path);
  }
}

}  // namespace

void RunStateProgram(Machine& machine) {
  StandIn program(machine, "State Rating");
  Policy policy = program.PolicyFile().Read().value_or(Policy{});
  if (const std::optional<Coverage> line = FirstPending(policy.Coverages)) {
    if (program.HandOff.RunMode != RunMode::PrintOnly) RateLine(program, policy, *line);
    // This has to follow RateLine, because StorePremium copies the pending kind into Rated. The
    // mark is also cleared after backing out or in a print-only run, or the search below would
    // find the same coverage again.
    policy.Coverages[*line].Pending = RatingKind::None;
    program.PolicyFile().Write(policy, program.Work.Firm);
  }

  // In a pass over a single-state policy, each line's program starts the next one's.
  const std::string& drive = program.Work.Drives.Program;
  if (const std::optional<Coverage> next = FirstPending(policy.Coverages)) {
    // Without a revision record for the next coverage, the pass ends at the return program.
    if (const auto revision = ReadRevisionRecord(machine.Files, drive, policy.Coverages[*next].Revision.Record)) {
      machine.StartProgram(drive + revision->FileName(NameColumn::Program));
    }
  }
  program.StartReturnProgram();
}

}  // namespace qv::standins
