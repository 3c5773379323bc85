#pragma once

#include <string>
#include <vector>

#include "commands.h"

namespace tabulo::cli {

// Loads each module and has it write (or remove) its registration; stops at
// the first module that fails.
int RunRegister(const std::vector<std::string>& modules, bool unregister);
// Prints the registered table exports: subkey, display name and class id,
// tab-separated, one a line.
int RunFormats();
// Runs the export through the component's module, found in the registry.
int RunModuleExport(const SettingsOptions& options, const std::string& tables_file);

}  // namespace tabulo::cli
