/*
 * Sends text to the screen, a file or a printer through one movable handle that owns a sink.
 * Printing goes through OpenSink, which throws when there is no sink. The screen sink passes text
 * straight on, while the other two gather a line and write it when it ends, so an unfinished last
 * line goes out only in Close.
 */
#include "platform/text_output.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <utility>

#include "platform/code_page.h"
#include "platform/system_call.h"

namespace qv {

// Columns count from 1 in every sink, and Tab relies on that when it works out its blanks.
class TextOutput::Sink {
 public:
  virtual ~Sink() = default;

  virtual void Print(std::string_view text) = 0;
  virtual void EndLine() = 0;
  virtual int Column() const = 0;
  virtual void Close() {}
  virtual bool IsScreen() const { return false; }
};

namespace {

class ScreenSink : public TextOutput::Sink {
 public:
  explicit ScreenSink(Console& console) : console_(console) {}

  void Print(std::string_view text) override { console_.Print(text); }
  void EndLine() override {
    // With 25 rows this holds from row 24 on. It comes before PrintLine, which may scroll the top
    // line away.
    if (console_.Row() >= ScreenRows - 1) console_.Linger();
    console_.PrintLine();
  }
  int Column() const override { return console_.Saved().Screen.Column; }
  bool IsScreen() const override { return true; }

 private:
  Console& console_;
};

// Writes a line at a time, so that a failure shows where it happens and nothing is held back for long.
class FileSink : public TextOutput::Sink {
 public:
  explicit FileSink(File file) : file_(std::move(file)) {}

  void Print(std::string_view text) override { line_ += text; }
  // The line is emptied before the append, so that a Close after a failed append does not write it
  // again.
  void EndLine() override { file_.Append(std::exchange(line_, {}) + "\r\n"); }
  int Column() const override { return static_cast<int>(line_.size()) + 1; }
  void Close() override {
    if (!line_.empty()) file_.Append(line_);
    file_.Close();
  }

 private:
  File file_;
  std::string line_;
};

class PrinterSink : public TextOutput::Sink {
 public:
  // A device, or a file that is already there, keeps its mode; a file made here is the office's, as every other.
  explicit PrinterSink(const std::string& device) : queued_(device == "lp") {
    constexpr int Flags = O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC | O_NOCTTY;
    // Only the name "lp" gathers a job in memory for the print command; any other name is opened
    // as a path and appended to.
    const int descriptor =
        queued_ ? memfd_create("print job", MFD_CLOEXEC) : open(device.c_str(), Flags, OfficeFileMode);
    if (descriptor < 0) Fail();
    paper_ = File(descriptor, device);
  }

  void Print(std::string_view text) override {
    for (const char code : text) {
      const bool takes_room = static_cast<unsigned char>(code) >= ' ';
      // The wrap waits for a character that needs the room: after 132 the column is 133, and only
      // a 133rd ends the line. Control codes take no room, and the cast keeps codes above 127 from
      // counting as such.
      if (code == '\r' || (takes_room && column_ > Width)) EndLine();
      if (code != '\r') line_ += code;
      if (takes_room) ++column_;
    }
  }
  void EndLine() override {
    line_ += "\r\n";
    column_ = 1;
    Send();
  }
  int Column() const override { return column_; }
  void Close() override {
    Send();
    // A job without a byte in it is not submitted.
    if (queued_ && paper_.Size() > 0) SubmitJob();
  }

 private:
  static constexpr int Width = 132;

  [[noreturn]] static void Fail() { throw RunError(ErrorNumber::DeviceFault, PrinterDevice); }

  void Send() {
    // Conversion comes last, because columns are counted on single-byte codes and a glyph may take
    // several bytes in UTF-8.
    if (!WriteWhole(paper_.Descriptor(), ToUtf8(std::exchange(line_, {})))) Fail();
  }

  void SubmitJob() const {
    // Writing left the offset at the end, and the child shares it, so without this lp would find
    // nothing to read.
    lseek(paper_.Descriptor(), 0, SEEK_SET);
    posix_spawn_file_actions_t streams;
    posix_spawn_file_actions_init(&streams);
    // The copy made by dup2 lacks the close-on-exec flag, so it outlives the exec that closes the
    // original.
    posix_spawn_file_actions_adddup2(&streams, paper_.Descriptor(), STDIN_FILENO);
    posix_spawn_file_actions_addopen(&streams, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_adddup2(&streams, STDOUT_FILENO, STDERR_FILENO);
    std::string command = "lp";
    char* const arguments[] = {command.data(), nullptr};
    pid_t child = 0;
    const int refused = posix_spawnp(&child, command.c_str(), &streams, nullptr, arguments, environ);
    posix_spawn_file_actions_destroy(&streams);
    int status = 0;
    // There is a child to wait for only if the spawn succeeded. A nonzero exit code and death by a
    // signal both count as failures.
    if (refused != 0 || Uninterrupted([&] { return waitpid(child, &status, 0); }) < 0 || status != 0) Fail();
  }

  bool queued_;
  File paper_;
  std::string line_;
  int column_ = 1;
};

}  // namespace

TextOutput TextOutput::ToScreen(Console& console) { return TextOutput(std::make_unique<ScreenSink>(console)); }

TextOutput TextOutput::ToPrinter(const std::string& device) {
  return TextOutput(std::make_unique<PrinterSink>(device));
}

TextOutput TextOutput::ToFile(File file) { return TextOutput(std::make_unique<FileSink>(std::move(file))); }

TextOutput::TextOutput() = default;
TextOutput::TextOutput(std::unique_ptr<Sink> sink) : sink_(std::move(sink)) {}
TextOutput::TextOutput(TextOutput&&) noexcept = default;

TextOutput& TextOutput::operator=(TextOutput&& other) noexcept {
  // The old sink moves into a temporary, whose destructor closes it and drops a RunError. Call
  // Close first to hear of one.
  const TextOutput closing(std::exchange(sink_, std::move(other.sink_)));
  return *this;
}

TextOutput::~TextOutput() {
  try {
    Close();
  } catch (const RunError&) {
    // The report was abandoned already, and why is on its way to a handler.
  }
}

bool TextOutput::IsScreen() const { return IsOpen() && sink_->IsScreen(); }

void TextOutput::Print(std::string_view text) { OpenSink().Print(text); }

void TextOutput::PrintLine(std::string_view text) {
  Print(text);
  OpenSink().EndLine();
}

void TextOutput::Tab(int column) {
  // From column 10, Tab(20) prints ten blanks, while Tab(5) ends the line and prints four. The
  // lower limit of 1 keeps the count from going negative on a new line.
  column = std::max(column, 1);
  if (Column() > column) PrintLine();
  Print(std::string(static_cast<std::size_t>(column - Column()), ' '));
}

int TextOutput::Column() const { return OpenSink().Column(); }

void TextOutput::Close() {
  // The sink is taken out first, so the output counts as closed even if this throws, and the
  // destructor does not try again.
  if (const auto closing = std::move(sink_)) closing->Close();
}

TextOutput::Sink& TextOutput::OpenSink() const {
  if (!IsOpen()) throw RunError(ErrorNumber::IllegalCall, "the output is not open");
  return *sink_;
}

}  // namespace qv
