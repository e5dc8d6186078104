/*
 * Checks how pictures are picked for players, teams and fields, and which picture files count as
 * present. The picture code takes just the World: a test fills in the fields that serve as input,
 * makes one call, and reads the answer back from the display, game plan or team records. Tables of
 * rows drive the tests, apart from the one about a folder with a picture's name. Field pictures
 * and logo repair share one entry point, and a scratch flag set before the call decides between
 * them.
 */
#include "data/PictureChoice.h"

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include "fixtures/TempFolder.h"
#include "support/RecordIO.h"

namespace tf {
namespace {

// Positions narrow the choice and the real-life counts settle it where several groups fit. A
// single count can turn a two-way player: OL/DE with 1 interception is DL at 4 tackles but OL at
// 3.
TEST(PictureChoice, APlayerIsPicturedByHisPositionsAndHisRealLifeLine) {
  struct Case {
    const char *Off, *Def, *St;
    int Rushes, Receptions, Passes, Tackles, Interceptions, ExtraPoints, FieldGoals, Punts;
    const char* Group;
  };
  // Neighbouring rows pin down the limits. A K-P with 10 extra points and 5 field goals tried
  // stays K at 30 punts and becomes P at 31. A QB with 100 passes turns QB-RUN at 20 rushes, not
  // at 19, and with 200 passes 20 rushes no longer suffice. Ten rushes against ten catches give RB
  // for RB-WR but WR for HB.
  const Case cases[] = {
      // Two-way players.
      {"OL", "DE", "", 0, 0, 0, 4, 1, 0, 0, 0, "DL"},
      {"OL", "DE", "", 0, 0, 0, 3, 1, 0, 0, 0, "OL"},
      {"WR", "CB", "", 2, 2, 0, 2, 1, 0, 0, 0, "DB"},
      {"WR", "CB", "", 3, 2, 0, 2, 1, 0, 0, 0, "WR"},
      {"TE", "LB", "", 0, 1, 0, 2, 0, 0, 0, 0, "WR"},
      {"QB-RB", "ILB", "", 1, 0, 3, 3, 0, 0, 0, 0, "LB"},
      {"QB-WR", "CB", "", 0, 0, 0, 40, 5, 0, 0, 0, "QB-RUN"},
      // Defence, kickers and punters.
      {"", "DT", "", 0, 0, 0, 0, 0, 0, 0, 0, "DL"},
      {"", "DE-LB", "", 0, 0, 0, 0, 0, 0, 0, 0, "LB"},
      {"", "OLB", "", 0, 0, 0, 0, 0, 0, 0, 0, "LB"},
      {"", "S", "", 0, 0, 0, 0, 0, 0, 0, 0, "DB"},
      {"", "", "K-P", 0, 0, 0, 0, 0, 10, 5, 30, "K"},
      {"", "", "K-P", 0, 0, 0, 0, 0, 10, 5, 31, "P"},
      {"", "", "K", 0, 0, 0, 0, 0, 0, 0, 0, "K"},
      {"", "", "P", 0, 0, 0, 0, 0, 0, 0, 0, "P"},
      {"", "", "KR", 0, 0, 0, 0, 0, 0, 0, 0, "GENERIC"},
      {"", "", "", 0, 0, 0, 0, 0, 0, 0, 0, "GENERIC"},
      // Offence.
      {"QB", "", "", 19, 0, 100, 0, 0, 0, 0, 0, "QB"},
      {"QB", "", "", 20, 0, 100, 0, 0, 0, 0, 0, "QB-RUN"},
      {"QB", "", "", 20, 0, 200, 0, 0, 0, 0, 0, "QB"},
      {"QB-RB", "", "", 41, 0, 100, 0, 0, 0, 0, 0, "RB"},
      {"QB-RB", "", "", 40, 0, 100, 0, 0, 0, 0, 0, "QB-RUN"},
      {"QB-RB", "", "", 20, 0, 100, 0, 0, 0, 0, 0, "QB"},
      {"QB-WR", "", "", 0, 0, 0, 0, 0, 0, 0, 0, "QB-RUN"},
      {"RB", "", "", 0, 50, 0, 0, 0, 0, 0, 0, "RB"},
      {"TE-WR", "", "", 0, 0, 0, 0, 0, 0, 0, 0, "WR"},
      {"RB-WR", "", "", 10, 10, 0, 0, 0, 0, 0, 0, "RB"},
      {"RB-WR", "", "", 9, 10, 0, 0, 0, 0, 0, 0, "WR"},
      {"HB", "", "", 10, 10, 0, 0, 0, 0, 0, 0, "WR"},
      {"HB", "", "", 11, 10, 0, 0, 0, 0, 0, 0, "RB"},
      {"C", "", "", 0, 0, 0, 0, 0, 0, 0, 0, "OL"},
      {" QB", "", "", 0, 0, 10, 0, 0, 0, 0, 0, "QB"},
  };
  auto w = MakeWorld();
  // GetPlayerImageGroup finds its player through these two indices, so they must name the side and
  // slot that the loop below fills.
  w->scratch.LoopSide = 2;
  w->scratch.PlayerIndex = 37;
  for (const Case& c : cases) {
    PlayerRecord& p = w->sides[2].Players[37];
    // One world serves the whole table, so each row sets the positions and counts anew; a field
    // left out here would carry over from the row before.
    p.OffPosition = c.Off;
    p.DefPosition = c.Def;
    p.StPosition = c.St;
    StatLine& line = w->sides[2].StatLines[1][37];
    line.RushAttempts = c.Rushes;
    line.Receptions = c.Receptions;
    line.PassAttempts = c.Passes;
    line.Tackles = c.Tackles;
    line.Interceptions = c.Interceptions;
    line.ExtraPointsAttempted = c.ExtraPoints;
    line.FieldGoalsAttempted = c.FieldGoals;
    line.Punts = c.Punts;
    w->sides[2].StatLines[2][37].RushAttempts = 500;  // the replayed line is not read
    GetPlayerImageGroup(*w);
    EXPECT_EQ(w->display.PlayerImageGroup, c.Group) << c.Off << "/" << c.Def << "/" << c.St << " " << c.Rushes;
  }
}

// Picture folders of the data tree, a folder outside them, and the files each case lays down.
class PictureFileTest : public ::testing::Test {
 protected:
  // Sub makes the folder and returns its path with a closing separator, so file names can be
  // appended directly.
  PictureFileTest() {
    Program& p = w->program;
    p.TeamLogoFolder = tmp.Sub("TeamLogos");
    p.PlayerPhotoFolder = tmp.Sub("PlayerPhotos");
    p.UniformsFolder = tmp.Sub("Uniforms");
    p.StadiumsFolder = tmp.Sub("Stadiums");
    // Needed just on disk: Elsewhere stands beside the picture folders, and League1 lies inside
    // one to show that subfolders count too.
    tmp.Sub("Elsewhere");
    tmp.Sub("PlayerPhotos/League1");
  }
  test::TempFolder tmp;
  std::unique_ptr<World> w = MakeWorld();
};

// A file under 10 bytes is taken for a placeholder: 9 bytes are deleted and reported as not found,
// 10 are kept and found. A 4-byte file outside the four picture folders also reports 0 but stays
// on disk. CASE.JPG finding Case.jpg shows that names match without regard to case.
TEST_F(PictureFileTest, PlaceholdersInsideThePictureFoldersAreDeletedAndOthersKept) {
  struct Case {
    const char* Folder;    // under the test folder
    const char* FileName;  // as the data names it
    const char* OnDisk;    // the file laid down, under the test folder; null for none
    int Bytes;
    int Found;
    bool Kept;
  };
  const Case cases[] = {
      {"TeamLogos/", "a.jpg", "TeamLogos/a.jpg", 4, 0, false},
      {"TeamLogos/", "b.jpg", "TeamLogos/b.jpg", 9, 0, false},
      {"TeamLogos/", "c.jpg", "TeamLogos/c.jpg", 10, 1, true},
      {"TeamLogos/", "CASE.JPG", "TeamLogos/Case.jpg", 20, 1, true},
      {"TeamLogos/", "missing.jpg", nullptr, 0, 0, true},
      {"PlayerPhotos/League1/", "p.jpg", "PlayerPhotos/League1/p.jpg", 0, 0, false},
      {"Uniforms/", "u.jpg", "Uniforms/u.jpg", 3, 0, false},
      {"Stadiums/", "s.jpg", "Stadiums/s.jpg", 3, 0, false},
      // Never deleted: outside the picture folders, or not a bare name.
      {"Elsewhere/", "e.jpg", "Elsewhere/e.jpg", 4, 0, true},
      {"TeamLogos/../Elsewhere/", "f.jpg", "Elsewhere/f.jpg", 4, 0, true},
      {"TeamLogos/", "../Elsewhere/g.jpg", "Elsewhere/g.jpg", 4, 0, true},
      {"TeamLogos/", "..", nullptr, 0, 0, true},
      {"TeamLogos/", "", nullptr, 0, 0, true},
      {"", "h.jpg", "TeamLogos/h.jpg", 4, 0, true},
  };
  for (const Case& c : cases) {
    const std::string onDisk = c.OnDisk ? tmp.Path() + c.OnDisk : std::string();
    if (c.OnDisk) ReplaceFile(onDisk, std::string(static_cast<std::size_t>(c.Bytes), 'x'));
    // An empty folder must stay empty instead of becoming the test folder, since that row checks a
    // name with no folder at all.
    w->display.PictureFolder = c.Folder[0] ? tmp.Path() + c.Folder : std::string();
    w->display.PictureFileName = c.FileName;
    // 7 is neither answer, so a call that returns without setting the field fails whichever result
    // the row expects.
    w->display.PictureFound = 7;
    CheckPictureFile(*w);
    EXPECT_EQ(w->display.PictureFound, c.Found) << c.Folder << c.FileName;
    if (c.OnDisk) {
      EXPECT_EQ(FileExists(onDisk), c.Kept) << c.Folder << c.FileName;
    } else {
      // For the name .. and the empty name this path is a folder, which FileExists does not count
      // as a file.
      EXPECT_FALSE(FileExists(tmp.Path() + c.Folder + c.FileName)) << c.Folder << c.FileName;
    }
  }
}

TEST_F(PictureFileTest, AFolderBearingAPictureNameIsNotAPicture) {
  tmp.Sub("TeamLogos/dir.jpg");
  w->display.PictureFolder = w->program.TeamLogoFolder;
  w->display.PictureFileName = "dir.jpg";
  CheckPictureFile(*w);
  EXPECT_EQ(w->display.PictureFound, 0);
  EXPECT_TRUE(FolderExists(w->program.TeamLogoFolder + "dir.jpg"));
}

using Names = std::array<const char*, 3>;  // dry, rain, snow

constexpr int kGrassPark = 1;
constexpr int kDomePark = 2;
constexpr int kTurfPark = 3;
// Names unlike any picture name, so an expected oldV2 means that slot was left as it was.
constexpr Names kOldVertical = {"oldV1", "oldV2", "oldV3"};
constexpr Names kOldHorizontal = {"oldH1", "oldH2", "oldH3"};

// The team of side 1 (team slot 4) with field pictures, logo and uniforms of its own.
struct PicturedTeam {
  // References into the World given to the constructor, so that World must outlive this object.
  Side& side;
  GamePlanRecord& plan;
  TeamMiscRecord& misc;

