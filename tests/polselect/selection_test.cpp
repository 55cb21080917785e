/*
 * Runs the policy selection utility against a simulated machine, from the search through listing,
 * copying, moving and deleting to start-up and the calendar. Store puts a policy file and its
 * catalog entry on a drive, Select searches and writes the select file, and the operation under
 * test then works from that file with keys typed beforehand. Results are read back from the
 * delayed listing, from the catalogs and files of both drives, and from the screen. Many tests
 * change files between Select and the operation, or make a file operation fail through Watch, so
 * the order of these steps matters.
 */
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
#include "polselect/start_up.h"
#include "services/index_file.h"
#include "services/policy_files.h"
#include "support/run_errors.h"
#include "support/test_machine.h"

namespace qv::polselect {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using namespace std::string_literals;

// Area goes into the catalog entry and Directory decides where the file is written. Nothing ties
// the two together, so a test that sets one must set the other to match, unless it wants a policy
// whose area cannot be used.
struct Stored {
  std::string Name;
  std::string Number = "1";
  std::string Status = "Q";
  std::string State = "NY";
  std::string Inception = "01/01/95";
  float Premium = 0;
  std::string Producer;
  std::string Zip;
  std::int16_t Area = 0;
  std::string Directory = "S:";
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

  // IDs are handed out in order from 00001, and tests rely on it: the sixth policy stored is
  // S:RGN00006. File and catalog entry get the same values, so the policy counts as unchanged
  // until a test alters one of them.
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
    machine_.WriteFile(stored.Directory + "RGN" + id, EncodePolicy(policy, id, {}));
    Catalog(files_, "S:")
        .Add(EntryMode::Update, {id, stored.Area},
             {stored.Name, stored.Number, stored.Status, stored.State, stored.Inception});
  }

  // The operations read the selection from this file, so whatever a test changes after Select
  // happens behind the selection's back.
  void Select(const SelectionCriteria& criteria = {}) {
    SearchPolicies(session_, criteria).Write(files_, session_.SelectFile());
  }

  // The first column of the delayed listings, which are then thrown away.
  std::string Outcomes() {
    // The letters are C for copied, D for deleted and F for failed, "*" for changed, L for locked
    // and "-" for no longer in the catalog. A move lists its copies first and its deletions after
    // them.
    const std::string listing = machine_.ReadFile("W:QV.PRT");
    files_.Remove("W:QV.PRT");
    std::string outcomes;
    // A policy's line is recognized by its state, so this works for policies of NY alone. From
    // there the search goes back to the line break; if there is none, npos plus 1 wraps to 0, the
    // start of the text.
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
      if (!entry.IsInUse()) continue;
      // A catalog entry whose file is gone makes value() throw, so the test fails instead of
      // leaving the policy out. Names come in slot order and are joined without a separator, which
      // is why most tests use single letters.
      names += TrimRight(ShellPolicyFile(files_, drive, entry.StorageId).Read().value().Texts.InsuredName);
    }
    return names;
  }

  // The header is record 1, so the last record's number is one more than the number of areas.
  void ListAreas(const std::string& drive, const std::vector<PathFileRecord>& areas) {
    std::string bytes = Encode(PathFileHeader{"", static_cast<std::int16_t>(areas.size() + 1), true});
    for (const PathFileRecord& area : areas) bytes += Encode(area);
    machine_.WriteFile(PathFilePath(drive), bytes);
  }

  void UseLocks() {
    session_.Installation.Options = {.NetworkMode = 3, .LockMode = 3};
    machine_.Environment.Set("QVU", "ALLOY1");
  }

  TestMachine machine_;
  FileSystem& files_ = machine_.Files;
  Session session_{machine_};
  int count_ = 0;
};

