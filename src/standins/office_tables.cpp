/*
 * Turns office.txt and producers.txt into the office's installed settings, its drives, desks and
 * storage areas, and its producer file. ReadOffice gathers the settings and lists into one
 * Installation, which the two planning functions then use. PlanOffice reads the desks and areas
 * through one DriveList, so that a clash between drives is found before anything is written. Some
 * planned actions look at the files already there, and keep what a new installation must not lose:
 * the storage ID counter, a desk's parameter file, and the catalog.
 */
#include "standins/office_tables.h"

#include <algorithm>
#include <array>
#include <set>

#include "common/checked.h"
#include "common/hand_off.h"
#include "common/layout.h"
#include "common/number_text.h"
#include "common/producer_file.h"
#include "common/text.h"
#include "platform/dos_path.h"
#include "policystore/catalog.h"
#include "policystore/storage_areas.h"
#include "services/index_file.h"
#include "services/index_search.h"
#include "standins/programs.h"

namespace qv::standins {
namespace {

constexpr std::string_view OfficeFile = "office.txt";

std::int16_t Short(int value) { return static_cast<std::int16_t>(value); }

// The stored value of an option that is set with a yes or a no.
std::int16_t Switch(const Row& settings, std::string_view name, std::int16_t yes, std::int16_t no) {
  return settings.YesOrNo(name) ? yes : no;
}

// The "network" answer sets both the network mode and the lock mode, so the two cannot disagree.
// The counts of companies, policy types and statuses are not set here; ReadLists adds them.
InstallOptions ReadOptions(const Row& settings) {
  // Follows the order of the words given to OneOf: "open" is stored as 2, "password" as 3 and
  // "rights" as 1.
  constexpr std::array<std::int16_t, 3> LoginModes{2, 3, 1};
  return {
      .NetworkMode = Switch(settings, "network", 3, 2),
      .LinesPerPage = Short(settings.Integer("lines per page", 30, 200)),
      .ClosingPageMode = Switch(settings, "closing page", 1, 2),
      .LockMode = Switch(settings, "network", 3, 0),
      .UnsavedPolicyMode = Switch(settings, "discard unsaved", 2, 1),
      .PackMode = Switch(settings, "pack policies", 1, 2),
      .LoginMode = At(LoginModes, settings.OneOf("log-in", {"open", "password", "rights"})),
      .LogMode = Switch(settings, "activity log", 1, 2),
      .TransferMode = Switch(settings, "queue new policies", 1, 2),
  };
}

Firm ReadFirm(const Row& settings) {
  return {.Name = settings.Name("firm name", 60),
          .Address1 = settings.Text("street", 30),
          .Address2 = settings.Text("second street line", 30),
          .City = settings.Text("city", 19),
          .State = settings.Text("state", 2),
          .Zip = settings.Text("zip", 9),
          .ZoneBranch = settings.Text("branch", 5)};
}

// "<27>E" is Esc and E.
std::string ReadPrinterString(const Row& settings, std::string_view name) {
  std::string text = settings.Raw(name);
  // Stepping on after each replacement keeps a stored character from being read again: "<60>"
  // becomes "<", which must not start another code. Since each "<" in the table opens a code, that
  // is also the way to write a plain one.
  for (std::size_t open = 0; (open = text.find('<', open)) != std::string::npos; ++open) {
    const std::size_t close = text.find_first_not_of("0123456789", open + 1);
    const int code = WholeValue(text.substr(open + 1, close - open - 1));
    // Refuses a "<" with no digits after it, one whose digits are not followed by ">", and a code
    // that does not fit in one byte.
    if (close == std::string::npos || text[close] != '>' || close == open + 1 || code > 255) {
      settings.Refuse(name, "must write a control code as <0> to <255>");
    }
    text.replace(open, close - open + 1, 1, static_cast<char>(code));
  }
  return text;
}

std::array<std::string, 9> ReadPrinterStrings(const Row& settings) {
  constexpr std::array Names{"before title", "after title",   "before heading", "after heading",  "before total",
                             "after total",  "before banner", "after banner",   "start of report"};
  std::array<std::string, Names.size()> strings;
  // The nine strings share this room, and a control code counts as one character. Strings of 60
  // and 41 characters use it up exactly, which is allowed; one more character is refused, under
  // the name of the string that went over.
  int room = 101;
  for (std::size_t i = 0; i < Names.size(); ++i) {
    strings[i] = ReadPrinterString(settings, Names[i]);
    room -= Length(strings[i]);
    if (room < 0) settings.Refuse(Names[i], "makes the printer strings longer than 101 characters in all");
  }
  return strings;
}

// Fills the lists and counts their rows in the caller's options, which must come in with the
// counts at 0. The most rows accepted is the size of each array, so the counts cannot run past the
// end.
InstallationRecord ReadLists(const TableFile& office, InstallOptions& options) {
  InstallationRecord record;
  for (const Row& row : office.Rows("companies", 1, Length(record.RatingCompanies))) {
    At(record.RatingCompanies, options.RatingCompanyCount++) = {row.Name("name", 60), row.Name("code", 9)};
  }
  for (const Row& row : office.Rows("policy types", 1, Length(record.PolicyTypeNames))) {
    At(record.PolicyTypeNames, options.PolicyTypeCount++) = row.Name("name", 10);
  }
  for (const Row& row : office.Rows("further statuses", 0, Length(record.ExtraStatuses))) {
    At(record.ExtraStatuses, options.ExtraStatusCount++) = {row.Name("name", 10), row.Name("code", 3)};
  }
  return record;
}

// Keeps the drives that cannot share a letter apart, and has their folders made.
class DriveList {
 public:
  explicit DriveList(InstallPlan& plan) : plan_(plan) {}

