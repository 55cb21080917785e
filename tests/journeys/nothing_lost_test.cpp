// Whichever file operation fails, and however, every policy stays whole and listed. The real programs run under
// strace, which fails a spread of each job's operations; with QUORVANTA_EVERY_FAULT set (make test-faults), every one
// of them.
#include <gmock/gmock.h>

#include <csignal>
#include <cstdlib>
#include <functional>
#include <regex>

#include "common/layout.h"
#include "common/text.h"
#include "policystore/catalog.h"
#include "policystore/policy_file.h"
#include "services/packed_policy.h"
#include "services/policy_files.h"
#include "support/office.h"
#include "support/shell_steps.h"
#include "support/traced_calls.h"

namespace qv {
namespace {

namespace fs = std::filesystem;

constexpr std::size_t TrialsInSpread = 6;
constexpr const char* Area = R"(P:\POLICIES\)";
constexpr const char* PolicyMenu = "Print Entire Policy";
constexpr const char* SavedPolicyMenu = "Pull Policy";
constexpr const char* PolicyList = "Select Policy";

struct Keystroke {
  std::string Prompt;
  std::string Keys;
  std::string Item = "";  // Chosen from the menu in place of the keys.
};

struct Job {
  std::string Name;
  std::string Program = "TALVEN31";
  bool Packs = true;
  bool WorksLocally = false;
  bool OpensNoPolicy = false;  // So every way out of it, an error's too, frees each lock that it took.
  std::function<void(Office&, Operator&)> Approach;  // Nothing fails yet.
  std::vector<Keystroke> Keystrokes;
  std::string LastScreen;
  std::vector<std::string> Printed;  // Part of its saying that all went well.
};

void PrintTo(const Job& job, std::ostream* out) { *out << job.Name; }

void OpenSavedPolicies(Operator& clerk, std::string_view item) {
  clerk.Press(Return);
  clerk.Choose("Saved Policy");
  clerk.Choose(item);
  if (AsksForDrive(item)) clerk.Press("Drive to", Return);
}

void PullAcme(Operator& clerk) {
  clerk.Press(Return);
  PullPolicy(clerk, "Acme");
}

void BeginNumbering(Office& /*office*/, Operator& clerk) {
  PullAcme(clerk);
  clerk.Choose("Assign Policy Number");
  clerk.Answer("Policy Number", "GL-1");
}

// Leaves two of the policy's files changed and saved, in `directory`.
auto ChangeAcmeIn(const std::string& directory) {
  return [directory](Office& office, Operator& clerk) {
    BeginNumbering(office, clerk);
    clerk.Choose("Issue");
    office.Write(directory + "_NO00001.TXT", "A later note");
  };
}

auto Choosing(const char* item) {
  return [item](Office& /*office*/, Operator& clerk) { OpenSavedPolicies(clerk, item); };
}

// A: holds copies of Acme and Birch, and S: no longer holds Birch. Copy All then brings Birch back under its own
// storage ID, and Acme, whose ID is taken, under the next one.
void StockTransferDrive(Office& /*office*/, Operator& clerk) {
  OpenSavedPolicies(clerk, "Copy Policy");
  clerk.Press(PolicyList, "1");
  clerk.Answer("Drive to Copy To", "A:");
  clerk.Press(PolicyList, "2");
  clerk.Press(PolicyList, F2);
  clerk.Choose("Delete Policy");
  clerk.Press("Drive to Delete From", Return);
  clerk.Press(PolicyList, "2");
  clerk.Press(PolicyList, F2);
  clerk.Choose("Copy All");
  clerk.Press("Drive to Copy From", Return);
}

// Then copies, moves or deletes them, a copy going to A:.
auto SelectingAcmeAndBirch(std::string action) {
  return [action](Office& /*office*/, Operator& clerk) {
    clerk.Choose("Select Policies");
    clerk.Choose("Inception Date");
    clerk.Press(F2);
    clerk.Press("Beginning Inception Date", "010197");
    clerk.Press("Cutoff Inception Date", "123197");
    clerk.Press("Total policies selected: 2", Return);
    clerk.Choose("No");
    clerk.Choose(action + " the Selected");
    if (action != "Delete") clerk.Answer("Drive to " + action, "A:");
  };
}

std::vector<Job> Jobs() {
  const Keystroke first_line{PolicyList, "1"};
  const Keystroke leave{PolicyMenu, F2};
  const Keystroke print{"Print to Printer", "2"};
  const Keystroke copy{"wish to Copy", "1"};
  const Keystroke remove{"wish to Delete", "1"};
  return {
      {.Name = "Save", .Approach = BeginNumbering, .Keystrokes = {{"Issue", "2"}}, .LastScreen = PolicyMenu},
      {.Name = "PutBackPacked", .Approach = ChangeAcmeIn(Area), .Keystrokes = {leave}, .LastScreen = SavedPolicyMenu},
      {.Name = "PutBackFromLocalDrive",
       .Packs = false,
       .WorksLocally = true,
       .Approach = ChangeAcmeIn("L:"),
       .Keystrokes = {leave},
       .LastScreen = SavedPolicyMenu},
      {.Name = "PutBackPackedFromLocalDrive",
       .WorksLocally = true,
       .Approach = ChangeAcmeIn("L:"),
       .Keystrokes = {leave},
       .LastScreen = SavedPolicyMenu},
      {.Name = "Pull", .Approach = Choosing("Pull Policy"), .Keystrokes = {first_line}, .LastScreen = PolicyMenu},
      {.Name = "PullToLocalDrive",
       .WorksLocally = true,
       .Approach = Choosing("Pull Policy"),
       .Keystrokes = {first_line},
       .LastScreen = PolicyMenu},
      {.Name = "Copy",
       .OpensNoPolicy = true,
       .Approach = Choosing("Copy Policy"),
       .Keystrokes = {first_line, {"Drive to Copy To", Return}},
       .LastScreen = PolicyList},
      {.Name = "CopyAll",
       .OpensNoPolicy = true,
       .Approach = StockTransferDrive,
       .Keystrokes = {{"Drive to Copy To", Return}},
       .LastScreen = SavedPolicyMenu},
      {.Name = "Delete",
       .Packs = false,
       .OpensNoPolicy = true,
       .Approach = Choosing("Delete Policy"),
       .Keystrokes = {first_line},
       .LastScreen = PolicyList},
      {.Name = "BulkCopy",
       .Program = "GALPER01",
       .OpensNoPolicy = true,
       .Approach = SelectingAcmeAndBirch("Copy"),
       .Keystrokes = {copy, print},
       .LastScreen = "Select Policies",
       .Printed = {"C00001", "C00002"}},
      {.Name = "BulkMove",
       .Program = "GALPER01",
       .OpensNoPolicy = true,
       .Approach = SelectingAcmeAndBirch("Move"),
       .Keystrokes = {copy, print, remove, print},
       .LastScreen = "Select Policies",
       .Printed = {"D00001", "D00002"}},
      {.Name = "BulkDelete",
       .Program = "GALPER01",
       .OpensNoPolicy = true,
       .Approach = SelectingAcmeAndBirch("Delete"),
       .Keystrokes = {remove, print},
       .LastScreen = "Select Policies",
       .Printed = {"D00001", "D00002"}},
      // From its storage ID to its first save.
      {.Name = "NewPolicy",
       .Approach = [](Office& /*office*/, Operator& clerk) { clerk.Press(Return); },
       .Keystrokes = {{"Login Operator", "", "New Policy"},
                      {"Name and Address", "Dogwood" + std::string(Return)},
                      {"Street", F2},
                      {"Search Key for Producer", F2},
                      {"New York", "", "New York"},
                      {"Example Mutual", "", "Example Mutual"},
                      {"Monoline", "", "Monoline"},
                      {"Inception Date", "040197"},
                      {"1 Year", "", "1 Year"},
                      {"Submission Date", Return},
                      {"spent on policy", Return},
                      {"New Quote", "", "New Quote"},
                      {"Information to Change", F2},
                      {"Select Coverage", F2},
                      {"Policy Totals Option", F2}},
       .LastScreen = PolicyMenu},
  };
}

// Each catalog, and the one area of its policies.
const std::vector<std::pair<std::string, std::string>> Catalogs{{"S:", Area}, {"A:", "A:"}};

// What the catalogs list, by drive and insured ("S:Acme", and "S:Acme+" for a copy): the line of the list and the
// unpacked files. An entry whose policy file is gone has nothing.
using Holdings = std::map<std::string, FileContents>;

// Without the storage ID, which a copy chooses afresh, and the dates of reference and counts of installed revisions,
// which every pull sets anew.
FileContents FilesOf(const FileSystem& files, const std::string& directory, const std::string& entry) {
  const std::string id = Decode<PolicyDirectoryRecord>(entry).StorageId;
  if (!files.Exists(directory + PolicyFileName(id))) return {};
  EXPECT_EQ(UnpackPolicyFiles(files, id, directory), PackResult::Done);
  FileContents stored = ContentsOf(files, directory + "???" + id + ".*");
  Policy policy = DecodePolicy(stored[PolicyFileName(id)]);
  policy.History = {};
  for (CoverageEntry& row : policy.Coverages.Rows) row.RevisionCount = 0;
  stored[PolicyFileName(id)] = EncodePolicy(policy, id, {});
  stored["list line"] = ListLine(entry);

  const std::regex own_id(id);
  FileContents anonymous;
  for (const auto& [name, bytes] : stored) {
    anonymous[std::regex_replace(name, own_id, "#####")] = std::regex_replace(bytes, own_id, "#####");
  }
  return anonymous;
}

Holdings HoldingsOf(const Office& office) {
  const FileSystem files(office.Root());
  Holdings holdings;
  for (const auto& [catalog, directory] : Catalogs) {
    for (const char* insured : {"Acme", "Birch", "Cedar", "Dogwood"}) {
      std::string key = catalog + insured;
      for (const std::string& entry : SearchCatalog(files, catalog, {.InsuredName = insured}, 1, 10).Records) {
        holdings[key] = FilesOf(files, directory, entry);
        key += '+';
      }
    }
  }
  return holdings;
}

// The policy files in an area that its catalog does not list, which nothing would ever find again.
std::vector<std::string> UnlistedPolicyFiles(const Office& office) {
  const FileSystem files(office.Root());
  std::vector<std::string> unlisted;
  for (const auto& [catalog, directory] : Catalogs) {
    for (const std::string& name : files.ListFiles(directory + PolicyFileName("?????"))) {
      if (!FindCatalogEntry(files, catalog, Mid(name, 4))) unlisted.push_back(directory + name);
    }
  }
  return unlisted;
}

// What work that was cut off may leave behind, and the next start must not: the policy files that no list shows, the
// policy locks, the placeholders of new policies never saved, and the entries of any other policy whose file is gone.
struct Leftovers {
  std::vector<std::string> Unlisted;
  std::vector<std::string> Locks;
  std::vector<std::string> BlankEntries;
  std::vector<std::string> DanglingSlots;
};

Leftovers LeftoversIn(const Office& office) {
  const FileSystem files(office.Root());
  Leftovers left{.Unlisted = UnlistedPolicyFiles(office)};
  for (const auto& [catalog, directory] : Catalogs) {
    for (const std::string& lock : files.ListDirectories(catalog + "*.LOK")) left.Locks.push_back(catalog + lock);
    if (!files.Exists(CatalogPath(catalog))) continue;
    const std::string slots = files.ReadAll(CatalogPath(catalog));
    for (std::size_t at = 0; at + PolicyDirectoryRecord::Size <= slots.size(); at += PolicyDirectoryRecord::Size) {
      const auto entry = Decode<PolicyDirectoryRecord>(slots.substr(at, PolicyDirectoryRecord::Size));
      if (!entry.IsInUse() || files.Exists(directory + PolicyFileName(entry.StorageId))) continue;
      const bool blank = entry.Mark == PolicyDirectoryRecord::PlaceholderMark;
      (blank ? left.BlankEntries : left.DanglingSlots).push_back(catalog + entry.StorageId);
    }
  }
  return left;
}

void ExpectNoLeftovers(const Leftovers& left) {
  EXPECT_THAT(left.Unlisted, testing::IsEmpty()) << "left where no list shows them";
  EXPECT_THAT(left.Locks, testing::IsEmpty()) << "left locked";
  EXPECT_THAT(left.BlankEntries, testing::IsEmpty()) << "listed but never saved";
  EXPECT_THAT(left.DanglingSlots, testing::IsEmpty()) << "listed without their policy file";
}

bool HasWhole(const Holdings& holdings, const std::string& key) {
  return holdings.contains(key) && !holdings.at(key).empty();
}

void ExpectOldOrNew(const Holdings& now, const Holdings& before, const Holdings& after) {
  for (const auto& [key, files] : before) {
    const std::string moved = "A:" + key.substr(2);
    const bool deleted = !after.contains(key) && !after.contains(moved);
    EXPECT_TRUE(deleted || HasWhole(now, key) || HasWhole(now, moved)) << key << " is lost";
  }
  for (const auto& [key, files] : now) {
    ASSERT_TRUE(before.contains(key) || after.contains(key)) << key << " has appeared";
    const FileContents& old_files = (before.contains(key) ? before : after).at(key);
    const FileContents& new_files = (after.contains(key) ? after : before).at(key);
    ASSERT_EQ(files.size(), new_files.size()) << key << " is listed, but not all there";
    for (const auto& [name, bytes] : files) {
      EXPECT_THAT(bytes, testing::AnyOf(old_files.at(name), new_files.at(name))) << key << ' ' << name;
    }
  }
}

// Acknowledges the messages that wait for it, but does not try a full disk for ever. False when there were none.
bool AcknowledgeMessages(Operator& clerk) {
  int count = 0;
  for (; count < 4 && !clerk.HasEnded() && Contains(ToUpper(clerk.Screen().Text()), "TO CONTINUE"); ++count) {
    clerk.Press(Return);
  }
  return count > 0;
}

class NothingIsLost : public testing::TestWithParam<std::tuple<Job, Fault>> {
 protected:
  // Three policies of three files each. The last lies outside the bulk move.
  void SetUp() override {
    office_.UseNetwork();
    office_.Set("pack policies", job_.Packs ? "yes" : "no");
    if (job_.WorksLocally) office_.Replace("office.txt", "FRONT |", "FRONT | L");
    Operator clerk = office_.StartShell();
    int id = 0;
    for (const auto& [insured, inception] : {std::pair("Acme", "040197"), {"Birch", "050197"}, {"Cedar", "040198"}}) {
      StartNewPolicy(clerk, {.Insured = insured, .Inception = inception});
      clerk.Choose("Property");
      clerk.Answer("Annual Premium", "1000");
      LeaveCoverageMenu(clerk, CoveragePage::First);
      office_.Write((job_.WorksLocally ? "L:" : Area) + ("_NO0000" + std::to_string(++id)) + ".TXT", insured);
      LeavePolicy(clerk, OpenedFrom::MainMenu);
    }
    clerk.Press(F2);
    CopyTree(office_.Root(), Pristine());
  }

