#include "services/locks.h"

#include <gmock/gmock.h>

#include "support/faults.h"
#include "support/test_machine.h"

namespace qv {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

const LockEntry WorkLock{"W  ", "WORK.LOK", 3};

TEST(Locks, OwnerIsAlwaysOnePlainName) {
  const struct {
    std::string User, Host;
    int Mode;
    std::string Owner;
  } cases[] = {
      {"JOHNSMITHJONES", "WS01", 1, "JOHNSMIT.HJO"},
      {"ANN   ", "WS01", 3, "ANN"},
      {"", "WS01", 3, "WS01"},
      {"", "WS01", 1, "S01"},
      {"", "W", 1, "W"},
      {"   ", "WS01", 1, "WS01"},
      {"", "", 3, "_"},
      {".", "WS01", 3, "_"},
      {"..", "WS01", 3, "__"},
      {"../A\\B:", "WS01", 3, "___A_B_"},
  };
  TestMachine machine;
  for (const auto& [user, host, mode, owner] : cases) {
    machine.Environment.Set("QVU", user);
    machine.NetworkName = host;
    EXPECT_EQ(LockOwnerName(machine, mode), owner) << "user '" << user << "' on '" << host << "', mode " << mode;
  }
}

TEST(Locks, OnlyItsOwnerHoldsAndFreesALock) {
  TestMachine front;
  TestMachine back(front.Files.Root());

  EXPECT_EQ(TakeLockDir(front, WorkLock), LockResult::Taken);
  EXPECT_TRUE(front.Files.IsDirectory(R"(W:WORK.LOK\FRONTDES.K)"));
  EXPECT_EQ(TakeLockDir(front, WorkLock), LockResult::AlreadyOurs);
  EXPECT_EQ(TakeLockDir(back, WorkLock), LockResult::Refused);
  EXPECT_EQ(ReleaseLockDir(back, WorkLock), ReleaseResult::LockRemains);

  EXPECT_EQ(ReleaseLockDir(front, WorkLock), ReleaseResult::Released);
  EXPECT_EQ(ReleaseLockDir(front, WorkLock), ReleaseResult::LockRemains);
  EXPECT_EQ(TakeLockDir(back, WorkLock), LockResult::Taken);
  EXPECT_EQ(TakeLockDir(back, {R"(W:\MISSING\)", "WORK.LOK"}), LockResult::Refused);
}

TEST(Locks, ALockWhoseOwnerCannotBeMadeDoesNotStay) {
  TestMachine machine;
  RunWithFault(machine.Files, Fault::IoError, 2,
               [&] { EXPECT_EQ(TakeLockDir(machine, WorkLock), LockResult::Failed); });
  EXPECT_THAT(machine.Files.ListDirectories("W:"), IsEmpty());
}

TEST(Locks, AnOwnerlessLockGoesToOneClaimantOnly) {
  TestMachine front;
  TestMachine back(front.Files.Root());
  ASSERT_EQ(front.Files.MakeDirectory(WorkLock.Path()), DosError::None);
  EXPECT_EQ(TakeLockDir(front, WorkLock), LockResult::Refused);
  EXPECT_EQ(ClaimLockDir(front, WorkLock), LockResult::Taken);
  EXPECT_EQ(ClaimLockDir(back, WorkLock), LockResult::Refused);
  ASSERT_EQ(ReleaseLockDir(front, WorkLock), ReleaseResult::Released);

  // The front desk stalls between its two directories for so long that its lock looks abandoned.
  front.Files.Watch([&](FileOperation operation, std::string_view name) {
    if (operation != FileOperation::MakeDirectory || name.ends_with(".LOK")) return;
    EXPECT_EQ(ClaimLockDir(back, WorkLock), LockResult::Taken);
  });
  EXPECT_EQ(ClaimLockDir(front, WorkLock), LockResult::Refused);
  EXPECT_THAT(front.Files.ListDirectories(R"(W:WORK.LOK\)"), testing::ElementsAre(LockOwnerName(back, WorkLock.Mode)));
}

TEST(Locks, UsersRegisterSideBySide) {
  TestMachine front;
  TestMachine back(front.Files.Root());
  const LockEntry users{"C:", "QV.LOK", 3};
  EXPECT_EQ(CreateLockDir(front, users), LockResult::Refused);

  ASSERT_EQ(front.Files.MakeDirectory("C:QV.LOK"), DosError::None);
  EXPECT_EQ(CreateLockDir(front, users), LockResult::Taken);
  EXPECT_EQ(CreateLockDir(front, users), LockResult::AlreadyOurs);
  EXPECT_EQ(CreateLockDir(back, users), LockResult::Taken);
  EXPECT_EQ(ReleaseLockDir(front, users), ReleaseResult::LockRemains);
  EXPECT_THAT(front.Files.ListDirectories(R"(C:QV.LOK\)"), ElementsAre("BACKROOM"));
}

TEST(Locks, RacingProcessesNeverShareALock) {
  constexpr int Racers = 4;
  constexpr int Rounds = 50;
  TestMachine machine;
  machine.WriteFile("W:TALLY", "");

  // Two holders at once would write their marks to the same place.
  EXPECT_TRUE(RunInProcesses(Racers, [&](int racer) {
    machine.Environment.Set("QVU", "USER" + std::to_string(racer));
    for (int round = 0; round < Rounds; ++round) {
      while (!IsOurs(TakeLockDir(machine, WorkLock))) continue;
      const LockGuard guard(machine, WorkLock);
      File tally = machine.Files.Open("W:TALLY", OpenMode::Update);
      tally.WriteAt(tally.Size(), "x");
    }
  }));
  EXPECT_EQ(machine.ReadFile("W:TALLY").size(), Racers * Rounds);
  EXPECT_THAT(machine.Files.ListDirectories("W:"), IsEmpty());
}

}  // namespace
}  // namespace qv
