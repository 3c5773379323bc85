/*
 * Collects files in a hidden sibling folder and moves them into the target folder only on Commit.
 * A render that fails therefore never touches the target. The destructor deletes the staging
 * folder either way, and after a commit it is empty.
 */
#include "html/staged_folder.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>
#include <system_error>

#include "html/files_folder.h"

namespace tabulo::html {

StagedFolder::~StagedFolder() {
  if (staging_.empty()) return;
  std::error_code ignored;  // a staging folder left behind is hidden and harmless
  std::filesystem::remove_all(staging_, ignored);
}

const std::filesystem::path& StagedFolder::Path() {
  if (!staging_.empty()) return staging_;
  std::string pattern = (folder_.parent_path() / ("." + folder_.filename().string() + ".XXXXXX")).string();
  // mkdtemp replaces XXXXXX in place with a unique suffix, giving for example .Report_files.ab12Cd
  // beside Report_files.
  if (mkdtemp(pattern.data()) == nullptr) ThrowCannotCreateFolder(pattern, std::strerror(errno));
  staging_ = pattern;
  return staging_;
}

void StagedFolder::Commit() {
  if (staging_.empty()) return;
  // The target is created only now, when there is something to move into it.
  EnsureFolder(folder_);
  for (const auto& entry : std::filesystem::directory_iterator(staging_)) {
    std::filesystem::rename(entry.path(), folder_ / entry.path().filename());
  }
}

}  // namespace tabulo::html
