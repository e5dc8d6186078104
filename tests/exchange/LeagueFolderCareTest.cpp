// Backup, copy and deletion of league folders on fixture folders, each with links that lead
// out of the league: nothing outside the folders is ever read into a copy, written or deleted.

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "data/DataFolders.h"
#include "exchange/ExchangeWorld.h"
#include "exchange/GameExchangeWorld.h"
#include "exchange/LeagueFolderCare.h"
#include "game/engine/completion/GameEndSteps.h"
#include "fixtures/CrashPoints.h"
#include "fixtures/TempFolder.h"
#include "leaguetools/FolderList.h"
#include "leaguetools/LeagueSwitch.h"
#include "support/Paths.h"
#include "support/SeqFile.h"
#include "support/RecordIO.h"
#include "support/RollbackJournal.h"

namespace tf {
namespace {

using test::ExchangeWorld;

void Write(const std::string& path, const std::string& text) { ReplaceFile(path, std::string_view(text)); }
std::string Read(const std::string& path) {
  const std::vector<std::uint8_t> b = ReadWholeFile(path);
  return {b.begin(), b.end()};
}
bool IsLink(const std::string& path) {
  struct stat st {};
  return ::lstat(path.c_str(), &st) == 0 && S_ISLNK(st.st_mode);
}

// A fixture league with a file outside it that links in the league point to.
struct FolderWorld {
  ExchangeWorld world;
  World& w = *world;
  test::TempFolder outside;
  std::string League = world.League().LeagueFolder();
  std::string Secret = outside.Path() + "secret";

