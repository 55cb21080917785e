/*
 * Takes the operator through a subline page by page and row by row, and stores the lines whose
 * answers differ. A page of the shared batch is filled from the lines in force, a RowEntry works
 * on each row that is reached, and the batch is saved once at the end if a row changed. A row's
 * answers are gathered apart while the batch is put back as it was, and then compared with it. The
 * answer left on the screen steers the loops: it tells them to go on, go back or end.
 */
#include "glentry/line_entry.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <tuple>
#include <vector>

#include "common/checked.h"
#include "common/text.h"
#include "glentry/asking.h"
#include "glentry/batch.h"
#include "glentry/class_code.h"
#include "glentry/line_fields.h"
#include "glentry/line_rates.h"
#include "glentry/rules.h"
#include "glentry/statuses.h"
#include "glentry/territories.h"
#include "glrating/library/rules.h"
#include "screen/steps.h"

namespace qv::glentry {
namespace {

using gl::PairingState;

// A page of premises lines has their products lines in its second half.
constexpr int PartnerOffset = gl::BatchRows / 2;
// With 10 batch rows, premises would page by 5, and the products line of row 2 would sit in row 7.
int PageSize(Subline subline) { return subline == Subline::Premises ? PartnerOffset : gl::BatchRows; }

// What the operator answers for a line, as against what follows from the answers.
auto Answers(const ClassLine& line) {
  const gl::LineIntegers& integers = line.BatchIntegers;
  const gl::LineSingles& singles = line.BatchSingles;
  const gl::PremiumChains& chains = line.PremiumChain;
  // A minimum rate counts as an answer just where the look-up found none, so a new table rate does
  // not make the line look altered.
  const float own_minimum = integers.MinimumRateState == Lookup::Missing ? std::abs(chains.Minimum.Rate) : 0;
  // Only a negative second rate counts: -0.5 and 0.3 give -0.5, while 0.2 and 0.3 give 0.
  const float own_second_rate =
      std::min({line.LineLimitFactors[gl::ChainKind::Second].Rate.Value, chains.Second.Rate, 0.0F});
  // Store compares these tuples, so an answer that is missing here would be lost when it is the
  // only one altered. Padding and the signs of bounds and deductions are taken out, as they are no
  // change of answer.
  return std::tuple(singles.ClassCode, TrimRight(line.BatchTexts.Description), integers.LimitLevel(), integers.Location,
                    TrimRight(line.TaxLocationCode), integers.Territory, integers.PremiumBaseKind,
                    integers.PremiumBasePeriod, integers.BasisCode, singles.Exposure, chains.Second.Exposure,
                    integers.BoundSwitch == YesNo::Yes, singles.OldExposure, std::abs(singles.LowerBound),
                    std::abs(singles.UpperBound), line.LineFactors, own_minimum, own_second_rate,
                    std::abs(chains.Premium.RateDeduction), integers.Partner,
                    integers.PairingState == PairingState::Paired);
}

// Reached by going back, this step finds a rate that its earlier pass has converted, and says so
// to have that undone first.
void AskFirstPeriod(const OpenLine& line) { AskPremiumBasePeriod(line, line.Session.Screen.Back()); }

// The fields of a line after its class code, but for those that the class table has answered.
void LineFieldDispatch(const OpenLine& line) {
  // AskProductsLine comes last because the pairing it settles decides whether AskPartner has
  // anything to ask.
  const bool found = line.Integers.ClassState == Lookup::Found;
  LineSteps steps;
  if (!found || IsBlank(line.Texts.Description)) steps.push_back(AskDescription);
  steps.insert(steps.end(), {AskLimitLevel, AskLocation, AskTaxLocationCode, ChooseTerritory});
  if (!found || line.Integers.PremiumBaseKind == 0) steps.push_back(AskPremiumBaseKind);
  steps.insert(steps.end(), {AskFirstPeriod, SettleBasisCode, ShowPremiumBase, AskTransition, RefreshRates,
                             SettleMinimumRate, SettleBounds, AskRateDeduction, AskProductsLine});
  RunLineSteps(line, steps);
}

// A products line starts as a copy of its premises line, without that line's rates.
void FollowPremises(const OpenLine& partner, const ClassLine& premises) {
  const gl::LineIntegers own = partner.Row.BatchIntegers;
  const gl::LineTexts own_texts = partner.Row.BatchTexts;
  // Rates that are not named here start at zero. The number, status and revision are then put back
  // from the partner's own row; an empty status is what makes Store treat the line as new.
  partner.Work = {.CurrentIntegers = premises.BatchIntegers,
                  .CurrentTexts = premises.BatchTexts,
                  .CurrentSingles = {.ClassCode = premises.BatchSingles.ClassCode,
                                     .OldExposure = premises.BatchSingles.OldExposure,
                                     .Exposure = premises.BatchSingles.Exposure}};
  partner.Texts.Revision = own_texts.Revision;
  partner.Integers.LineNumber = own.LineNumber;
  partner.Integers.Status = own.Status;
  partner.Integers.Subline = Subline::Products;
  partner.Integers.ExposureState = gl::ExposureState::Given;
  partner.Integers.RateState = Lookup::Missing;
  partner.Integers.MinimumRateState = Lookup::NotTried;
  partner.Integers.PairingState = PairingState::None;
  partner.Integers.Partner = premises.BatchIntegers.LineNumber;
  partner.Row.LineFactors = premises.LineFactors;
  // The override of the limit level is left behind, since products have a level of their own.
  partner.Row.LineOverrideBits =
      premises.LineOverrideBits & Flags{gl::LineOverride::PremiumBase, gl::LineOverride::Description};
  partner.Row.IsTerritoryClass = premises.IsTerritoryClass;
  partner.Row.TerritoryClassPosition = premises.TerritoryClassPosition;
}

// One row of a page, from its class code to the last question about its products line.
class RowEntry {
 public:
  RowEntry(Session& session, Subline subline, int row)
      : session_(session), state_(session.State), subline_(subline), line_(session, row), before_(state_.Batch) {}

