// Requests to the resident programs. Each does nothing, or says so, when its program is not loaded.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "common/work_record.h"
#include "platform/residents.h"

namespace qv {

// A request to the resident file driver. The suite itself only asks it to unload; what the other values mean is the
// driver's own affair, and they travel in the places where it expects them.
struct FileDriverCall {
  std::string Command;  // The first character is the command; the driver writes its status into the second.
  std::string Reply;    // What a query answers.
  char Subject = '\0';  // What a query asks about.
  // The driver's further values, each kind in the order of its places in the request block.
  std::array<std::string, 7> Texts;
  std::array<char, 2> Characters{};
  std::array<std::int16_t, 5> Words{};
  std::array<std::uint8_t, 2> Bytes{};
};

inline constexpr char FileDriverAbsent = '\xCD';

void CallFileDriver(const Residents& residents, FileDriverCall& call);

// True when the driver was there and has left.
bool UnloadFileDriver(const Residents& residents);

// Only the first six characters count. "GETOUT" also asks the recorder to leave.
void SendKeyRecorderCommand(const Residents& residents, std::string_view command);

enum class CaptureOperation { Start = 0, End = 1 };

// `settings` are the installation's three print-job options. False when the network refuses.
bool NetworkPrintCapture(const Residents& residents, const std::array<std::int16_t, 3>& settings,
                         std::string_view job_name, CaptureOperation operation);

// The same with the installation's settings, and only where it captures the printer.
void CapturePrinter(const Residents& residents, const InstallOptions& options, std::string_view job_name,
                    CaptureOperation operation);

}  // namespace qv
