// Searching and selecting among 30,000 stored policies, all of them in the machine's cache.
#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <stdexcept>
#include <string_view>

#include "common/number_text.h"
#include "goals.h"
#include "platform/clock.h"
#include "policystore/catalog.h"
#include "policystore/policy_file.h"
#include "support/office.h"

namespace qv::bench {
namespace {

constexpr int PolicyCount = 30'000;

std::string InventedName(Random& random) {
  std::string name;
  // Seven letters, a space and six letters.
  for (int letter = 0; letter < 14; ++letter) name += letter == 7 ? ' ' : static_cast<char>('A' + random.Below(26));
  return name;
}

// The catalog is on S with its index, and on A without.
struct BusyOffice : Office {
  // The network setting comes before the installation, and the copy to A after the last policy is
  // added, so that both catalogs list the same policies.
  explicit BusyOffice(std::string_view network) {
    Set("network", network);
    Install();
    const FileSystem files(Root());
    Catalog catalog(files, "S:");
    Random random(1);
    for (int number = 1; number <= PolicyCount; ++number) {
      const std::string id = ZeroPadded(number, 5);
      Policy policy;
      // Numbers 3000, 6000 and so on to 30000 get the name that Search looks for, which makes ten.
      policy.Texts = {.InsuredName = number % 3000 == 0 ? "Acme Hardware" : InventedName(random),
                      .PolicyNumber = "GL-" + id,
                      .StateCode = "NY",
                      .InceptionDate = "04/01/97"};
      Write("P:\\POLICIES\\RGN" + id, EncodePolicy(policy, id, {}));
      catalog.Add(EntryMode::Update, {id, 1}, {policy.Texts.InsuredName, "GL-" + id, "Q", "NY", "04/01/97"});
    }
    // Copies the catalog file alone, so A has the same entries as S but no index.
    Write("A:QVDF", Read("S:QVDF"));
  }
};

// One desk's, without locks.
Office& TheOffice() {
  // Built on the first call and shared by the later benchmarks, so the 30,000 policies are written
  // once in a run. Callers must fetch the office before they start to measure, or the filling
  // would be timed.
  static BusyOffice office("no");
  return office;
}

// As the sample ships: every policy is locked while a desk works on it.
Office& TheSharedOffice() {
  static BusyOffice office("yes");
  return office;
}

// Reads a file to its end and drops the contents, which is the least that work on it can cost. A
// file that cannot be opened throws, as skipping it would make the floor too low.
void ReadThrough(const std::string& path) {
  static std::array<char, 64 * 1024> buffer;
  const int descriptor = open(path.c_str(), O_RDONLY);
  if (descriptor < 0) throw std::runtime_error("Cannot read " + path);
  while (read(descriptor, buffer.data(), buffer.size()) > 0) {
  }
  close(descriptor);
}

// The floor of SearchWithoutIndex: a plain read of the same catalog file that the search goes
// through.
void ReadTheCatalog(benchmark::State& state) {
  const std::string path = TheOffice().Path("A:QVDF");
  Measure(state, [&] { ReadThrough(path); });
}
QUORVANTA_BENCHMARK(ReadTheCatalog, 100);

// The ten policies that it finds lie evenly through the catalog.
void Search(benchmark::State& state, const char* drive) {
  const FileSystem files(TheOffice().Root());
  Measure(state, [&] {
    const RecordPage page = SearchCatalog(files, drive, {.InsuredName = "Acme Hardware"}, 1, 10);
    // Marks the run as failed, so the reporter lists it and the program exits with 1.
    if (page.Records.size() != 10) state.SkipWithError("The search went wrong");
  });
}

void SearchWithoutIndex(benchmark::State& state) { Search(state, "A:"); }
QUORVANTA_BENCHMARK(SearchWithoutIndex, 100);

void IndexedPage(benchmark::State& state) { Search(state, "S:"); }
QUORVANTA_BENCHMARK(IndexedPage, 100);

void ReadEveryPolicy(benchmark::State& state) {
  // The path is worked out before the rounds, so that they time little more than opening, reading
  // and closing the files.
  const std::string prefix = TheOffice().Path("P:\\POLICIES\\RGN");
  Measure(state, [&] {
    for (int number = 1; number <= PolicyCount; ++number) ReadThrough(prefix + ZeroPadded(number, 5));
  });
}
QUORVANTA_BENCHMARK(ReadEveryPolicy, 3);

// On the real program: every policy is selected, and the select file written.
void Select(benchmark::State& state, Office& office) {
  Operator clerk = office.Start({"GALPER01"});
  // Runs untimed before each round. From the second round on, the screen still shows the total of
  // the one before, which has to be answered before the menu can be used again.
  const auto ask_for_all = [&] {
    if (HoldsText(clerk.Screen(), "Total policies selected: 30000")) {
      clerk.Press(Return);
      clerk.Choose("Yes");
    }
    clerk.Choose("Select Policies");
  };
  // Only the F2 that starts the selection is timed.
  Measure(
      state, [&] { clerk.Press(F2); }, ask_for_all);
  clerk.See("Total policies selected: 30000");
  // The clerk's program is still running here, as the count requires.
  CountPeakMemory(state, "GALPER01");
}

void SelectAlone(benchmark::State& state) { Select(state, TheOffice()); }
QUORVANTA_BENCHMARK(SelectAlone, 3);

// The work and floor of SelectAlone, on an office that differs in its network setting, so the gap
// between the two is the cost of locking.
void SelectWithLocking(benchmark::State& state) { Select(state, TheSharedOffice()); }
QUORVANTA_BENCHMARK(SelectWithLocking, 3);

}  // namespace
}  // namespace qv::bench