  Launch TracedLaunch() const {
    Launch launch = office_.StartCommand({});
    launch.Arguments = {fs::path(launch.Arguments.front()).replace_filename(job_.Program)};
    return Traced(launch, Log());
  }

  std::vector<TracedCall> CallsSoFar() const { return ReadTrace(Log(), office_.Root()); }
  Leftovers Left() const { return LeftoversIn(office_); }

  Operator Approach(const Launch& launch) {
    CopyTree(Pristine(), office_.Root());
    Operator clerk(launch);
    job_.Approach(office_, clerk);
    return clerk;
  }

  // Goes on for as long as the program lets it. True when all that the operator saw says that the job is done.
  bool Perform(Operator clerk) {
    bool smooth = true;
    for (const auto& [prompt, keys, item] : job_.Keystrokes) {
      if (clerk.HasEnded() || !HoldsText(clerk.Screen(), prompt)) break;
      if (item.empty()) {
        clerk.Press(keys);
      } else {
        clerk.Choose(item);
      }
      if (AcknowledgeMessages(clerk)) smooth = false;
    }
    at_rest_ = clerk.HasEnded() || HoldsText(clerk.Screen(), job_.LastScreen);
    if (clerk.HasEnded()) {
      EXPECT_THAT(clerk.ExitStatus(), testing::AnyOf(0, 1, 128 + SIGKILL)) << clerk.Screen();
      return false;
    }
    for (const std::string& text : job_.Printed) smooth = smooth && Contains(office_.Printed(), text);
    return smooth && HoldsText(clerk.Screen(), job_.LastScreen);
  }

