/*
 * Fills the policy's producer texts in one of two ways: from a record picked in a paged list of
 * the producer file, or from answers typed one after another. Both ways write to the same
 * PolicyTexts, and the last key pressed decides whether the search question comes round again.
 */
#include "shell/producer.h"

#include <optional>
#include <string>

#include "common/layout.h"
#include "common/producer_file.h"
#include "common/text.h"
#include "screen/steps.h"
#include "shell/name_address.h"
#include "shell/record_list.h"
#include "shell/screens.h"
#include "shell/shell.h"
#include "shell/step_numbers.h"

namespace qv::shell {
namespace {

std::string ListLine(std::string_view record) {
  const auto producer = Decode<ProducerFileRecord>(record);
  // The name is padded to 65 so that the subcodes line up under a heading padded to 69: the list
  // puts a four-character number before each line.
  return PadRight(producer.Name, 65) + producer.Subcode;
}

void StoreProducer(const ProducerFileRecord& producer, PolicyTexts& texts) {
  texts.ProducerCode = producer.Subcode;
  texts.ProducerName = producer.Name;
  texts.ProducerAddress = {producer.Street1, producer.Street2, producer.City, producer.State, producer.Zip};
  texts.ProducerPhone = producer.Phone;
  texts.ProducerFax = producer.Fax;
}

void AskProducerFromFile(Shell& shell, const std::string& key) {
  const Installation& installation = shell.Installation;
  RecordScanner scanner(shell.Machine.Files, installation.Drives.Program + installation.ProducerFile,
                        ProducerFileRecord::Size);
  const RecordFilter in_subcode_or_name(RecordMarks::Any, {{.Position = 3, .Length = 68, .Text = key}});
  RecordList list(
      {.Heading = PadRight("    Producer", 69) + "Subcode",
       .Prompt = Field::ProducerList,
       .WhenEmpty = Field::NoProducersFound,
       .Line = ListLine},
      [&](std::int32_t first, int size) { return scanner.ReadMatchingRecords(first, size, in_subcode_or_name); });

  // The list is built outside the retried call, so a retry after a failed read resumes on the page
  // the operator had reached.
  const std::optional<std::string> chosen =
      shell.Errors.WithRetry(Step::ListProducers, [&] { return list.ShowPolicyList(shell.Screen); });
  if (chosen) StoreProducer(Decode<ProducerFileRecord>(*chosen), shell.Policy.Texts);
}

void AskProducerByHand(Screen& screen, PolicyTexts& texts) {
  const auto ask_subcode = [&] {
    Ask(screen, Field::ProducerSubcode, texts.ProducerCode);
    // F1 keeps the earlier subcode.
    if (!screen.Back()) texts.ProducerCode = screen.Answer();
  };
  RunSteps(screen, {ask_subcode, [&] { AskNameAddress(screen, texts, Party::Producer); }});
}

}  // namespace

void AskProducer(Shell& shell) {
  Screen& screen = shell.Screen;
  // F1 from the list or from the typed answers leads back to the search question. A picked record
  // or F2 in the list ends it.
  do {
    Ask(screen, Field::ProducerSearch, {}, {.KeyLabel2 = Field::Unlabelled, .KeyLabel3 = Field::Unlabelled});
    if (screen.Back() || screen.Done()) return;
    screen.Other() ? AskProducerByHand(screen, shell.Policy.Texts) : AskProducerFromFile(shell, screen.Answer());
  } while (screen.Back());
}

}  // namespace qv::shell
