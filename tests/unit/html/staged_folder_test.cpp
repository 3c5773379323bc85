/*
 * Checks that StagedFolder gathers files away from the target folder and moves them in only when
 * Commit is called; without Commit, the target keeps what it held and no staging files are left
 * beside it.
 */
#include "html/staged_folder.h"

#include <gtest/gtest.h>

#include <fstream>

#include "support/temp_folder.h"

namespace tabulo::html {
namespace {

using testing::ReadFile;
using testing::TempFolder;
using testing::WriteFile;

TEST(StagedFolderTest, FilesReachTheFolderOnlyOnCommit) {
  TempFolder folder;
  std::filesystem::path files = folder.path() / "page_files";
  {
    StagedFolder staged(files);
    WriteFile((staged.Path() / "T1_1.gif").string(), "new");
    EXPECT_FALSE(std::filesystem::exists(files));
    staged.Commit();
  }
  EXPECT_EQ(ReadFile((files / "T1_1.gif").string()), "new");
  // The parent folder holds only page_files, so the staging folder is gone.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 1);
}

TEST(StagedFolderTest, WithoutCommitTheFolderKeepsWhatItHeldAndNothingIsLeft) {
  TempFolder folder;
  std::filesystem::path files = folder.path() / "page_files";
  std::filesystem::create_directory(files);
  WriteFile((files / "T1_1.gif").string(), "earlier");
  {
    StagedFolder staged(files);
    WriteFile((staged.Path() / "T1_1.gif").string(), "from a render that failed");
  }
  EXPECT_EQ(ReadFile((files / "T1_1.gif").string()), "earlier");
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 1);
}

}  // namespace
}  // namespace tabulo::html
