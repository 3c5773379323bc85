#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "platform/registry_tree.h"

namespace tabulo::frame {

// Win32 error codes the reader answers with.
inline constexpr std::int32_t kErrorSuccess = 0;
inline constexpr std::int32_t kErrorFileNotFound = 2;
inline constexpr std::int32_t kErrorAccessDenied = 5;
inline constexpr std::int32_t kErrorInvalidData = 13;
inline constexpr std::int32_t kErrorNotSupported = 50;
inline constexpr std::int32_t kErrorNotFound = 1168;
inline constexpr std::uint32_t kKeyRead = 0x20019;

enum class RegistryRoot { kClassesRoot, kCurrentUser, kLocalMachine, kUsers, kOther };

// Reads registry values for the message-library lookup, from the registry
// store, or from the override file "Varkel.reg" beside the host's executable
// when that file exists and is not empty (decided on first use). The file
// is read as the registry editor writes it; a malformed file answers "not
// found" for every key.
class CRegistryReader {
 public:
  // The folder of the running executable and the default registry store.
  CRegistryReader();
  CRegistryReader(std::filesystem::path executable_folder, std::filesystem::path registry_file);

  std::int32_t OpenKey(RegistryRoot root, std::string_view subkey, std::uint32_t access);
  // Strings come back with a terminating zero, other types as their bytes.
  std::int32_t QueryValue(std::string_view name, std::uint32_t* type, std::string* data);
  // A string (type 1 or 2) without its terminating zero.
  std::int32_t QueryString(std::string_view name, std::string* text);
  void Close();

  // One value of a section of the override file, as written there.
  struct FileValue {
    std::uint32_t type;
    std::string data;  // string text as written, or the value's bytes
  };
  using FileSection = std::map<std::string, FileValue>;  // by lower-case name

 private:
  void Initialize();
  std::int32_t OpenInFile(const std::string& full_name);
  std::int32_t OpenInStore(const std::string& full_name);

  std::filesystem::path executable_folder_;
  std::filesystem::path registry_file_;
  std::filesystem::path override_file_;
  bool initialized_ = false;
  bool file_mode_ = false;
  std::optional<std::string> loaded_prefix_;     // lower case
  std::map<std::string, FileSection> sections_;  // by lower-case key name
  std::optional<FileSection> open_key_;
};

}  // namespace tabulo::frame
