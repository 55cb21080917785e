/*
 * Applies the package sections' minimum premiums to the policy as a whole and derives the premium
 * changes and change status from them. The minimums come from a state's parameter file; the other
 * two functions pass the run's mode on to the shared premium rules.
 */
#include "property/section_premiums.h"

#include "common/text.h"
#include "policystore/premium_rules.h"
#include "policystore/section_factors.h"
#include "property/step_numbers.h"

namespace qv::property {

void ReadProgramParameters(Coordinator& coordinator) {
  const std::string& name = coordinator.HandOff.DataFileNames.front();
  // A state without a PMF/Deviations file keeps the minimums as they stand, rather than end its run on a missing file.
  if (IsBlank(name)) return;
  const SectionFactorRecord factors = AtStep(Step::ReadProgramParameters, [&] {
    return ReadSectionFactors(coordinator.Machine.Files, coordinator.Installation.Drives.Program + name);
  });
  // Taken from the file whether or not the installation applies minimum premiums.
  coordinator.HandOff.PrintCaptureMark = factors.CaptureMark;

  const bool apply = coordinator.Installation.Record.AppliesMinimumPremiums();
  SetMinimumPremiums(coordinator.Policy.Groups, factors, apply);
  if (apply) return;
  // Where minimums do not apply, no adjustment may stay in these groups, including one from an
  // earlier run.
  for (const Group group : MinimumGroups) coordinator.Policy.Groups[group].ClearAdjustments();
}

void ComputePremiumChange(Policy& policy, const ModeFlags& flags) {
  // Only cancelling and endorsing follow the run's mode; the other options are the same for every
  // run.
  ComputeCoveragePremiumChange(policy, {.Cancel = flags.Has(Mode::Cancel),
                                        .Endorse = flags.Has(Mode::Endorse),
                                        .FireFeeOnTop = false,
                                        .FacilityExempt = false,
                                        .ClearsAbsentGroups = true});
}

void SetLineChangeStatus(Policy& policy, const ModeFlags& flags) {
  SetCoverageChangeStatus(policy, {.MarkAbsentGroups = true, .Endorse = flags.Has(Mode::Endorse)});
}

}  // namespace qv::property
