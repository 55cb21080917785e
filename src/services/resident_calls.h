// Requests to the resident programs. Each does nothing, or says so, when its program is not loaded.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "common/work_record.h"
#include "platform/residents.h"

namespace qv {

// The first character of the first text is the command; the driver answers in the second.
struct FileDriverCall {
  std::array<std::string, 12> Texts;
  std::array<std::int16_t, 7> Integers{};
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
