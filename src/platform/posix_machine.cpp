// The real machine. What outlives a program travels in the relay, a file in memory whose descriptor the next inherits.
#include <fcntl.h>
#include <spawn.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <csignal>
#include <cstring>
#include <type_traits>

#include "platform/code_page.h"
#include "platform/machine.h"
#include "platform/posix_terminal.h"
#include "platform/system_call.h"

namespace qv {
namespace {

// Holds the relay's descriptor as a decimal number: Variables writes it and TakeOverFromStarter
// reads it.
constexpr std::string_view RelayVariable = "QUORVANTA_RELAY";

// Both ends are built from the same source, so plain data travels as its bytes.
class RelayWriter {
 public:
  template <class Plain>
  void Put(const Plain& value) {
    // Keeps out types such as std::string, whose bytes hold a pointer that means nothing in
    // another process.
    static_assert(std::is_trivially_copyable_v<Plain>);
    Bytes.append(reinterpret_cast<const char*>(&value), sizeof value);
  }
  void PutAll(const auto& values) {
    Put(values.size());
    Bytes.append(reinterpret_cast<const char*>(values.data()), values.size() * sizeof values[0]);
  }

  std::string Bytes;
};

// Takes values in the order in which they were put. Nothing in the bytes tells their types, so
// each Take must match its Put.
class RelayReader {
 public:
  explicit RelayReader(std::string_view bytes) : bytes_(bytes) {}

  template <class Plain>
  Plain Take() {
    Plain value{};
    Copy(&value, sizeof value);
    return value;
  }
  template <class Values>
  Values TakeAll() {
    Values values;
    // The cap keeps a damaged count from asking for more elements than there are bytes.
    values.resize(std::min(Take<std::size_t>(), bytes_.size()));
    if (!values.empty()) Copy(values.data(), values.size() * sizeof values[0]);
    return values;
  }

 private:
  void Copy(void* target, std::size_t size) {
    if (size > bytes_.size()) throw RunError(ErrorNumber::InputPastEnd, RelayVariable);
    std::memcpy(target, bytes_.data(), size);
    bytes_.remove_prefix(size);
  }

  std::string_view bytes_;
};

// The null-ended array that exec takes, over texts that it keeps.
class Texts {
 public:
  explicit Texts(std::vector<std::string> texts) : texts_(std::move(texts)) {
    // The pointers are taken only after the move into texts_, since a short text lies inside its
    // string object. Moving a Texts keeps them valid, because the vector's buffer moves along; a
    // copy would still point into the original.
    for (std::string& text : texts_) pointers_.push_back(text.data());
    pointers_.push_back(nullptr);
  }
  char* const* Pointers() const { return pointers_.data(); }

 private:
  std::vector<std::string> texts_;
  std::vector<char*> pointers_;
};

// Lets a started program inherit descriptors, for as long as it lives.
class Bequest {
 public:
  Bequest() = default;
  Bequest(const Bequest&) = delete;
  Bequest& operator=(const Bequest&) = delete;
  // Runs after a spawn or a failed exec, and shuts the descriptors off again from programs started
  // later. The files must still be open then, so declare a Bequest after them.
  ~Bequest() {
    for (const int descriptor : descriptors_) fcntl(descriptor, F_SETFD, FD_CLOEXEC);
  }

  void Add(const File& file) {
    if (!file.IsOpen()) return;
    // Clears FD_CLOEXEC, the one flag that keeps a descriptor from crossing an exec.
    fcntl(file.Descriptor(), F_SETFD, 0);
    descriptors_.push_back(file.Descriptor());
  }