  FolderWorld() { Write(Secret, "outside"); }
  void LinkInLeague(const std::string& name) { ASSERT_EQ(::symlink(Secret.c_str(), (League + name).c_str()), 0); }
};

// Every regular file of a league folder, by name, with its bytes.
std::map<std::string, std::string> FilesOf(const std::string& folder) {
  std::map<std::string, std::string> files;
  for (const std::string& name : ListFolder(folder)) {
    struct stat st {};
    if (::lstat((folder + name).c_str(), &st) == 0 && S_ISREG(st.st_mode)) files[name] = Read(folder + name);
  }
  return files;
}

// A league with a played game: its box score, its film, its leaders, injuries and game data.
struct PlayedLeague {
  test::LeagueFixture league;
  PlayedLeague() { test::PlayScheduledGame(league, 1, 7); }
};

TEST(BackupLeague, HoldsEveryFileOfTheLeagueInAFolderOfItsOwnAndCreatesNothingInTheLeague) {
  PlayedLeague played;
  test::OpenedLeague opened(played.league);
  World& w = *opened;
  const std::string league = w.program.LeagueFolder;
  const std::map<std::string, std::string> before = FilesOf(league);
  bool film = false, box = false;
  for (const auto& [name, bytes] : before) {
    film = film || name.ends_with(".flm");
    box = box || name == "BOX1.BOX";
  }
  ASSERT_TRUE(film && box) << "the played game left its film and box score";
  for (const char* name : {"FbGamePlan", "FbGameData", "SCORES"}) ASSERT_TRUE(before.contains(name)) << name;

  BackupLeagueForm form(w);
  form.Form_Load();
  form.Form_Activate();
  const std::string seasons = WithTrailingSep(SeasonsFolderOn(w.program.DataDrive));
  EXPECT_EQ(WithTrailingSep(form.Dir1.Path()), seasons);
  const std::vector<std::string> seasonsBefore = ListFolder(seasons);
  // "Please wait..." shows, under the hourglass, as the backup starts.
  std::vector<std::string> waiting;
  form.ShowProgress = [&] { waiting.push_back(form.PLEASEWAIT.Caption + (form.BusyPointer ? ", hourglass" : ", normal")); };
  form.Command2_Click();
  form.ShowProgress = nullptr;
  EXPECT_EQ(waiting, std::vector<std::string>{"Please wait..., hourglass"});
  // One new entry in the seasons folder: the backup's own folder, named for the league and the
  // day, which the message names (it is not the folder the person chose).
  const std::string backup = seasons + w.league.LeagueFolderName + " " + test::kExchangeDate + "/";
  ASSERT_EQ(opened.Prompter.Shown().size(), 1u);
  EXPECT_EQ(opened.Prompter.Shown()[0].Text, "Backup Complete!\r" + WithoutTrailingSep(backup));
  EXPECT_EQ(opened.Prompter.Shown()[0].Title, "Backup Complete!");
  EXPECT_FALSE(form.Visible);

  std::vector<std::string> seasonsAfter = ListFolder(seasons);
  std::erase(seasonsAfter, LastComponent(WithoutTrailingSep(backup)));
  EXPECT_EQ(seasonsAfter, seasonsBefore);
  EXPECT_EQ(FilesOf(backup), before);
  EXPECT_EQ(FilesOf(league), before);  // nothing made, nothing changed in the league

  // A second backup the same day keeps the first and takes a name of its own.
  const std::string second = seasons + w.league.LeagueFolderName + " " + test::kExchangeDate + " (2)/";
  EXPECT_EQ(BackupLeague(w, seasons), second);
  EXPECT_EQ(FilesOf(second), before);
  EXPECT_EQ(FilesOf(backup), before);
}

TEST(BackupLeague, ALeagueRestoredByCopyOrByTheCopyWindowOpensAndEqualsTheOriginal) {
  PlayedLeague played;
  test::OpenedLeague opened(played.league);
  World& w = *opened;
  const std::string league = w.program.LeagueFolder;
  // The league as the program leaves it open: opening a league writes its division names.
  ReloadLeague(w);
  const std::map<std::string, std::string> original = FilesOf(league);
  const std::string backup = BackupLeague(w, SeasonsFolderOn(w.program.DataDrive));
  ASSERT_FALSE(backup.empty());
  const auto removeLeague = [&] {
    for (const auto& [name, bytes] : FilesOf(league)) ASSERT_EQ(::unlink((league + name).c_str()), 0);
    ASSERT_EQ(::rmdir(WithoutTrailingSep(league).c_str()), 0);
  };

  // By copy: the backup's files put back where the league was, then opened.
  removeLeague();
  CreateFolderTree(league);
  for (const auto& [name, bytes] : FilesOf(backup)) Write(league + name, bytes);
  ReloadLeague(w);
  EXPECT_EQ(FilesOf(league), original);

  // By the program: the backup opened as the league and copied back under the league's name.
  removeLeague();
  PromoteLeagueFolder(w, backup);
  ReloadLeague(w);
  CopyDataBaseForm copy(w);
  copy.Form_Load();
  copy.Form_Activate();
  copy.Text1.Caption = league;
  copy.Command2_Click();
  EXPECT_EQ(w.program.LeagueFolder, league);
  ReloadLeague(w);
  EXPECT_EQ(FilesOf(league), original);
}

TEST(BackupLeague, NeverFollowsALinkAndNeverWritesInsideTheLeague) {
  FolderWorld f;
  f.w.completion.FixedGameDate = "01-02-2027";
  f.LinkInLeague("DRAFTLOG");
  test::TempFolder target;
  const std::string backup = BackupLeague(f.w, target.Path());
  ASSERT_EQ(backup, target.Path() + BackupFolderName(f.w, "01-02-2027", 1) + "/");
  EXPECT_FALSE(FileExists(backup + "DRAFTLOG"));
  EXPECT_TRUE(FileExists(backup + "TEAMS"));
  EXPECT_EQ(Read(f.Secret), "outside");

  // The league folder itself, or a folder inside it, is no place for its backup.
  CreateFolderTree(f.League + "inner");
  const std::vector<std::string> leagueBefore = ListFolder(f.League);
  for (const std::string& place : {f.League, f.League + "inner/"}) {
    SCOPED_TRACE(place);
    const std::size_t told = f.world.Prompter.Shown().size();
    BackupLeagueForm form(f.w);
    form.Form_Load();
    form.Form_Activate();
    ASSERT_TRUE(form.Dir1.SetPath(place));
    form.Command2_Click();
    ASSERT_EQ(f.world.Prompter.Shown().size(), told + 1);
    EXPECT_EQ(f.world.Prompter.Shown().back().Title, "Backup Not Made!");
    EXPECT_TRUE(form.Visible);
    EXPECT_EQ(ListFolder(f.League), leagueBefore);
    EXPECT_TRUE(ListFolder(f.League + "inner").empty());
  }
}

// What the program itself keeps in a league folder while a write is under way is no part of the
// league: a backup leaves out the rollback journal and the temporary files of unfinished
// rewrites, and holds every file of the league besides.
TEST(BackupLeague, LeavesOutTheJournalAndTheTemporaryFilesOfUnfinishedWrites) {
  FolderWorld f;
  const std::map<std::string, std::string> league = FilesOf(f.League);
  ASSERT_TRUE(league.contains("TEAMS"));
  const std::string journal(kJournalFileName);
  const std::string unfinished = ".TEAMS.tmp0a1b2c3d";  // a rewrite of TEAMS cut off before its rename
  // As a crash leaves them: written straight, not through the program's own writers.
  std::ofstream(f.League + journal, std::ios::binary) << "journal of old bytes";
  std::ofstream(f.League + unfinished, std::ios::binary) << "half a TEAMS file";
  test::TempFolder target;
  const std::string backup = BackupLeague(f.w, target.Path());
  const std::map<std::string, std::string> backedUp = FilesOf(backup);
  const auto names = [](const std::map<std::string, std::string>& files) {
    std::vector<std::string> out;
    for (const auto& [name, bytes] : files) out.push_back(name);
    return out;
  };
  EXPECT_EQ(names(backedUp), names(league));
  EXPECT_TRUE(backedUp == league) << "every file of the league, byte for byte";
}

// The disk fills at the third file a command makes.
int gFilesMade = 0;
int FullAtTheThirdFile(const char* call) { return std::string_view(call) == "create" && ++gFilesMade == 3 ? ENOSPC : 0; }

// A disk that fills part-way through a copy or a backup is told with the folder the person
// chose (the copy's target, the backup's own folder in the place chosen) and the file that
// could not be written, never with the hidden folder the command builds in; neither folder is
// left, and the active league stays.
TEST(LeagueFolderCare, AFullDiskIsToldWithTheChosenFolderAndTheFile) {
  const struct Case {
    const char* Name;
    bool Backup;
    const char* Told;
    const char* Title;
  } cases[] = {
      {"Copy Data Base", false, "The copy was not made: ", "Copy Not Made!"},
      {"Backup League", true, "The backup was not made: ", "Backup Not Made!"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    FolderWorld f;
    const std::string league = f.w.program.LeagueFolder;
    const std::vector<std::string> files = LeagueFolderFiles(league);
    ASSERT_GE(files.size(), 3u);
    std::string chosen;
    gFilesMade = 0;
    SetWriteFaultHook(FullAtTheThirdFile);
    if (c.Backup) {
      BackupLeagueForm form(f.w);
      form.Form_Load();
      form.Form_Activate();
      ASSERT_TRUE(form.Dir1.SetPath(f.outside.Path()));
      chosen = f.outside.Path() + BackupFolderName(f.w, GameDateText(f.w), 1) + "/";
      form.Command2_Click();
    } else {
      CopyDataBaseForm form(f.w);
      form.Form_Load();
      form.Form_Activate();
      chosen = f.outside.Path() + "Copy/";
      form.Text1.Caption = chosen;
      form.Command2_Click();
      EXPECT_TRUE(form.Visible);
    }
    SetWriteFaultHook(nullptr);
    const auto& shown = f.world.Prompter.Shown();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].Text, c.Told + std::string("cannot write \"") + chosen + files[2] + "\": No space left on device");
    EXPECT_EQ(shown[0].Title, c.Title);
    EXPECT_EQ(ListFolder(f.outside.Path()), std::vector<std::string>{"secret"});
    EXPECT_EQ(f.w.program.LeagueFolder, league);
  }
}

TEST(CopyDataBase, CopiesEveryFileThenMakesTheCopyTheActiveLeague) {
  FolderWorld f;
  f.LinkInLeague("linked");
  CreateFolderTree(f.League + "sub");
  Write(f.League + "sub/inner", "inner");
  CopyDataBaseForm form(f.w);
  form.Form_Load();
  form.Form_Activate();
  const std::string league = WithoutTrailingSep(f.League);
  EXPECT_EQ(form.Label1.Caption, f.League);
  EXPECT_EQ(form.Text1.Caption, league + "Backup/");
  form.Command2_Click();
  EXPECT_TRUE(f.world.Prompter.Shown().empty());
  EXPECT_FALSE(form.Visible);
  const std::string copy = league + "Backup/";
  EXPECT_EQ(f.w.program.LeagueFolder, copy);
  EXPECT_EQ(f.w.program.RecentLeagues[1], copy);
  EXPECT_EQ(f.w.program.RecentLeagues[2], f.League);
  for (const std::string& name : ListFolder(f.League)) {
    if (name == "linked" || name == "sub") continue;
    EXPECT_EQ(Read(copy + name), Read(f.League + name)) << name;
  }
  EXPECT_FALSE(FileExists(copy + "linked"));
  EXPECT_FALSE(FolderExists(copy + "sub"));
  EXPECT_EQ(Read(f.Secret), "outside");
}

TEST(CopyDataBase, ARefusedOrUnconfirmedTargetCopiesNothing) {
  struct Case {
    const char* Name;
    const char* Typed;  // below the outside folder; "" for the proposal
    bool FolderWithFile;
    int Answer;  // to the overwrite question, 0 when none is asked
    const char* Told;
    bool Copied;
  };
  const Case cases[] = {
      {"a file of that name", "taken", false, 0, "taken already exists!", false},
      {"a folder with a file, typed with its separator", "full/", true, 0, "full/ already exists!", false},
      {"a folder with a file, typed without it: the overwrite question, No", "full", true, MsgNo, "", false},
      {"the same, Yes", "full", true, MsgYes, "", true},
      {"an empty folder", "empty", false, 0, "", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    FolderWorld f;
    const std::string before = f.w.program.LeagueFolder;
    Write(f.outside.Path() + "taken", "x");
    CreateFolderTree(f.outside.Path() + "full");
    Write(f.outside.Path() + "full/old", "old");
    CreateFolderTree(f.outside.Path() + "empty");
    CopyDataBaseForm form(f.w);
    form.Form_Load();
    form.Form_Activate();
    form.Text1.Caption = f.outside.Path() + c.Typed;
    if (c.Answer != 0) f.world.Prompter.Expect(c.Answer);
    form.Command2_Click();
    const auto& shown = f.world.Prompter.Shown();
    if (c.Told[0] != '\0') {
      ASSERT_EQ(shown.size(), 1u);
      EXPECT_EQ(shown[0].Text, f.outside.Path() + c.Told);
      EXPECT_EQ(shown[0].Title, "Folder already exists!");
    } else if (c.Answer != 0) {
      ASSERT_EQ(shown.size(), 1u);
      EXPECT_EQ(shown[0].Text, "Folder already exists, overwrite?");
    }
    const std::string target = WithTrailingSep(f.outside.Path() + c.Typed);
    EXPECT_EQ(FileExists(target + "TEAMS"), c.Copied);
    EXPECT_EQ(f.w.program.LeagueFolder, c.Copied ? target : before);
  }
}

// A copy killed at each of its writes, into a new folder and over a league of the target's
// name: a folder under the target's name is always a whole league (the copy, or the league it
// replaces), so the folder list of every league chooser shows no half league and the recent
// list names none; what a kill leaves is hidden, and the next copy clears it and is whole.
TEST(CopyDataBase, AKillAtEveryWriteLeavesNoHalfLeagueListed) {
  struct Case {
    const char* Name;
    bool OverALeague;
  };
  for (const Case& c : {Case{"a new folder", false}, Case{"over a league of that name", true}}) {
    SCOPED_TRACE(c.Name);
    FolderWorld f;
    const std::string parent = f.outside.Path();
    const std::string target = parent + "Copy/";
    if (c.OverALeague) {
      CreateFolderTree(target);
      Write(target + "TEAMS", "old teams");
      Write(target + "OLDONLY", "old");
    }
    const std::map<std::string, std::string> old = FilesOf(target);
    std::map<std::string, std::string> whole = FilesOf(f.League);
    if (c.OverALeague) whole["OLDONLY"] = "old";
    const test::FolderImage parentBefore = test::ImageOf(parent);
    const std::string recentFile = ResolveIn(f.w.program.DataDrive, "trevalon-data/football/football-Recent");
    const std::string recentBefore = Read(recentFile);
    const auto recentListBefore = f.w.program.RecentLeagues;
    const auto copyOnce = [&] {
      CopyDataBaseForm form(f.w);
      form.Form_Load();
      form.Form_Activate();
      form.Text1.Caption = WithoutTrailingSep(target);  // typed so, a folder with files is asked about
      if (!FilesOf(target).empty()) f.world.Prompter.Expect(MsgYes);  // "Folder already exists, overwrite?"
      form.Command2_Click();
    };
    int kills = 0;
    for (int k = 1;; ++k) {
      SCOPED_TRACE("killed at write " + std::to_string(k));
      test::PutImage(parent, parentBefore);
      Write(recentFile, recentBefore);
      f.w.program.LeagueFolder = f.League;
      f.w.program.RecentLeagues = recentListBefore;
      if (test::RunKilledAt({.Number = k}, copyOnce) == test::ChildEnd::Finished) break;
      ++kills;
      FolderListControl chooser;
      ASSERT_TRUE(chooser.SetPath(parent));
      for (const std::string& listed : chooser.SubFolders()) {
        ASSERT_EQ(listed, "Copy");
        const std::map<std::string, std::string> now = FilesOf(target);
        EXPECT_TRUE(now == whole || (c.OverALeague && now == old)) << testing::PrintToString(ListFolder(target));
      }
      EXPECT_EQ(FolderExists(target), c.OverALeague || FilesOf(target) == whole);
      SeqReader recent = SeqReader::FromFile(recentFile);
      while (!recent.AtEnd()) {
        if (recent.ReadItem() == target) {
          EXPECT_EQ(FilesOf(target), whole) << "the recent list names a half league";
        }
      }
      // The next copy clears what the kill left.
      copyOnce();
      EXPECT_EQ(FilesOf(target), whole);
      EXPECT_EQ(f.w.program.LeagueFolder, target);
      EXPECT_EQ(ListFolder(parent), (std::vector<std::string>{"Copy", "secret"}));
    }
    EXPECT_GE(kills, static_cast<int>(FilesOf(f.League).size()));
  }
}

// A season folder below the seasons folder, holding a league's files, a link to a file
// outside and a sub-folder.
struct SeasonToDelete {
  std::string Folder;
  explicit SeasonToDelete(FolderWorld& f, const std::string& name = "Old Season") {
    Folder = SeasonsFolderOn(f.w.program.DataDrive) + name + "/";
    CreateFolderTree(Folder);
    Write(Folder + "TEAMS", "teams");
    Write(Folder + "SKED", "sked");
  }
};

TEST(DeleteLeagueFolders, RefusesAnythingButAnotherLeaguesFolderBelowTheSeasons) {
  FolderWorld f;
  const std::string seasons = SeasonsFolderOn(f.w.program.DataDrive);
  SeasonToDelete other(f);
  CreateFolderTree(seasons + "Not A League");
  Write(seasons + "Not A League/notes.txt", "notes");
  ASSERT_EQ(::symlink(WithoutTrailingSep(other.Folder).c_str(), (seasons + "Linked").c_str()), 0);
  // The active league moved below the seasons folder.
  const std::string active = seasons + "Active/";
  CreateFolderTree(active);
  Write(active + "TEAMS", "t");
  f.w.program.LeagueFolder = active;
  struct Case {
    std::string Folder;
    const char* Text;
  };
  const Case cases[] = {
      {seasons, "Double-Click A Valid Season Folder!"},
      {f.outside.Path(), "Double-Click A Valid Season Folder!"},
      {seasons + "Not A League", "Double-Click A Valid Season Folder!"},
      {seasons + "Linked", "Double-Click A Valid Season Folder!"},
      {seasons + "Linked/", "Double-Click A Valid Season Folder!"},
      {active, "You Can't Delete The Active League Folder!"},
      {WithoutTrailingSep(active), "You Can't Delete The Active League Folder!"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Folder);
    const DeleteRefusal refusal = LeagueFolderDeleteRefusal(f.w, c.Folder);
    EXPECT_EQ(refusal.Text, c.Text);
    EXPECT_EQ(refusal.Title, "Invalid Selection!");
  }
  EXPECT_EQ(LeagueFolderDeleteRefusal(f.w, other.Folder).Text, "");

  DeleteLeagueFolderForm form(f.w);
  form.Form_Load();
  form.Form_Activate();
  ASSERT_TRUE(form.Dir1.SetPath(seasons + "Not A League"));
  form.DeleteCommand_Click();
  ASSERT_EQ(f.world.Prompter.Shown().size(), 1u);
  EXPECT_EQ(f.world.Prompter.Shown()[0].Text, "Double-Click A Valid Season Folder!");
  EXPECT_TRUE(FileExists(seasons + "Not A League/notes.txt"));
  EXPECT_TRUE(FileExists(other.Folder + "TEAMS"));
}

TEST(DeleteLeagueFolders, AsksTwiceThenDeletesOnlyTheFolderOwnFiles) {
  struct Case {
    const char* Name;
    std::vector<int> Answers;
    bool Deleted;
  };
  const Case cases[] = {
      {"No at the first question", {MsgNo}, false},
      {"No at the confirmation", {MsgYes, MsgNo}, false},
      {"Yes twice", {MsgYes, MsgYes}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    FolderWorld f;
    SeasonToDelete season(f);
    ASSERT_EQ(::symlink(f.Secret.c_str(), (season.Folder + "secret link").c_str()), 0);
    CreateFolderTree(season.Folder + "photos");
    Write(season.Folder + "photos/one.jpg", "jpg");
    DeleteLeagueFolderForm form(f.w);
    form.Form_Load();
    form.Form_Activate();
    ASSERT_TRUE(form.Dir1.SetPath(season.Folder));
    for (int a : c.Answers) f.world.Prompter.Expect(a);
    form.DeleteCommand_Click();
    const auto& shown = f.world.Prompter.Shown();
    ASSERT_EQ(shown.size(), c.Answers.size());
    const std::string path = WithoutTrailingSep(season.Folder);
    EXPECT_EQ(shown[0].Text, "Delete?\r" + path);
    EXPECT_EQ(shown[0].Title, "Delete Season Folder?");
    if (shown.size() > 1) {
      EXPECT_EQ(shown[1].Text, "Please Confirm!\rDelete?\r" + path);
    }
    EXPECT_EQ(FileExists(season.Folder + "TEAMS"), !c.Deleted);
    EXPECT_EQ(FileExists(season.Folder + "SKED"), !c.Deleted);
    // The link goes nowhere near what it names; the sub-folder keeps the folder.
    EXPECT_TRUE(IsLink(season.Folder + "secret link"));
    EXPECT_EQ(Read(f.Secret), "outside");
    EXPECT_TRUE(FileExists(season.Folder + "photos/one.jpg"));
    EXPECT_EQ(WithTrailingSep(form.Dir1.Path()), WithTrailingSep(c.Deleted ? SeasonsFolderOn(f.w.program.DataDrive)
                                                                           : season.Folder));
  }
}

TEST(DeleteLeagueFolders, AFolderOfOnlyItsOwnFilesIsRemoved) {
  FolderWorld f;
  SeasonToDelete season(f);
  DeleteLeagueFolderFiles(season.Folder);
  EXPECT_FALSE(FolderExists(season.Folder));
}

}  // namespace
}  // namespace tf
