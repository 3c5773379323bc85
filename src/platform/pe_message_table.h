#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace tabulo::platform {

// The message-table resource (type 11) with id 1 of a Windows PE file (PE32
// or PE32+), read as data: nothing of the file is run. Every offset, count
// and length is checked against the file, so a damaged or hostile file only
// gives no table.
class PeMessageTable {
 public:
  // The table of the file's bytes; among several languages of the resource
  // the given one is taken, else the neutral one, else the first.
  static std::optional<PeMessageTable> FromBytes(std::string_view file, std::uint16_t language);
  // The same from a file on disk (nullopt when it cannot be read).
  static std::optional<PeMessageTable> FromFile(const std::filesystem::path& file, std::uint16_t language);

  // The text of the message as UTF-8, up to its first zero character; 8-bit
  // texts are read in code page 437. nullopt when the id is in no block or
  // its entry is damaged.
  std::optional<std::string> Find(std::uint32_t id) const;

 private:
  explicit PeMessageTable(std::string table) : table_(std::move(table)) {}
  std::optional<std::uint32_t> EntryOffset(std::uint32_t id) const;

  std::string table_;  // the resource's bytes
};

}  // namespace tabulo::platform
