/*
 * Picks the name under which a failed export's partial output is kept beside its destination,
 * trying numbered candidates in order.
 */
#include "frame/incomplete_output.h"

#include <stdexcept>
#include <string>


namespace tabulo::frame {
namespace {

// Enough for anyone re-running a failing export; beyond it the folder wants tidying.
constexpr int kMaxIncompleteNames = 99;

// For "out.docx", number 1 gives "out (incomplete).docx" and number 3 gives "out (incomplete
// 3).docx".
std::filesystem::path Numbered(const std::filesystem::path& destination, int number) {
  std::string name = destination.stem().string() + " (incomplete";
  if (number > 1) name += " " + std::to_string(number);
  name += ")" + destination.extension().string();
  return destination.parent_path() / name;
}

}  // namespace

std::filesystem::path IncompleteOutputPath(const std::filesystem::path& destination) {
  for (int number = 1; number <= kMaxIncompleteNames; ++number) {
    std::filesystem::path candidate = Numbered(destination, number);
    std::error_code ignored;
    // symlink_status looks at the name itself, so a dangling link counts as taken.
    if (!std::filesystem::exists(std::filesystem::symlink_status(candidate, ignored))) return candidate;
  }
  throw std::runtime_error("no free name for an incomplete copy of " + destination.string());
}

}  // namespace tabulo::frame