// The stored values sit on the edges of the criteria. A premium of 1000 is inside 500 to 1000 and
// 1000.5 is not; producer AB12 matches in any case but AB123 does not; "1080" finds numbers that
// start with it, not 2108. E's number leaves D's at the 17th character, so a comparison of 16
// would find both. The years 00 and 04 mean 2000 and 2004.
TEST_F(Utility, SelectsByEachCriterionAndBySeveral) {
  Store({"A", "10805", "Q", "NY", "12/31/94", 500, "ab12", "606011234"});
  Store({"B", "1080-a", "LQ", "NJ", " 1/ 5/95", 1000, "AB12", "60699"});
  Store({"C", "2108", "I", "NY", "01/01/00", 1000.5F, "AB123", "12207"});
  Store({"D", "ABCDEFGHIJKLMNOPQRST", "INQ", "++", "02/29/04", 0, "", ""});
  Store({"E", "ABCDEFGHIJKLMNOPxxxx", "XX", "HI", "12/31/49", 99, "", ""});
  Store({"without a file"});
  files_.Remove("S:RGN00006");
  Store({.Name = "U", .Status = "D", .State = "CA", .Inception = ""});

  using enum Criterion;
  // Ages are days before today, so the beginning of a range has the larger age and a future date a
  // negative one.
  const auto age = [&](const char* date) { return AgeOf(machine_.Clock, CalendarDate::Of(date)); };
  const std::pair<SelectionCriteria, const char*> cases[] = {
      {{}, "ABCDEU"},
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
    // The policy without a file is left out of the names but still counts as processed.
    EXPECT_EQ(selection.Header().Processed, 7);
  }
}

// Other programs may find fields by their place, so the bytes are compared and not the decoded
// values. An age of 365 days before 15 June 1995 gives 06/15/1994, and a cutoff age of 0 gives
// today.
TEST_F(Utility, WritesTheSelectFileByPosition) {
  Store({"Acme", "GL-7", "I", "NY", "04/01/95", 1.5F, "P1", "12207"});
  Select({.InForce = {Criterion::Status}, .BeginningAge = 365, .Status = 4});
  const std::string file = machine_.ReadFile("W:GALPER01.001");
  // The header takes up 11 records and the one policy the twelfth. The size must be right before
  // the slices below are taken, as substr throws when it starts past the end.
  ASSERT_EQ(file.size(), 12 * 128);
  // 2.0 is 40000000 and 365.0 is 43B68000.
  EXPECT_EQ(file.substr(0, 51),
            "\0\0\0\x40"
            "06/15/199510:30:00"
            "\0\x80\xB6\x43\0\0\0\0"
            "06/15/199406/15/1995\x04"s);
  EXPECT_EQ(file.substr(103, 8), "\1\0\0\0\1\0\0\0"s);
  EXPECT_EQ(file.substr(126, 4), "\x08\0S "s);
  // "\1" stands apart from "00001" because an octal escape takes up to three digits and would
  // swallow two zeros. In the bytes after the state, 4, 1 and 5F are 04/01/95, and 1.5 is 3FC00000
  // with its lowest byte first. The s suffix keeps the zero bytes, which would end a plain
  // literal.
  EXPECT_EQ(file.substr(11 * 128, 93),
            "\1"
            "00001" +
                PadRight("Acme", 30) + "12207    " + PadRight("GL-7", 25) +
                "\4NY\4\1\x5F\0"
                "\0\0\xC0\x3F"
                "P1      \0\0\0\0"s);
}

TEST_F(Utility, SortsByNameInCapitalsAsItsPassesLeaveEqualNames) {
  for (const char* name : {"Baker", "BAKER", "Adams", "Cole", "aaron"}) Store({name});
  Selection selection = SearchPolicies(session_, {});
  selection.SortByName();
  // Five policies: gap 2 exchanges Baker with Adams and then with aaron, and again Adams with aaron, giving aaron BAKER
  // Adams Cole Baker; gap 1 exchanges BAKER and Adams, then Cole and Baker. BAKER ends before Baker, where a stable
  // sort keeps Baker first. Each policy moves whole, its storage ID with its name.
  std::vector<std::string> policies;
  for (int index = 0; index < selection.Count(); ++index) {
    policies.push_back(selection[index].StorageId.Text() + " " + TrimRight(selection[index].InsuredName));
  }
  EXPECT_THAT(policies, ElementsAre("00005 aaron", "00003 Adams", "00002 BAKER", "00001 Baker", "00004 Cole"));
}

// 1991 was no leap year, so 02/29/91 is refused and the same field is asked again. The Backspace
// after 061494 does not spoil the date. For the cutoff only the month is typed before F2, and the
// day and year of today's date stay, which gives 07/15/95 and an age of -30.
TEST_F(Utility, AsksARefusedDateAgainAndStoresOneLeftWithF2) {
  SelectionCriteria criteria{.InForce = {Criterion::InceptionDate}};
  machine_.Type("022991" + Return + "061494" + Backspace + Return + "07" + F2);
  EnterSelectionCriteria(session_.Screen, machine_.Clock, criteria);
  EXPECT_THAT(machine_.Seen(), HasSubstr("Invalid Date"));
  EXPECT_EQ(criteria.BeginningAge, 366);  // 14 June 1994.
  EXPECT_EQ(criteria.CutoffAge, -30);     // 15 July 1995.
  EXPECT_TRUE(machine_.AllKeysRead());

  // The first Backspace takes back the 9 and the second leaves the field. The beginning date from
  // the first round must still be there.
  machine_.Type("9" + Backspace + Backspace);  // Out of the first digit: as F1, and nothing is stored.
  EnterSelectionCriteria(session_.Screen, machine_.Clock, criteria);
  EXPECT_TRUE(session_.Screen.Back());
  EXPECT_EQ(criteria.BeginningDate, "06/14/94");
}

