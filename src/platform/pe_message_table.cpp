/*
 * Reads a message-table resource out of a Windows PE file held as bytes, without loading the file
 * as code. ReadHeaders finds the resource data directory and the section table, and FileOffset
 * maps image addresses to file offsets through those sections. ResourceData walks the resource
 * directory tree (type, then id, then language) and copies out the table's bytes. PeMessageTable
 * keeps only those bytes; Find binary-searches their blocks and walks the entries to decode one
 * message from UTF-16 or from 8-bit text. Each read goes through Bytes, which returns nullopt
 * instead of reading past the end.
 */
#include "platform/pe_message_table.h"

#include <fstream>
#include <iterator>
#include <vector>

#include "platform/text_encoding.h"

namespace tabulo::platform {
namespace {

constexpr std::uint32_t kMessageTableType = 11;
constexpr std::uint32_t kMessageTableId = 1;
constexpr std::uint32_t kResourceDirectoryIndex = 2;
constexpr std::uint32_t kSubdirectoryBit = 0x80000000u;
// FromFile refuses larger files before reading them, so an oversized file is never read into
// memory.
constexpr std::uintmax_t kLargestFile = std::uintmax_t{64} << 20;  // message files are small

// Little-endian reads that fail instead of reading past the end.
class Bytes {
 public:
  explicit Bytes(std::string_view data) : data_(data) {}

  std::size_t Size() const { return data_.size(); }
  bool Has(std::uint64_t offset, std::uint64_t length) const {
    // The test is written as a subtraction so that offset + length cannot wrap; an offset past the
    // size fails the first test.
    return offset <= data_.size() && length <= data_.size() - offset;
  }
  std::optional<std::uint16_t> U16(std::uint64_t offset) const {
    if (!Has(offset, 2)) return std::nullopt;
    // Bytes are assembled low first: the bytes 34 12 read as 0x1234.
    return static_cast<std::uint16_t>(Byte(offset) | Byte(offset + 1) << 8);
  }
  std::optional<std::uint32_t> U32(std::uint64_t offset) const {
    if (!Has(offset, 4)) return std::nullopt;
    return static_cast<std::uint32_t>(Byte(offset) | Byte(offset + 1) << 8 | Byte(offset + 2) << 16) |
           static_cast<std::uint32_t>(Byte(offset + 3)) << 24;
  }
  std::string_view Slice(std::uint64_t offset, std::uint64_t length) const {
    // substr clamps at the end of the data; callers check Has before slicing.
    return data_.substr(static_cast<std::size_t>(offset), static_cast<std::size_t>(length));
  }

