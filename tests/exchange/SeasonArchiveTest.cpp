// The league archive and the season installer: a league archived and installed again, the
// same league giving the same archive bytes, every hostile or broken archive refused with
// nothing written outside the seasons folder and no league switched, installing over an
// existing league, and the installer's name box and archive list.

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <functional>
#include <random>

#include <algorithm>
#include <string>
#include <vector>

#include "data/DataFolders.h"
#include "data/Folders.h"
#include "data/Rules.h"
#include "data/Setup.h"
#include "exchange/ExchangeWorld.h"
#include "exchange/GameExchangeWorld.h"
#include "exchange/LeagueArchive.h"
#include "exchange/LeagueFolderCare.h"
#include "exchange/SeasonInstaller.h"
#include "fixtures/PointerTrace.h"
#include "game/loading/LoadLeague.h"
#include "leaguetools/LeagueSwitch.h"
#include "season/ScoreLines.h"
#include "support/Cp1252.h"
#include "support/Paths.h"
#include "support/RecordIO.h"

namespace tf {
namespace {

using test::BuildZip;
using test::ExchangeWorld;
using test::ZipNames;

std::vector<std::uint8_t> Bytes(const std::string& path) { return ReadWholeFile(path); }

std::string TextOf(const std::string& path) {
  const auto bytes = ReadWholeFile(path);
  return std::string(bytes.begin(), bytes.end());
}

// Every file of a folder tree with its bytes, for "nothing else changed" checks.
std::vector<std::pair<std::string, std::vector<std::uint8_t>>> Snapshot(const std::string& folder) {
  std::vector<std::pair<std::string, std::vector<std::uint8_t>>> all;
  for (const std::string& name : ListFolder(folder)) {
    const std::string path = JoinPath(folder, name);
    if (FolderExists(path)) {
      for (auto& [sub, bytes] : Snapshot(WithTrailingSep(path))) all.emplace_back(name + "/" + sub, std::move(bytes));
    } else {
      struct stat st {};
      ::lstat(path.c_str(), &st);
      all.emplace_back(name, S_ISREG(st.st_mode) ? Bytes(path) : std::vector<std::uint8_t>{'L'});
    }
  }
  return all;
}

// An archive of `count` small files, the league's TEAMS first.
std::vector<test::ZipItem> ManyEntries(int count) {
  std::vector<test::ZipItem> items{{"TEAMS", "t"}};
  for (int k = 1; k < count; ++k) items.push_back({"F" + std::to_string(k), "x"});
  return items;
}

TEST(LeagueArchive, GroupsAddTheirFilesInOrder) {
  ExchangeWorld world;
  ArchiveGame game;
  game.Number = 7;
  game.FilmName = "03 Visitor at Home.flm";
  LeagueArchiveGroups groups;
  std::vector<std::string> names = LeagueArchiveNames(*world, groups, {game});
  const std::vector<std::string> start = {"FB3.1", "FB3.2", "FB3.3", "FB3.4", "FbGameData", "STAT2000"};
  ASSERT_GE(names.size(), start.size());
  EXPECT_EQ(std::vector<std::string>(names.begin(), names.begin() + 6), start);
  const std::vector<std::string> tail = {"SKED",    "SKED2",         "FbCoaches",          "FbGamePlan",
                                         "FbScoutOffense", "FbScoutDefense", "RULES", "FbRules", "RECORDS",
                                         "FBADDRESSBOOK",  "BOX7.BOX",       "03 Visitor at Home.flm"};
  EXPECT_EQ(std::vector<std::string>(names.end() - static_cast<long>(tail.size()), names.end()), tail);
  EXPECT_EQ(names.size(), 4 + 17 + tail.size());
  groups = {false, false, false, false, false, true, false, false};
  EXPECT_EQ(LeagueArchiveNames(*world, groups, {game}), std::vector<std::string>{"RECORDS"});
}

// A ticked game's film is named after its two cities, which come with the league: a city that
// holds a separator makes a name that is not a bare name, and that film is left out while its
// box score and the other games go in. (A folder "02 Up" holds what the name would reach.)
TEST(LeagueArchive, AFilmNameThatIsNotABareNameIsLeftOut) {
  ExchangeWorld world;
  const std::string league = world->program.LeagueFolder;
  std::vector<ArchiveGame> ticked(3);
  const char* const films[] = {"01 North at South.flm", "02 Up/Down at South.flm", "03 Back\\Slash at South.flm"};
  for (std::size_t k = 0; k < ticked.size(); ++k) {
    ticked[k].Number = static_cast<long>(k) + 1;
    ticked[k].FilmName = films[k];
    ReplaceFile(JoinPath(league, "BOX" + std::to_string(k + 1) + ".BOX"), std::string_view("box"));
  }
  ReplaceFile(JoinPath(league, films[0]), std::string_view("film"));
  ASSERT_TRUE(CreateFolderTree(JoinPath(league, "02 Up")));
  ReplaceFile(JoinPath(league, films[1]), std::string_view("film"));
  ReplaceFile(JoinPath(league, films[2]), std::string_view("film"));
  LeagueArchiveGroups boxScoresOnly{false, false, false, false, false, false, false, true};
  const std::string archive = JoinPath(world->program.ProgramFolder, "films.zip");
  const Archive::Result written = WriteLeagueArchive(*world, archive, boxScoresOnly, ticked, true);
  ASSERT_TRUE(written.Ok) << written.Message;
  EXPECT_EQ(ZipNames(archive), (std::vector<std::string>{"BOX1.BOX", films[0], "BOX2.BOX", "BOX3.BOX"}));
}

// "Select Most Recent": one entry of dashes, then one for every 25 games there are; the entry
// for N ticks rows 1 to N (the N most recent games) and leaves the other rows as they were.
TEST(LeagueArchive, TheEntryForNGamesTicksTheNMostRecent) {
  ExchangeWorld world;
  ReplaceFile(InLeagueFolder(*world, kScoresFileName), std::string(51 * 2 * kScoreLineLength, '\0'));
  ZipLeagueFilesForm form(*world);
  form.DisplayGames();
  EXPECT_EQ(form.SelectMostRecentGames.Items, (std::vector<std::string>{std::string(99, '-'), "25 Games", "50 Games"}));
  ASSERT_EQ(form.Selected.size(), 52u);
  const auto ticked = [&form] {
    std::vector<long> rows;
    for (long row = 1; row < static_cast<long>(form.Selected.size()); ++row) {
      EXPECT_EQ(form.GameGrid.Cell(row, 1), form.Selected[static_cast<std::size_t>(row)] == 1 ? "Yes" : "") << row;
      if (form.Selected[static_cast<std::size_t>(row)] == 1) rows.push_back(row);
    }
    return rows;
  };
  const auto upTo = [](long n, std::vector<long> more = {}) {
    std::vector<long> rows;
    for (long row = 1; row <= n; ++row) rows.push_back(row);
    rows.insert(rows.end(), more.begin(), more.end());
    return rows;
  };
  EXPECT_EQ(form.GameGrid.Cell(1, 0), "51");  // the most recent game first
  form.SelectMostRecentGames.ListIndex = 0;
  form.SelectMostRecentGames_Click();
  EXPECT_EQ(ticked(), std::vector<long>{}) << "the dashes tick nothing";
  form.GameGrid_Click(40, 1);
  form.SelectMostRecentGames.ListIndex = 1;
  form.SelectMostRecentGames_Click();
  EXPECT_EQ(ticked(), upTo(25, {40}));
  form.Command2_Click();
  form.SelectMostRecentGames.ListIndex = 2;
  form.SelectMostRecentGames_Click();
  EXPECT_EQ(ticked(), upTo(50));
}

// The window is only hidden by Cancel: shown again, it is on the screen, its boxes of files to
// include as the person left them, every game ticked again.
TEST(LeagueArchive, TheWindowShownAgainKeepsItsBoxesAndTicksEveryGame) {
  ExchangeWorld world;
  ReplaceFile(InLeagueFolder(*world, kScoresFileName), std::string(3 * 2 * kScoreLineLength, '\0'));
  ZipLeagueFilesForm form(*world);
  form.Form_Load();
  form.Form_Activate();
  form.Checks.AddressBook = false;
  form.Checks.GameFilms = false;
  form.GameGrid_Click(2, 1);
  form.Command3_Click();
  ASSERT_FALSE(form.Visible);
  form.Form_Activate();
  EXPECT_TRUE(form.Visible);
  EXPECT_FALSE(form.Checks.AddressBook);
  EXPECT_FALSE(form.Checks.GameFilms);
  EXPECT_TRUE(form.Checks.PlayerAndTeamFiles);
  EXPECT_EQ(form.Selected, (std::vector<int>{0, 1, 1, 1}));
}

TEST(LeagueArchive, ArchiveRoundTripsThroughTheInstaller) {
  ExchangeWorld world;
  // A file two groups name goes in once.
  ReplaceFile(InLeagueFolder(*world, "FbScoutOffense"), "scouting");
  const std::string archive = JoinPath(world->program.ProgramFolder, "FBRound Trip 01-02-2025.zip");
  const Archive::Result written = WriteLeagueArchive(*world, archive, {}, {}, true);
  ASSERT_TRUE(written.Ok) << written.Message;
  // Only files the league holds, one entry a name (the scouting files of two groups once).
  const std::vector<std::string> names = ZipNames(archive);
  EXPECT_EQ(static_cast<int>(names.size()), written.FilesAdded);
  EXPECT_EQ(std::vector<std::string>(names.begin(), names.begin() + 5),
            (std::vector<std::string>{"FB3.1", "FB3.2", "FB3.3", "FB3.4", "TEAMMISC"}));
  for (const std::string& name : names) EXPECT_TRUE(FileExists(InLeagueFolder(*world, name))) << name;
  EXPECT_EQ(std::count(names.begin(), names.end(), "FbScoutOffense"), 1);
  const std::vector<std::uint8_t> rules = Bytes(InLeagueFolder(*world, kRulesFileName));
  ASSERT_GT(rules.size(), 913u);
  EXPECT_EQ(rules[912] | rules[913], 0);  // the archived rules carry edition stamp 0
  // The same league gives the same bytes.
  const std::string again = JoinPath(world->program.ProgramFolder, "again.zip");
  ASSERT_TRUE(WriteLeagueArchive(*world, again, {}, {}, true).Ok);
  EXPECT_EQ(Bytes(archive), Bytes(again));

  const std::string source = world->program.LeagueFolder;
  ASSERT_TRUE(InstallSeasonArchive(*world, archive, "Round Trip"));
  const std::string target = WithTrailingSep(JoinPath(world.Seasons(), "Round Trip"));
  EXPECT_EQ(world->program.LeagueFolder, target);
  EXPECT_EQ(world->program.RecentLeagues[1], target);
  EXPECT_EQ(world->program.RecentLeagues[2], source);
  EXPECT_EQ(world->program.BBsetup.LastLeagueFolder.Get(), target);
  ASSERT_FALSE(world.Prompter.Shown().empty());
  EXPECT_EQ(world.Prompter.Shown().back().Text, "Installation Complete!");
  EXPECT_EQ(world.Prompter.Shown().back().Title, "Season Installed");
  for (const char* name : {"FB3.1", "FB3.4", "SKED", "SKED2", "FbScoutOffense"})
    EXPECT_EQ(Bytes(JoinPath(target, name)), Bytes(JoinPath(source, name))) << name;
  EXPECT_EQ(world->league.CityNames[1], world.League().Team(1).CityName);
  // Nothing but the league itself is left in the seasons folder.
  EXPECT_EQ(ListFolder(world.Seasons()), std::vector<std::string>{"Round Trip"});
}

// Zip League Files killed while it writes the archive into the league folder: the process
// reaches the largest file it may write and is killed there (SIGXFSZ), part-way through the
// archive's bytes. The ends the kill may leave it in, in the order they are tried.
int ZipKilledWhileWriting(World& w, const std::string& archive, std::uint64_t largestFile) {
  const pid_t child = ::fork();
  if (child == 0) {
    const rlimit size{largestFile, largestFile};
    const rlimit noCore{0, 0};
    ::setrlimit(RLIMIT_CORE, &noCore);
    ::signal(SIGXFSZ, SIG_DFL);
    ::setrlimit(RLIMIT_FSIZE, &size);
    WriteLeagueArchive(w, archive, {}, {}, true);
    ::_exit(0);
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  return WIFSIGNALED(status) ? WTERMSIG(status) : -1;
}

// The entries of a folder that are not among `before`.
std::vector<std::string> NewEntries(const std::string& folder, const std::vector<std::string>& before) {
  std::vector<std::string> added;
  for (const std::string& name : ListFolder(folder))
    if (std::find(before.begin(), before.end(), name) == before.end()) added.push_back(name);
  return added;
}

// What a killed zip leaves in the league folder is a hidden file no copy, backup or installer
// list takes; the next zip into the folder removes it, and so does the next start (the league
// opened again).
TEST(LeagueArchive, WhatAKilledZipLeftGoesAtTheNextZipAndTheNextStartAndIsNeverCopied) {
  ExchangeWorld world;
  World& w = *world;
  const std::string league = w.program.LeagueFolder;
  // A film of plays that do not pack: the archive is written in several pieces.
  std::string film(200000, '\0');
  std::mt19937 bytes(7);
  for (char& c : film) c = static_cast<char>(bytes());
  ReplaceFile(JoinPath(league, "01 Ames at Troy.flm"), std::string_view(film));
  const std::string whole = JoinPath(world.League().Root(), "FBWhole.zip");
  ASSERT_TRUE(WriteLeagueArchive(w, whole, {}, {}, true).Ok);
  const std::uint64_t archiveBytes = FileLengthOrZero(whole);
  const std::uint64_t largest = archiveBytes / 2;
  ASSERT_GT(largest, FileLengthOrZero(InLeagueFolder(w, kRulesFileName))) << "the zip saves the rules first";
  const std::vector<std::string> files = LeagueFolderFiles(league);
  const std::vector<std::string> entries = ListFolder(league);
  const std::string archive = JoinPath(league, "FBKill.zip");

  const struct {
    const char* Then;
    std::function<void()> Step;
  } nexts[] = {
      {"the next zip",
       [&] {
         ASSERT_TRUE(WriteLeagueArchive(w, JoinPath(league, "FBAgain.zip"), {}, {}, true).Ok);
         std::filesystem::remove(JoinPath(league, "FBAgain.zip"));
       }},
      {"the next start", [&] { LoadLeague(w); }},
  };
  for (const auto& next : nexts) {
    SCOPED_TRACE(next.Then);
    ASSERT_EQ(ZipKilledWhileWriting(w, archive, largest), SIGXFSZ);
    EXPECT_FALSE(FileExists(archive));
    const std::vector<std::string> left = NewEntries(league, entries);
    ASSERT_EQ(left.size(), 1u) << "the kill left a part of the archive";
    EXPECT_EQ(left[0].front(), '.') << left[0] << " is not hidden";
    EXPECT_EQ(LeagueFolderFiles(league), files) << "Copy Data Base and Backup League take " << left[0];
    next.Step();
    EXPECT_EQ(NewEntries(league, entries), std::vector<std::string>{}) << "still there after " << next.Then;
  }
}

TEST(SeasonInstaller, HostileAndBrokenArchivesAreRefusedWhole) {
  struct Case {
    const char* What;
    std::vector<test::ZipItem> Items;  // empty: a file that is no zip
    ArchiveLimits Limits;
  };
  const std::string big(4096, 'x');
  const Case cases[] = {
      {"absolute name", {{"TEAMS", "t"}, {"/tmp/evil", "e"}}, kPackageLimits},
      {"parent name", {{"TEAMS", "t"}, {"../evil", "e"}}, kPackageLimits},
      {"deep parent name", {{"TEAMS", "t"}, {"a/../../evil", "e"}}, kPackageLimits},
      {"symlink entry", {{"TEAMS", "t"}, {"link", "/etc/passwd", 0120777u}}, kPackageLimits},
      {"special file", {{"TEAMS", "t"}, {"fifo", "", 0010644u}}, kPackageLimits},
      {"oversize", {{"TEAMS", "t"}, {"FB3.1", big}}, {100, 1024}},
      {"too many entries", {{"TEAMS", "t"}, {"A", "a"}, {"B", "b"}, {"C", "c"}}, {3, 1u << 20}},
      {"bad zip", {}, kPackageLimits},
      {"no league", {{"README", "r"}}, kPackageLimits},
      // Limits fitted to a league: a roster of a few KB packed that unpacks past its record
      // layout (the bomb that wrote a roster file of gigabytes), and more entries than any
      // league holds.
      {"roster past its layout", {{"TEAMS", "t"}, {"FB3.1", std::string(std::size_t{8} << 20, '\0')}}, kPackageLimits},
      {"league file past its size", {{"TEAMS", std::string(420 * 193 + 1, ' ')}}, kPackageLimits},
      {"entries past a league's", ManyEntries(4097), kPackageLimits},
      // Two entries of one name: the later won silently.
      {"names differing in case", {{"TEAMS", "t"}, {"teams", "u"}}, kPackageLimits},
      {"a file and a folder of one name", {{"TEAMS", "t"}, {"teams/x", "u"}}, kPackageLimits},
      // The record of a game's end left unfinished, which the opening would apply.
      {"game end's journal", {{"TEAMS", "t"}, {".tf-journal", "TFJOURNL"}}, kPackageLimits},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.What);
    ExchangeWorld world({}, c.Limits);
    const std::string archive = JoinPath(world.League().Root(), "FBHostile.zip");
    if (c.Items.empty())
      ReplaceFile(archive, std::string("PK\x03\x04 this is no archive"));
    else
      BuildZip(archive, c.Items);
    CreateFolderTree(world.Seasons());
    const auto before = Snapshot(world.League().Root());
    const std::string league = world->program.LeagueFolder;
    EXPECT_FALSE(InstallSeasonArchive(*world, archive, "Hostile"));
    ASSERT_EQ(world.Prompter.Shown().size(), 1u);
    EXPECT_EQ(world.Prompter.Shown()[0].Title, "Season Not Installed!");
    EXPECT_NE(world.Prompter.Shown()[0].Text, "Installation Complete!");
    EXPECT_EQ(Snapshot(world.League().Root()), before);
    EXPECT_EQ(world->program.LeagueFolder, league);
  }
}

// The refusals name what they refuse; a repeated name is built by renaming an entry in the
// archive's bytes (libzip writes no repeat itself).
TEST(SeasonInstaller, RefusalsNameTheEntry) {
  struct Case {
    std::vector<test::ZipItem> Items;
    const char* Rename;  // every "TEAMX" of the archive's bytes becomes this
    const char* Text;
  };
  const Case cases[] = {
      {{{"TEAMS", "t"}, {"TEAMX", "u"}}, "TEAMS",
       "The archive \"FBHostile.zip\" holds \"TEAMS\" twice; nothing was extracted."},
      {{{"TEAMS", "t"}, {"TEAMX", "u"}}, "Teams",
       "The archive \"FBHostile.zip\" holds \"TEAMS\" and \"Teams\", names that differ only in letter case; nothing "
       "was extracted."},
      {{{"TEAMS", "t"}, {"TEAMX/a", "u"}}, "TEAMS",
       "The archive \"FBHostile.zip\" holds \"TEAMS\" both as a file and as a folder; nothing was extracted."},
      {{{"TEAMS", "t"}, {"FB3.7", std::string(80101, 'x')}}, nullptr,
       "The archive \"FBHostile.zip\" holds \"FB3.7\", larger than such a file can be (80100 bytes at most); nothing "
       "was extracted."},
      {{{"TEAMS", "t"}, {".TF-Journal", "j"}}, nullptr,
       "The archive \"FBHostile.zip\" holds \".TF-Journal\", which no archive of its kind may carry; nothing was "
       "extracted."},
      {ManyEntries(4097), nullptr, "The archive \"FBHostile.zip\" holds more than 4096 entries; nothing was extracted."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Text);
    ExchangeWorld world;
    const std::string archive = JoinPath(world.League().Root(), "FBHostile.zip");
    BuildZip(archive, c.Items);
    if (c.Rename != nullptr) {
      std::string bytes = TextOf(archive);
      for (std::size_t at; (at = bytes.find("TEAMX")) != std::string::npos;) bytes.replace(at, 5, c.Rename);
      ReplaceFile(archive, bytes);
    }
    EXPECT_FALSE(InstallSeasonArchive(*world, archive, "Hostile"));
    ASSERT_EQ(world.Prompter.Shown().size(), 1u);
    EXPECT_EQ(world.Prompter.Shown()[0].Text, c.Text);
    EXPECT_EQ(ListFolder(world.Seasons()), std::vector<std::string>{});
  }
}

// A league that passes every check of its names but cannot be opened (a folder where a record
// file belongs, and the old league has no file of that name), or an archive's folder that
// meets a file of the old league, never replaces the league of that name: the old league stays
// whole, active and first in the recent list, and the failure is the installer's own message.
TEST(SeasonInstaller, ALeagueThatCannotBeOpenedLeavesTheOldLeagueWhole) {
  struct Case {
    const char* Entry;
    bool OldHoldsTheFile;
    const char* Told;  // the message's beginning
  };
  const Case cases[] = {
      {"FbRules/x", false, "The league in the archive \"FBBroken.zip\" cannot be opened ("},
      {"FB3.1/x", true, "The files of the league \"Existing\" cannot be kept (\""},
      {"TEAMMISC/x", true, "The files of the league \"Existing\" cannot be kept (\""},
  };
  for (const Case& c : cases) {
    const std::string entry = c.Entry;
    SCOPED_TRACE(entry);
    ExchangeWorld world;
    // The active league is the one the archive would replace.
    const std::string existing = WithTrailingSep(JoinPath(world.Seasons(), "Existing"));
    CreateFolderTree(existing);
    for (const std::string& name : ListFolder(world->program.LeagueFolder)) {
      const std::string from = JoinPath(world->program.LeagueFolder, name);
      if (!c.OldHoldsTheFile && name + "/x" == entry) continue;
      if (FileExists(from)) ReplaceFile(JoinPath(existing, name), ReadWholeFile(from));
    }
    PromoteLeagueFolder(*world, existing);
    SaveRecentLeagues(*world);
    world->program.BBsetup.LastLeagueFolder = existing;
    SaveSetup(*world);
    LoadLeague(*world);
    const auto before = Snapshot(existing);
    const auto setupBefore = Bytes(JoinPath(world->program.ProgramFolder, SetupFileName(*world)));

    std::vector<test::ZipItem> items;
    for (const char* name : {"TEAMS", "CITY", "DIVISION", "FB3.2"})
      items.push_back({name, TextOf(JoinPath(existing, name))});
    items.push_back({entry, "x"});
    const std::string archive = JoinPath(world.League().Root(), "FBBroken.zip");
    BuildZip(archive, items);
    world.Prompter.Expect(MsgYes);
    world.Prompter.Expect(MsgYes);
    EXPECT_FALSE(InstallSeasonArchive(*world, archive, "Existing"));
    const auto& shown = world.Prompter.Shown();
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_EQ(shown[2].Title, "Season Not Installed!");
    EXPECT_EQ(shown[2].Text.rfind(c.Told, 0), 0u) << shown[2].Text;
    EXPECT_EQ(Snapshot(existing), before);
    EXPECT_EQ(ListFolder(world.Seasons()), std::vector<std::string>{"Existing"});
    EXPECT_EQ(world->program.LeagueFolder, existing);
    EXPECT_EQ(world->program.RecentLeagues[1], existing);
    EXPECT_EQ(Bytes(JoinPath(world->program.ProgramFolder, SetupFileName(*world))), setupBefore);
    // The league still opens as it did.
    LoadLeague(*world);
    EXPECT_EQ(world->league.CityNames[1], world.League().Team(1).CityName);
  }
}

TEST(SeasonInstaller, InstallingOverALeagueReplacesItWhole) {
  struct Case {
    std::vector<int> Answers;
    bool Good;       // the archive holds a league
    bool Installed;
  };
  const Case cases[] = {
      {{MsgYes, MsgYes}, true, true},
      {{MsgNo}, true, false},
      {{MsgYes, MsgNo}, true, false},
      {{MsgYes, MsgYes}, false, false},
  };
  for (const Case& c : cases) {
    ExchangeWorld world;
    const std::string target = JoinPath(world.Seasons(), "Existing/");
    CreateFolderTree(target);
    ReplaceFile(JoinPath(target, "TEAMS"), "old teams");
    ReplaceFile(JoinPath(target, "OLDONLY"), "old");
    const std::string archive = JoinPath(world.League().Root(), "FBNew.zip");
    if (c.Good)
      BuildZip(archive, {{"TEAMS", std::string(420, ' ')}, {"NEWONLY", "new"}});
    else
      BuildZip(archive, {{"TEAMS", "new"}, {"../escape", "e"}});
    for (int a : c.Answers) world.Prompter.Expect(a);
    EXPECT_EQ(InstallSeasonArchive(*world, archive, "existing"), c.Installed);
    const auto& shown = world.Prompter.Shown();
    ASSERT_GE(shown.size(), 1u);
    EXPECT_EQ(shown[0].Text, "Folder already exists, overwrite existing league and stats?");
    EXPECT_EQ(shown[0].Title, "Warning! Please confirm!");
    if (shown.size() > 1 && c.Answers.size() > 1) {
      EXPECT_EQ(shown[1].Text, "Please confirm you want to overwrite the existing league and stats?");
      EXPECT_EQ(shown[1].Title, "WARNING! Please confirm!");
    }
    if (c.Installed) {
      // The archive's files over the old league's; what the archive does not hold is kept.
      EXPECT_EQ(TextOf(JoinPath(target, "OLDONLY")), "old");
      EXPECT_EQ(TextOf(JoinPath(target, "TEAMS")), std::string(420, ' '));
      EXPECT_EQ(TextOf(JoinPath(target, "NEWONLY")), "new");
      EXPECT_EQ(world->program.LeagueFolder, target);
    } else {
      EXPECT_EQ(TextOf(JoinPath(target, "OLDONLY")), "old");
      EXPECT_EQ(TextOf(JoinPath(target, "TEAMS")), "old teams");
      EXPECT_FALSE(FileExists(JoinPath(target, "NEWONLY")));
    }
    EXPECT_EQ(ListFolder(world.Seasons()), std::vector<std::string>{"Existing"});
  }
}

// A folder that both the old league and the archive hold (the league's web site, a picture
// folder inside it) is merged, at every depth: the archive's files over the league's, and every
// file of the league's folder that the archive does not hold kept.
TEST(SeasonInstaller, AFolderBothTheLeagueAndTheArchiveHoldKeepsTheLeaguesOtherFiles) {
  ExchangeWorld world;
  const std::string target = JoinPath(world.Seasons(), "Existing/");
  CreateFolderTree(JoinPath(target, "WEBSITE/Pictures"));
  for (const auto& [name, text] : std::vector<std::pair<std::string, std::string>>{
           {"TEAMS", "old teams"},
           {"WEBSITE/Index.htm", "old index"},
           {"WEBSITE/Week1.htm", "old week 1"},
           {"WEBSITE/Pictures/Logo.jpg", "old logo"},
           {"WEBSITE/Pictures/Field.jpg", "old field"}})
    ReplaceFile(JoinPath(target, name), std::string_view(text));
  const std::string archive = JoinPath(world.League().Root(), "FBNew.zip");
  BuildZip(archive, {{"TEAMS", std::string(420, ' ')},
                     {"WEBSITE/Index.htm", "new index"},
                     {"WEBSITE/Week2.htm", "new week 2"},
                     {"WEBSITE/Pictures/Logo.jpg", "new logo"}});
  world.Prompter.Expect(MsgYes);
  world.Prompter.Expect(MsgYes);
  ASSERT_TRUE(InstallSeasonArchive(*world, archive, "Existing"));
  const struct {
    const char* Path;
    const char* Text;
  } rows[] = {
      {"WEBSITE/Index.htm", "new index"},         // both: the archive's
      {"WEBSITE/Week2.htm", "new week 2"},        // the archive's alone
      {"WEBSITE/Week1.htm", "old week 1"},        // the league's alone: kept
      {"WEBSITE/Pictures/Logo.jpg", "new logo"},  // a folder deeper, both
      {"WEBSITE/Pictures/Field.jpg", "old field"},
  };
  for (const auto& row : rows) {
    ASSERT_TRUE(FileExists(JoinPath(target, row.Path))) << row.Path;
    EXPECT_EQ(TextOf(JoinPath(target, row.Path)), row.Text) << row.Path;
  }
  EXPECT_EQ(ListFolder(JoinPath(target, "WEBSITE")),
            (std::vector<std::string>{"Index.htm", "Pictures", "Week1.htm", "Week2.htm"}));
  EXPECT_EQ(ListFolder(JoinPath(target, "WEBSITE/Pictures")), (std::vector<std::string>{"Field.jpg", "Logo.jpg"}));
}

// A league with a played game zipped with every box ticked and installed over itself, as its
// commissioner would: the archive leaves out files the league holds (the injury history, the
// big-game chart, the game data of the players' highs...), and every file of the league is
// there after the installation, byte for byte, the league's own sub-folder with its files too.
TEST(SeasonInstaller, ALeagueReinstalledOverItselfKeepsEveryFileTheArchiveLeavesOut) {
  ExchangeWorld world;
  test::PlayScheduledGame(world.League(), 1, 7);
  World& w = *world;
  const std::string league = WithTrailingSep(JoinPath(world.Seasons(), "FB Played"));
  CreateFolderTree(league);
  for (const std::string& name : LeagueFolderFiles(w.program.LeagueFolder))
    ReplaceFile(JoinPath(league, name), ReadWholeFile(JoinPath(w.program.LeagueFolder, name)));
  CreateFolderTree(JoinPath(league, "WEBSITE"));
  ReplaceFile(JoinPath(league, "WEBSITE/Index.htm"), std::string_view("<html></html>"));
  PromoteLeagueFolder(w, league);
  SaveRecentLeagues(w);
  ReloadLeague(w);
  const std::vector<ArchiveGame> games = ReadArchiveGames(w);
  ASSERT_FALSE(games.empty());
  const std::string archive = JoinPath(world.Seasons(), "FB Played 10-04-2026.zip");
  ASSERT_TRUE(WriteLeagueArchive(w, archive, {}, games).Ok);
  const std::vector<std::string> archived = ZipNames(archive);
  for (const char* left : {"FBInjuryHistory.txt", "BIGGAME"}) {
    ASSERT_TRUE(FileExists(JoinPath(league, left))) << left << " (the played game writes it)";
    EXPECT_EQ(std::count(archived.begin(), archived.end(), left), 0) << left << " is left out of the archive";
  }
  const auto before = Snapshot(league);

  world.Prompter.Expect(MsgYes);
  world.Prompter.Expect(MsgYes);
  ASSERT_TRUE(InstallSeasonArchive(w, archive, "FB Played"));
  EXPECT_EQ(world.Prompter.Shown().back().Text, "Installation Complete!");
  EXPECT_EQ(w.program.LeagueFolder, league);
  EXPECT_EQ(Snapshot(league), before);
  // Nothing else is left in the seasons folder: the old league's folder went once replaced.
  EXPECT_EQ(ListFolder(world.Seasons()), (std::vector<std::string>{"FB Played", "FB Played 10-04-2026.zip"}));
}

// An installation stopped part-way (killed while unpacking, or after the new league took its
// place and before the old one went) leaves a hidden folder that no chooser lists; the next
// installation removes it, and leaves other hidden names alone.
TEST(SeasonInstaller, WhatAStoppedInstallationLeftGoesAtTheNextOne) {
  ExchangeWorld world;
  for (const char* left : {".tf-install-0badf00d", ".tf-failed-12345678"}) {
    CreateFolderTree(JoinPath(world.Seasons(), std::string(left) + "/"));
    ReplaceFile(JoinPath(world.Seasons(), std::string(left) + "/TEAMS"), "half");
  }
  CreateFolderTree(JoinPath(world.Seasons(), ".kept/"));
  const std::string archive = JoinPath(world.League().Root(), "FBNew.zip");
  BuildZip(archive, {{"TEAMS", std::string(420, ' ')}});
  ASSERT_TRUE(InstallSeasonArchive(*world, archive, "New"));
  EXPECT_EQ(ListFolder(world.Seasons()), (std::vector<std::string>{".kept", "New"}));
}

TEST(SeasonInstaller, NameBoxDropsLeadingMarksAndDates) {
  struct Case {
    const char* Text;
    bool Remove;
    const char* Expected;
  };
  const Case cases[] = {
      {"FB1985 Season 01-02-2025", true, "FB1985 Season"},
      {"FB1985 Season 01-02-2025", false, "FB1985 Season 01-02-2025"},
      {"FB1985-01-02-2025", true, "FB1985-"},
      {"FB1985 Season 01-02-2025(2)", true, "FB1985 Season"},
      {"FB1985(3)", true, "FB1985"},
      {"FB1985(0)", true, "FB1985(0)"},
      {"  -#=%*/\\FB1985", false, "FB1985"},
      {"Ab(1)", true, "Ab(1)"},  // shorter than 7: unchanged
      {"--- ", true, ""},
      // Blanks typed at the end stay (the name is trimmed when installed), unless a date or
      // mark goes with them.
      {"FB ", true, "FB "},
      {"FB Fiction ", true, "FB Fiction "},
      {"FB Fiction League", true, "FB Fiction League"},
      {"FB1985 Season 01-02-2025 ", true, "FB1985 Season"},
      {"FB1985 Season (2) ", true, "FB1985 Season"},
  };
  for (const Case& c : cases) EXPECT_EQ(CleanFolderText(c.Text, c.Remove), c.Expected) << c.Text;
}

TEST(SeasonInstaller, ArchiveListAndRefusedNames) {
  struct Listed {
    const char* Name;
    bool ShowAll;
    bool Listed;
  };
  const Listed listed[] = {{"FBLeague.zip", false, true}, {"fbleague.ZIP", false, true}, {"League.zip", false, false},
                           {"League.zip", true, true},    {"FBSetup.exe", false, true},  {"FBLeague.zipx", false, true},
                           {"FBLeague.txt", true, false}, {"FBLeague", true, false}};
  for (const Listed& l : listed) EXPECT_EQ(IsListedArchive(l.Name, l.ShowAll), l.Listed) << l.Name;

  // A name longer than a folder's name may be (255 bytes on disk) says so.
  const std::string tooLong(300, 'L');
  const std::string tooLongText = "'" + tooLong +
                                  "' Is Not A Valid Folder Name!\r\n\r\nThe name is too long: a folder's name holds at "
                                  "most 255 bytes, and this one 300.";
  for (const std::string name : {"", "   ", "../x", "a/b", "..", "-", tooLong.c_str()}) {
    SCOPED_TRACE(name.substr(0, 10));
    ExchangeWorld world;
    const std::string archive = JoinPath(world.League().Root(), "FBGood.zip");
    BuildZip(archive, {{"TEAMS", "t"}});
    const auto before = Snapshot(world.League().Root());
    EXPECT_FALSE(InstallSeasonArchive(*world, archive, name));
    ASSERT_EQ(world.Prompter.Shown().size(), 1u);
    const bool empty = Trim(name).empty() || name == "-";
    EXPECT_EQ(world.Prompter.Shown()[0].Text, empty             ? std::string("You must select a season to install!")
                                              : name == tooLong ? tooLongText
                                                                : "'" + name + "' Is Not A Valid Folder Name!");
    EXPECT_EQ(Snapshot(world.League().Root()), before);
  }
}

TEST(SeasonInstaller, WindowListsArchivesOfTheSeasonsFolderAndInstalls) {
  ExchangeWorld world;
  const std::string seasons = world.Seasons();
  CreateFolderTree(seasons);
  const std::string archive = JoinPath(seasons, "FBFiction 03-04-2026.zip");
  ASSERT_TRUE(WriteLeagueArchive(*world, archive, {}, {}, true).Ok);
  ReplaceFile(JoinPath(seasons, "Other.zip"), "x");
  SeasonInstallForm form(*world);
  form.Form_Load();
  form.Form_Activate();
  EXPECT_EQ(form.GameDirLabel.Caption, seasons);
  EXPECT_EQ(form.ZipFileList.Items, std::vector<std::string>{"FBFiction 03-04-2026.zip"});
  form.ShowAll = true;
  form.ZipDisplayAllZipFilesCheck_Click();
  EXPECT_EQ(form.ZipFileList.Items, (std::vector<std::string>{"FBFiction 03-04-2026.zip", "Other.zip"}));
  form.Command1_Click();  // nothing chosen
  ASSERT_EQ(world.Prompter.Shown().size(), 1u);
  EXPECT_EQ(world.Prompter.Shown()[0].Text, "You must select a season to install!");
  form.ZipFileList.ListIndex = 0;
  form.ZipFileList_Click();
  EXPECT_EQ(form.NewFolderText.Caption, "FBFiction");
  test::PointerTrace trace(*world, form.BusyPointer);
  form.Command1_Click();
  // The season is installed under the hourglass; its closing message is read with the normal
  // pointer.
  EXPECT_EQ(trace.Events, (std::vector<std::string>{"hourglass", "normal", "box: Installation Complete!", "hourglass",
                                                    "normal"}));
  EXPECT_FALSE(form.Visible);
  EXPECT_EQ(world->program.LeagueFolder, WithTrailingSep(JoinPath(seasons, "FBFiction")));
  EXPECT_EQ(world.Prompter.Shown().back().Text, "Installation Complete!");
}

// A league installed under a name typed with letters outside ASCII ("Ligue été “ü”", which the
// name box holds in the text's code page): its folder is named in UTF-8 as typed, its backup
// takes the name, and the windows that list leagues show it as typed (a window's text as the
// desktop shows it: TextToUtf8).
TEST(SeasonInstaller, AnAccentedLeagueNameIsTheFolderNameAsTypedThroughInstallAndBackup) {
  ExchangeWorld world;
  const std::string seasons = WithTrailingSep(world.Seasons());
  CreateFolderTree(seasons);
  ASSERT_TRUE(WriteLeagueArchive(*world, seasons + "FBFiction.zip", {}, {}, true).Ok);
  const std::string typed = "Ligue \xE9t\xE9 \x93\xFC\x94";
  const std::string onDisk = "Ligue \xC3\xA9t\xC3\xA9 \xE2\x80\x9C\xC3\xBC\xE2\x80\x9D";
  SeasonInstallForm install(*world);
  install.Form_Load();
  install.Form_Activate();
  install.ZipFileList.ListIndex = 0;
  install.ZipFileList_Click();
  install.NewFolderText.Caption = typed;
  install.Command1_Click();
  ASSERT_EQ(world.Prompter.Shown().back().Text, "Installation Complete!");
  EXPECT_EQ(ListFolder(seasons), (std::vector<std::string>{"FBFiction.zip", onDisk}));
  const std::string league = seasons + onDisk + "/";
  EXPECT_EQ(world->program.LeagueFolder, league);

  BackupLeagueForm backup(*world);
  backup.Form_Load();
  backup.Form_Activate();
  backup.Command2_Click();
  ASSERT_EQ(world.Prompter.Shown().back().Title, "Backup Complete!");
  std::vector<std::string> folders = ListFolder(seasons);
  std::erase(folders, "FBFiction.zip");
  ASSERT_EQ(folders.size(), 2u);
  EXPECT_EQ(folders[0], onDisk);
  EXPECT_TRUE(folders[1].starts_with(onDisk + " ")) << folders[1];  // the backup: the league's name and the day
  EXPECT_EQ(world.Prompter.Shown().back().Text, "Backup Complete!\r" + seasons + folders[1]);
  EXPECT_EQ(ListFolder(league), ListFolder(seasons + folders[1] + "/"));

  // The windows that list the leagues: the folder lists by the names on disk, the labels and
  // boxes that show the league's folder as typed.
  backup.Form_Activate();
  EXPECT_EQ(backup.Dir1.SubFolders(), folders);
  DeleteLeagueFolderForm remove(*world);
  remove.Form_Load();
  remove.Form_Activate();
  EXPECT_EQ(remove.Dir1.SubFolders(), folders);
  install.Form_Activate();
  EXPECT_EQ(TextToUtf8(install.GameDirLabel.Caption), seasons);
  CopyDataBaseForm copy(*world);
  copy.Form_Load();
  copy.Form_Activate();
  EXPECT_EQ(TextToUtf8(copy.Label1.Caption), league);
  EXPECT_EQ(TextToUtf8(copy.Text1.Caption), seasons + onDisk + "Backup/");
  // A copy named by typing over the box (the box then holds the text's code page).
  copy.Text1.Caption = Utf8ToCp1252(seasons) + "Copie \xE9";
  copy.Command2_Click();
  EXPECT_EQ(world->program.LeagueFolder, seasons + "Copie \xC3\xA9/");
  EXPECT_TRUE(FolderExists(seasons + "Copie \xC3\xA9"));
}

}  // namespace
}  // namespace tf
