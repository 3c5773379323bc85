#pragma once

#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>

#include "platform/registry_tree.h"

namespace tabulo::platform {

// A registry store that cannot be read or written; the text names the file
// (and the line, when its content is at fault).
class RegistryStoreError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The registry of this system: a file in the registry editor's export
// format. Readers and writers take a lock on a file beside it, and a change
// is written under a temporary name and renamed into place, so an update is
// applied whole or not at all and concurrent updates never lose each
// other's keys.
class RegistryStore {
 public:
  explicit RegistryStore(std::filesystem::path file) : file_(std::move(file)) {}

  const std::filesystem::path& File() const { return file_; }
  // The keys as they are now; a missing file is an empty registry.
  RegistryTree Read() const;
  // Reads, lets `change` edit the tree and writes it back, all under the
  // lock. A file that cannot be parsed is left as it is and the update
  // fails; an exception from `change` leaves the file unchanged.
  void Update(const std::function<void(RegistryTree&)>& change) const;

 private:
  std::filesystem::path file_;
};

// $TABULO_REGISTRY, else "tabulo/registry.reg" under $XDG_CONFIG_HOME
// (default ~/.config).
std::filesystem::path DefaultRegistryFile();

}  // namespace tabulo::platform