// A page holds 15 policies, so the sixteenth forces another one. The blank line after 00005 marks
// the end of a group.
TEST_F(Utility, ListsInGroupsOfFiveOnNumberedPages) {
  for (int i = 0; i < 16; ++i)
    Store({"A name that is too long", "GL-123456789012", "LQ", "NY", "04/01/95", 99.5F, "P1", "12207"});
  Select();
  machine_.Type("1" + Return + Return + Return);
  PrintSelection(session_);
  // The columns cut what does not fit: the name to 15 characters and the policy number to 12. The
  // premium is rounded to whole dollars, so 99.5 prints as 100.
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
// The parameter moves the moment of failure, so that it falls into different steps of copying a
// policy. The first test lets that many writes through, the second five times as many.
INSTANTIATE_TEST_SUITE_P(AtEachWrite, UtilityOnAFullDrive, testing::Range(0, 20));

TEST_P(UtilityOnAFullDrive, MovesWhatFitsAndLeavesNoHalfEntry) {
  for (const char* name : {"A", "B", "C"}) Store({name});
  Select();
  // The count passes 0 once and then goes on below it, so a single write or sync on D fails and
  // the drive has room again afterwards.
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
  // One failure costs one policy its move, whichever step it hits. That policy stays on S with an
  // F in both listings; the other two arrive on D and leave S. FCCFDD, for example, is A failing,
  // B and C copied, then A kept and B and C deleted.
  EXPECT_THAT(
      std::tie(left_behind, moved, outcomes),
      testing::AnyOf(FieldsAre("A", "BC", "FCCFDD"), FieldsAre("B", "AC", "CFCDFD"), FieldsAre("C", "AB", "CCFDDF")));
  // PoliciesOn sees only what the catalog lists. Counting the files shows that the failed copy
  // left none behind.
  EXPECT_EQ(files_.ListFiles("D:RGN*.*").size(), 2);
}

TEST_P(UtilityOnAFullDrive, LosesNoPolicyWhenItStaysFull) {
  for (const char* name : {"A", "B", "C"}) Store({name});
  Select();
  machine_.WriteFile(IndexPath("D:"), EmptyIndex(PolicyKeyFields));
  // Here the comparison is "<=", so once the room is used up each further write to D fails,
  // including those that would undo a copy. With a parameter of 2, ten writes succeed.
  files_.Watch([left = GetParam() * 5](FileOperation operation, std::string_view name) mutable {
    if (operation == FileOperation::Write && name.starts_with("D:") && left-- <= 0)
      throw RunError(ErrorNumber::DiskFull);
  });
  machine_.Type("D:" + Return + "13" + "xxxxxx" + "13");  // An "x" that no message takes is refused by the menu.
  MoveSelection(session_);
  files_.Watch({});

  const std::string left_behind = PoliciesOn("S:");
  // A policy may now be on both drives, but it must be on at least one.
  for (const char name : std::string("ABC")) EXPECT_THAT(PoliciesOn("D:") + left_behind, testing::Contains(name));
  // A file without a catalog entry would make the first number larger, and an entry without a file
  // would already have thrown in PoliciesOn.
  EXPECT_EQ(files_.ListFiles("D:RGN*.*").size(), PoliciesOn("D:").size());
}

TEST_F(Utility, AMoveDeletesNothingThatWasNotCopied) {
  for (const char* name : {"A", "B"}) Store({name});
  Select();
  // Both spellings of the source drive are refused as a destination, so D: is the third answer.
  machine_.Type("s:" + Return + "S:\\" + Return + "D:" + Return + "2" + "13");  // The copy is declined.
  MoveSelection(session_);
  EXPECT_EQ(Outcomes(), "FF");

  Select();
  machine_.Type("D:" + Return + "13" + "1" + "13");  // It is aborted after its first policy.
  // The key arrives while the first policy is being written. That policy is still finished, and
  // the abort takes effect before the second: A is copied and deleted, and B, never copied, fails
  // in the delete listing.
  files_.Watch([&](FileOperation operation, std::string_view name) {
    if (operation == FileOperation::Sync && name == "D:\\RGN00001") machine_.TypeAhead("x");
  });
  MoveSelection(session_);
  EXPECT_EQ(Outcomes(), "CDF");
  EXPECT_EQ(PoliciesOn("S:"), "B");
  EXPECT_EQ(PoliciesOn("D:"), "A");
}

TEST_F(Utility, CopiesOnlyToAnotherDirectoryThatExists) {
  UseLocks();
  Store({.Name = "A", .Number = PlaceholderNumber("00001")});
  Select();
  ASSERT_EQ(files_.MakeDirectory("C:OLD"), DosError::None);
  machine_.WriteFile("C:OLD\\GNY00001", "");  // So the ID is taken there.
  // These are refused in turn, among them a drive that is not there, the parent of a root and the
  // name of a file. Were one accepted, the answers after it would go to the wrong prompts.
  for (const char* refused : {"  ", "1:", "250", "A*B", "Q:", "D:\\..", "S:QVDF"}) machine_.Type(refused + Return);
  machine_.Type("old" + Return + "13");
  CopySelection(session_);

  EXPECT_EQ(Outcomes(), "C");
  EXPECT_EQ(PoliciesOn("C:\\OLD\\"), "A");
  const PolicyDirectoryRecord copy = Catalog(files_, "C:OLD").ReadEntry(1);
  EXPECT_NE(copy.StorageId, "00001");
  // The policy had no number of its own but a placeholder, a quotation mark and its storage ID.
  // Since 00001 is taken in the destination, the copy gets another ID, and the placeholder has to
  // follow it.
  EXPECT_EQ(TrimRight(copy.Columns.PolicyNumber), '"' + copy.StorageId);
  EXPECT_THAT(files_.ListDirectories("C:OLD\\"), IsEmpty());
}

TEST_F(Utility, AMoveToAnUnfitDestinationFailsPlainlyAndKeepsThePolicy) {
  UseLocks();
  Store({"A"});
  // A case passes when its message was shown, the policy is still on S and D has neither an entry
  // nor a file. "FF" is one policy, failed once in the copy listing and once in the delete
  // listing. Only the watch is cleared afterwards; an index, a space limit or an area list stays
  // for the cases that follow.
  const auto move = [&](std::string_view message) {
    SCOPED_TRACE(message);
    Select();
    machine_.Type("D:" + Return + "13" + "x" + "13");
    MoveSelection(session_);
    files_.Watch({});
    EXPECT_THAT(machine_.Seen(), HasSubstr(std::string(message)));
    EXPECT_EQ(Outcomes(), "FF");
    EXPECT_EQ(PoliciesOn("S:") + '/' + PoliciesOn("D:"), "A/");
    EXPECT_THAT(files_.ListFiles("D:RGN*.*"), IsEmpty());
  };
  const auto fail = [&](FileOperation failing, std::string_view path) {
    files_.Watch([=](FileOperation operation, std::string_view name) {
      if (operation == failing && name.starts_with(path)) throw RunError(ErrorNumber::DiskFailure);
    });
  };

  fail(FileOperation::MakeDirectory, "D:");  // It takes no locks.
  move("Error Code  3  While Copying Policy \"00001");
  machine_.WriteFile(IndexPath("D:"), EmptyIndex(PolicyKeyFields));
  fail(FileOperation::Sync, "D:\\QVWISO00.NDX");
  move("Error Code  31  While Copying Policy \"00001");
  // Group 0 means that the key was not found: the entry for the copy was taken out again after the
  // index could not be synced.
  EXPECT_EQ(IDXFIND(files_, IndexPath("D:"), IndexKey({.StorageId = "00001"}), 1).Group, 0);
  files_.LimitFreeSpace(49'999);
  move("Policy Storage Disk Full");
  // D now has areas of its own and the only one cannot be reached, so the message names Q: and not
  // D:.
  ListAreas("D:", {{1, "Q:\\GONE", AreaStatus::ReadWrite}});
  move("insufficient space on the volume containing Q:");
}

TEST_F(Utility, WorksOnEachPolicyInItsOwnArea) {
  for (const char* area : {"S:ONE", "S:OFF"}) ASSERT_EQ(files_.MakeDirectory(area), DosError::None);
  using enum AreaStatus;
  ListAreas("S:",
            {{1, "S:\\ONE", ReadWrite}, {2, "S:\\OFF", Offline}, {3, "S:\\GONE", ReadWrite}, {151, "S:\\", ReadWrite}});
  Store({.Name = "A", .Area = 1, .Directory = "S:ONE\\"});
  Store({.Name = "B"});
  Store({.Name = "Offline", .Area = 2, .Directory = "S:OFF\\"});
  // Area 3 has no directory, 4 is not listed, and 151 and -1 are not accepted as numbers, although
  // 151 is listed with a good path. The files of these policies do lie in S:, so falling back to
  // area 0 would find and delete them.
  for (const std::int16_t unusable : std::initializer_list<std::int16_t>{3, 4, 151, -1})
    Store({.Name = "Z", .Area = unusable});
  Select();
  machine_.Type("13");
  DeleteSelection(session_);

  EXPECT_EQ(Outcomes(), "DD");
  EXPECT_THAT(files_.ListFiles("S:ONE\\"), IsEmpty());
  EXPECT_THAT(files_.ListFiles("S:RGN*.*"), ElementsAre("RGN00004", "RGN00005", "RGN00006", "RGN00007"));

  // Area 0 is the policy work drive. With that on a drive that does not exist, the policy without
  // an area is passed over too.
  session_.Installation.Drives.PolicyWork = "Q:";  // Area 0 may be missing like any other.
  Store({"On no drive"});
  EXPECT_EQ(SearchPolicies(session_, {}).Count(), 0);
}

TEST_F(Utility, PassesOverThePoliciesOfAnAreaThatGoesDuringTheSearch) {
  ASSERT_EQ(files_.MakeDirectory("S:ONE"), DosError::None);
  ListAreas("S:", {{1, "S:\\ONE", AreaStatus::ReadWrite}});
  Store({.Name = "A", .Area = 1, .Directory = "S:ONE\\"});
  Store({.Name = "B"});
  // The area is there when the search begins, and gone by the time it reaches the policy.
  files_.Watch([&, gone = false](FileOperation operation, std::string_view name) mutable {
    // The flag is set before the files are removed, so the removal happens once, even if it sets
    // off the watch again.
    if (gone || operation != FileOperation::Open || !name.ends_with("QVDF")) return;
    gone = true;
    files_.Remove("S:ONE\\RGN00001");
    ASSERT_EQ(files_.RemoveDirectory("S:ONE"), DosError::None);
  });
  const Selection selection = SearchPolicies(session_, {});
  files_.Watch({});
  ASSERT_EQ(selection.Count(), 1);
  EXPECT_EQ(TrimRight(selection[0].InsuredName), "B");
  // A policy that could not be read still counts as processed, though it is not selected.
  EXPECT_EQ(selection.Header().Processed, 2);
}

TEST_F(Utility, FreesOnlyASlotThatIsThePolicysOwn) {
  for (const char* name : {"A", "B", "C", "D"}) Store({name, name});
  File catalog = files_.Open("S:QVDF", OpenMode::Update);
  catalog.WriteAt(120, "    ");                    // A has only its mark for a number,
  catalog.WriteAt(128 + 120, "\xFF\xFF\xFF\xFF");  // B has -1,
  // Only the lowest byte of C's number is overwritten, which is enough to turn 3 into 4.
  catalog.WriteAt(256 + 120, "\4");                // and C names the slot of D, which stays.
  Select();
  // D's file is emptied after the search, so D counts as changed and must be kept, along with the
  // slot that C's entry points to.
  machine_.WriteFile("S:RGN00004", "");
  machine_.Type("13");
  DeleteSelection(session_);

  EXPECT_EQ(Outcomes(), "DDD*");
  std::string marks;
  for (int slot = 1; slot <= 4; ++slot) marks += NumberText(Int16At(catalog.ReadRecord(slot, 128), 1));
  // The mark is the first word of a slot and is 0 when the slot is free. A's slot is freed. The
  // files of B and C go as well, but their slots stay because their numbers cannot be relied on.
  EXPECT_EQ(marks, "0234");
  EXPECT_THAT(machine_.ScreenText(), HasSubstr(" 2 Bad QVDF record number(s) 3 ... recovering..."));
}

TEST_F(Utility, AReadOnlyCatalogStopsADeleteBeforeAnyFileGoes) {
  UseLocks();
  Store({"A"});
  Select();
  files_.SetAttributes("S:QVDF", ReadOnlyAttribute);
  machine_.Type("13");
  // 75 is BASIC's "Path/File access error". The policy file must still be there, and the lock
  // taken for the delete must be released although the error ends the run.
  EXPECT_EQ(ErrorOf([&] { DeleteSelection(session_); }), 75);
  EXPECT_EQ(PoliciesOn("S:"), "A");
  EXPECT_THAT(files_.ListDirectories("S:"), IsEmpty());
}

// After the search A leaves the catalog, B gets another premium and C is locked, so D alone may be
// deleted. A's file is not touched, but PoliciesOn does not show it because the catalog no longer
// lists it.
TEST_F(Utility, DeletesOnlyWhatIsUnchangedAndFree) {
  UseLocks();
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
  // The lock on C was there before the delete began, so the delete must not release it, even
  // though it belongs to the same desk.
  EXPECT_THAT(files_.ListDirectories("S:"), ElementsAre("000030.LOK"));
  EXPECT_THAT(files_.ListFiles("W:GALPER01.*"), IsEmpty());
}

TEST_F(Utility, SearchesWithoutTakingLocksAndCountsWhatAnotherHolds) {
  UseLocks();
  for (const char* name : {"Free", "Held", "Ours", "Left"}) Store({name});
  // Held by another desk, and left without an owner by a program that was cut off.
  for (const char* lock : {"S:000020.LOK", "S:000020.LOK\\BACK", "S:000040.LOK"})
    ASSERT_EQ(files_.MakeDirectory(lock), DosError::None);
  ASSERT_EQ(TakeLockDir(machine_, PolicyLock("S:", "00003", 0, 3)), LockResult::Taken);
  int lock_changes = 0;
  files_.Watch([&](FileOperation operation, std::string_view /*name*/) {
    if (operation == FileOperation::MakeDirectory || operation == FileOperation::RemoveDirectory) ++lock_changes;
  });
  const Selection selection = SearchPolicies(session_, {});
  files_.Watch({});

  std::string names;
  for (int index = 0; index < selection.Count(); ++index) names += TrimRight(selection[index].InsuredName) + ' ';
  // A policy locked by this desk itself can be read, so of the three locks only the one of BACK
  // counts.
  EXPECT_EQ(names, "Free Ours Left ");
  EXPECT_THAT(machine_.ScreenText(), HasSubstr("Policies Locked.. 1\n"));
  EXPECT_EQ(lock_changes, 0);
  EXPECT_THAT(files_.ListDirectories("S:"), ElementsAre("000020.LOK", "000030.LOK", "000040.LOK"));
}

// "1" is refused because it is no letter, and "w" is then taken as W:. An empty QVWORK counts as
// not found and is removed again.
TEST_F(Utility, AsksForAWorkDriveUntilItHasALetterAndSaysWhenThereIsNoWorkFile) {
  machine_.Environment.Set("QVD", "");
  machine_.WriteFile("W:QVWORK", "");  // As an earlier start on a drive without one left it.
  machine_.Type("1" + Return + "w" + Return);
  EXPECT_FALSE(SelectionStartup(session_));
  EXPECT_TRUE(machine_.AllKeysRead());
  EXPECT_THAT(machine_.ScreenText(), HasSubstr("QVWORK file not found on drive W:\n\nChange drives"));
  EXPECT_FALSE(files_.Exists("W:QVWORK"));

  // A drive in QVD is used without asking, which is why no keys are typed here, and it is shown in
  // capitals.
  machine_.Environment.Set("QVD", "c:");
  EXPECT_FALSE(SelectionStartup(session_));
  EXPECT_THAT(machine_.ScreenText(), HasSubstr("QVWORK file not found on drive C:"));
}

// Day 1 is 1 January 1899. 1900 has no 29 February although 4 divides it, and 2000 has one because
// 400 does. Converting back and forth runs from July 1997 to January 2003, across that leap day.
TEST(Calendar, CountsLeapDays) {
  EXPECT_EQ(DateToDayNumber({1899, 1, 1}), 1);
  EXPECT_EQ(DateToDayNumber({1900, 3, 1}), 365 + 31 + 28 + 1);
  EXPECT_EQ(DateToDayNumber({2001, 1, 1}) - DateToDayNumber({2000, 1, 1}), 366);
  for (int day = 36'000; day < 38'000; ++day) ASSERT_EQ(DateToDayNumber(DayNumberToDate(day)), day);
}

}  // namespace
}  // namespace qv::polselect
