/*
 * Turns the component's notes on unknown properties and replaced values into standard-error lines:
 * warnings by default, or under strict errors that mark the command refused.
 */
#include "command_notes.h"

#include <iostream>

namespace tabulo::cli {

void CommandNotes::UnknownProperty(std::string_view name) {
  Say("the component has no property '" + std::string(name) + "'" + (strict_ ? "" : "; it is ignored"));
}

void CommandNotes::ValueReplaced(std::string_view name, std::string_view value, std::string_view replacement) {
  Say("'" + std::string(value) + "' is not a " + std::string(name) + (strict_ ? "" : "; it is now '" +
      std::string(replacement) + "'"));
}

// Under strict the line is printed even with quiet, and refused_ is set for the caller to check.
void CommandNotes::Say(const std::string& text) {
  if (strict_) {
    refused_ = true;
    std::cerr << "tabulo: " << text << '\n';
    return;
  }
  if (!quiet_) std::cerr << "tabulo: warning: " << text << '\n';
}

}  // namespace tabulo::cli
