#include "support/Paths.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <thread>

#include "fixtures/TempFolder.h"
#include "support/RecordIO.h"

namespace tf {
namespace {

TEST(Paths, ResolvesEachComponentWithoutRegardToCase) {
  test::TempFolder tmp;
  const std::string league = tmp.Sub("My League");
  ReplaceFile(league + "TEAMS", std::string_view("x"));
  EXPECT_EQ(ResolveIn(tmp.Path(), "my league/teams"), league + "TEAMS");
  // A missing file keeps the spelling it was given, in the folder's existing spelling.
  EXPECT_EQ(ResolveIn(tmp.Path(), "MY LEAGUE/FbRules"), league + "FbRules");
  EXPECT_EQ(ResolveNoCase(tmp.Path() + "MY LEAGUE/"), league);
}

// The folder's entries are kept between lookups; a file put there from outside, renamed or
// removed by another program is found (or not) as a fresh listing finds it.
TEST(Paths, KeptListingsFollowChangesMadeFromOutside) {
  test::TempFolder tmp;
  const std::string league = tmp.Sub("League");
  const auto outside = [&](const std::string& name) { std::fclose(std::fopen((league + name).c_str(), "w")); };
  outside("FBNicknames");
  // A folder listed within a tick of its last change is listed again at the next lookup; past
  // that, its listing is kept.
  std::this_thread::sleep_for(std::chrono::milliseconds(40));
  EXPECT_EQ(ResolveIn(league, "fbnicknames"), league + "FBNicknames");
  EXPECT_EQ(ResolveIn(league, "fbalternate"), league + "fbalternate");
  outside("FBAlternate");
  EXPECT_EQ(ResolveIn(league, "fbalternate"), league + "FBAlternate");
  ASSERT_EQ(std::rename((league + "FBAlternate").c_str(), (league + "fbAlternate").c_str()), 0);
  EXPECT_EQ(ResolveIn(league, "FBALTERNATE"), league + "fbAlternate");
  ASSERT_EQ(std::remove((league + "fbAlternate").c_str()), 0);
  EXPECT_EQ(ResolveIn(league, "FBALTERNATE"), league + "FBALTERNATE");
  // Of two spellings, the one first in name order is found, as in a listing.
  outside("fbnicknames");
  EXPECT_EQ(ResolveIn(league, "FbNickNames"), league + "FBNicknames");
  ASSERT_EQ(std::remove((league + "FBNicknames").c_str()), 0);
  EXPECT_EQ(ResolveIn(league, "FbNickNames"), league + "fbnicknames");
}

TEST(Paths, BareNamesStayInsideTheirFolder) {
  test::TempFolder tmp;
  const struct {
    const char* name;
    bool bare;
  } cases[] = {{"Smith_John.JPG", true}, {"", false},       {"..", false},     {".", false},
               {"a/b.jpg", false},       {"a\\b.jpg", false}, {"C:x.jpg", false}, {"tab\tname", false},
               {"..jpg", true}};
  for (const auto& c : cases) {
    EXPECT_EQ(IsBareName(c.name), c.bare) << c.name;
    EXPECT_EQ(BareNameInside(tmp.Path(), c.name).has_value(), c.bare) << c.name;
  }
  EXPECT_EQ(*BareNameInside(tmp.Path(), "Blank.jpg"), tmp.Path() + "Blank.jpg");
}

TEST(Paths, PlainAbsolutePathsHaveNoRelativeStepAndNoControlCharacter) {
  const struct {
    const char* path;
    bool plain;
  } cases[] = {{"/home/u/Seasons/1985/", true}, {"/home/u/My League", true}, {"/", true},
               {"", false},                     {"Seasons/1985/", false},   {"./x", false},
               {"/a/../etc/", false},           {"/a/./b", false},          {"/a/..", false},
               {"/a/b\x01/", false},          {"/a/b\rc/", false},        {"/a/b\x7f/", false},
               {"/a/..b/", true}};
  for (const auto& c : cases) EXPECT_EQ(IsPlainAbsolutePath(c.path), c.plain) << c.path;
}

TEST(Paths, FolderTextHelpers) {
  EXPECT_EQ(WithTrailingSep("/a/b//"), "/a/b/");
  EXPECT_EQ(WithTrailingSep("/a/b"), "/a/b/");
  EXPECT_EQ(LastComponent("/a/1985/"), "1985");
  EXPECT_EQ(ParentFolder("/a/b/c"), "/a/b/");
  EXPECT_EQ(JoinPath("/a/", "b"), "/a/b");
  EXPECT_TRUE(EqualsNoCase("FbGameplan", "FBGAMEPLAN"));
}

}  // namespace
}  // namespace tf
