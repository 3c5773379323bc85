#pragma once

#include <filesystem>

namespace tabulo::html {

// The files a render puts into a folder (chart images, table pages), first
// written into a hidden folder beside it and moved in only when the whole
// render succeeded: a failed render replaces none of the files an earlier
// one left there, and leaves none of its own.
class StagedFolder {
 public:
  explicit StagedFolder(std::filesystem::path folder) : folder_(std::move(folder)) {}
  StagedFolder(const StagedFolder&) = delete;
  StagedFolder& operator=(const StagedFolder&) = delete;
  ~StagedFolder();  // removes the staging folder with what is still in it

  // Where to write; made when first asked for. Throws HtmlError with
  // message 2020 when it cannot be made.
  const std::filesystem::path& Path();
  // Moves every staged file into the folder (made when missing, else
  // HtmlError 2020), replacing files of the same name.
  void Commit();

 private:
  std::filesystem::path folder_;
  std::filesystem::path staging_;
};

}  // namespace tabulo::html