  // The same operator starts again, leaves the policy that may still be open, and pulls each one that is listed.
  Holdings Recover() {
    Operator clerk = office_.Start({});
    // The fault decides whether the shell starts afresh or in the policy that it had open.
    if (HoldsText(clerk.Screen(), "Q U O R V A N T A")) {
      clerk.Press(Return);
    } else {
      LeavePolicy(clerk, OpenedFrom::SavedPolicyMenu);
    }
    clerk.See("Login Operator");
    clerk.Choose("Saved Policy");

    int line = 0;
    for (const std::string& entry : SearchCatalog(FileSystem(office_.Root()), "S:", {}, 1, 10).Records) {
      const bool deleted = !office_.Exists(Area + PolicyFileName(Decode<PolicyDirectoryRecord>(entry).StorageId));
      ++line;
      if (deleted) continue;
      clerk.Choose(SavedPolicyMenu);
      clerk.Press(PolicyList, std::to_string(line));
      clerk.Press(PolicyMenu, F2);
    }
    clerk.See(SavedPolicyMenu);
    return HoldingsOf(office_);
  }

  bool at_rest_ = false;  // After Perform: the program has ended, or waits where the job ends.
  const Job& job_ = std::get<Job>(GetParam());
  const Fault fault_ = std::get<Fault>(GetParam());