  PicturedTeam(World& w, const char* abbreviation, const char* city, int year, int park)
      : side(w.sides[1]), plan(w.league.GamePlans[4]), misc(w.league.TeamMisc[4]) {
    w.scratch.LoopSide = 1;
    // Ties side 1 to team slot 4, whose game plan and misc records the references above point to;
    // with another number the results would land elsewhere.
    side.SideTeamNumber = 4;
    side.SideTeamHeader.Abbreviation = abbreviation;
    side.SideTeamHeader.City = city;
    side.SideTeamHeader.SeasonYear = year;
    side.SideTeamHeader.HomePark = park;
    for (long v = 1; v <= 3; ++v) {
      plan.VerticalFieldFiles[v] = kOldVertical[v - 1];
      misc.HorizontalFieldFiles[v] = kOldHorizontal[v - 1];
    }
    misc.LogoFile = "old.jpg";
    misc.UniformFiles[1] = "home.jpg";
    misc.UniformFiles[2] = "away.jpg";
  }
  void ExpectFieldPictures(const Names& vertical, const Names& horizontal, const std::string& what) const {
    for (long v = 1; v <= 3; ++v) {
      EXPECT_EQ(plan.VerticalFieldFiles[v].Get(), vertical[v - 1]) << what << ", version " << v;
      EXPECT_EQ(misc.HorizontalFieldFiles[v].Get(), horizontal[v - 1]) << what << ", version " << v;
    }
  }
};

// The season can override team and park: in 1931 Atl gets the NoHashmarks set even in a dome. A
// team not in the table gets its city name as the dry picture, and the surface decides rain and
// snow: grass and turf name files, a dome leaves oldV2 and oldV3 alone. ATL does not match Atl, so
// it falls back to Atlanta.jpg.
TEST(PictureChoice, FieldPicturesFollowTheParkTheTeamAndTheSeason) {
  struct Case {
    const char* Name;
    const char* Abbreviation;
    const char* City;
    int Year;
    int Park;
    Names Vertical, Horizontal;
    // The header's park is corrected by the call: 0 and 3001 become 1, while 3000 is still valid
    // and stays.
    int ParkAfter;
  };
  const Case cases[] = {
      {"Atl of 1992 on grass", "Atl", "Atlanta", 1992, kGrassPark,
       {"Atlanta2.jpg", "Atlanta2.jpg", "Atlanta2.jpg"}, {"hAtlanta2.jpg", "hAtlanta2.jpg", "hAtlanta2.jpg"}, 1},
      {"a team of 1931", "Atl", "Atlanta", 1931, kDomePark,
       {"v-NoHashmarks-Dry.jpg", "v-NoHashmarks-Rain.jpg", "v-NoHashmarks-Snow.jpg"},
       {"h-NoHashmarks-Dry.jpg", "h-NoHashmarks-Rain.jpg", "h-NoHashmarks-Snow.jpg"}, kDomePark},
      {"not in the table, grass", "Oma", "Omaha", 2010, kGrassPark,
       {"Omaha.jpg", "VerticalGrass-rain.jpg", "VerticalGrass-snow.jpg"},
       {"hOmaha.jpg", "hGrass-rain.jpg", "hGrass-snow.jpg"}, kGrassPark},
      {"not in the table, dome", "Oma", "Omaha", 2010, kDomePark,
       {"Omaha.jpg", "oldV2", "oldV3"}, {"hOmaha.jpg", "oldH2", "oldH3"}, kDomePark},
      {"not in the table, old turf", "Oma", "Omaha", 1990, kTurfPark,
       {"Omaha.jpg", "VerticalTurf2.jpg", "VerticalTurf2-snow.jpg"}, {"hOmaha.jpg", "hTurf2", "hTurf2-snow"}, kTurfPark},
      {"new turf", "Sea", "Seattle", 2003, kTurfPark,
       {"Seattle.jpg", "Seattle.jpg", "Seattle-snow.jpg"}, {"hSeattle.jpg", "hSeattle.jpg", "hSeattle-snow.jpg"},
       kTurfPark},
      {"abbreviations match with their case", "ATL", "Atlanta", 1992, kGrassPark,
       {"Atlanta.jpg", "VerticalGrass-rain.jpg", "VerticalGrass-snow.jpg"},
       {"hAtlanta.jpg", "hGrass-rain.jpg", "hGrass-snow.jpg"}, kGrassPark},
      {"NYG of 2001", "NYN", "New York", 2001, kGrassPark,
       {"NewYorkG3.jpg", "NewYorkG3-rain.jpg", "NewYorkG3-snow.jpg"},
       {"hNewYorkG3.jpg", "hNewYorkG3-rain.jpg", "hNewYorkG3-snow.jpg"}, kGrassPark},
      {"NYG of 1990", "NYG", "New York", 1990, kGrassPark,
       {"NewYorkG2.jpg", "NewYorkG2.jpg", "NewYorkG2-snow.jpg"},
       {"hNewYorkG2.jpg", "hNewYorkG2.jpg", "hNewYorkG2-snow.jpg"}, kGrassPark},
      {"KC outside 1972-1993", "KC", "Kansas City", 1994, kGrassPark,
       {"Kansas City.jpg", "Kansas City-rain.jpg", "Kansas City-snow.jpg"},
       {"hKansas City.jpg", "hKansas City-rain.jpg", "hKansas City-snow.jpg"}, kGrassPark},
      {"park 0 becomes 1", "Oma", "Omaha", 2002, 0,
       {"Omaha.jpg", "VerticalGrass-rain.jpg", "VerticalGrass-snow.jpg"},
       {"hOmaha.jpg", "hGrass-rain.jpg", "hGrass-snow.jpg"}, 1},
      {"park 3001 becomes 1", "Oma", "Omaha", 2002, 3001,
       {"Omaha.jpg", "VerticalGrass-rain.jpg", "VerticalGrass-snow.jpg"},
       {"hOmaha.jpg", "hGrass-rain.jpg", "hGrass-snow.jpg"}, 1},
      {"park 3000 stays", "Oma", "Omaha", 2002, 3000,
       {"Omaha.jpg", "oldV2", "oldV3"}, {"hOmaha.jpg", "oldH2", "oldH3"}, 3000},
      {"a city that is no file name", "Oma", "../../Omaha", 2002, kDomePark,
       {"VerticalDome2.jpg", "oldV2", "oldV3"}, {"hDome2", "oldH2", "oldH3"}, kDomePark},
  };
  for (const Case& c : cases) {
    auto w = MakeWorld();
    w->program.Parks[kDomePark].ParkSurface = 1;
    w->program.Parks[kTurfPark].ParkSurface = 2;
    // Same surface as the dome, so the park 3000 row expects the rain and snow names untouched.
    w->program.Parks[3000].ParkSurface = 1;
    PicturedTeam team(*w, c.Abbreviation, c.City, c.Year, c.Park);
    ChooseFieldPicture(*w);
    team.ExpectFieldPictures(c.Vertical, c.Horizontal, c.Name);
    EXPECT_EQ(team.side.SideTeamHeader.HomePark, c.ParkAfter) << c.Name;
    // Without repair mode the logo is kept and both uniform names are cleared.
    EXPECT_EQ(team.misc.LogoFile.Get(), "old.jpg") << c.Name;
    EXPECT_TRUE(team.misc.UniformFiles[1].IsBlank()) << c.Name;
    EXPECT_TRUE(team.misc.UniformFiles[2].IsBlank()) << c.Name;
  }
}

// In repair mode the same call writes the logo and leaves the field pictures and the home uniform
// alone. The home park is still corrected from 0 to 1, so that step does not depend on the mode.
TEST(PictureChoice, LogoRepairNamesTheGenericLogoAndKeepsTheFieldPictures) {
  struct Case {
    const char* Abbreviation;
    const char* City;
    int Year;
    const char* Logo;
  };
  // The 3 is tested before the 4, once each: Area 43 loses both digits, while Area 34 loses just
  // its 4.
  const Case cases[] = {
      {"StL", "St. Louis", 1988, "StLouis1.jpg"},
      {"Oma", "Omaha", 1988, "Omaha.jpg"},
      {"Atl", "Atlanta", 1980, "Atlanta.jpg"},       // a logo column of its own
      {"Bal", "Baltimore", 1990, "Baltimore2.jpg"},  // the base name as logo
      {"Oma", "Area 43", 2010, "Area .jpg"},         // a trailing 3, then a trailing 4 dropped
      {"Oma", "Area 34", 2010, "Area 3.jpg"},
      {"Oma", "../Omaha", 2010, "old.jpg"},          // no name from a city that is no file name
  };
  for (const Case& c : cases) {
    auto w = MakeWorld();
    // A one-shot request: the call puts it back to 0, so it must be set anew before each repair.
    w->scratch.LogoRepairMode = 1;
    PicturedTeam team(*w, c.Abbreviation, c.City, c.Year, 0);
    ChooseFieldPicture(*w);
    EXPECT_EQ(team.misc.LogoFile.Get(), c.Logo) << c.City;
    EXPECT_EQ(w->scratch.LogoRepairMode, 0) << c.City;
    team.ExpectFieldPictures(kOldVertical, kOldHorizontal, c.City);
    EXPECT_EQ(team.misc.UniformFiles[1].Get(), "home.jpg") << c.City;
    EXPECT_EQ(team.side.SideTeamHeader.HomePark, 1) << c.City;
  }
}

}  // namespace
}  // namespace tf