 private:
  unsigned Byte(std::uint64_t offset) const {
    return static_cast<unsigned char>(data_[static_cast<std::size_t>(offset)]);
  }
  std::string_view data_;
};

struct Section {
  std::uint32_t virtual_address;
  std::uint32_t raw_size;
  std::uint32_t raw_offset;
};

struct Image {
  std::vector<Section> sections;
  std::uint32_t resource_rva = 0;
  std::uint32_t resource_size = 0;
};

// The file offset of an address of the loaded image, when the file holds
// `length` bytes there.
std::optional<std::uint64_t> FileOffset(const Bytes& file, const Image& image, std::uint32_t rva,
                                        std::uint32_t length) {
  for (const Section& section : image.sections) {
    if (rva < section.virtual_address) continue;
    std::uint64_t into = std::uint64_t{rva} - section.virtual_address;
    // The sums are 64-bit, so rva + length cannot wrap. The first section whose raw bytes cover
    // the whole range wins, and a range that no section covers gives nullopt.
    if (into + length > section.raw_size) continue;
    std::uint64_t offset = std::uint64_t{section.raw_offset} + into;
    if (file.Has(offset, length)) return offset;
  }
  return std::nullopt;
}

std::optional<Image> ReadHeaders(const Bytes& file) {
  if (file.U16(0) != 0x5A4D) return std::nullopt;  // "MZ"
  // The 32-bit value at 0x3C is the file offset of the signature.
  std::optional<std::uint32_t> pe = file.U32(0x3C);
  if (!pe || file.U32(*pe) != 0x00004550) return std::nullopt;  // "PE\0\0"
  std::uint64_t coff = std::uint64_t{*pe} + 4;
  // In the COFF header the section count is at +2 and the optional-header size at +16, and the
  // optional header follows the 20-byte COFF header.
  std::optional<std::uint16_t> section_count = file.U16(coff + 2);
  std::optional<std::uint16_t> optional_size = file.U16(coff + 16);
  std::uint64_t optional_header = coff + 20;
  std::optional<std::uint16_t> magic = file.U16(optional_header);
  if (!section_count || !optional_size || !magic || (*magic != 0x10B && *magic != 0x20B)) return std::nullopt;
  // The data-directory count sits at a different offset for each of the two accepted magics. The
  // directories follow it at 8 bytes each, and index 2 is the resource entry.
  std::uint64_t count_at = optional_header + (*magic == 0x10B ? 92 : 108);
  std::optional<std::uint32_t> directory_count = file.U32(count_at);
  std::uint64_t directory = count_at + 4 + 8 * kResourceDirectoryIndex;
  // Both the directory count and the optional header's declared size must reach the resource
  // entry, so a short header is rejected instead of read beyond.
  if (!directory_count || *directory_count <= kResourceDirectoryIndex ||
      directory + 8 > optional_header + *optional_size) {
    return std::nullopt;
  }
  Image image;
  // If the entry lies past the end of the file these read as zero, and a zero size makes
  // ResourceData give up.
  image.resource_rva = file.U32(directory).value_or(0);
  image.resource_size = file.U32(directory + 4).value_or(0);
  std::uint64_t table = optional_header + *optional_size;
  // The whole section table is checked at once, so every dereference in the loop below has its
  // four bytes.
  if (!file.Has(table, std::uint64_t{*section_count} * 40)) return std::nullopt;
  for (std::uint64_t i = 0; i < *section_count; ++i) {
    std::uint64_t at = table + i * 40;
    // Each 40-byte section header gives its address, raw size and raw offset at 12, 16 and 20.
    image.sections.push_back({*file.U32(at + 12), *file.U32(at + 16), *file.U32(at + 20)});
  }
  return image;
}

// The resource section as its own bytes: every offset of the directory tree
// is relative to its start.
struct ResourceTree {
  Bytes bytes;
};

struct DirectoryEntry {
  std::uint32_t id;
  std::uint32_t target;  // offset in the tree, with kSubdirectoryBit for a directory
};

std::vector<DirectoryEntry> Entries(const ResourceTree& tree, std::uint32_t directory) {
  // A directory header holds the named and the numbered entry counts at 12 and 14; its 8-byte
  // entries start at 16, and both kinds are returned.
  std::optional<std::uint16_t> named = tree.bytes.U16(std::uint64_t{directory} + 12);
  std::optional<std::uint16_t> numbered = tree.bytes.U16(std::uint64_t{directory} + 14);
  if (!named || !numbered) return {};
  std::uint64_t count = std::uint64_t{*named} + *numbered;
  std::uint64_t first = std::uint64_t{directory} + 16;
  // A single check covers every entry, so the dereferences in the loop always find their bytes.
  if (!tree.bytes.Has(first, count * 8)) return {};
  std::vector<DirectoryEntry> entries;
  for (std::uint64_t i = 0; i < count; ++i)
    entries.push_back({*tree.bytes.U32(first + i * 8), *tree.bytes.U32(first + i * 8 + 4)});
  return entries;
}

// The subdirectory of a directory with a numbered entry `id`.
std::optional<std::uint32_t> Subdirectory(const ResourceTree& tree, std::uint32_t directory,
                                          std::uint32_t id) {
  for (const DirectoryEntry& entry : Entries(tree, directory)) {
    // Only entries that lead to a directory count; clearing the bit leaves the offset in the tree.
    if (entry.id == id && (entry.target & kSubdirectoryBit) != 0) return entry.target & ~kSubdirectoryBit;
  }
  return std::nullopt;
}

// The data entry of the preferred language: a leaf, not a directory.
std::optional<std::uint32_t> LanguageLeaf(const ResourceTree& tree, std::uint32_t directory,
                                          std::uint16_t language) {
  std::vector<DirectoryEntry> leaves;
  for (const DirectoryEntry& entry : Entries(tree, directory)) {
    if ((entry.target & kSubdirectoryBit) == 0) leaves.push_back(entry);
  }
  // Example: asking for 1031 among leaves 1033 and 0 picks the 0 entry; if 1033 is the only leaf,
  // it is taken as the first.
  for (std::uint32_t wanted : {std::uint32_t{language}, std::uint32_t{0}}) {
    for (const DirectoryEntry& entry : leaves) {
      if (entry.id == wanted) return entry.target;
    }
  }
  if (leaves.empty()) return std::nullopt;
  return leaves.front().target;
}

std::optional<std::string> ResourceData(const Bytes& file, const Image& image, std::uint16_t language) {
  // The resource directory must lie wholly in one section's raw bytes. The tree sees only that
  // slice, so a tree offset beyond it fails inside Bytes.
  std::optional<std::uint64_t> start = FileOffset(file, image, image.resource_rva, image.resource_size);
  if (!start || image.resource_size == 0) return std::nullopt;
  ResourceTree tree{Bytes(file.Slice(*start, image.resource_size))};
  // The path runs from the root (offset 0) to type kMessageTableType, then id kMessageTableId,
  // then a language leaf.
  std::optional<std::uint32_t> names = Subdirectory(tree, 0, kMessageTableType);
  std::optional<std::uint32_t> languages = names ? Subdirectory(tree, *names, kMessageTableId) : std::nullopt;
  std::optional<std::uint32_t> leaf = languages ? LanguageLeaf(tree, *languages, language) : std::nullopt;
  if (!leaf) return std::nullopt;
  // The leaf holds an image address and a size, not a tree offset, so the data is found through
  // the sections again, this time in the whole file.
  std::optional<std::uint32_t> data_rva = tree.bytes.U32(*leaf);
  std::optional<std::uint32_t> data_size = tree.bytes.U32(std::uint64_t{*leaf} + 4);
  if (!data_rva || !data_size) return std::nullopt;
  std::optional<std::uint64_t> data = FileOffset(file, image, *data_rva, *data_size);
  if (!data) return std::nullopt;
  return std::string(file.Slice(*data, *data_size));
}

std::string Utf16Text(std::string_view bytes) {
  std::u16string units;
  // Units are little-endian pairs; an odd trailing byte is ignored, reading stops at the first
  // zero unit, and text that is not valid UTF-16 yields an empty string.
  for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) {
    auto unit = static_cast<char16_t>(static_cast<unsigned char>(bytes[i]) |
                                      static_cast<unsigned char>(bytes[i + 1]) << 8);
    if (unit == 0) break;
    units.push_back(unit);
  }
  return Utf16ToUtf8(units).value_or(std::string());
}

}  // namespace

