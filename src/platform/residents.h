// Resident programs that an office may have loaded beside the suite. None exists on Linux; a test can install its own.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace qv {

inline constexpr std::string_view KeyRecorderSignature = "QV";
inline constexpr int KeyRecorderVersion = 1;
inline constexpr std::string_view FileDriverSignature = "VESFILE";

// Whoever owns the keyboard. It is the key recorder only if its signature and version say so.
class KeyRecorder {
 public:
  virtual ~KeyRecorder() = default;

  virtual void Serve() = 0;  // What F10 calls.
  virtual void Leave() = 0;

  std::string Signature{KeyRecorderSignature};
  int Version = KeyRecorderVersion;
  std::array<char, 6> Command{};
};

// A request to the file driver. Where the block would hold the address of a text, the text travels beside it.
struct FileDriverRequest {
  std::array<char, 60> Block{};
  std::array<std::string, 12> Texts;
};

class FileDriver {
 public:
  virtual ~FileDriver() = default;

  virtual void Serve(FileDriverRequest& request) = 0;

  std::string Signature{FileDriverSignature};
};

// The network's print services.
class PrintCapture {
 public:
  virtual ~PrintCapture() = default;

  virtual void SetJobFlags(std::string_view flags) = 0;  // 25 bytes.
  virtual bool Capture(int operation) = 0;               // 0 starts, 1 ends; false when refused.
};

struct Residents {
  qv::KeyRecorder* KeyRecorder = nullptr;
  qv::FileDriver* FileDriver = nullptr;
  qv::PrintCapture* PrintCapture = nullptr;
};

}  // namespace qv