  // Whether anything changed. The answer says how the row was left.
  bool Run() {
    // A full coverage ends the entry here, before the row is touched.
    if (IsNew(line_.Row) && !HasRoom(1)) {
      session_.Screen.SetAnswer(KeyToken2);
      return false;
    }
    Open();
    bool accepted = false;
    // The flag is set anew whenever the class code is asked, so going back to it and leaving from
    // there cancels an earlier acceptance.
    RunStepsFrom(session_.Screen, 0,
                 {[&] { accepted = ClassCodeDialogue(line_, CodeUse::Entry); }, [&] { LineFieldDispatch(line_); },
                  [&] { AskPartner(); }},
                 [&] { return !accepted; });
    // This has to come before Commit, which compares the answers with the batch and may save it; a
    // half-worked row must not be in it.
    state_.Batch = before_;
    return accepted && Commit();
  }

 private:
  static bool IsNew(const ClassLine& row) { return IsLineEmpty(row.BatchIntegers.Status); }
  bool HasRoom(int lines) const { return state_.PolicyIntegers.HighestLine + lines <= gl::MaxLines; }
  std::int16_t NumberAfter(int lines) const {
    return static_cast<std::int16_t>(state_.PolicyIntegers.HighestLine + lines);
  }
  int PartnerRow() const { return line_.BatchRow + PartnerOffset; }

  void Open() {
    const bool is_new = IsNew(line_.Row);
    if (is_new) {
      // Nothing of the row's last tenant stays. The tax location code is offered again, like the work copy.
      const int row_before = (line_.BatchRow + PageSize(subline_) - 1) % PageSize(subline_);
      // The work copy still holds the line before; a class code of 0 there means there is nothing
      // to offer again.
      const bool follows = line_.Singles.ClassCode != 0;
      line_.Row = {.BatchIntegers = {.LineNumber = NumberAfter(1)},
                   .TaxLocationCode = follows ? At(state_.Batch, row_before).TaxLocationCode : ""};
    }
    CopyLineIn(state_, line_.Row);
    if (!is_new) return;
    // The work copy may still carry the previous line's answers as offers, so what belongs to that
    // line alone is reset.
    line_.Integers.Subline = subline_;
    line_.Integers.PairingState = PairingState::None;
    line_.Integers.Partner = 0;
    line_.Texts.Revision = {};
  }

