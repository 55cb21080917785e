// The forms for the insured's and the producer's name and address.
#pragma once

#include "policystore/policy.h"
#include "screen/driver.h"

namespace qv::shell {

enum class Party { Insured, Producer };

// Each answer is stored as it is given. F2 ends the form anywhere; F1 on its first line leaves F1 as the answer.
void AskNameAddress(Screen& screen, PolicyTexts& texts, Party party);

}  // namespace qv::shell