 private:
  static void CopyTree(const fs::path& from, const fs::path& to) {
    fs::remove_all(to);
    fs::copy(from, to, fs::copy_options::recursive | fs::copy_options::copy_symlinks);
  }
  fs::path Pristine() const { return fs::path(scratch_.Path()) / "pristine"; }
  fs::path Log() const { return fs::path(scratch_.Path()) / "calls"; }

  Office office_;
  TemporaryFolder scratch_;
};

// The spread is taken from the calls that change files, and differs from fault to fault.
std::vector<TracedCall> CallsToFail(std::vector<TracedCall> calls, Fault fault) {
  std::erase_if(calls, [&](const TracedCall& call) { return !call.IsOpenTo(fault); });
  if (std::getenv("QUORVANTA_EVERY_FAULT") != nullptr) return calls;

  std::erase_if(calls, [](const TracedCall& call) { return !call.ChangesFiles(); });
  const std::size_t stride = calls.size() / TrialsInSpread + 1;
  std::vector<TracedCall> spread;
  for (auto at = static_cast<std::size_t>(fault) % stride; at < calls.size(); at += stride) spread.push_back(calls[at]);
  return spread;
}

TEST_P(NothingIsLost, WhicheverOperationFails) {
  Approach(TracedLaunch());
  const std::vector<TracedCall> approach = CallsSoFar();
  const Holdings before = Recover();
  ASSERT_TRUE(Perform(Approach(TracedLaunch())));
  const std::vector<TracedCall> all = CallsSoFar();
  const Holdings after = Recover();
  ExpectNoLeftovers(Left());
  if (HasFailure()) return;

  const std::vector<TracedCall> calls = CallsToFail({all.begin() + std::ssize(approach), all.end()}, fault_);
  ASSERT_FALSE(calls.empty());
  for (const TracedCall& call : calls) {
    SCOPED_TRACE("at number " + std::to_string(call.Ordinal) + " of its kind: " + call.Line);
    const bool looked_done = Perform(Approach(WithFault(TracedLaunch(), fault_, call)));
    const std::string struck = fault_ == Fault::Kill ? "= ?" : "(INJECTED)";
    EXPECT_THAT(CallsSoFar(), testing::Contains(testing::Field(&TracedCall::Line, testing::EndsWith(struck))));
    // A lock left behind would keep its policy busy on every other desk. A killed program keeps its locks, and so
    // does a release that the fault strikes.
    if (job_.OpensNoPolicy && at_rest_ && fault_ != Fault::Kill && !Contains(call.Line, ".LOK")) {
      EXPECT_THAT(Left().Locks, testing::IsEmpty()) << "left locked";
    }

    Holdings now;
    ASSERT_NO_THROW(now = Recover());  // Or the report would not say at which call.
    ExpectOldOrNew(now, before, after);
    ExpectNoLeftovers(Left());
    EXPECT_TRUE(!looked_done || now == after) << "a failure was shown as success";
    if (HasFailure()) return;
  }
}

INSTANTIATE_TEST_SUITE_P(, NothingIsLost,
                         testing::Combine(testing::ValuesIn(Jobs()),
                                          testing::Values(Fault::DiskFull, Fault::IoError, Fault::Kill)),
                         [](const auto& test) {
                           const Fault fault = std::get<Fault>(test.param);
                           return std::get<Job>(test.param).Name + (fault == Fault::DiskFull  ? "OnFullDisk"
                                                                    : fault == Fault::IoError ? "WithIoError"
                                                                                              : "Killed");
                         });

}  // namespace
}  // namespace qv