std::optional<PeMessageTable> PeMessageTable::FromBytes(std::string_view file, std::uint16_t language) {
  Bytes bytes(file);
  std::optional<Image> image = ReadHeaders(bytes);
  if (!image) return std::nullopt;
  std::optional<std::string> table = ResourceData(bytes, *image, language);
  // A table must at least hold its 4-byte block count.
  if (!table || !Bytes(*table).U32(0)) return std::nullopt;
  return PeMessageTable(std::move(*table));
}

std::optional<PeMessageTable> PeMessageTable::FromFile(const std::filesystem::path& file,
                                                       std::uint16_t language) {
  std::error_code error;
  std::uintmax_t size = std::filesystem::file_size(file, error);
  // A size that cannot be read counts as a failure, the same as one above the limit.
  if (error || size > kLargestFile) return std::nullopt;
  std::ifstream stream(file, std::ios::binary);
  if (!stream) return std::nullopt;
  std::string bytes(std::istreambuf_iterator<char>(stream), {});
  return FromBytes(bytes, language);
}

// Blocks are sorted by id: a binary search finds the block, then its
// entries are walked from the block's lowest id.
std::optional<std::uint32_t> PeMessageTable::EntryOffset(std::uint32_t id) const {
  Bytes table(table_);
  std::uint32_t count = table.U32(0).value_or(0);
  // The table starts with a block count and then that many 12-byte blocks, each giving lowest id,
  // highest id and entry offset. Checking every block up front lets the search dereference each
  // read.
  if (!table.Has(4, std::uint64_t{count} * 12)) return std::nullopt;
  std::uint64_t low = 0;
  std::uint64_t high = count;
  while (low < high) {
    std::uint64_t middle = low + (high - low) / 2;
    std::uint64_t block = 4 + middle * 12;
    std::uint32_t lowest = *table.U32(block);
    std::uint32_t highest = *table.U32(block + 4);
    if (id < lowest) {
      high = middle;
    } else if (id > highest) {
      low = middle + 1;
    } else {
      std::uint64_t offset = *table.U32(block + 8);
      // Example: id 5 in a block spanning 3 to 9 skips the entries of 3 and 4, adding each one's
      // 16-bit length, which includes its own 4-byte header.
      for (std::uint32_t current = lowest; current < id; ++current) {
        std::optional<std::uint16_t> length = table.U16(offset);
        if (!length || *length < 4) return std::nullopt;  // a zero length would never advance
        offset += *length;
      }
      // Only the entry's 4-byte header is checked here; Find checks its full length.
      return table.Has(offset, 4) ? std::optional<std::uint32_t>(static_cast<std::uint32_t>(offset))
                                  : std::nullopt;
    }
  }
  return std::nullopt;
}

std::optional<std::string> PeMessageTable::Find(std::uint32_t id) const {
  std::optional<std::uint32_t> offset = EntryOffset(id);
  if (!offset) return std::nullopt;
  Bytes table(table_);
  // EntryOffset guaranteed four bytes at this offset, so both reads succeed.
  std::uint16_t length = *table.U16(*offset);
  std::uint16_t flags = *table.U16(std::uint64_t{*offset} + 2);
  if (length < 4 || !table.Has(*offset, length)) return std::nullopt;
  std::string_view text = table.Slice(std::uint64_t{*offset} + 4, length - 4u);
  // A flags value of 1 marks UTF-16 text; any other value is read as 8-bit text cut at its first
  // zero byte.
  if (flags == 1) return Utf16Text(text);
  return OemToUtf8(text.substr(0, text.find('\0')));
}

}  // namespace tabulo::platform
