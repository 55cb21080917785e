/*
 * Queues keys on a simulated machine, runs the date editor once and compares what it stored. Each
 * row gets a fresh machine, screen and pair of dates. The width of the shown text picks the date
 * that is checked: eight characters for a full date, otherwise month and year.
 */
#include "glentry/date_field.h"

#include <gtest/gtest.h>

#include "support/test_machine.h"

namespace qv::glentry {
namespace {

struct Edit {
  std::string Why;
  std::string Shown;
  std::string Keys;
  std::string Stored;
};

TEST(DateField, EditsInPlaceUntilTheDateIsValid) {
  // A refused date is typed over: 1 and five Returns give 14/01/97, which has no such month, so
  // the field goes on and takes 110197.
  const Edit edits[] = {
      {"Return accepts", "04/01/97", Return, "04/01/97"},
      {"separators are skipped", "04/01/97", "123180", "12/31/80"},
      {"Return keeps one digit", "04/01/97", "1" + Return + Return + Return + Return + Return + "11" + "0197",
       "11/01/97"},
      {"no 29 February", "04/01/97",
       "022996"
       "022896",
       "02/28/96"},
      {"no year below 80, but a day 00", "04/01/97",
       "010179"
       "010080",
       "01/00/80"},
      {"arrows", "04/01/97", LeftArrow + RightArrow + RightArrow + LeftArrow + "5" + "x1596", "05/15/96"},
      {"F1 goes back a digit", "04/01/97", "06" + F1 + "70197", "07/01/97"},
      {"F1 on the first digit stores nothing", "04/01/97", "1" + F1 + F1, "old"},
      {"F2 empties even an invalid date", "04/01/97", "99" + F2, ""},
      {"a month and year ignores F2", "04/97",
       F2 + "1395"
            "1295",
       "12/95"},
  };
  for (const Edit& edit : edits) {
    TestMachine machine;
    Screen screen(machine, Edition::Newest);
    gl::PolicyTexts dates{.RetroDate = "old", .ClaimsMadeSince = "old"};
    machine.Type(edit.Keys);

    EditField(screen, edit.Shown, dates);

    EXPECT_EQ(edit.Shown.size() == 8 ? dates.RetroDate.Text() : dates.ClaimsMadeSince.Text(), edit.Stored) << edit.Why;
    EXPECT_EQ(screen.Back(), edit.Stored == "old") << edit.Why;
    // A field that accepted too early would leave keys unread.
    EXPECT_TRUE(machine.AllKeysRead()) << edit.Why;
  }
}

}  // namespace
}  // namespace qv::glentry
