// The environment variables. A started program receives them as they stand here.
#pragma once

#include <map>
#include <string>
#include <string_view>

namespace qv {

class Environment {
 public:
  using Variables = std::map<std::string, std::string, std::less<>>;

  Environment() = default;
  explicit Environment(Variables variables) : variables_(std::move(variables)) {}

  // Empty when not set.
  std::string Get(std::string_view name) const {
    const auto found = variables_.find(name);
    return found == variables_.end() ? std::string() : found->second;
  }
  void Set(std::string_view name, std::string_view value) { variables_[std::string(name)] = value; }
  const Variables& All() const { return variables_; }

 private:
  Variables variables_;
};

}  // namespace qv
