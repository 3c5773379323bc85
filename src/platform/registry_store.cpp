/*
 * Keeps the registry in one file and serializes access across processes with flock on a sibling
 * ".lock" file. Read takes a shared lock and parses the current text. Update takes an exclusive
 * lock, rereads the file, lets the caller edit the tree and writes it back through AtomicFile
 * before the lock is released. Failures to lock, read, parse or write reach the caller as a
 * RegistryStoreError that names the file.
 */
#include "platform/registry_store.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <system_error>
#include <utility>

#include "platform/atomic_file.h"
#include "platform/registry_text.h"

namespace tabulo::platform {
namespace fs = std::filesystem;
namespace {

[[noreturn]] void Fail(const fs::path& file, const std::string& what) {
  throw RegistryStoreError("registry file " + file.string() + ": " + what);
}

// Held while the store is read or changed. The lock sits on a file of its
// own because the store itself is replaced by a rename on every update.
class StoreLock {
 public:
  StoreLock(const fs::path& file, int operation) {
    fs::path lock_file = file;
    lock_file += ".lock";
    std::error_code ignored;
    // Errors are ignored here: a directory that cannot be made makes the open below fail, and that
    // failure is reported.
    fs::create_directories(file.parent_path(), ignored);
    fd_ = open(lock_file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
    if (fd_ < 0) Fail(lock_file, std::strerror(errno));
    // flock can be interrupted by a signal while it waits; only EINTR is retried, and any other
    // error ends with a throw.
    while (flock(fd_, operation) != 0) {
      if (errno != EINTR) Fail(lock_file, std::strerror(errno));
    }
  }
  StoreLock(const StoreLock&) = delete;
  StoreLock& operator=(const StoreLock&) = delete;
  ~StoreLock() { close(fd_); }  // closing releases the lock

 private:
  int fd_ = -1;
};

RegistryTree ReadUnlocked(const fs::path& file) {
  std::ifstream stream(file, std::ios::binary);
  if (!stream) {
    // A file that does not exist reads as an empty tree, so the first Update creates it.
    if (!fs::exists(file)) return {};
    Fail(file, "cannot be opened");
  }
  std::string bytes(std::istreambuf_iterator<char>(stream), {});
  try {
    return ParseRegistryText(bytes);
  } catch (const RegistryFormatError& error) {
    Fail(file, "line " + std::to_string(error.Line()) + ": " + error.what());
  }
}

}  // namespace

RegistryTree RegistryStore::Read() const {
  StoreLock lock(file_, LOCK_SH);
  return ReadUnlocked(file_);
}

void RegistryStore::Update(const std::function<void(RegistryTree&)>& change) const {
  StoreLock lock(file_, LOCK_EX);
  // The file is reread under the exclusive lock so that keys written by another process since an
  // earlier Read are kept.
  RegistryTree tree = ReadUnlocked(file_);
  change(tree);
  try {
    AtomicFile out(file_);
    out.Write(WriteRegistryText(tree));
    out.Commit(true);
  } catch (const std::system_error& error) {
    Fail(file_, error.code().message());
  }
}

fs::path DefaultRegistryFile() {
  // An empty variable counts as unset, as with XDG_CONFIG_HOME below; without HOME the path is
  // relative to the working directory.
  if (const char* file = std::getenv("TABULO_REGISTRY"); file != nullptr && *file != '\0') return file;
  if (const char* config = std::getenv("XDG_CONFIG_HOME"); config != nullptr && *config != '\0') {
    return fs::path(config) / "tabulo" / "registry.reg";
  }
  const char* home = std::getenv("HOME");
  return fs::path(home != nullptr ? home : ".") / ".config" / "tabulo" / "registry.reg";
}

}  // namespace tabulo::platform
