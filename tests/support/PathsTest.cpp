#include "support/Paths.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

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

// A name with letters outside ASCII finds its other spelling, UTF-8 or Windows-1252, in any
// letter case of its ASCII letters; where both spellings are there, the one given is the one found.
TEST(Paths, ResolvesANameInEitherSpellingOfItsLetters) {
  test::TempFolder tmp;
  const std::string utf8 = "Ligue \xC3\xA9t\xC3\xA9";  // "Ligue été"
  const std::string cp1252 = "Ligue \xE9t\xE9";
  const std::string league = tmp.Sub(cp1252);
  ReplaceFile(league + "R\xC3\xA9sum\xC3\xA9.txt", std::string_view("x"));
  EXPECT_EQ(ResolveIn(tmp.Path(), "LIGUE \xC3\xA9t\xC3\xA9/r\xE9sum\xE9.TXT"), league + "R\xC3\xA9sum\xC3\xA9.txt");
  EXPECT_EQ(ResolveNoCase(tmp.Path() + utf8 + "/"), league);
  ReplaceFile(tmp.Sub(utf8) + "TEAMS", std::string_view("x"));
  EXPECT_EQ(ResolveNoCase(tmp.Path() + utf8 + "/"), tmp.Path() + utf8 + "/");
  EXPECT_EQ(ResolveNoCase(tmp.Path() + cp1252 + "/"), league);
  // Other letters are not folded: "É" is not "é".
  EXPECT_EQ(ResolveIn(tmp.Path(), "Ligue \xC3\x89t\xC3\x89"), tmp.Path() + "Ligue \xC3\x89t\xC3\x89");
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

// A name resolved in a folder (the replay drift's scan keeps each roster's) is trusted while the
// folder's stamp holds; every change from outside that can move or hide the file must end that.
TEST(Paths, FolderStampsEndWithEveryChangeOfTheFolderEntries) {
  test::TempFolder tmp;
  const auto put = [](const std::string& path) { std::fclose(std::fopen(path.c_str(), "w")); };
  const struct {
    const char* what;
    void (*change)(const std::string& league);
    bool holds;
  } cases[] = {
      {"nothing changed", [](const std::string&) {}, true},
      {"the roster written in place",
       [](const std::string& league) {
         std::FILE* f = std::fopen((league + "FB3.1").c_str(), "r+");
         std::fputs("new", f);
         std::fclose(f);
       },
       true},
      {"the roster renamed to another spelling",
       [](const std::string& league) { std::rename((league + "FB3.1").c_str(), (league + "fb3.1").c_str()); }, false},
      {"the roster removed", [](const std::string& league) { std::remove((league + "FB3.1").c_str()); }, false},
      {"the roster replaced by another file",
       [](const std::string& league) {
         std::fclose(std::fopen((league + "new").c_str(), "w"));
         std::rename((league + "new").c_str(), (league + "FB3.1").c_str());
       },
       false},
      {"another file put in the folder",
       [](const std::string& league) { std::fclose(std::fopen((league + "fb3.1").c_str(), "w")); }, false},
      {"the folder replaced by another of the same name",
       [](const std::string& league) {
         const std::string old = league.substr(0, league.size() - 1) + ".old";
         std::rename(league.c_str(), old.c_str());
         CreateFolderQuietly(league);
       },
       false},
  };
  std::vector<std::string> leagues;
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    leagues.push_back(tmp.Sub("League" + std::to_string(i)));
    put(leagues.back() + "FB3.1");
  }
  // A stamp taken within a tick of the folder's last change never holds.
  EXPECT_FALSE(FolderStamp::Of(leagues[0]).StillHolds(FolderStamp::Of(leagues[0])));
  std::this_thread::sleep_for(std::chrono::milliseconds(40));
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    const FolderStamp before = FolderStamp::Of(leagues[i]);
    cases[i].change(leagues[i]);
    EXPECT_EQ(before.StillHolds(FolderStamp::Of(leagues[i])), cases[i].holds) << cases[i].what;
  }
  EXPECT_FALSE(FolderStamp::Of(leagues[0]).StillHolds(FolderStamp::Of(leagues[1]))) << "another folder";
  EXPECT_FALSE(FolderStamp::Of(tmp.Path() + "none/").StillHolds(FolderStamp::Of(tmp.Path() + "none/")));
}

