/*
 * Checks the class table's byte layout in 128-byte records, then writes tables of one to nine
 * classes to a file and looks up each class by its code.
 */
#include "glrating/library/class_table.h"

#include <gtest/gtest.h>

#include "common/layout.h"
#include "common/text.h"
#include "support/test_machine.h"

namespace qv::gl {
namespace {

ClassTableEntry Class(float code, const std::string& description) {
  ClassTableEntry entry;
  entry.ClassCode = code;
  entry.Description = description;
  return entry;
}

TEST(ClassTable, PutsEachFieldInItsPlace) {
  // 260 characters, of which 250 are kept: 78 in the class's main record, 122 in a second and 50
  // in a third.
  const std::string description = Repeat('a', 78) + Repeat('b', 122) + Repeat('c', 60);
  const std::string bytes = EncodeClassTable({{14010,
                                               5,
                                               2,
                                               3,
                                               {ClassFlag::Premises, ClassFlag::Products},
                                               {1.5F, 2, 3, 4.5F},
                                               BoundKind::Both,
                                               ConversionState::AsOffered,
                                               description}});

  // Positions count from 1, so the main record, second of the four, starts at 129.
  ASSERT_EQ(bytes.size(), 4U * 128);
  EXPECT_EQ(Int16At(bytes, 3), 4);
  const std::string main = Mid(bytes, 129, 128);
  // The explicit length keeps the zero bytes, which would otherwise end the literal.
  EXPECT_EQ(Left(main, 15), std::string("\2\0\0\xE8\x5A\x46\2\5\0\2\0\3\0\x0C\0", 15));
  EXPECT_EQ(SingleAt(main, 16), 1.5F);
  EXPECT_EQ(SingleAt(main, 28), 4.5F);
  EXPECT_EQ(Mid(main, 32), std::string("\3\0\1\0", 4) + Blanks(15) + Repeat('a', 78));
  const std::string link_and_code("\xFE\xFF\0\xE8\x5A\x46", 6);
  EXPECT_EQ(Mid(bytes, 257), link_and_code + Repeat('b', 122) + link_and_code + Repeat('c', 50) + Blanks(72));
}

TEST(ClassTable, FindsEveryClassWhereverTheSearchLands) {
  TestMachine machine;
  std::vector<ClassTableEntry> classes;
  for (int count = 1; count <= 9; ++count) {
    // These lengths take one, two and three records, so a search can land on a continuation as
    // well as on a main record.
    const int length = std::array{78, 200, 250}[static_cast<std::size_t>(count % 3)];
    // Codes lie 10 apart, so one more or one less than a listed code is never in the table.
    classes.push_back(Class(static_cast<float>(20000 - 10 * count), Repeat(static_cast<char>('a' + count), length)));
    WriteClassTable(machine.Files, "C:CLASSES", classes);

    const ClassRateTableFile table(machine.Files, "C:CLASSES");
    for (const ClassTableEntry& entry : classes) {
      EXPECT_EQ(table.FindClassCode(entry.ClassCode), entry) << count << " classes";
      EXPECT_FALSE(table.FindClassCode(entry.ClassCode - 1));
      EXPECT_FALSE(table.FindClassCode(entry.ClassCode + 1));
    }
  }
}

}  // namespace
}  // namespace qv::gl
