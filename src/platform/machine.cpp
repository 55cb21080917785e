/*
 * Builds a machine's parts from its environment, sends output to the screen, the printer or a file
 * by name alone, and leaves the replacing of the program to the derived class.
 */
#include "platform/machine.h"

#include <strings.h>

#include <charconv>
#include <cstdlib>

namespace qv {
namespace {

bool NamesDevice(std::string_view name, std::string_view device) {
  // Trailing blanks do not count. For a name of blanks only, npos + 1 wraps to 0 and leaves an
  // empty name.
  name = name.substr(0, name.find_last_not_of(' ') + 1);
  return name.size() == device.size() && strncasecmp(name.data(), device.data(), device.size()) == 0;
}

}  // namespace

Machine::Machine(qv::Environment environment, Terminal& terminal)
    : Environment(std::move(environment)),
      Files(InstallationRoot(Environment)),
      Console(terminal),
      Clock(Environment.Get("QUORVANTA_CLOCK")) {
  const std::string limit = Environment.Get("QUORVANTA_FREE_BYTES");
  std::int64_t bytes = 0;
  // An unset variable or one that is no number gives an error here, and no limit is set.
  if (std::from_chars(limit.data(), limit.data() + limit.size(), bytes).ec == std::errc()) Files.LimitFreeSpace(bytes);
}

TextOutput Machine::OpenOutput(std::string_view name, OpenMode mode) {
  if (NamesDevice(name, ScreenDevice)) return TextOutput::ToScreen(Console);
  if (!NamesDevice(name, PrinterDevice)) return TextOutput::ToFile(Files.Open(name, mode));
  const std::string device = Environment.Get("QUORVANTA_PRINTER");
  return TextOutput::ToPrinter(device.empty() ? Files.Root() + "/printer.txt" : device);
}

void Machine::StartProgram(std::string_view path, const HandOver& hand_over) {
  BecomeProgram(path, hand_over);
  std::abort();
}

std::string InstallationRoot(const Environment& environment) {
  if (std::string root = environment.Get("QUORVANTA_ROOT"); !root.empty()) return root;
  const std::string data = environment.Get("XDG_DATA_HOME");
  // A relative XDG_DATA_HOME counts as unset, as its specification demands.
  return (data.starts_with('/') ? data : environment.Get("HOME") + "/.local/share") + "/quorvanta";
}

}  // namespace qv