 private:
  std::vector<int> descriptors_;
};

File Inherited(int descriptor, std::string name) {
  // The call fails for a number that is no open descriptor, which gives a closed File. Otherwise
  // it also keeps the descriptor from passing on to later programs unasked.
  return fcntl(descriptor, F_SETFD, FD_CLOEXEC) == 0 ? File(descriptor, std::move(name)) : File();
}

Environment ProcessEnvironment() {
  Environment environment;
  for (char** entry = environ; *entry != nullptr; ++entry) {
    const std::string_view text = *entry;
    // Only the first equals sign divides: "A=b=c" sets A to "b=c".
    const std::size_t equals = text.find('=');
    if (equals != std::string_view::npos) environment.Set(text.substr(0, equals), text.substr(equals + 1));
  }
  return environment;
}

std::string HostName() {
  std::array<char, 256> buffer{};
  // The last byte stays zero, since a name that is cut short may arrive without its end mark.
  gethostname(buffer.data(), buffer.size() - 1);
  const std::string name = buffer.data();
  return name.substr(0, name.find('.'));
}

// Passes a request to end on to the child, which has the exit routine to run.
int AwaitExit(pid_t child) {
  sigset_t all;
  sigset_t usual;
  sigfillset(&all);
  // With all signals blocked, one that arrives after the checks in the loop stays pending until
  // sigsuspend lets it in. Otherwise the child's end could fall just before the wait and never
  // wake it.
  sigprocmask(SIG_BLOCK, &all, &usual);
  // By default SIGCHLD is discarded and would not end sigsuspend; even an empty handler does.
  const auto before = std::signal(SIGCHLD, [](int) {});
  int status = 0;
  while (waitpid(child, &status, WNOHANG) == 0) {
    if (PosixTerminal::AskedToEnd()) kill(child, SIGHUP);
    sigsuspend(&usual);
  }
  std::signal(SIGCHLD, before);
  sigprocmask(SIG_SETMASK, &usual, nullptr);
  // A child killed by signal 9 gives 137.
  return WIFSIGNALED(status) ? 128 + WTERMSIG(status) : WEXITSTATUS(status);
}

// The machine of one process. hosted_ says that a program waits in RunAndWait for the end of this
// chain; it passes through every StartProgram, so that the last program knows to leave its screen
// in the relay.
class PosixMachine : public Machine {
 public:
  PosixMachine(const qv::Environment& environment, PosixTerminal& terminal)
      : Machine(environment, terminal), terminal_(terminal) {
    NetworkName = HostName();
  }

  void TakeOverFromStarter() {
    const std::string descriptor = Environment.Get(RelayVariable);
    if (!descriptor.empty()) relay_ = Inherited(std::atoi(descriptor.c_str()), "relay");
    if (relay_.IsOpen()) hosted_ = Load(relay_, true);
  }

  // A waiting host takes the screen back as it is. Otherwise the terminal is restored, keeping the last screen's text.
  void Finish(const std::string& complaint) {
    if (!hosted_ || !complaint.empty()) {
      // The saved state is read before Release clears it. Without a takeover there is no alternate
      // screen whose text would vanish, so nothing is repeated.
      terminal_.Release(terminal_.Saved().TakenOver ? PlainText(Console.Saved().Screen) : "");
      WriteWhole(STDERR_FILENO, complaint);
    }
    try {
      // Comes after Release, so that after a complaint the host learns that the terminal was given
      // back and takes it over afresh. The host reads no hand-over, hence the empty one.
      if (hosted_) Store(relay_, true, {}, File());
    } catch (const RunError&) {
      // The host goes on from the screen that the relay held before.
    }
  }

  int RunAndWait(std::string_view path, const std::vector<std::string>& arguments) override {
    const std::string program = Executable(path);
    Console.Show();  // From here on, this program knows how to restore the terminal should the child be killed.
    File relay = NewRelay();
    Store(relay, true, {}, File());
    Bequest bequest;
    bequest.Add(relay);
    std::vector<std::string> words = {program};
    words.insert(words.end(), arguments.begin(), arguments.end());
    const int status = AwaitExit(Spawn(std::move(words), relay));
    // Parent and child share one file in memory, so this reads what the chain stored last. If the
    // child was killed before it stored anything, this is still the state from before the start.
    Load(relay, false);
    return status;
  }

  void RunCommandInterpreter() override {
    const std::string shell = Environment.Get("SHELL");
    terminal_.Release("Type exit to return to Quorvanta.\n");
    // Until the interpreter has taken the terminal, its Ctrl-C would reach this program too.
    const auto on_interrupt = std::signal(SIGINT, [](int) {});
    // Empty handlers rather than SIG_IGN: exec resets a handler to the default, but an ignored
    // signal would stay ignored in the interpreter.
    const auto on_quit = std::signal(SIGQUIT, [](int) {});
    try {
      AwaitExit(Spawn({shell.empty() ? "/bin/sh" : shell}, {}));
    } catch (const RunError&) {
      // No interpreter: the field is simply asked again.
    }
    std::signal(SIGINT, on_interrupt);
    std::signal(SIGQUIT, on_quit);
  }

 private:
  void BecomeProgram(std::string_view path, const HandOver& hand_over) override {
    const std::string program = Executable(path);
    // An inherited relay is used again, because a waiting host reads that very file.
    if (!relay_.IsOpen()) relay_ = NewRelay();
    Store(relay_, hosted_, hand_over, directory_hold_);
    Bequest bequest;
    bequest.Add(relay_);
    bequest.Add(directory_hold_);
    for (const File& file : hand_over.Files) bequest.Add(file);
    std::vector<std::string> words = hand_over.Arguments;
    words.insert(words.begin(), program);
    // Both Texts live until the call returns, which it does only on failure. The throw then lets
    // the Bequest withdraw its descriptors.
    execve(program.c_str(), Texts(std::move(words)).Pointers(), Variables(relay_).Pointers());
    throw RunError(ErrorNumber::FileNotFound, path);
  }

