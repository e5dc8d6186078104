#include "support/Paths.h"

#include <gtest/gtest.h>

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
