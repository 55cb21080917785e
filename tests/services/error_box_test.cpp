/*
 * Drives the error box through its three uses: showing an error, repeating a step and guarding a
 * print. The fixture builds machine, screen and box in that order, since each is made from the one
 * before. Keys are queued before each call that waits for an answer, and the tests then check the
 * screen, the result or the exception that gets out.
 */
#include "services/error_box.h"

#include <gmock/gmock.h>

#include "support/test_machine.h"

namespace qv {
namespace {

using testing::HasSubstr;

class ErrorBoxTest : public testing::Test {
 protected:
  TestMachine machine_;
  Screen screen_{machine_, Edition::Oldest};
  ErrorBox box_{screen_, {.Tag = " QV"}};
};

TEST_F(ErrorBoxTest, NamesTheErrorItsStepAndItsClass) {
  const std::pair<ErrorNumber, std::string> cases[] = {{ErrorNumber::OutOfPaper, "Printer not ready"},
                                                       {ErrorNumber::DiskFull, "Disk full"},
                                                       {ErrorNumber::PermissionDenied, "Disk not ready"},
                                                       {ErrorNumber::DiskFailure, "Disk failure"},
                                                       {ErrorNumber::AccessError, "Program error"}};
  screen_.State.ScreenTitle = "Endorse";
  screen_.State.WorkAreaRow = 5;
  box_.UseScreenTables();
  for (const auto& [number, text] : cases) {
    RunError error(number);
    error.NoteStep(3005);
    // Show waits for a key, so one must be queued for each case or the box would have nothing to
    // read.
    machine_.Type(F1);
    box_.Show(error);
    EXPECT_THAT(machine_.ScreenRow(2), HasSubstr("Error Handler"));
    EXPECT_EQ(machine_.ScreenRow(5), "Error code QV " + std::to_string(static_cast<int>(number)) + " / 3005");
    EXPECT_EQ(machine_.ScreenRow(7), text);
    EXPECT_FALSE(machine_.Console.KeyWaiting());
  }
  EXPECT_EQ(screen_.State.ScreenTitle, "Endorse");
}

TEST_F(ErrorBoxTest, RepeatsOnlyTheStepThatFoundTheDiskNotReady) {
  int tries = 0;
  // Throws on the first two calls and returns 3 on the third, so a result of 3 proves two repeats,
  // each paid for with one Return.
  const auto fail = [&](ErrorNumber number) { return ++tries < 3 ? throw RunError(number) : tries; };

  machine_.Type(Return + Return);
  EXPECT_EQ(box_.WithRetry(200, [&] { return fail(ErrorNumber::DiskNotReady); }), 3);

  tries = 0;
  EXPECT_THROW(box_.WithRetry(200, [&] { fail(ErrorNumber::DiskFull); }), RunError);
  // AtStep marks the error as belonging to step 20, so the retry for step 200 must let it through.
  // The counter stands at 1 here: this call still throws, while a repeat would succeed and fail
  // the test.
  EXPECT_THROW(box_.WithRetry(200, [&] { AtStep(20, [&] { fail(ErrorNumber::DiskNotReady); }); }), RunError);

  tries = 0;
  machine_.Type(CtrlC);
  EXPECT_THROW(box_.WithRetry(200, [&] { fail(ErrorNumber::DiskNotReady); }), Interrupted);
}

TEST_F(ErrorBoxTest, AbandonsAPrintOnlyForThePrinter) {
  machine_.Type(Return);
  EXPECT_FALSE(box_.GuardPrint([] { throw RunError(ErrorNumber::DeviceFault); }));
  EXPECT_THROW(box_.GuardPrint([] { throw RunError(ErrorNumber::DiskFull); }), RunError);
}

}  // namespace
}  // namespace qv
