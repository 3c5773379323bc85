/*
 * Answers read-only registry lookups from one of two sources, chosen once per reader: an override
 * file named Varkel.reg beside the executable when it is a nonempty regular file, otherwise the
 * platform registry store. OpenKey turns the root and subkey into a full name and copies that
 * key's values into open_key_. QueryValue and QueryString then read from that copy until Close or
 * the next OpenKey. Names are matched in lower case, and the two sources report a missing key or
 * value with different error codes.
 */
#include "frame/cregistry_reader.h"

#include <fstream>
#include <iterator>

#include "frame/override_file.h"
#include "platform/ignoring_failure.h"
#include "platform/registry_store.h"

namespace tabulo::frame {
namespace {

namespace fs = std::filesystem;

constexpr std::uintmax_t kLargestOverrideFile = std::uintmax_t{1} << 20;

fs::path ExecutableFolder() {
  std::error_code error;
  // The executable's path is read through /proc; on failure the folder is empty, and the override
  // file is then looked for relative to the working directory.
  fs::path executable = fs::read_symlink("/proc/self/exe", error);
  return error ? fs::path() : executable.parent_path();
}

std::optional<std::string_view> RootName(RegistryRoot root) {
  switch (root) {
    case RegistryRoot::kClassesRoot:
      return "HKEY_CLASSES_ROOT";
    case RegistryRoot::kCurrentUser:
      return "HKEY_CURRENT_USER";
    case RegistryRoot::kLocalMachine:
      return "HKEY_LOCAL_MACHINE";
    case RegistryRoot::kUsers:
      return "HKEY_USERS";
    case RegistryRoot::kOther:
      break;
  }
  return std::nullopt;
}

std::optional<std::string> ReadSmallFile(const fs::path& path) {
  std::error_code error;
  std::uintmax_t size = fs::file_size(path, error);
  // Files above 1 MiB, or whose size cannot be read, are treated as unreadable.
  if (error || size > kLargestOverrideFile) return std::nullopt;
  std::ifstream stream(path, std::ios::binary);
  if (!stream) return std::nullopt;
  return std::string(std::istreambuf_iterator<char>(stream), {});
}

// A key of the store as the file's sections are kept: values by lower-case
// name, strings as text.
CRegistryReader::FileSection SectionOf(const platform::RegistryKey& key) {
  CRegistryReader::FileSection section;
  for (const platform::RegistryValue& value : key.values) {
    bool text = value.type == platform::RegistryType::kString;
    // Value names are lower-cased so lookups ignore case; a later value whose name differs only in
    // case replaces an earlier one.
    section[LowerAscii(value.name)] = {
        static_cast<std::uint32_t>(value.type),
        text ? value.text : std::string(value.bytes.begin(), value.bytes.end())};
  }
  return section;
}

// Doubled backslashes of a string written in the file stand for one.
std::string Unescaped(std::string_view text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    out += text[i];
    // A pair of backslashes collapses to one by skipping the second: two give one, three give two,
    // and a lone one is kept.
    if (text[i] == '\\' && i + 1 < text.size() && text[i + 1] == '\\') ++i;
  }
  return out;
}

}  // namespace

CRegistryReader::CRegistryReader() : CRegistryReader(ExecutableFolder(), platform::DefaultRegistryFile()) {}

CRegistryReader::CRegistryReader(fs::path executable_folder, fs::path registry_file)
    : executable_folder_(std::move(executable_folder)), registry_file_(std::move(registry_file)) {}

void CRegistryReader::Initialize() {
  // The mode is fixed by the first OpenKey; a later change to the file does not switch it.
  if (initialized_) return;
  initialized_ = true;
  override_file_ = executable_folder_ / "Varkel.reg";
  std::error_code error;
  // The error code is shared, so a failing size query also sets it and selects the store.
  file_mode_ =
      fs::is_regular_file(override_file_, error) && fs::file_size(override_file_, error) > 0 && !error;
}

std::int32_t CRegistryReader::OpenKey(RegistryRoot root, std::string_view subkey, std::uint32_t access) {
  // Any previously open key is dropped first, so a failed open leaves no key open.
  Close();
  // Only read access is served; any other request is refused before the source is chosen.
  if (access != kKeyRead) return kErrorAccessDenied;
  Initialize();
  std::optional<std::string_view> root_name = RootName(root);
  // kOther has no name and is not supported.
  if (!root_name) return kErrorNotSupported;
  std::string full_name = std::string(*root_name) + "\\" + std::string(subkey);
  return file_mode_ ? OpenInFile(full_name) : OpenInStore(full_name);
}

std::int32_t CRegistryReader::OpenInFile(const std::string& full_name) {
  std::string name = LowerAscii(full_name);
  // Sections parsed for a name are reused for later names that start with it; any other name
  // rereads and reparses the file. A missing or oversized file leaves no sections, so every open
  // reports not-found.
  if (!loaded_prefix_ || !name.starts_with(*loaded_prefix_)) {
    std::optional<std::string> bytes = ReadSmallFile(override_file_);
    auto sections = bytes ? ReadOverrideFile(*bytes, name) : std::nullopt;
    sections_ = sections ? std::move(*sections) : decltype(sections_)();
    loaded_prefix_ = name;
  }
  auto section = sections_.find(name);
  if (section == sections_.end()) return kErrorNotFound;
  open_key_ = section->second;
  return kErrorSuccess;
}

// An unreadable store holds no keys for this reader: the lookup falls back
// as it does for a missing key.
std::int32_t CRegistryReader::OpenInStore(const std::string& full_name) {
  platform::RegistryTree tree;
  // The whole store is read on every open; a failing read is swallowed and leaves an empty tree,
  // so the key is reported missing.
  platform::IgnoringFailure([&] { tree = platform::RegistryStore(registry_file_).Read(); });
  const platform::RegistryKey* key = tree.FindKey(full_name);
  if (key == nullptr) return kErrorFileNotFound;
  open_key_ = SectionOf(*key);
  return kErrorSuccess;
}

std::int32_t CRegistryReader::QueryValue(std::string_view name, std::uint32_t* type, std::string* data) {
  if (!open_key_) return kErrorInvalidData;
  auto value = open_key_->find(LowerAscii(name));
  // A missing value uses the same code as a missing key of the current source.
  if (value == open_key_->end()) return file_mode_ ? kErrorNotFound : kErrorFileNotFound;
  const FileValue& found = value->second;
  switch (found.type) {
    case 1:
      *data = (file_mode_ ? Unescaped(found.data) : found.data) + '\0';
      break;
    case 2:
    case 3:
    case 4:
    case 7:
      *data = found.data;
      break;
    default:
      return kErrorInvalidData;
  }
  *type = found.type;
  return kErrorSuccess;
}

std::int32_t CRegistryReader::QueryString(std::string_view name, std::string* text) {
  std::uint32_t type = 0;
  std::string data;
  std::int32_t error = QueryValue(name, &type, &data);
  if (error != kErrorSuccess) return error;
  // Only types 1 and 2 qualify; type 2 data must already end in NUL, since QueryValue adds none
  // for it.
  if ((type != 1 && type != 2) || data.empty() || data.back() != '\0') return kErrorInvalidData;
  data.pop_back();
  *text = std::move(data);
  return kErrorSuccess;
}

void CRegistryReader::Close() { open_key_.reset(); }

}  // namespace tabulo::frame
