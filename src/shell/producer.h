#pragma once

namespace qv::shell {

struct Shell;

// Takes the policy's producer from the producer file or, after F3, from the operator. F2 leaves it as it is.
void AskProducer(Shell& shell);

}  // namespace qv::shell
