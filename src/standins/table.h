// The plain-text tables from which an installation is built. See docs/formats/tables.md.
//
//   [territories]
//   code | name
//   001  | New York City
//
//   for (const Row& row : tables.File("liability/NY.txt").Rows("territories")) Add(row.Integer("code", 1, 999));
#pragma once

#include <initializer_list>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "common/dates.h"
#include "platform/host_files.h"

namespace qv::standins {

// Reads "office.txt, line 12: state must have at most 2 characters".
class TableError : public std::runtime_error {
 public:
  TableError(std::string_view file, int line, std::string_view reason);  // Line 0: the file as a whole.
};

// One row's cells by the names of their columns, in code page 437. Each reader refuses a cell that is not of its kind.
class Row {
 public:
  struct Cell {
    std::string Text;
    int Line = 0;
  };
  using Cells = std::map<std::string, Cell, std::less<>>;

  Row(std::string file, int line, Cells cells) : file_(std::move(file)), line_(line), cells_(std::move(cells)) {}

  bool IsEmpty(std::string_view column) const { return Raw(column).empty(); }
  const std::string& Raw(std::string_view column) const;
  std::vector<std::string> Words(std::string_view column) const;

  std::string Text(std::string_view column, int longest) const;
  std::string Name(std::string_view column, int longest) const;  // A text that may not be empty.
  int Integer(std::string_view column, int lowest, int highest) const;
  float Number(std::string_view column, float lowest, float highest) const;
  std::vector<int> Integers(std::string_view column, int count, int lowest, int highest) const;
  std::vector<float> Numbers(std::string_view column, int count, float lowest, float highest) const;
  bool YesOrNo(std::string_view column) const;
  int OneOf(std::string_view column, std::initializer_list<std::string_view> choices) const;  // Counted from 0.
  qv::Date Date(std::string_view column) const;
  std::string State(std::string_view column) const;     // A postal code.
  std::string Drive(std::string_view column) const;     // A letter, to which the colon is added.
  std::string FileName(std::string_view column) const;  // Eight and three characters, in capitals.
  std::string OptionalFileName(std::string_view column) const { return IsEmpty(column) ? "" : FileName(column); }

  // The message is the column's name and then the reason.
  [[noreturn]] void Refuse(std::string_view column, std::string_view reason) const;

 private:
  friend class TableFile;

  std::string file_;
  int line_;
  Cells cells_;
};

class TableFile {
 public:
  TableFile(std::string name, std::string_view utf8);

  // None when the file has no such section.
  const std::vector<Row>& Rows(std::string_view section) const;
  // Refuses the section unless it has this many rows.
  const std::vector<Row>& Rows(std::string_view section, int fewest, int most) const;
  // The [settings] section as one row, with a column for each setting.
  Row Settings() const;

  [[noreturn]] void Refuse(std::string_view reason) const { throw TableError(name_, 0, reason); }

 private:
  std::string name_;
  std::map<std::string, std::vector<Row>, std::less<>> sections_;
};

// A folder of table files, each read when it is first asked for.
class Tables {
 public:
  explicit Tables(HostFolder sources) : sources_(std::move(sources)) {}

  const TableFile& File(std::string_view name) const;
  const std::string& Source(std::string_view name) const;
  const HostFolder& Sources() const { return sources_; }

 private:
  HostFolder sources_;
  mutable std::map<std::string, TableFile, std::less<>> files_;
};

}  // namespace qv::standins