  // For a drive that may have several uses. It is noted as taken, and its folder is planned under
  // the root by its letter alone, so "C:" becomes the folder C.
  void Share(const std::string& drive) {
    drives_.insert(drive);
    plan_.Add([drive](const FileSystem& files) { MakeHostFolder(files.Root() + '/' + drive.front()); });
  }
  // For a drive that must not have been named before. What counts is the order of the calls: a
  // drive shared earlier is refused here, so the common drives have to be shared first.
  void Reserve(const std::string& drive, const Row& row, std::string_view column) {
    if (drives_.contains(drive)) row.Refuse(column, "names a drive that has another use");
    Share(drive);
  }

 private:
  InstallPlan& plan_;
  std::set<std::string> drives_;
};

// The directories from the drive's top down to the area's own.
std::vector<std::string> ReadAreaDirectories(const Row& row) {
  const std::string path = row.Name("path", 64);
  std::vector<std::string> directories;
  bool sound = path.size() > 3 && path[0] >= 'A' && path[0] <= 'Z' && path.substr(1, 2) == ":\\";
  // Starts at the backslash after the colon and cuts at each later one. "P:\POLICIES\NEW" gives
  // "P:\POLICIES" and then the whole path, where find returns npos and the loop ends.
  for (std::size_t end = 2; sound && end != std::string::npos;) {
    end = path.find('\\', end + 1);
    directories.push_back(path.substr(0, end));
    // A directory name that CanonicalName would change is refused, so the path is stored just as
    // it will be used.
    sound = CanonicalName(NamePart(directories.back())) == NamePart(directories.back());
  }
  if (!sound) row.Refuse("path", "must be a directory such as P:\\POLICIES");
  return directories;
}

// Returns the drive of area 1.
std::string PlanStorageAreas(const TableFile& office, const std::string& system_drive, DriveList& drives,
                             InstallPlan& plan) {
  constexpr std::array Statuses{AreaStatus::ReadWrite, AreaStatus::Offline, AreaStatus::Deleted};
  std::vector<PathFileRecord> areas;
  for (const Row& row : office.Rows("storage areas", 1, 99)) {
    const std::vector<std::string> directories = ReadAreaDirectories(row);
    const PathFileRecord area{.Number = Short(row.Integer("area", 1, 999)),
                              .Path = directories.back(),
                              .Status = At(Statuses, row.OneOf("state", {"read/write", "offline", "deleted"})),
                              .MinimumFreePercent = Short(row.Integer("percent free", 0, 99))};
    if (std::ranges::count(areas, area.Number, &PathFileRecord::Number) > 0) row.Refuse("area", "is listed twice");
    const auto on_same_drive = [&](const PathFileRecord& other) { return other.Path[0] == area.Path[0]; };
    // Areas may lie on the same drive, so only the first one on it reserves it; a second call
    // would refuse the drive because of the areas' own use. The test comes before push_back, or
    // the area would find itself.
    if (std::ranges::none_of(areas, on_same_drive)) drives.Reserve(Left(area.Path, 2), row, "path");
    areas.push_back(area);
    // An offline or deleted area is still recorded in the path file, but its directories are not
    // made.
    if (area.Status != AreaStatus::ReadWrite) continue;
    plan.Add([directories](const FileSystem& files) {
      // Goes from the top down, so that each directory's parent is there first.
      for (const std::string& directory : directories) MakeHostFolder(files.HostPath(directory));
    });
  }
  // Area 1 is required because its drive becomes the policy drive of every desk.
  const auto first = std::ranges::find(areas, 1, &PathFileRecord::Number);
  if (first == areas.end()) office.Refuse("[storage areas] must have an area 1");
  // The number in the header is one more than the count of areas: three areas give 4.
  std::string bytes = Encode(PathFileHeader{first->Path, Short(Length(areas) + 1), true});
  for (const PathFileRecord& area : areas) bytes += Encode(area);
  plan.AddFile(PathFilePath(system_drive), bytes);
  return Left(first->Path, 2);
}

// Runs when the plan is carried out, since it depends on what the desk's work drive holds by then.
// The record is taken by value because its policy drive may be changed before it is written.
void WriteDesk(const FileSystem& files, WorkRecord work) {
  // A desk that was cut off while its policy lay on its local drive must find it there again.
  if (!work.Drives.LocalPolicyWork.empty() && files.Exists(work.Drives.Work + "QVWORK")) {
    const Drives before = ReadWorkFile(files, work.Drives.Work).Drives;
    if (before.PolicyWork == work.Drives.LocalPolicyWork) work.Drives.PolicyWork = before.PolicyWork;
  }
  WriteWorkFile(files, work);
  // An existing parameter file is left alone, so only a desk without one gets the fresh defaults.
  if (files.Exists(work.Drives.Work + "QVP")) return;
  WriteFreshParameterFile(files, work.Drives.Work,
                          {.DelayedPrintFile = "QV.PRT", .ReturnProgram = std::string(ShellProgram)});
}

std::vector<WorkRecord> ReadDesks(const TableFile& office, const WorkRecord& common, DriveList& drives) {
  std::vector<WorkRecord> desks;
  for (const Row& row : office.Rows("desks", 1, 23)) {
    // Each desk starts as a copy of the office's common settings and changes only its name and its
    // own drives.
    WorkRecord& work = desks.emplace_back(common);
    work.Firm.Workstation = row.Text("name", 10);
    work.Drives.Work = row.Drive("work drive");
    drives.Reserve(work.Drives.Work, row, "work drive");
    if (row.IsEmpty("local drive")) continue;
    work.Drives.LocalPolicyWork = row.Drive("local drive");
    // Shared and not reserved, so several desks may give the same letter for their local drive.
    // Their work drives are reserved, and one that an earlier desk has taken is refused.
    drives.Share(work.Drives.LocalPolicyWork);
  }
  return desks;
}

void WriteRecordKeepingCounter(const FileSystem& files, Installation office) {
  if (files.Exists(office.InstallationPath())) {
    // Carries the old counter into the new record, so that storage IDs go on from where they were
    // and do not start again among the saved policies.
    office.Record.StorageIdCounter = ReadInstallationRecord(files, office).Record.StorageIdCounter;
    // Clears attributes such as read-only, which would stop the file from being written over.
    files.SetAttributes(office.InstallationPath(), 0);
  }
  WriteInstallationRecord(files, office.InstallationPath(), office.Record);
}

// A catalog that has no index gets none: an empty one would hide its policies from every search.
void WriteNewCatalog(const FileSystem& files, const std::string& system_drive) {
  if (files.Exists(CatalogPath(system_drive))) return;
  // The index is made before the catalog. If the work is cut off between the two, the next
  // installation still finds no catalog and finishes the pair; the other way round, the catalog
  // would be left without an index.
  if (!files.Exists(IndexPath(system_drive))) files.Replace(IndexPath(system_drive), EmptyIndex(PolicyKeyFields));
  files.Open(CatalogPath(system_drive), OpenMode::Random).Close();
}

}  // namespace

Installation ReadOffice(const Tables& tables) {
  const TableFile& file = tables.File(OfficeFile);
  const Row settings = file.Settings();
  Installation office;
  office.Options = ReadOptions(settings);
  office.Firm = ReadFirm(settings);
  office.PrinterStrings = ReadPrinterStrings(settings);
  // Needs exactly as many colors as the array holds, each from 0 to 15.
  std::ranges::transform(settings.Integers("colors", Length(office.ScreenColors), 0, 15), office.ScreenColors.begin(),
                         Short);
  const std::string& pieces = settings.Raw("box characters");
  if (pieces.size() != office.BoxCharacters.size()) settings.Refuse("box characters", "must be 14 characters");
  std::ranges::copy(pieces, office.BoxCharacters.begin());
  office.InstallationFile = "QVINST";
  office.OperatorFile = "QVOPER";
  office.ProducerFile = "QVPROD";
  office.Drives.Program = office.Drives.Data = office.Drives.Lock = settings.Drive("program drive");
  office.Drives.System = settings.Drive("catalog drive");
  office.Drives.CopySource = settings.Drive("transfer drive");

  office.Record = ReadLists(file, office.Options);
  // Must follow ReadLists, which puts the counts into the options; copied any earlier, the record
  // would lack them.
  office.Record.Options = office.Options;
  office.Record.MinimumPremiumSwitch = Switch(settings, "section minimums", 1, 2);
  office.Record.LookupDateSwitch = Switch(settings, "revision lookup date", 1, 2);
  office.Record.StorageIdMode = settings.OneOf("storage IDs", {"counted", "random"}) == 0 ? "2" : "1";
  return office;
}

void PlanOffice(const Tables& tables, const Installation& office, InstallPlan& plan) {
  const TableFile& file = tables.File(OfficeFile);
  DriveList drives(plan);
  // These three may be the same letter, so they are shared. Being first, they keep the desks' work
  // drives and the storage areas off them.
  for (const std::string& drive : {office.Drives.Program, office.Drives.System, office.Drives.CopySource}) {
    drives.Share(drive);
  }
  const std::vector<WorkRecord> desks = ReadDesks(file, office, drives);
  const std::string policy_drive = PlanStorageAreas(file, office.Drives.System, drives, plan);
  // The desks are read before the areas but can only be planned now, when the drive of area 1 is
  // known.
  for (WorkRecord work : desks) {
    work.Drives.PolicyWork = policy_drive;
    plan.Add([work](const FileSystem& files) { WriteDesk(files, work); });
  }
  // Added after the drives' folders, because these files are written on them. The lambda keeps its
  // own copy of the office for when the plan runs.
  plan.Add([office](const FileSystem& files) {
    WriteRecordKeepingCounter(files, office);
    WriteNewCatalog(files, office.Drives.System);
  });
}

// Encodes the producers one after another in the order of the table. The new file replaces the old
// one whole, so a producer taken out of the table is gone after the next installation.
void PlanProducers(const Tables& tables, const Installation& office, InstallPlan& plan) {
  std::string bytes;
  for (const Row& row : tables.File("producers.txt").Rows("producers")) {
    bytes += Encode(ProducerFileRecord{.Subcode = row.Name("subcode", 8),
                                       .Name = row.Name("name", 60),
                                       .Street1 = row.Text("street", 30),
                                       .Street2 = row.Text("second street line", 30),
                                       .City = row.Text("city", 19),
                                       .State = row.Text("state", 2),
                                       .Zip = row.Text("zip", 9),
                                       .Phone = row.Text("telephone", 14),
                                       .Fax = row.Text("fax", 14)});
  }
  plan.AddFile(office.Drives.Program + office.ProducerFile, bytes);
}

}  // namespace qv::standins
