#include <gmock/gmock.h>

#include "common/layout.h"
#include "common/number_text.h"
#include "common/text.h"
#include "policystore/catalog.h"
#include "policystore/policy_file.h"
#include "policystore/storage_ids.h"
#include "polselect/calendar.h"
#include "polselect/criteria_entry.h"
#include "polselect/listing.h"
#include "polselect/passes.h"
#include "polselect/search.h"
#include "services/policy_files.h"
#include "support/test_machine.h"

namespace qv::polselect {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using namespace std::string_literals;

struct Stored {
  std::string Name;
  std::string Number = "1";
  std::string Status = "Q";
  std::string State = "NY";
  std::string Inception = "01/01/95";
  float Premium = 0;
  std::string Producer;
  std::string Zip;
};

// One storage system on drive S, without areas or an index, and an empty drive D. Today is 15 June 1995.
class Utility : public testing::Test {
 protected:
  Utility() {
    machine_.AddDrive('S');
    machine_.AddDrive('D');
    session_.Installation.Drives = {.PolicyWork = "S:", .Work = "W:", .System = "S:"};
    session_.HandOff.DelayedPrintFile = "QV.PRT";
    session_.Screen.Tables.Row(Field::Status).SetItems(session_.Statuses.Names());
  }

  void Store(const Stored& stored) {
    const std::string id = ZeroPadded(++count_, 5);
    Policy policy;
    policy.Texts = {.InsuredName = stored.Name,
                    .InsuredAddress = {.Zip = stored.Zip},
                    .ProducerCode = stored.Producer,
                    .PolicyNumber = stored.Number,
                    .StateCode = stored.State,
                    .InceptionDate = stored.Inception};
    policy.Annual[Slot::GeneralLiability] = stored.Premium;
    machine_.WriteFile("S:RGN" + id, EncodePolicy(policy, id, {}));
    Catalog(files_, "S:")
        .Add(EntryMode::Update, {id}, {stored.Name, stored.Number, stored.Status, stored.State, stored.Inception});
  }

  void Select(const SelectionCriteria& criteria = {}) {
    SearchPolicies(session_, criteria).Write(files_, session_.SelectFile());
  }

  // The first column of the delayed listings, which are then thrown away.
  std::string Outcomes() {
    const std::string listing = machine_.ReadFile("W:QV.PRT");
    files_.Remove("W:QV.PRT");
    std::string outcomes;
    for (std::size_t at = listing.find(" NY "); at != std::string::npos; at = listing.find(" NY ", at + 1)) {
      outcomes += listing[listing.rfind('\n', at) + 1];
    }
    return outcomes;
  }

  // The insureds of the policies that are both in the drive's catalog and on it.
  std::string PoliciesOn(const std::string& drive) {
    std::string names;
    const Catalog catalog(files_, drive);
    for (int slot = 1; slot <= catalog.SlotCount(); ++slot) {
      const PolicyDirectoryRecord entry = catalog.ReadEntry(slot);
      if (entry.IsInUse())
        names += TrimRight(ShellPolicyFile(files_, drive, entry.StorageId).Read().value().Texts.InsuredName);
    }
    return names;
  }

