#include "common/operator_record.h"

#include "common/text.h"

namespace qv {
namespace {

// Its own inverse. It keeps a password from a casual glance, no more.
std::string Scramble(std::string_view password) {
  std::string scrambled = PadRight(password, OperatorRecord::PasswordWidth);
  for (int position = 1; char& character : scrambled) character = static_cast<char>(character ^ position++);
  return scrambled;
}

}  // namespace

bool HasRight(FlagWord rights_mask, AccessRight right) {
  return rights_mask.HasAny({static_cast<int>(AccessRight::Everything), static_cast<int>(right)});
}

std::string OperatorRecord::Password() const { return TrimRight(Scramble(ScrambledPassword)); }

void OperatorRecord::SetPassword(std::string_view password) { ScrambledPassword = Scramble(password); }

bool OperatorRecord::Accepts(std::string_view typed_password) const {
  return ToUpper(PadRight(typed_password, PasswordWidth)) == ToUpper(Scramble(ScrambledPassword));
}

}  // namespace qv
