#pragma once

#include <string>

#include "commands.h"
#include "frame/cexport.h"
#include "frame/component_info.h"
#include "platform/hresult.h"

namespace tabulo::cli {

using platform::HRESULT;

// A failure already told to the user; carries the exit code.
struct CommandFailed {
  int exit_code;
};

// A failed call: its error description goes to standard error.
void Check(HRESULT hr);
[[noreturn]] void Fail(const std::string& text, int exit_code);
// The file's bytes, or standard input for "-".
std::string ReadAll(const std::string& file);
// Puts the properties file, the -s settings and the destination; a refused
// setting fails with a hint of what the `kind` of component's property takes.
void ApplySettings(frame::IExport& component, frame::ComponentKind kind, const SettingsOptions& options);
frame::ComponentKind ComponentOf(const std::string& name);

}  // namespace tabulo::cli
