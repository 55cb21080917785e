#include "services/locks.h"

#include <gmock/gmock.h>

#include "common/text.h"
#include "support/faults.h"
#include "support/test_machine.h"

namespace qv {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

const LockEntry WorkLock{"W  ", "WORK.LOK", 3};

TEST(Locks, OwnerIsAlwaysOnePlainName) {
  const struct {
    std::string User, WorkDrive, Host;
    int Mode;
    std::string Owner;
  } cases[] = {
      // A user's name keeps what fits between the work drive's letter and a digest of the desk. The digest of "W:",
      // "FRONT" and "FRONTDESK", each but the last followed by a zero byte: the FNV-1a hash is C6FC5945 hex,
      // 3338426693, whose base-36 digits from the lowest are T I 2 M 7.
      {"FRONT", "W:", "FRONTDESK", 3, "WFRONTTI.2M7"},
      {"JOHNSMITHJONES", "W:", "WS01", 1, "WJOHNS0Y.QS7"},
      {"JOHNSMITHJONES", "w:", "WS01", 3, "WJOHNS0Y.QS7"},
      {"ABCDEFGHIJKLMNOPQ", "W:", "WS01", 3, "WABCDEKC.FVD"},
      {"ANN   ", "W:", "WS01", 3, "WANNOX6L.N"},
      {"ANN", "W:", "WS01", 3, "WANNOX6L.N"},
      {"ANN", "", "WS01", 3, "ANN35LWT"},
      {"ALLOYME.001", "W:", "WS01", 3, "WALLOYPJ.VGC"},
      {"AB.CDEFGHIJ", "W:", "WS01", 3, "WAB_CD41.BD7"},
      {"A*B?", "W:", "WS01", 3, "WA_B_T2J.1T"},
      {".", "W:", "WS01", 3, "W_JDNK4"},
      {"..", "W:", "WS01", 3, "W__56E5F"},
      {"../A\\B:", "W:", "WS01", 3, "W___A_TB.2TX"},
      {"        XYZ", "W:", "WS01", 3, "WXYZOX5B.I"},
      // Without QVU, the desk: its work drive's letter, then the machine's name.
      {"", "W:", "WS01", 3, "WWS01"},
      {"", "x:", "WS01", 3, "XWS01"},
      {"   ", "W:", "WS01", 3, "WWS01"},
      {"", "X:", "WS01", 1, "XS01"},
      {"", "W:", "W", 1, "WW"},
      {"", "W:", "FRONTDESK", 3, "WFRONTDE.SK"},
      {"", "", "WS01", 3, "WS01"},
      {"", "", "", 3, "_"},
      // Too long, the name keeps six characters and adds a digest of the whole, WRECEPTION-01 upper-cased: its FNV-1a
      // hash is 614440E1 hex, 1631863009, whose base-36 digits from the lowest are 1 K H K Z.
      {"", "W:", "reception-01", 3, "Wrecep1K.HKZ"},
      {"", "W:", "reception-02", 3, "Wrecep4H.OL5"},
      {"", "X:", "reception-01", 3, "XrecepCF.2PL"},
  };
  TestMachine machine;
  for (const auto& [user, work_drive, host, mode, owner] : cases) {
    machine.Environment.Set("QVU", user);
    machine.Environment.Set("QVD", work_drive);
    machine.NetworkName = host;
    EXPECT_EQ(LockOwnerName(machine, mode), owner)
        << "user '" << user << "' at '" << work_drive << "' on '" << host << "', mode " << mode;
  }
}

TEST(Locks, AnyUserTakesAndFreesALock) {
  for (const std::string user : {"ALLOYME.001", "A*B?", "..", "JOHN SMITH", "ABCDEFGH.IJKL", "        XYZ"}) {
    TestMachine machine;
    machine.Environment.Set("QVU", user);
    EXPECT_EQ(TakeLockDir(machine, WorkLock), LockResult::Taken) << user;
    EXPECT_EQ(TakeLockDir(machine, WorkLock), LockResult::AlreadyOurs) << user;
    EXPECT_EQ(ReleaseLockDir(machine, WorkLock), ReleaseResult::Released) << user;
  }
}

// No two desks bear one name, however alike the names that they are given, the same one included.
TEST(Locks, NoTwoDesksShareAnOwner) {
  const std::pair<std::string, std::string> alike[] = {
      {"FRONT DESK 1", "FRONT DESK 2"},
      {"RECEPTIONIST1", "RECEPTIONIST2"},
      {"OPERATOR-NUMBER-1", "OPERATOR-NUMBER-2"},
      {"Anne-Marie Dupont", "Anne-Marie Durand"},
      {"alice", "ALICE"},
      {"J.SMITH", "J_SMITH"},
      {"CLERK", "CLERK"},
  };
  const auto owner = [](const std::string& user, const std::string& work_drive, const std::string& host) {
    TestMachine machine;
    machine.Environment.Set("QVU", user);
    machine.Environment.Set("QVD", work_drive);
    machine.NetworkName = host;
    return ToUpper(LockOwnerName(machine, 3));  // Names are case-blind.
  };
  for (const auto& [first, second] : alike) {
    // Two desks of one machine, and the desks of two machines that each have a work drive W: of their own.
    EXPECT_NE(owner(first, "W:", "WS01"), owner(second, "X:", "WS01")) << first << " / " << second;
    EXPECT_NE(owner(first, "W:", "WS01"), owner(second, "W:", "WS02")) << first << " / " << second;
  }
}

// Desks on one machine differ by their work drives, and each is itself again when it starts again.
TEST(Locks, EachDeskOfAMachineHoldsItsOwnLocks) {
  const LockEntry policy{"C:", "000011.LOK", 3};
  for (const std::string user : {"", "CLERK"}) {
    TestMachine front;
    TestMachine back(front.Files.Root());
    back.NetworkName = front.NetworkName;
    back.Environment.Set("QVD", "X:");
    for (TestMachine* desk : {&front, &back}) desk->Environment.Set("QVU", user);
    EXPECT_EQ(TakeLockDir(front, policy), LockResult::Taken) << user;
    EXPECT_EQ(TakeLockDir(back, policy), LockResult::Refused) << user;

    TestMachine front_again(front.Files.Root());
    front_again.NetworkName = front.NetworkName;
    front_again.Environment.Set("QVU", user);
    EXPECT_EQ(TakeLockDir(front_again, policy), LockResult::AlreadyOurs) << user;
    EXPECT_EQ(ReleaseLockDir(front_again, policy), ReleaseResult::Released) << user;
  }
}

TEST(Locks, OnlyItsOwnerHoldsAndFreesALock) {
  TestMachine front;
  TestMachine back(front.Files.Root());

  EXPECT_EQ(TakeLockDir(front, WorkLock), LockResult::Taken);
  EXPECT_TRUE(front.Files.IsDirectory(R"(W:WORK.LOK\WFRONTDE.SK)"));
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

  // Freeing an ownerless lock removes it all the same.
  ASSERT_EQ(ReleaseLockDir(back, WorkLock), ReleaseResult::Released);
  ASSERT_EQ(front.Files.MakeDirectory(WorkLock.Path()), DosError::None);
  EXPECT_EQ(ReleaseLockDir(front, WorkLock), ReleaseResult::OwnerNotRemoved);
  EXPECT_THAT(front.Files.ListDirectories("W:"), IsEmpty());
}

TEST(Locks, UsersRegisterSideBySide) {
  TestMachine front;
  TestMachine back(front.Files.Root());
  const LockEntry users{"C:", "QV.LOK", 3};
  EXPECT_EQ(CreateLockDir(front, users), LockResult::Refused);
  EXPECT_EQ(CreateLockDir(front, {"Q:", "QV.LOK", 3}), LockResult::Refused);  // There is no drive Q.

  ASSERT_EQ(front.Files.MakeDirectory("C:QV.LOK"), DosError::None);
  EXPECT_EQ(CreateLockDir(front, users), LockResult::Taken);
  EXPECT_EQ(CreateLockDir(front, users), LockResult::AlreadyOurs);
  EXPECT_EQ(CreateLockDir(back, users), LockResult::Taken);
  EXPECT_EQ(ReleaseLockDir(front, users), ReleaseResult::LockRemains);
  EXPECT_THAT(front.Files.ListDirectories(R"(C:QV.LOK\)"), ElementsAre("WBACKROO.M"));
  RunWithFault(front.Files, Fault::IoError, 1, [&] { EXPECT_EQ(CreateLockDir(front, users), LockResult::Failed); });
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
