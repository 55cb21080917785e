// Where a report or a text file goes: the screen, the printer or a file.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/console.h"
#include "platform/file.h"

namespace qv {

inline constexpr std::string_view ScreenDevice = "SCRN:";
inline constexpr std::string_view PrinterDevice = "LPT1:";

// Lines end in CR LF. Code 13 in a text ends the line on the screen and the printer, and stays as it is in a file.
// The printer wraps after 132 columns, and every failure of it is error 25.
class TextOutput {
 public:
  static TextOutput ToScreen(Console& console);  // In the console's current colour.
  static TextOutput ToPrinter(const std::string& device);
  static TextOutput ToFile(File file);

  TextOutput();  // Not open.
  TextOutput(TextOutput&&) noexcept;
  TextOutput& operator=(TextOutput&&) noexcept;
  ~TextOutput();  // Closes in silence: whoever wrote calls Close to hear of a failure.

  bool IsOpen() const { return sink_ != nullptr; }
  bool IsScreen() const;

  void Print(std::string_view text);
  void PrintLine(std::string_view text = {});
  // Blanks up to the column, on a new line when the line is past it.
  void Tab(int column);
  int Column() const;

  void Close();  // Does nothing when not open.

  class Sink;

 private:
  explicit TextOutput(std::unique_ptr<Sink> sink);
  Sink& OpenSink() const;

  std::unique_ptr<Sink> sink_;
};

}  // namespace qv
