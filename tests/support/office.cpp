/*
 * Builds a sample installation in a temporary folder and starts programs in it. The constructor
 * copies the tables; edits go to that copy until the installation exists, and to the installed one
 * afterwards. Starting a program or resolving a drive name installs first if nothing is there yet,
 * so edits meant for the installer must come earlier. StartCommand gathers the program, variables
 * and desk for each launch.
 */
#include "support/office.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <utility>

namespace qv {
namespace {

namespace fs = std::filesystem;

const fs::path ProgramFolder = QUORVANTA_PROGRAM_FOLDER;
const fs::path SampleFolder = QUORVANTA_SAMPLE_FOLDER;

std::string Contents(const fs::path& path) {
  // Binary mode keeps carriage returns and other bytes as the programs wrote them.
  std::ifstream file(path, std::ios::binary);
  if (!file) throw std::runtime_error("Cannot read " + path.string());
  return {std::istreambuf_iterator<char>(file), {}};
}

void Store(const fs::path& path, std::string_view bytes) {
  if (!(std::ofstream(path, std::ios::binary) << bytes)) {
    throw std::runtime_error("Cannot write " + path.string());
  }
}

// Throws instead of returning npos, so an edit whose target is gone cannot pass unnoticed.
std::size_t Locate(std::string_view table, std::string_view text) {
  const std::size_t at = table.find(text);
  if (at == table.npos) throw std::runtime_error("The table has no \"" + std::string(text) + '"');
  return at;
}

}  // namespace

const Office::Desk Office::FrontDesk{'W', "FRONT"};
const Office::Desk Office::BackDesk{'X', "BACK"};

Office::Office() {
  fs::copy(SampleFolder, folder_ / "tables", fs::copy_options::recursive);
  variables_ = {{"QUORVANTA_ROOT", Root()}, {"QUORVANTA_CLOCK", "1997-03-14 10:30:00"}};
}

void Office::Set(std::string_view setting, std::string_view value) {
  const fs::path path = TablePath("office.txt");
  std::string table = Contents(path);
  // The newline before and the blank after keep a setting from matching inside a longer name or in
  // the middle of a line.
  const std::size_t bar = table.find('|', Locate(table, '\n' + std::string(setting) + ' '));
  // Replaces from the bar to the end of the line: "network | no" becomes "network | yes". On a
  // last line without a newline, the length is larger than what remains and replace stops at the
  // end of the text.
  Store(path, table.replace(bar, table.find('\n', bar) - bar, "| " + std::string(value)));
}

void Office::AddRow(std::string_view table_file, std::string_view section, std::string_view row) {
  const fs::path path = TablePath(table_file);
  std::string table = Contents(path);
  const std::size_t next = table.find("\n[", Locate(table, '[' + std::string(section) + ']'));
  // The row goes in before the next section's bracket; for the last section `next` is npos and the
  // size of the table takes its place.
  Store(path, table.insert(std::min(next, table.size()), '\n' + std::string(row) + '\n'));
}

void Office::Replace(std::string_view table_file, std::string_view text, std::string_view replacement) {
  const fs::path path = TablePath(table_file);
  std::string table = Contents(path);
  Store(path, table.replace(Locate(table, text), text.size(), replacement));
}

void Office::UseNetwork() { Set("network", "yes"); }

void Office::SetVariable(const std::string& name, const std::string& value) { variables_[name] = value; }

void Office::Install(const std::vector<std::string>& passwords, const Desk& desk) {
  // Uses StartCommand because Start would call InstallOnce and come back here without end.
  Operator installer(StartCommand({"--install", folder_ / "tables"}, desk));
  for (const std::string& password : passwords) {
    installer.Answer("Password", password);
    installer.Answer("again", password);
  }
  if (installer.ExitStatus() != 0) {
    throw std::runtime_error("The installation failed:\n" + installer.Screen().Text());
  }
}

// The folder this creates is empty, so IsInstalled still says no and the installation can follow.
void Office::ShareThroughGroup() { ShareWithOffice(Root()); }

Operator Office::Start(const std::vector<std::string>& arguments, const Desk& desk) {
  InstallOnce();
  return Operator(StartCommand(arguments, desk));
}

Operator Office::StartShell(const Desk& desk) {
  Operator clerk = Start({}, desk);
  clerk.Press("Q U O R V A N T A", Return);
  return clerk;
}

Operator Office::StartWithoutHost(std::string_view program, const Desk& desk) {
  InstallOnce();
  Launch launch = StartCommand({}, desk);
  // Keeps the desk's environment and account but swaps the start command for the bare program.
  launch.Arguments = {ProgramFolder / program};
  return Operator(std::move(launch));
}

Launch Office::StartCommand(const std::vector<std::string>& arguments, const Desk& desk) const {
  Launch launch{{ProgramFolder / "quorvanta"}, variables_};
  launch.Arguments.insert(launch.Arguments.end(), arguments.begin(), arguments.end());
  // emplace leaves an existing entry alone, so a QVD or QVU given to SetVariable wins over the
  // desk's.
  launch.Environment.emplace("QVD", std::string{desk.WorkDrive, ':'});
  if (!desk.User.empty()) launch.Environment.emplace("QVU", desk.User);
  launch.Account = desk.Account;
  return launch;
}

// Turns "P:\POLICIES\RGN00001" into P/POLICIES/RGN00001 below the root, and "W:QVP" into W/QVP.
// relative_path drops the leading slash, which would otherwise make the join discard the root. The
// name needs its drive letter and colon.
fs::path Office::Path(std::string_view name) {
  InstallOnce();
  std::string below_drive(name.substr(2));
  std::replace(below_drive.begin(), below_drive.end(), '\\', '/');
  return Root() / name.substr(0, 1) / fs::path(below_drive).relative_path();
}

bool Office::Exists(std::string_view name) { return fs::exists(Path(name)); }

std::string Office::Read(std::string_view name) { return Contents(Path(name)); }

void Office::Write(std::string_view name, std::string_view bytes) { Store(Path(name), bytes); }

void Office::Remove(std::string_view name) { fs::remove_all(Path(name)); }

std::vector<std::string> Office::List(std::string_view directory) {
  std::vector<std::string> names;
  for (const fs::directory_entry& entry : fs::directory_iterator(Path(directory))) {
    names.push_back(entry.path().filename());
  }
  std::sort(names.begin(), names.end());
  return names;
}

void Office::Link(std::string_view name, const fs::path& program) {
  // create_symlink fails on a name that is taken, so the old entry goes first.
  Remove(name);
  // Joining a full path to ProgramFolder yields that full path, which is how outside executables
  // get in.
  fs::create_symlink(ProgramFolder / program, Path(name));
}

std::string Office::Printed() const {
  const fs::path path = Root() / "printer.txt";
  return fs::exists(path) ? Contents(path) : "";
}

fs::path Office::TablePath(std::string_view table_file) const {
  return (IsInstalled() ? Root() : folder_) / "tables" / table_file;
}

// An empty root does not count, since sharing makes the folder before anything is installed.
bool Office::IsInstalled() const { return fs::exists(Root()) && !fs::is_empty(Root()); }

void Office::InstallOnce() {
  if (!IsInstalled()) Install();
}

}  // namespace qv
