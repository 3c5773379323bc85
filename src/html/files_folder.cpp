/*
 * Derives the "_files" folder and the page file name of each table for a render, and creates that
 * folder or reports why it cannot. FilesFolderOf works on the destination string alone, and
 * TablePageNames keeps names distinct regardless of letter case. StagedFolder reuses EnsureFolder
 * and ThrowCannotCreateFolder for its own failures.
 */
#include "html/files_folder.h"

#include <cerrno>
#include <set>
#include <system_error>

#include "frame/cnx_error.h"
#include "frame/component_info.h"
#include "html/chtml_writer.h"
#include "platform/files.h"
#include "tables/ctable.h"

namespace tabulo::html {
namespace {

constexpr int kCannotCreateFolder = 2020;

// Only ASCII letters are lowered; every other byte passes through unchanged.
std::string Lower(std::string_view text) {
  std::string lower(text);
  for (char& c : lower) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return lower;
}

// The last component of a path given in either separator style.
std::size_t FileNameStart(std::string_view path) {
  std::size_t separator = path.find_last_of("/\\");
  return separator == std::string_view::npos ? 0 : separator + 1;
}

}  // namespace

// For example, out/Report.v2.htm gives out/Report.v2_files and Report.v2_files, since only the
// last dot counts; a name without a dot is kept whole.
FilesFolder FilesFolderOf(std::string_view destination) {
  std::size_t name_start = FileNameStart(destination);
  std::string_view name = destination.substr(name_start);
  std::size_t dot = name.find_last_of('.');
  std::string_view stem = dot == std::string_view::npos ? name : name.substr(0, dot);
  std::string full(destination.substr(0, name_start));
  full += stem;
  full += "_files";
  return {std::filesystem::path(full), std::string(stem) + "_files"};
}

void EnsureFolder(const std::filesystem::path& folder) {
  std::error_code error;
  if (std::filesystem::is_directory(folder, error)) return;
  // The second is_directory check covers a folder created by another process between the check and
  // the create call.
  if (std::filesystem::create_directory(folder, error) || std::filesystem::is_directory(folder)) return;
  ThrowCannotCreateFolder(folder, error ? error.message() : std::string("not a folder"));
}

void ThrowCannotCreateFolder(const std::filesystem::path& folder, const std::string& reason) {
  frame::CNXError format(frame::Component(frame::ComponentKind::kWebline));
  format.Format(kCannotCreateFolder, folder.string());
  throw HtmlError(format.GetText() + ": " + reason);
}

std::vector<std::string> TablePageNames(const tables::CTables& tables) {
  std::set<std::string> taken{"contentspage.htm"};
  std::vector<std::string> names;
  names.reserve(tables.size());
  for (std::size_t i = 0; i < tables.size(); ++i) {
    std::string base = platform::SafeFileName(tables[i].Name());
    std::string name = base + ".htm";
    // For example, tables Sales, sales and Sales give Sales.htm, sales_2.htm and Sales_3.htm, if
    // SafeFileName returns the names unchanged.
    for (int n = 2; taken.contains(Lower(name)); ++n) name = base + "_" + std::to_string(n) + ".htm";
    taken.insert(Lower(name));
    names.push_back(std::move(name));
  }
  return names;
}

}  // namespace tabulo::html