  std::string Executable(std::string_view path) const {
    if (!Files.Exists(path)) throw RunError(ErrorNumber::FileNotFound, path);
    return Files.HostPath(path);
  }

  pid_t Spawn(std::vector<std::string> words, const File& relay) const {
    // Copied first, because words is moved away in the call that still needs the name.
    const std::string program = words.front();
    pid_t child = 0;
    if (posix_spawnp(&child, program.c_str(), nullptr, nullptr, Texts(std::move(words)).Pointers(),
                     Variables(relay).Pointers()) != 0) {
      throw RunError(ErrorNumber::FileNotFound, program);
    }
    return child;
  }

  Texts Variables(const File& relay) const {
    std::vector<std::string> entries;
    for (const auto& [name, value] : Environment.All()) {
      // The inherited entry is dropped, as it names this program's own relay. A command
      // interpreter gets a closed File and therefore no entry at all.
      if (name != RelayVariable) entries.push_back(name + '=' + value);
    }
    if (relay.IsOpen()) entries.push_back(std::string(RelayVariable) + '=' + std::to_string(relay.Descriptor()));
    return Texts(std::move(entries));
  }

  static File NewRelay() {
    // Closed on exec from the start; only a Bequest lets it through.
    return {Checked("relay", [] { return memfd_create("relay", MFD_CLOEXEC); }), "relay"};
  }

  // The hold goes only to a program that this one becomes; any other that it starts is given none.
  void Store(File& relay, bool hosted, const HandOver& hand_over, const File& hold) const {
    // Load takes these values in the same order and with the same types, so change both together.
    RelayWriter writer;
    writer.Put(hosted);
    writer.Put(terminal_.Saved());
    writer.Put(Console.Saved().Screen);
    writer.PutAll(Console.Saved().TypedAhead);
    writer.PutAll(Files.Position());
    writer.PutAll(hand_over.Block);
    // Files that are not open are written too, so that the others keep their places.
    writer.Put(hand_over.Files.size());
    for (const File& file : hand_over.Files) {
      writer.Put(file.Descriptor());
      writer.PutAll(file.Name());
    }
    writer.Put(hold.Descriptor());
    relay.WriteAt(0, writer.Bytes);
  }

  // Returns whether a host is waiting.
  bool Load(const File& relay, bool with_hand_over) {
    const std::string bytes = relay.ReadAll();
    RelayReader reader(bytes);
    const bool hosted = reader.Take<bool>();
    terminal_.Restore(reader.Take<PosixTerminal::State>());
    // Braces evaluate from left to right, so the frame is taken before the keys. Arguments in
    // parentheses would have no fixed order.
    Console.Restore({reader.Take<Frame>(), reader.TakeAll<std::vector<Key>>()});
    Files.RestorePosition(reader.TakeAll<std::string>());
    // A returning host stops here: the descriptors that follow are numbers in the child's table,
    // not in its own.
    if (!with_hand_over) return hosted;
    Received.Block = reader.TakeAll<std::string>();
    for (auto count = reader.Take<std::size_t>(); count > 0; --count) {
      // Taken in a statement of its own, since the order in which a call's arguments are evaluated
      // is not fixed.
      const int descriptor = reader.Take<int>();
      Received.Files.push_back(Inherited(descriptor, reader.TakeAll<std::string>()));
    }
    if (const int hold = reader.Take<int>(); hold >= 0) directory_hold_ = Inherited(hold, "hold");
    return hosted;
  }

  PosixTerminal& terminal_;
  File relay_;
  bool hosted_ = false;
};

}  // namespace

int RunProgram(int argc, char** argv, const std::function<void(Machine&)>& program) {
  const Environment environment = ProcessEnvironment();
  PosixTerminal terminal(!environment.Get("QUORVANTA_WAIT_MARKS").empty());
  // Declared after the terminal, to which it keeps a reference, and so destroyed before it.
  PosixMachine machine(environment, terminal);
  if (argc > 0) machine.Arguments.assign(argv + 1, argv + argc);

  int status = 0;
  std::string complaint;
  try {
    // Inside the try, so that a damaged relay ends in a complaint like any other error.
    machine.TakeOverFromStarter();
    program(machine);
  } catch (const ProgramEnd& end) {
    status = end.Status;
  } catch (const InputClosed&) {
    status = 1;
  } catch (const std::exception& error) {
    complaint = std::string(program_invocation_short_name) + ": " + ToUtf8(error.what()) + '\n';
    status = 1;
  }
  machine.Finish(complaint);
  return status;
}

}  // namespace qv
