/*
 * Shifts a line's stages and year marks at a renewal, and finds the end of a loss table.
 */
#include "experience/experience_line.h"

namespace qv::experience {

void ClearYearsNotInUse(ExperienceLine& line) {
  for (const Year year : AllYears) {
    if (!line.InUse(year)) line.Years[year] = {};
  }
}

void RenewExperience(ExperienceLine& line) {
  // From the oldest on, so that a stage is copied before it is overwritten.
  line.Years[Year::ThirdLatest] = line.Years[Year::SecondLatest];
  line.Years[Year::SecondLatest] = line.Years[Year::Latest];
  line.Years[Year::Latest] = {.Policy = line.Prior};
  line.Prior = line.Current;
}

void RenewGlExperience(ExperienceLine& line) {
  RenewExperience(line);
  line.Current = {.Type = line.Current.Type, .ClaimsMadeYear = line.Current.ClaimsMadeYear, .Amounts = {}};
}

void ShiftYearsInUse(FlagWord& years) {
  FlagWord shifted;
  // Marks on the latest and third latest years become a single one on the second latest.
  for (const Year year : {Year::Latest, Year::SecondLatest}) {
    if (TestBit(years, Index(year))) shifted = BitMask(shifted, Index(year) + 1);
  }
  years = shifted;
}

int FindLastLoss(const LossTable& table, int capacity) {
  // Counts down, so gaps stay inside: with losses 1 and 4 filled, the answer is 4.
  int number = capacity;
  while (number > 1 && table[number] == Loss{}) --number;
  return number;
}

}  // namespace qv::experience
