#pragma once

#include <string>
#include <string_view>

#include "frame/host.h"

namespace tabulo::cli {

// What the component told about the command's settings, said on standard
// error: as warnings (none with --quiet), or under --strict as errors that
// the command then stops at. Also remembers a declined replacement.
class CommandNotes final : public frame::HostNotes {
 public:
  CommandNotes(bool strict, bool quiet) : strict_(strict), quiet_(quiet) {}

  void UnknownProperty(std::string_view name) override;
  void ValueReplaced(std::string_view name, std::string_view value, std::string_view replacement) override;
  void ReplaceDeclined() override { declined_ = true; }

  // Whether --strict turned a warning into an error.
  bool Refused() const { return refused_; }
  bool Declined() const { return declined_; }

 private:
  void Say(const std::string& text);

  bool strict_;
  bool quiet_;
  bool refused_ = false;
  bool declined_ = false;
};

}  // namespace tabulo::cli
