/*
 * Feeds each stored input to its fuzz target as an ordinary test, with one target object serving
 * all the inputs of its folder.
 */
#include <gtest/gtest.h>

#include "engine/platform/content_folders.hpp"
#include "engine/platform/posix_files.hpp"
#include "fuzz/targets/fuzz_target.hpp"

namespace hexfold::fuzz {
namespace {

TEST(FuzzCorpus, EveryTargetSurvivesItsInputs) {
  const auto corpus = FindContentFolders().front().parent_path() / "corpus";
  for (const auto& [name, make] : Targets()) {
    const auto target = make();
    // A target without a folder of its name fails the test, because the iterator throws on a
    // missing directory.
    for (const auto& entry : std::filesystem::directory_iterator(corpus / name)) {
      EXPECT_NO_THROW(target->Run(PosixFiles().Read(entry))) << entry;
    }
  }
}

}  // namespace
}  // namespace hexfold::fuzz
