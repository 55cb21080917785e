#include "services/resident_calls.h"

#include <algorithm>
#include <utility>

#include "common/layout.h"
#include "common/text.h"

namespace qv {
namespace {

constexpr std::string_view KeyRecorderLeaveCommand = "GETOUT";

constexpr char ReadCommand = 2;
constexpr char QueryCommand = 3;
constexpr char UnloadCommand = 12;
constexpr std::array<char, 2> QuerySubjects = {0, 5};  // Those answered through our reply buffer.

// The command's characters 7 and 8 while the driver answers into our reply buffer.
constexpr int ReplyBufferMarkAt = 7;
constexpr std::string_view ReplyBufferMark{"\0\x14", 2};
constexpr std::size_t ReplyBufferSize = 108;

// Where each text travels among the request's texts: the place of its address in the block.
constexpr std::size_t CommandSlot = 0;
constexpr std::size_t ReplySlot = 1;
constexpr std::array<std::size_t, 7> TextSlots = {2, 3, 4, 6, 7, 8, 11};

// The values of a call that travel in the request block itself.
struct RequestValues {
  static constexpr int Size = 60;

  FileDriverCall* Call = nullptr;

  void Layout(auto& record) {
    record.Char(21, Call->Subject);
    record.Int16(22, Call->Words[0]);
    record.Bytes(24, Call->Bytes);
    record.Int16(26, Call->Words[1]);
    record.Char(40, Call->Characters[0]);
    record.Char(41, Call->Characters[1]);
    record.Int16(42, Call->Words[2]);
    record.Int16(44, Call->Words[3]);
    record.Int16(56, Call->Words[4]);
  }
};

// What the flag bytes mean is the network's affair. The second setting chooses the leading word.
struct PrintJobFlags {
  static constexpr int Size = 25;
  static constexpr std::uint16_t LeadingWord = 0x2000;
  static constexpr std::uint16_t LeadingWordWithoutSecondSetting = 0xA000;
  static constexpr std::uint8_t ThirdByte = 8;
  static constexpr std::uint8_t LastByte = 1;

  std::array<std::int16_t, 3> Settings{};
  std::string_view JobName;

  void Layout(auto& record) {
    record.UInt16(1, Settings[1] == 0 ? LeadingWordWithoutSecondSetting : LeadingWord);
    record.Byte(3, ThirdByte);
    record.Byte(4, Settings[0] & 0xFF);
    record.Byte(5, Settings[2] & 0xFF);
    record.Text(8, 12, JobName);
    record.Byte(25, LastByte);
  }
};

// Each text of the call, with the request's text that carries it.
void PairTexts(FileDriverCall& call, FileDriverRequest& request, auto&& pair) {
  pair(call.Command, request.Texts[CommandSlot]);
  pair(call.Reply, request.Texts[ReplySlot]);
  for (std::size_t text = 0; text < TextSlots.size(); ++text) pair(call.Texts[text], request.Texts[TextSlots[text]]);
}

void Serve(FileDriver& driver, FileDriverCall& call) {
  FileDriverRequest request;
  RequestValues values{&call};
  std::ranges::copy(Encode(values), request.Block.begin());
  PairTexts(call, request, [](const std::string& ours, std::string& sent) { sent = ours; });
  driver.Serve(request);
  PairTexts(call, request, [](std::string& ours, const std::string& sent) { ours = sent; });
  DecodeInto({request.Block.data(), request.Block.size()}, values);
}

// For these commands the driver answers into a buffer of ours. Only a query's answer reaches the caller.
void ServeWithReplyBuffer(FileDriver& driver, FileDriverCall& call, bool query) {
  std::string& command = call.Command;
  const int mark_width = Length(ReplyBufferMark);
  if (Length(command) < ReplyBufferMarkAt + mark_width - 1) command.resize(ReplyBufferMarkAt + mark_width - 1);
  const std::string displaced = Mid(command, ReplyBufferMarkAt, mark_width);
  PutText(command, ReplyBufferMarkAt, mark_width, ReplyBufferMark);
  std::string callers_reply = std::exchange(call.Reply, std::string(ReplyBufferSize, '\0'));

  Serve(driver, call);

  if (query) {
    PutText(command, ReplyBufferMarkAt, mark_width, displaced);
    callers_reply.replace(0, ReplyBufferSize, call.Reply);
  }
  call.Reply = callers_reply;
}

}  // namespace

void CallFileDriver(const Residents& residents, FileDriverCall& call) {
  std::string& command = call.Command;
  if (command.size() < 2) command.resize(2);
  FileDriver* driver = residents.FileDriver;
  if (driver == nullptr || driver->Signature != FileDriverSignature) {
    command[1] = FileDriverAbsent;
    return;
  }

  const bool query = command[0] == QueryCommand && std::ranges::count(QuerySubjects, call.Subject) != 0;
  if (query || command[0] == ReadCommand) {
    ServeWithReplyBuffer(*driver, call, query);
  } else {
    Serve(*driver, call);
  }
}

bool UnloadFileDriver(const Residents& residents) {
  FileDriverCall call{.Command = {UnloadCommand, '\0', '\0'}};
  CallFileDriver(residents, call);
  return CharAt(call.Command, 2) == '\0';
}

void SendKeyRecorderCommand(const Residents& residents, std::string_view command) {
  KeyRecorder* recorder = residents.KeyRecorder;
  if (recorder == nullptr || recorder->Signature != KeyRecorderSignature) return;
  const std::string_view code = command.substr(0, recorder->Command.size());
  std::ranges::copy(code, recorder->Command.begin());
  if (code == KeyRecorderLeaveCommand) recorder->Leave();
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