  void AskPartner() {
    // Set aside before the partner takes over the work copy.
    entered_ = line_.Whole();
    // The step can run again after going back, and a partner from an earlier pass must not be
    // stored then.
    partner_.reset();
    if (subline_ != Subline::Premises || line_.Integers.PairingState != PairingState::Paired) return;

    const OpenLine partner(session_, PartnerRow());
    // Taken from the snapshot, so that a second pass starts from the stored products line and not
    // from a half-done one.
    partner.Row = At(before_, PartnerRow());
    if (line_.Integers.Partner == 0) {
      // A new premises line has the next number itself. With 40 as the highest, it is 41 and its
      // partner 42; an existing premises line gets 41 for its partner.
      const int lines = IsNew(entered_) ? 2 : 1;
      if (!HasRoom(lines)) {
        // With no room for both, the premises line is kept without a partner and the entry ends.
        entered_.BatchIntegers.PairingState = PairingState::Broken;
        session_.Screen.SetAnswer(KeyToken2);
        return;
      }
      partner.Row = {.BatchIntegers = {.LineNumber = NumberAfter(lines)}};
    } else if (!IsInForce(partner.Row.BatchIntegers.Status)) {
      return;
    }

    CopyLineIn(state_, partner.Row);
    // A changed class makes the products line start over from the premises line; otherwise it
    // keeps its own answers.
    const bool other_class = entered_.BatchSingles.ClassCode != At(before_, line_.BatchRow).BatchSingles.ClassCode;
    if (IsNew(partner.Row) || other_class) FollowPremises(partner, entered_);
    if (AskPartnerFields(partner)) {
      partner_ = partner.Whole();
      entered_.BatchIntegers.Partner = partner.Integers.LineNumber;
      // A rating hands the premises line's loss costs on to its partner.
      const int column = gl::RatingColumn(Subline::Products, state_.PolicyIntegers.RatingBasis);
      entered_.LineFactors[column] = partner.Row.LineFactors[column];
    }
    // The partner's questions have used the work copy, so the premises line is put back for going
    // back to its fields.
    line_.Restore(entered_);
  }

  bool AskPartnerFields(const OpenLine& partner) {
    SetSublineTitle(session_, Subline::Products);
    // The products steps do not ask for this code, so it is taken over even where the partner
    // keeps its other answers.
    partner.Row.TaxLocationCode = entered_.TaxLocationCode;
    const bool done = RunLineSteps(partner, {AskLimitLevel, ChooseTerritory, ShowPremiumBase, AskTransition,
                                             RefreshRates, SettleMinimumRate, SettleBounds});
    SetSublineTitle(session_, subline_);
    return done;
  }

  bool Commit() {
    // Dropping comes first because it may clear the partner number in the entered line. The
    // premises line is stored before its partner, so the highest number ends on the partner's; and
    // the partner's Store stands first in the condition, so that a changed premises line cannot
    // skip it.
    const bool dropped = DropUnwantedPartner();
    const bool changed = Store(line_.Row, entered_);
    return (partner_ && Store(At(state_.Batch, PartnerRow()), *partner_)) || changed || dropped;
  }

  // As on the subline screen, a line that this transaction has changed cannot be deleted.
  bool DropUnwantedPartner() {
    if (subline_ != Subline::Premises || entered_.BatchIntegers.PairingState == PairingState::Paired) return false;
    ClassLine& partner = At(state_.Batch, PartnerRow());
    const LineStatus status = partner.BatchIntegers.Status;
    if (!IsInForce(status) || IsLineRated(status)) return false;
    MarkLineDeleted(state_, partner);
    // Saved at once, as the index is read next: if the deleted line has left it altogether, the
    // premises line drops its number too.
    SaveLineRecords(session_);
    std::int16_t& number = entered_.BatchIntegers.Partner;
    if (IsLineEmpty(state_.LineIndex[number].Status)) number = 0;
    return true;
  }

