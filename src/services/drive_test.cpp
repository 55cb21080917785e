/*
 * Tries a path by listing it, and on failure prints the reason at the cursor and holds the program
 * until Return.
 */
#include "services/drive_test.h"

#include <string>

#include "common/number_text.h"

namespace qv {
namespace {

void ReportDrive(const Screen& screen, std::string_view path, ErrorNumber error) {
  Console& console = screen.Console();
  console.PrintLine();
  screen.Print(Color::Notice, "Disk ");
  screen.Print(Color::NoticeEmphasis, "drive " + std::string(path));
  // Only this error is put in words; the others show their number.
  screen.Print(Color::Notice, error == ErrorNumber::DiskNotReady
                                  ? " is not ready."
                                  : " is invalid.  Error Code" + PrintedNumber(static_cast<int>(error)));
  console.PrintLine();
  console.PrintLine();
  screen.Print(Color::Normal, "Press ");
  screen.Print(Color::Emphasis, "RETURN ");
  screen.Print(Color::Normal, "to continue");
  console.PrintLine();
  while (console.ReadKey() != EditKeys::Return) continue;
}

}  // namespace

bool CheckDiskReady(const FileSystem& files, const Screen& screen, std::string_view path) {
  try {
    // The names are not used: an empty list passes too, and only a thrown RunError fails the test.
    files.ListFiles(path);
    return true;
  } catch (const RunError& error) {
    ReportDrive(screen, path, error.Number());
    return false;
  }
}

}  // namespace qv