  TestMachine machine_;
  FileSystem& files_ = machine_.Files;
  Session session_{machine_};
  int count_ = 0;
};

TEST_F(Utility, SelectsByEachCriterionAndBySeveral) {
  Store({"A", "10805", "Q", "NY", "12/31/94", 500, "ab12", "606011234"});
  Store({"B", "1080-a", "LQ", "NJ", " 1/ 5/95", 1000, "AB12", "60699"});
  Store({"C", "2108", "I", "NY", "01/01/00", 1000.5F, "AB123", "12207"});
  Store({"D", "ABCDEFGHIJKLMNOPQRST", "INQ", "++", "02/29/04", 0, "", ""});
  Store({"E", "ABCDEFGHIJKLMNOPxxxx", "XX", "HI", "12/31/49", 99, "", ""});
  Store({"without a file"});
  files_.Remove("S:RGN00006");

  using enum Criterion;
  const auto age = [&](const char* date) { return AgeOf(machine_.Clock, CalendarDate::Of(date)); };
  const std::pair<SelectionCriteria, const char*> cases[] = {
      {{}, "ABCDE"},
      {{.InForce = {InceptionDate}, .BeginningAge = age("01/05/95"), .CutoffAge = age("01/01/00")}, "BC"},
      {{.InForce = {InceptionDate}, .BeginningAge = age("01/02/00"), .CutoffAge = age("02/29/04")}, "D"},
      {{.InForce = {Premium}, .MinimumPremium = 500, .MaximumPremium = 1000}, "AB"},
      {{.InForce = {Status}, .Status = 1}, "A"},
      {{.InForce = {Status}, .Status = 3}, "B"},
      {{.InForce = {Status}, .Status = 5}, "D"},
      {{.InForce = {Producer}, .Producer = "Ab12"}, "AB"},
      {{.InForce = {RatingState}, .RatingState = 31}, "AC"},
      {{.InForce = {RatingState}, .RatingState = 55}, "D"},
      {{.InForce = {ZipCode}, .ZipCode = "606"}, "AB"},
      {{.InForce = {ZipCode}, .ZipCode = "60601-1234"}, "A"},
      {{.InForce = {PolicyNumber}, .PolicyNumber = "1080"}, "AB"},
      {{.InForce = {PolicyNumber}, .PolicyNumber = "abcdefghijklmnopq"}, "D"},
      {{.InForce = {Premium, RatingState}, .MinimumPremium = 501, .MaximumPremium = 2000, .RatingState = 31}, "C"},
  };
  for (const auto& [criteria, expected] : cases) {
    const Selection selection = SearchPolicies(session_, criteria);
    std::string names;
    for (int index = 0; index < selection.Count(); ++index) names += TrimRight(selection[index].InsuredName);
    EXPECT_EQ(names, expected) << "criteria " << criteria.InForce.Stored();
    EXPECT_EQ(selection.Header().Processed, 6);
  }
}

TEST_F(Utility, WritesTheSelectFileByPosition) {
  Store({"Acme", "GL-7", "I", "NY", "04/01/95", 1.5F, "P1", "12207"});
  Select({.InForce = {Criterion::Status}, .BeginningAge = 365, .Status = 4});
  const std::string file = machine_.ReadFile("S:GALPER01.001");
  ASSERT_EQ(file.size(), 12 * 128);
  // 2.0 is 40000000 and 365.0 is 43B68000.
  EXPECT_EQ(file.substr(0, 51),
            "\0\0\0\x40"
            "06/15/199510:30:00"
            "\0\x80\xB6\x43\0\0\0\0"
            "06/15/199406/15/1995\x04"s);
  EXPECT_EQ(file.substr(103, 8), "\1\0\0\0\1\0\0\0"s);
  EXPECT_EQ(file.substr(126, 4), "\x08\0S "s);
  EXPECT_EQ(file.substr(11 * 128, 93),
            "\1"
            "00001" +
                PadRight("Acme", 30) + "12207    " + PadRight("GL-7", 25) +
                "\4NY\4\1\x5F\0"
                "\0\0\xC0\x3F"
                "P1      \0\0\0\0"s);
}

TEST_F(Utility, AsksARefusedDateAgainAndStoresOneLeftWithF2) {
  SelectionCriteria criteria{.InForce = {Criterion::InceptionDate}};
  machine_.Type("022991" + Return + "061494" + Backspace + Return + "07" + F2);
  EnterSelectionCriteria(session_.Screen, machine_.Clock, criteria);
  EXPECT_THAT(machine_.Seen(), HasSubstr("Invalid Date"));
  EXPECT_EQ(criteria.BeginningAge, 366);  // 14 June 1994.
  EXPECT_EQ(criteria.CutoffAge, -30);     // 15 July 1995.
  EXPECT_TRUE(machine_.AllKeysRead());
}

TEST_F(Utility, ListsInGroupsOfFiveOnNumberedPages) {
  for (int i = 0; i < 16; ++i)
    Store({"A name that is too long", "GL-123456789012", "LQ", "NY", "04/01/95", 99.5F, "P1", "12207"});
  Select();
  machine_.Type("1" + Return + Return + Return);
  PrintSelection(session_);
  const std::string line = " A name that is 12207     P1       GL-123456789 LQ  NY 04/01/95       100\n";
  EXPECT_THAT(machine_.Seen(), HasSubstr(" 00005" + line + "\n 00006"));
  EXPECT_THAT(machine_.Seen(), HasSubstr(" 00015" + line + "Press Return for Next Page"));
  EXPECT_THAT(machine_.ScreenRow(1), HasSubstr("Page: 3 of 3"));
  EXPECT_EQ(machine_.ScreenRow(9), "Total Policies Selected:      16       Processing Complete.");

  machine_.Type("1" + F2 + Return);
  PrintSelection(session_);
  EXPECT_THAT(machine_.ScreenText(), HasSubstr("Processing Aborted ** Incomplete **"));
}

class UtilityOnAFullDrive : public Utility, public testing::WithParamInterface<int> {};
INSTANTIATE_TEST_SUITE_P(AtEachWrite, UtilityOnAFullDrive, testing::Range(0, 20));

TEST_P(UtilityOnAFullDrive, MovesWhatFitsAndLeavesNoHalfEntry) {
  for (const char* name : {"A", "B", "C"}) Store({name});
  Select();
  files_.Watch([left = GetParam()](FileOperation operation, std::string_view name) mutable {
    const bool needs_room = operation == FileOperation::Write || operation == FileOperation::Sync;
    if (needs_room && name.starts_with("D:") && left-- == 0) throw RunError(ErrorNumber::DiskFull);
  });
  machine_.Type("D:" + Return + "13" + "xx" + "13");  // Copy and list; two messages; delete and list.
  MoveSelection(session_);

  EXPECT_THAT(machine_.Seen(), HasSubstr("Policy Storage Disk Full"));
  const std::string left_behind = PoliciesOn("S:");
  const std::string outcomes = Outcomes();
  const std::string moved = PoliciesOn("D:");
  EXPECT_THAT(
      std::tie(left_behind, moved, outcomes),
      testing::AnyOf(FieldsAre("A", "BC", "FCCFDD"), FieldsAre("B", "AC", "CFCDFD"), FieldsAre("C", "AB", "CCFDDF")));
  EXPECT_EQ(files_.ListFiles("D:RGN*.*").size(), 2);
}

TEST_F(Utility, AMoveDeletesNothingThatWasNotCopied) {
  for (const char* name : {"A", "B"}) Store({name});
  Select();
  machine_.Type("s:" + Return + "S:\\" + Return + "D:" + Return + "2" + "13");  // The copy is declined.
  MoveSelection(session_);
  EXPECT_EQ(Outcomes(), "FF");

  Select();
  machine_.Type("D:" + Return + "13" + "1" + "13");  // It is aborted after its first policy.
  files_.Watch([&](FileOperation operation, std::string_view name) {
    if (operation == FileOperation::Sync && name == "D:\\RGN00001") machine_.TypeAhead("x");
  });
  MoveSelection(session_);
  EXPECT_EQ(Outcomes(), "CDF");
  EXPECT_EQ(PoliciesOn("S:"), "B");
  EXPECT_EQ(PoliciesOn("D:"), "A");
}

TEST_F(Utility, DeletesOnlyWhatIsUnchangedAndFree) {
  session_.Installation.Options = {.NetworkMode = 3, .LockMode = 3};
  machine_.Environment.Set("QVU", "ALLOY1");
  for (const char* name : {"A", "B", "C", "D"}) Store({name});
  Select();
  Catalog(files_, "S:").Remove(1);
  ShellPolicyFile(files_, "S:", "00002").Update(PolicyRecordType::AnnualPremiums, [](Policy& policy) {
    policy.Annual[Slot::Total] = 1;
  });
  ASSERT_EQ(TakeLockDir(machine_, PolicyLock("S:", "00003", 0, 3)), LockResult::Taken);  // Open in our own shell.

  machine_.Type("13");
  DeleteSelection(session_);
  EXPECT_EQ(Outcomes(), "-*LD");
  EXPECT_EQ(PoliciesOn("S:"), "BC");
  EXPECT_THAT(files_.ListDirectories("S:"), ElementsAre("000030.LOK"));
  EXPECT_THAT(files_.ListFiles("S:GALPER01.*"), IsEmpty());
}

TEST(Calendar, CountsLeapDays) {
  EXPECT_EQ(DateToDayNumber({1899, 1, 1}), 1);
  EXPECT_EQ(DateToDayNumber({1900, 3, 1}), 365 + 31 + 28 + 1);
  EXPECT_EQ(DateToDayNumber({2001, 1, 1}) - DateToDayNumber({2000, 1, 1}), 366);
  for (int day = 36'000; day < 38'000; ++day) ASSERT_EQ(DateToDayNumber(DayNumberToDate(day)), day);
}

}  // namespace
}  // namespace qv::polselect