// Fails the third file a commit makes: its journal's temporary file, its first box score, then
// its second, so the commit is put back after it made a box score.
int gCreates = 0;
int FailTheThirdCreate(const char* call) { return std::string_view(call) == "create" && ++gCreates == 3 ? ENOSPC : 0; }

// A game's commit makes its box score (and its journal, removed at the commit point): the kept
// listing of the league folder learns what the commit made, so the next game's lookups do not
// list the folder again, while a change from outside, or a commit that failed, is listed as
// before.
TEST(Paths, KeptListingsLearnWhatTheProgramsOwnCommitChanged) {
  const auto put = [](const std::string& path) { std::fclose(std::fopen(path.c_str(), "w")); };
  const auto commitBoxes = [](const std::string& league) {
    WriteJournal journal(league);
    ReplaceFile(league + "BOX1.BOX", std::string_view("box"));
    ReplaceFile(league + "BOX2.BOX", std::string_view("box"));
    ReplaceFile(league + "TEAMS", std::string_view("won"));
    journal.Commit();
  };
  const struct {
    const char* what;
    const char* before;  // a file put there from outside before the commit
    bool fails;          // the commit fails at its second box score and is put back
    const char* after;   // a file put there from outside after the commit
    const char* lookup;
    const char* found;
    bool listed;  // the lookup lists the folder again
  } cases[] = {
      {"a file the commit made", nullptr, false, nullptr, "box1.box", "BOX1.BOX", false},
      {"the journal the commit made and removed", nullptr, false, nullptr, ".TF-JOURNAL", ".TF-JOURNAL", false},
      {"a file put there from outside after the commit", nullptr, false, "FBAlternate", "fbalternate", "FBAlternate",
       true},
      {"a file put there from outside before the commit", "FBAlternate", false, nullptr, "fbalternate", "FBAlternate",
       true},
      {"a file made while the listing no longer held", "FBAlternate", false, nullptr, "box2.box", "BOX2.BOX", true},
      {"a file of a commit put back", nullptr, true, nullptr, "box1.box", "box1.box", true},
  };
  test::TempFolder tmp;
  std::vector<std::string> leagues;
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    leagues.push_back(tmp.Sub("League" + std::to_string(i)));
    put(leagues.back() + "TEAMS");
  }
  std::this_thread::sleep_for(std::chrono::milliseconds(40));  // past the folders' tick
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    const auto& c = cases[i];
    const std::string& league = leagues[i];
    EXPECT_EQ(ResolveIn(league, "fbnicknames"), league + "fbnicknames");  // the folder's listing kept
    if (c.before) put(league + c.before);
    gCreates = 0;
    SetWriteFaultHook(c.fails ? &FailTheThirdCreate : nullptr);
    try {
      commitBoxes(league);
      EXPECT_FALSE(c.fails) << c.what;
    } catch (const IoError&) {
      EXPECT_TRUE(c.fails) << c.what;
    }
    SetWriteFaultHook(nullptr);
    if (c.after) put(league + c.after);
    const std::uint64_t listings = FolderListingsMade();
    EXPECT_EQ(ResolveIn(league, c.lookup), league + c.found) << c.what;
    EXPECT_EQ(FolderListingsMade() - listings, c.listed ? 1u : 0u) << c.what;
  }
}

// What the program removes itself, of a name it did not make in the same change, leaves the
// folder's other spellings of it unknown to the listing (it keeps one): the folder is listed again.
TEST(Paths, AnEntryTheProgramRemovedIsGone) {
  test::TempFolder tmp;
  const std::string league = tmp.Sub("League");
  std::fclose(std::fopen((league + "TEAMS").c_str(), "w"));
  std::this_thread::sleep_for(std::chrono::milliseconds(40));
  EXPECT_EQ(ResolveIn(league, "teams"), league + "TEAMS");
  OwnFolderChange change(league);
  ASSERT_EQ(std::remove((league + "TEAMS").c_str()), 0);
  change.Removed("TEAMS");
  change.Finish();
  const std::uint64_t listings = FolderListingsMade();
  EXPECT_EQ(ResolveIn(league, "teams"), league + "teams");
  EXPECT_EQ(FolderListingsMade() - listings, 1u);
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
