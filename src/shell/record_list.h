// A list of records, ten to a page, from which the operator picks one by its number.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "screen/driver.h"
#include "services/record_scanner.h"
#include "shell/fields.h"

namespace qv::shell {

struct ListStyle {
  std::string Heading;  // Over the columns.
  Field Prompt = Field::None;
  Field WhenEmpty = Field::None;
  std::function<std::string(std::string_view record)> Line;  // What follows the line's number.
};

class RecordList {
 public:
  using PageSource = std::function<RecordPage(std::int32_t first, int page_size)>;

  RecordList(ListStyle style, PageSource source);

  // Return turns to the next page and F1 to the previous one. Nothing is chosen after F2, or after F1 on the first
  // page; the answer says which. Shown again, the list is at the page where it was left, read afresh.
  std::optional<std::string> ShowPolicyList(Screen& screen);

  // The whole list on the printer, fifty lines to a page, each page under `title`.
  void Print(Machine& machine, std::string_view title);

 private:
  RecordPage FetchListPage(int page_size) const { return source_(page_starts_.back(), page_size); }
  void ShowPage(const Screen& screen, const RecordPage& page) const;
  int AskLine(Screen& screen, const RecordPage& page) const;

  ListStyle style_;
  PageSource source_;
  std::vector<std::int32_t> page_starts_{1};  // Of the current page and those before it.
};

}  // namespace qv::shell
