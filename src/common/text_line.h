#pragma once

#include <algorithm>
#include <string>

#include "common/text_input.h"

namespace qv {

// `text` as exactly one line of a text file, line end included: its control characters become blanks.
inline std::string TextLine(std::string text) {
  const auto is_control = [](char code) { return static_cast<unsigned char>(code) < ' ' || code == '\x7F'; };
  std::ranges::replace_if(text, is_control, ' ');
  return text += LineEnd;
}

}  // namespace qv
