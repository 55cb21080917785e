#include "polselect/listing.h"

#include <algorithm>
#include <initializer_list>

#include "common/number_text.h"
#include "common/picture.h"
#include "common/text.h"

namespace qv::polselect {
namespace {

constexpr int ScreenPageLength = 23;
constexpr int UsualPageLength = 64;
constexpr int HeadingLines = 6;
constexpr int GroupLines = 6;  // Five policies and an empty line.
constexpr int FooterLines = 3;
constexpr int FooterColumn = 41;
constexpr int ProgressRow = 18;
constexpr int DelayedFileWidth = 14;

int PageLength(PrintDestination destination, const InstallOptions& options) {
  if (destination == PrintDestination::Screen) return ScreenPageLength;
  // A page holds at least its heading and one policy: a shorter one would hold none, and the number of pages could
  // not be worked out.
  return options.LinesPerPage == 0 ? UsualPageLength : std::max<int>(options.LinesPerPage, HeadingLines + 1);
}

// The summary has the first page to itself.
int PageCount(int policies, int page_length) {
  const int body = page_length - HeadingLines;
  const int policies_per_page = body - body / GroupLines;
  return 1 + (policies + policies_per_page - 1) / policies_per_page;
}

std::string DetailLine(Outcome outcome, const SelectRecord& policy, const StatusList& statuses) {
  return static_cast<char>(outcome) +
         Picture(R"(\   \ \            \ \       \ \      \ \          \ \ \ \\ \      \ #########)",
                 policy.StorageId.View(), policy.InsuredName.View(), policy.ZipCode.View(), policy.Producer.View(),
                 policy.PolicyNumber.View(), statuses.CodeOf(policy.Status), policy.State.View(),
                 DateText(policy.Inception), policy.Premium);
}

}  // namespace

void PrintCriteriaSummary(const Screen& screen, TextOutput& output, const SelectHeaderRecord& header,
                          const StatusList& statuses) {
  const auto line = [&](std::initializer_list<std::string> labels_and_values) {
    for (bool is_value = false; const std::string& text : labels_and_values) {
      screen.Select(is_value ? Color::Emphasis : Color::Normal);
      output.Print(text);
      is_value = !is_value;
    }
    screen.Select(Color::Normal);
    output.PrintLine();
  };
  const auto asks = [&](Criterion criterion) { return header.InForce.Has(criterion); };

  line({"Selected on ", header.Date + "    " + header.Time});
  if (asks(Criterion::InceptionDate)) {
    line({"At least ", PrintedNumber(header.CutoffAge), " but not more than ", PrintedNumber(header.BeginningAge),
          " days old"});
    line({"Effective after ", header.BeginningDate, " and before ", header.CutoffDate});
  }
  if (asks(Criterion::Premium)) {
    line({"Premiums greater than ", Picture("##########", header.MinimumPremium), " and less than ",
          Picture("##########", header.MaximumPremium)});
  }
  if (asks(Criterion::Status)) line({"Status equal to ", statuses.CodeOf(header.Status)});
  if (asks(Criterion::Producer)) line({"Matching Producer Subcode ", header.Producer});
  if (asks(Criterion::RatingState)) line({"Matching Rating State ", PostalCodeOf(header.RatingState)});
  if (asks(Criterion::ZipCode)) line({"Matching Insured's Zip Code ", header.ZipCode});
  if (asks(Criterion::PolicyNumber)) line({"Matching Policy Number ", header.PolicyNumber});
  line({});
  line({"Total Selected    ", PrintedNumber(header.Selected)});
  line({});
}

std::optional<Selection> OpenSelection(Session& session) {
  std::optional<Selection> selection = Selection::Read(session.Machine.Files, session.SelectFile());
  if (!selection) {
    Notify(session.Screen, "No Policies Selected");
    session.Machine.Files.RemoveIfPresent(session.SelectFile());
  }
  return selection;
}

std::optional<PrintDestination> ChoosePrintDestination(Screen& screen) {
  PrintDestination destination = PrintDestination::None;
  screen.ShowScreenTitle();
  screen.DriveScreen(Field::PrintOption, destination);
  if (screen.Back()) return std::nullopt;
  screen.ShowScreenTitle();
  screen.PrintMarkup(R"(\5\P\0\ )");
  screen.Console().Show();
  return destination;
}

Listing::Listing(Session& session, const Selection& selection, PrintDestination destination, Pausing pausing)
    : session_(session),
      selection_(selection),
      destination_(destination),
      pausing_(pausing),
      page_length_(PageLength(destination, session.Installation.Options)) {}

void Listing::PrintSelectedPolicies(Outcome outcome, const SelectRecord& policy) {
  const bool first = !output_.IsOpen();
  if (first) Open();
  if (line_ > HeadingLines && line_ <= page_length_ && (line_ - HeadingLines) % GroupLines == 0) {
    if (++line_ <= page_length_) output_.PrintLine();
  }
  if (first || line_ > page_length_) {
    TurnPage();
    PrintPageHeading();
  }
  output_.PrintLine(DetailLine(outcome, policy, session_.Statuses));
  ++line_;

  Console& console = session_.Screen.Console();
  if (!OnScreen()) console.PrintAt(ProgressRow, 1, "Processing..." + PrintedNumber(printed_));
  ++printed_;
  console.Show();
}

void Listing::Finish() {
  if (!output_.IsOpen()) return;
  const bool aborted = stopped_;
  if (page_length_ - line_ + 1 < FooterLines) TurnPage();
  stopped_ = aborted;  // There is nothing left for an F2 at that pause to stop.
  output_.PrintLine();
  output_.PrintLine(Picture("Total Policies Selected:#######,", selection_.Header().Selected) +
                    (aborted ? "       Processing Aborted ** Incomplete **" : "       Processing Complete."));
  output_.Tab(FooterColumn);
  if (OnScreen()) {
    output_.Print("Press Return to Continue");
    ReadKeyOrToken(session_.Screen.Console());
  } else {
    output_.PrintLine("Today's Date: " + started_);
    output_.PrintLine("\f");
  }
  output_.Close();
}

void Listing::Open() {
  Machine& machine = session_.Machine;
  if (OnScreen()) {
    output_ = machine.OpenOutput(ScreenDevice);
    machine.Console.Clear();
  } else if (destination_ == PrintDestination::Printer) {
    output_ = machine.OpenOutput(PrinterDevice);
  } else {
    output_ = machine.OpenOutput(
        Left(session_.Installation.Drives.Work + session_.HandOff.DelayedPrintFile, DelayedFileWidth));
    output_.PrintLine();
  }
  started_ = machine.Clock.DateText() + ' ' + machine.Clock.TimeText();
  PrintTitleLine();
  PrintCriteriaSummary(session_.Screen, output_, selection_.Header(), session_.Statuses);
}

void Listing::TurnPage() {
  Console& console = session_.Screen.Console();
  if (!OnScreen()) {
    output_.PrintLine("\f");
  } else {
    if (pausing_ == Pausing::EveryPage || page_ == 1) {
      console.Print("Press Return for Next Page");
      if (ReadPlainLine(console) == KeyToken2) Stop();
    }
    console.Clear();
  }
  ++page_;
  line_ = 1;
}

void Listing::PrintTitleLine() {
  output_.PrintLine(Blanks(18) + PadRight("Selected Policies Listing", 38) + "  Page:" + PrintedNumber(page_) + "of" +
                    PrintedNumber(PageCount(selection_.Count(), page_length_)));
}

void Listing::PrintPageHeading() {
  const SelectHeaderRecord& header = selection_.Header();
  PrintTitleLine();
  output_.PrintLine("Selected on " + header.Date + "    At " + header.Time + "    " +
                    Picture(" V#.##", header.Version));
  output_.PrintLine("Path: " + selection_.PolicyDrive());
  output_.PrintLine();
  output_.PrintLine(" StrID Insured's Name Insrd Zip Producer Pol Number   Sts St Incp Date  Premium");
  output_.PrintLine(" ----- -------------- --------- -------- ------------ --- -- -------- ---------");
  line_ += HeadingLines;
}

void PrintSelection(Session& session) {
  const std::optional<Selection> selection = OpenSelection(session);
  if (!selection) return;
  const std::optional<PrintDestination> destination = ChoosePrintDestination(session.Screen);
  if (!destination) return;

  Listing listing(session, *selection, *destination, Listing::Pausing::EveryPage);
  for (int index = 0; index < selection->Count() && !listing.IsStopped(); ++index) {
    listing.PrintSelectedPolicies(Outcome::Listed, (*selection)[index]);
  }
  listing.Finish();
}

}  // namespace qv::polselect
