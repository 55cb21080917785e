// The request queue KLTREQ, from which the communications product takes the policies that it is to send.
// See docs/formats/request-queue.md.
#pragma once

#include <cstdint>
#include <string_view>

#include "common/work_record.h"
#include "platform/machine.h"
#include "policystore/policy.h"

namespace qv {

// In whose name the product is to send.
struct Requester {
  std::string_view OperatorId;
  std::string_view Password;
};

// Queues the policy of this slot in the system drive's catalog, or withdraws the request that it has, and leaves its
// transfer status saying which. Waits while another machine is at the queue.
void ToggleInterfaceRequest(const Machine& machine, const WorkRecord& work, std::int32_t slot, PolicyTexts& policy,
                            const Requester& requester);

}  // namespace qv
