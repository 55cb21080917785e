#pragma once

#include <string>
#include <string_view>

namespace qv {

inline constexpr std::string_view LineEnd = "\r\n";
inline constexpr char EndOfFileCode = 26;

// Reads the contents of a text file, which end at the end-of-file code if there is one. Lines end in CR LF or a bare
// LF, an empty line is an item like any other, and reading past the end is error 62.
class TextInput {
 public:
  explicit TextInput(std::string contents);

  bool AtEnd() const { return position_ >= contents_.size(); }
  std::string ReadLine();
  // Up to the next comma or the end of the line, without the blanks around it; or what stands between double quotes.
  std::string ReadItem();

 private:
  std::string_view RestOfLine() const;
  void Skip(std::size_t count);

  std::string contents_;
  std::size_t position_ = 0;
};

}  // namespace qv
