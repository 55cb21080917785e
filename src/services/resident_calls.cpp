#include "services/resident_calls.h"

#include <algorithm>
#include <utility>

#include "common/layout.h"
#include "common/text.h"

namespace qv {
namespace {

constexpr char ReadCommand = 2;
constexpr char QueryCommand = 3;
constexpr char UnloadCommand = 12;

constexpr int CommandTextSize = 8;
constexpr std::size_t ReplyBufferSize = 108;

// The values of a call that travel in the request block itself.
struct RequestValues {
  static constexpr int Size = 60;

  FileDriverCall* Call = nullptr;

  void Layout(auto& record) {
    FirstCharacter(record, 21, Call->Texts[5]);
    record.Int16(22, Call->Integers[0]);
    LowByte(record, 24, Call->Integers[1]);
    LowByte(record, 25, Call->Integers[2]);
    record.Int16(26, Call->Integers[3]);
    FirstCharacter(record, 40, Call->Texts[9]);
    FirstCharacter(record, 41, Call->Texts[10]);
    record.Int16(42, Call->Integers[4]);
    record.Int16(44, Call->Integers[5]);
    record.Int16(56, Call->Integers[6]);
  }

  static void FirstCharacter(auto& record, int position, std::string& text) {
    if (!text.empty()) record.Char(position, text.front());
  }

  static void LowByte(auto& record, int position, std::int16_t& value) {
    auto low = static_cast<std::uint8_t>(value);
    record.Byte(position, low);
    value = static_cast<std::int16_t>((value & ~0xFF) | low);
  }
};

struct PrintJobFlags {
  static constexpr int Size = 25;

  std::array<std::int16_t, 3> Settings{};
  std::string_view JobName;

  void Layout(auto& record) {
    record.UInt16(1, Settings[1] == 0 ? 0xA000 : 0x2000);
    record.Byte(3, 8);
    record.Byte(4, Settings[0] & 0xFF);
    record.Byte(5, Settings[2] & 0xFF);
    record.Text(8, 12, JobName);
    record.Byte(25, 1);
  }
};

void Serve(FileDriver& driver, FileDriverCall& call) {
  FileDriverRequest request;
  RequestValues values{&call};
  std::ranges::copy(Encode(values), request.Block.begin());
  request.Texts = call.Texts;
  driver.Serve(request);
  call.Texts = request.Texts;
  DecodeInto({request.Block.data(), request.Block.size()}, values);
}

// For these commands the driver answers into a buffer of ours. Only a query's answer reaches the caller.
void ServeWithReplyBuffer(FileDriver& driver, FileDriverCall& call, bool query) {
  std::string& command = call.Texts[0];
  if (command.size() < CommandTextSize) command.resize(CommandTextSize);
  const std::string displaced = command.substr(6, 2);
  command.replace(6, 2, {'\0', '\x14'});
  std::string callers_text = std::exchange(call.Texts[1], std::string(ReplyBufferSize, '\0'));

  Serve(driver, call);

  if (query) {
    command.replace(6, 2, displaced);
    callers_text.replace(0, ReplyBufferSize, call.Texts[1]);
  }
  call.Texts[1] = callers_text;
}

}  // namespace

void CallFileDriver(const Residents& residents, FileDriverCall& call) {
  std::string& command = call.Texts[0];
  if (command.size() < 2) command.resize(2);
  FileDriver* driver = residents.FileDriver;
  if (driver == nullptr || driver->Signature != "VESFILE") {
    command[1] = FileDriverAbsent;
    return;
  }

  const char subject = call.Texts[5].empty() ? '\0' : call.Texts[5].front();
  const bool query = command[0] == QueryCommand && (subject == 0 || subject == 5);
  if (query || command[0] == ReadCommand) {
    ServeWithReplyBuffer(*driver, call, query);
  } else {
    Serve(*driver, call);
  }
}

bool UnloadFileDriver(const Residents& residents) {
  FileDriverCall call;
  call.Texts[0] = {UnloadCommand, '\0', '\0'};
  CallFileDriver(residents, call);
  return CharAt(call.Texts[0], 2) == '\0';
}

void SendKeyRecorderCommand(const Residents& residents, std::string_view command) {
  KeyRecorder* recorder = residents.KeyRecorder;
  if (recorder == nullptr || recorder->Signature != "QV") return;
  const std::string_view code = command.substr(0, recorder->Command.size());
  std::ranges::copy(code, recorder->Command.begin());
  if (code == "GETOUT") recorder->Leave();
}

bool NetworkPrintCapture(const Residents& residents, const std::array<std::int16_t, 3>& settings,
                         std::string_view job_name, CaptureOperation operation) {
  PrintCapture* capture = residents.PrintCapture;
  if (capture == nullptr) return false;
  if (operation == CaptureOperation::Start) capture->SetJobFlags(Encode(PrintJobFlags{settings, job_name}));
  return capture->Capture(static_cast<int>(operation));
}

void CapturePrinter(const Residents& residents, const InstallOptions& options, std::string_view job_name,
                    CaptureOperation operation) {
  if (options.CapturesPrinter()) NetworkPrintCapture(residents, options.CaptureSettings, job_name, operation);
}

}  // namespace qv