  // A line whose answers are all as they were keeps its overrides and its status, and is not rated again.
  bool Store(ClassLine& row, const ClassLine& entered) {
    const bool is_new = IsNew(entered);
    // A new line is stored whatever its answers, since its row has nothing to compare with.
    if (!is_new && Answers(entered) == Answers(row)) return false;
    row = entered;
    row.BatchIntegers.DirtyWord = gl::RecomputeWord::All();
    if (is_new) {
      row.BatchIntegers.Status = NewLineStatus(state_.FreshRatesSwitch);
      row.BatchTexts.Revision = state_.ProgramNames.RevisionMonthYear();
      // The highest number moves up only here, so a new line that is abandoned leaves its number
      // to the next.
      state_.PolicyIntegers.HighestLine = row.BatchIntegers.LineNumber;
      gl::LineIndexRow& index = state_.LineIndex[row.BatchIntegers.LineNumber];
      index.Subline = row.BatchIntegers.Subline;
      index.Status = row.BatchIntegers.Status;
    }
    return true;
  }

  Session& session_;
  GlSharedState& state_;
  const Subline subline_;
  // The steps write through this although it is const, because its row is a reference into the
  // batch.
  const OpenLine line_;
  const std::array<ClassLine, gl::BatchRows> before_;
  ClassLine entered_;
  // Empty unless the products line's questions were gone through to the end.
  std::optional<ClassLine> partner_;
};

// `first` counts the subline's lines from 0. Rows beyond the last are left empty.
void FillPage(Session& session, Subline subline, int first) {
  GlSharedState& state = session.State;
  const std::vector<int> lines = LinesInForce(state, subline);
  ClearBatchLines(state);
  // With 12 lines and a page of 5, a start at 10 fills rows 0 and 1 and leaves the rest for new
  // lines.
  for (int row = 0; row < PageSize(subline) && first + row < Length(lines); ++row) {
    const int number = At(lines, first + row);
    At(state.Batch, row).BatchIntegers.LineNumber = static_cast<std::int16_t>(number);
    if (subline != Subline::Premises) continue;
    At(state.Batch, row + PartnerOffset).BatchIntegers.LineNumber = state.LineIndex[number].Partner;
  }
  LoadLineRecords(session);
}

// Whether anything changed. A row that fails is abandoned, and ends the entry; the rows before it are saved.
bool EnterPage(Session& session, Subline subline) {
  bool changed = false;
  Steps rows;
  for (int row = 0; row < PageSize(subline); ++row) {
    // The row is captured by value, since the steps run after this loop is over.
    rows.emplace_back([&, row] {
      const auto batch = session.State.Batch;
      // Run stands before the flag, or a row after the first change would be skipped.
      if (session.Attempt(Step::EnterLine, [&] { changed = RowEntry(session, subline, row).Run() || changed; })) return;
      session.State.Batch = batch;
      session.Screen.SetAnswer(KeyToken2);
    });
  }
  RunSteps(session.Screen, rows, [&] { return session.Screen.Done(); });
  if (changed) SaveLineRecords(session);
  return changed;
}

}  // namespace

bool EnterSublineLines(Session& session, Subline subline) {
  GlSharedState& state = session.State;
  Screen& screen = session.Screen;
  // Cleared so that the first new line is offered nothing from earlier work, and a leftover answer
  // does not end the loop.
  ClearCurrentLine(state);
  screen.SetAnswer({});

  bool changed = false;
  // Going back from the first page makes the start negative, which ends the loop.
  for (int first = 0; first >= 0 && !screen.Done(); first += screen.Back() ? -PageSize(subline) : PageSize(subline)) {
    FillPage(session, subline, first);
    changed = EnterPage(session, subline) || changed;
  }

  // Lines that were left before the coverage's first rating are there already, without their subline.
  const Flags<Subline> before = SublinesInForce(state);
  OpenSubline(state, subline);
  if (subline == Subline::Premises) OpenSubline(state, Subline::Products);
  return changed || SublinesInForce(state) != before;
}

}  // namespace qv::glentry
