// Exported game files through the import: a game played in one copy of a fixture league,
// exported and imported into a second copy, leaves the second league's files as the first's
// for that game; a file that fails a check is refused with its message and changes nothing; a
// game already posted is refused; a fault at any write of the posting leaves the league as
// before; and the Part's edge cases of the import and of the posting's arithmetic.

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/Playoffs.h"
#include "data/ScheduleFiles.h"
#include "data/PlayerFiles.h"
#include "data/TeamFiles.h"
#include "exchange/ExchangeWorld.h"
#include "exchange/GameExchangeWorld.h"
#include "exchange/GameFile.h"
#include "exchange/GamePosting.h"
#include "exchange/ImportGames.h"
#include "fixtures/CrashPoints.h"
#include "fixtures/PointerTrace.h"
#include "fixtures/ScoresFixture.h"
#include "data/Rules.h"
#include "data/Setup.h"
#include "exchange/ExportGames.h"
#include "game/engine/completion/BoxFile.h"
#include "game/loading/LoadTeam.h"
#include "game/loading/SaveTeam.h"
#include "model/BoxRecords.h"
#include "season/Standings.h"
#include "support/Fault.h"
#include "support/Paths.h"
#include "support/RecordIO.h"
#include "support/SeqFile.h"

namespace tf {
namespace {

using test::OpenedLeague;

test::LeagueOptions ExchangeLeague() { return {.Teams = 10, .LeagueFolderName = "Exchange"}; }

// An exported game file in memory, its records read and written where the box file has them.
struct GameFileBytesEdit {
  std::vector<std::uint8_t> Bytes;

  template <typename R>
  R Get(std::size_t offset) const {
    R rec{};
    if (offset < Bytes.size()) std::memcpy(&rec, Bytes.data() + offset, std::min(sizeof rec, Bytes.size() - offset));
    return rec;
  }
  template <typename R>
  void Put(std::size_t offset, const R& rec) {
    if (Bytes.size() < offset + sizeof rec) Bytes.resize(offset + sizeof rec);
    std::memcpy(Bytes.data() + offset, &rec, sizeof rec);
  }
  template <typename R, typename Change>
  void Edit(std::size_t offset, Change change) {
    R rec = Get<R>(offset);
    change(rec);
    Put(offset, rec);
  }
  void Head(const std::function<void(BoxHeaderRecord&)>& change) { Edit<BoxHeaderRecord>(300, change); }
  void Team(int side, const std::function<void(BoxTeamRecord&)>& change) { Edit<BoxTeamRecord>(100 * side, change); }
  void Block(const std::function<void(BoxInfoBlock&)>& change) { Edit<BoxInfoBlock>(140000, change); }
  void Line(int side, int slot, const std::function<void(StatLine&)>& change) {
    Edit<StatLine>(static_cast<std::size_t>(BoxStatLineRecord(side, slot) - 1) * 100, change);
  }
  // The game as no schedule game: the import looks for one of its two teams.
  void Unscheduled() {
    Head([](BoxHeaderRecord& h) {
      h.HeadSkedGameIndex = 0;
      h.HeadScheduledGame = "N";
    });
  }
  void Teams(int visitor, int home) {
    Team(1, [&](BoxTeamRecord& t) { t.BoxTeamNumber = visitor; });
    Team(2, [&](BoxTeamRecord& t) { t.BoxTeamNumber = home; });
  }
  void Score(int visitor, int home) {
    Team(1, [&](BoxTeamRecord& t) { t.BoxScore = visitor; });
    Team(2, [&](BoxTeamRecord& t) { t.BoxScore = home; });
  }
};

// Game 1 of the league played in a first copy, with its end writing the league's files, and
// exported from there.
class GameImport : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    played_ = std::make_unique<test::LeagueFixture>(ExchangeLeague());
    test::PlayScheduledGame(*played_, 1, 5);
    exported_ = std::make_unique<test::TempFolder>();
    OpenedLeague w(*played_);
    name_ = WriteGameFile(*w, 1, exported_->Path(), "Pro", test::kExchangeDate);
    file_ = ReadWholeFile(exported_->Path() + name_);
    schedule1_ = ReadScheduleGameRecord(*w, 1);
  }
  static void TearDownTestSuite() {
    exported_.reset();
    played_.reset();
  }

  // A second copy of the league, opened, with a folder the file is received in.
  struct Receiving {
    test::LeagueFixture League{ExchangeLeague()};
    test::TempFolder Inbox;
    OpenedLeague W{League};
    std::string Put(const std::vector<std::uint8_t>& bytes, const std::string& name = name_) {
      ReplaceFile(Inbox.Path() + name, bytes);
      return name;
    }
    GameImportResult Import(const std::string& name = name_) { return ImportGameFile(*W, Inbox.Path(), name); }
    test::FolderImage Tree() const { return test::ImageOf(League.Root()); }
    const std::vector<ScriptedPrompter::Seen>& Shown() { return W.Prompter.Shown(); }
  };

  static GameFileBytesEdit File() { return {file_}; }
  // The file as no schedule game, its teams the other way round when reversed (the home team
  // visiting: no schedule game of the two).
  static GameFileBytesEdit UnscheduledFile(bool reversed) {
    GameFileBytesEdit file = File();
    file.Unscheduled();
    if (reversed) file.Teams(schedule1_.HomeTeam, schedule1_.VisitorTeam);
    return file;
  }

  static std::unique_ptr<test::LeagueFixture> played_;
  static std::unique_ptr<test::TempFolder> exported_;
  static std::string name_;
  static std::vector<std::uint8_t> file_;
  static ScheduleGameRecord schedule1_;
};

std::unique_ptr<test::LeagueFixture> GameImport::played_;
std::unique_ptr<test::TempFolder> GameImport::exported_;
std::string GameImport::name_;
std::vector<std::uint8_t> GameImport::file_;
ScheduleGameRecord GameImport::schedule1_;

std::vector<std::uint8_t> FileBytes(const std::string& path) { return ReadWholeFile(path); }

TEST(GameFileName, PrefixLeaguePartDateWeekAndScoreLine) {
  struct Case {
    const char* Prefix;
    const char* League;
    int Week;
    const char* Score;
    const char* Name;
  };
  const Case cases[] = {
      {"Pro2023 MyName", "ATLANTIC LEAGUE 2023", 5, "DAL 17 NYG 24",
       "Pro2023 MyName ATLANTICLEAGUE2023 06-15-2023 Week 05 DAL 17 NYG 24.XBX"},
      {"", "A.B. League!", 12, "  CHI 3 DET 0  ", "ABLeague 06-15-2023 Week 12 CHI 3 DET 0.XBX"},
      {" P ", "ABCDEFGHIJKLMNOPQRSTUVWXYZ", 3, "A 1 B 2", "P ABCDEFGHIJKLMNOPQRST 06-15-2023 Week 03 A 1 B 2.XBX"},
      // The scan covers as many places as the trimmed name is long: a leading blank costs one.
      {"", " ABC", 1, "A 1 B 2", "AB 06-15-2023 Week 01 A 1 B 2.XBX"},
      {"", "?/\\|@$#&*.!Z", 1, "A 1 B 2", "Z 06-15-2023 Week 01 A 1 B 2.XBX"},
      // Nothing a bare file name cannot hold reaches the name.
      {"a/b", "L:1", 1, "X\t1 Y\\2", "a-b L-1 06-15-2023 Week 01 X-1 Y-2.XBX"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(GameFileName(c.Prefix, PadRight(c.League, 50), "06-15-2023", c.Week, c.Score), c.Name) << c.League;
}

// Bytes of two files that must agree, but for the ranges [from, to) given.
void ExpectSameBytesBut(const std::vector<std::uint8_t>& a, const std::vector<std::uint8_t>& b,
                        const std::vector<std::pair<std::size_t, std::size_t>>& except, const std::string& what) {
  ASSERT_EQ(a.size(), b.size()) << what;
  std::size_t differing = 0, first = 0;
  for (std::size_t i = 0; i < a.size(); ++i) {
    bool excepted = false;
    for (const auto& [from, to] : except) excepted = excepted || (i >= from && i < to);
    if (!excepted && a[i] != b[i] && differing++ == 0) first = i;
  }
  EXPECT_EQ(differing, 0u) << what << ": first at byte " << first;
}

// The game parts of a team settings record (1000 bytes): the figures of the last game, which a
// game played here leaves and an imported one does not carry.
std::vector<std::pair<std::size_t, std::size_t>> TeamMiscGameParts(std::size_t base) {
  std::vector<std::pair<std::size_t, std::size_t>> parts;
  const auto add = [&](std::size_t at, std::size_t bytes) { parts.push_back({base + at, base + at + bytes}); };
  for (std::size_t at : {69, 73, 341, 345, 349, 481, 485, 489, 493, 497, 505, 509, 513, 517, 521, 577, 581, 585, 589,
                         593, 597, 601, 605, 609, 613, 329})
    add(at, 2);
  for (std::size_t at : {195, 197, 616, 618, 620, 622, 624, 626, 628, 630}) add(at, 1);
  add(89, 14);
  for (std::size_t at : {115, 139, 211, 235}) add(at, 12);
  add(287, 40);
  add(475, 4);
  add(381, 30);
  add(441, 30);
  add(639, 8);
  add(655, 8);
  // The opponents' time of possession: the posting adds the box copy's own opponents' game
  // part, which a game here leaves at 0; the end of a game adds the opponent's time.
  add(647, 8);
  return parts;
}

TEST_F(GameImport, TheSecondLeaguesFilesEqualTheFirstsForTheGame) {
  Receiving r;
  World& w = *r.W;
  r.Put(file_);
  EXPECT_EQ(r.Import(), GameImportResult::Posted);
  EXPECT_TRUE(r.Shown().empty());
  EXPECT_FALSE(FileExists(r.Inbox.Path() + name_));
  const std::string a = played_->LeagueFolder();
  const std::string b = r.League.LeagueFolder();
  const auto both = [&](const std::string& name) { return std::pair{FileBytes(a + name), FileBytes(b + name)}; };
  // Written alike by both: every team header, the record books, the big games, the game highs,
  // the scouting histories and the film.
  const std::string film = Trim(File().Get<BoxInfoBlock>(140000).FilmFileName.Get());
  for (const std::string& name : {std::string("TEAMS"), std::string("RECORDS"), std::string("BIGGAME"),
                                  std::string("FbGameData"), std::string("FbScoutOffense"),
                                  std::string("FbScoutDefense"), film}) {
    const auto [played, posted] = both(name);
    EXPECT_FALSE(played.empty()) << name;
    EXPECT_EQ(played, posted) << name;
  }
  // The box file, but for what only a game played here knows: its last play's situation
  // (record 1 after the score line), the three best players of each side, and each player's
  // injury state after the game (the end of a game here re-estimates injuries; the posting
  // counts them down as the file has them).
  {
    const auto [played, posted] = both("BOX1.BOX");
    std::vector<std::pair<std::size_t, std::size_t>> except{{20, 100}, {140000 + 8897, 140000 + 8903}};
    for (int side = 1; side <= 2; ++side)
      for (int slot = 1; slot <= kPlayersPerTeam; ++slot) {
        const std::size_t at = static_cast<std::size_t>(BoxExtraStatRecord(side, slot) - 1) * 250;
        except.push_back({at + 215, at + 218});
      }
    // The text box score: printed here from the game as played, there from the box file, whose
    // highlight lines keep 55 characters; any other line is the same.
    except.push_back({150000, 150000 + 451 * 100});
    ExpectSameBytesBut(played, posted, except, "BOX1.BOX");
    int cutHighlights = 0;
    for (std::size_t at = 150000; at < 150000 + 451 * 100; at += 100) {
      const auto line = [at](const std::vector<std::uint8_t>& f) {
        return std::string(f.begin() + static_cast<std::ptrdiff_t>(at), f.begin() + static_cast<std::ptrdiff_t>(at + 100));
      };
      if (line(played) == line(posted)) continue;
      ++cutHighlights;
      EXPECT_EQ(line(played).substr(0, 55), line(posted).substr(0, 55)) << "text line " << (at - 150000) / 100 + 1;
    }
    EXPECT_LE(cutHighlights, 36);
  }
  // The score lines, but for the byte the import marks "Y" and the internet mark it leaves.
  {
    const auto [played, posted] = both("SCORES");
    ExpectSameBytesBut(played, posted, {{32, 33}, {37, 38}, {72, 73}, {77, 78}}, "SCORES");
  }
  // The schedule's result: played, its score and its box-score number.
  {
    const ScheduleGameRecord played = RecordFile(a + "SKED", 350, RecordFile::Mode::Read).Read<ScheduleGameRecord>(1);
    const ScheduleGameRecord posted = ReadScheduleGameRecord(w, 1);
    EXPECT_EQ(posted.Status.Get(), "P");
    EXPECT_EQ(posted.ScoreText.Raw(), played.ScoreText.Raw());
    EXPECT_EQ(posted.BoxScoreNumber, played.BoxScoreNumber);
    EXPECT_EQ(posted.FormatMarker, played.FormatMarker);
  }
  // Both teams' settings records, season parts and records.
  {
    const auto [played, posted] = both("TEAMMISC");
    std::vector<std::pair<std::size_t, std::size_t>> parts;
    for (const int team : {schedule1_.VisitorTeam, schedule1_.HomeTeam})
      for (const auto& part : TeamMiscGameParts(static_cast<std::size_t>(team - 1) * 1000)) parts.push_back(part);
    ExpectSameBytesBut(played, posted, parts, "TEAMMISC");
  }
  // Every player of both teams: his records, his replayed season and splits, his tallies' season
  // parts; but for what the file does not carry: the injury's kind a game here draws, his
  // replay line's injury byte and the game parts of his tallies.
  for (const int team : {schedule1_.VisitorTeam, schedule1_.HomeTeam}) {
    const auto [played, posted] = both(RosterFileName(team));
    std::vector<std::pair<std::size_t, std::size_t>> except;
    for (int slot = 1; slot <= kPlayersPerTeam; ++slot) {
      const auto at = [&](BlockPart part, std::size_t within) {
        return static_cast<std::size_t>(RosterRecordNumber(RosterLayout::Blocks800, slot, part) - 1) * 100 + within;
      };
      PlayerRecord p{};
      std::memcpy(&p, played.data() + at(BlockPart::Player, 0), sizeof p);
      if (p.PlayerTeam != team) {  // an empty slot: nothing of the game
        for (BlockPart part : {BlockPart::Player, BlockPart::Line1, BlockPart::Line2, BlockPart::PassingSplits,
                               BlockPart::RushReceiveSplits, BlockPart::Extra, BlockPart::Ratings, BlockPart::Usage})
          except.push_back({at(part, 0), at(part, 100)});
        continue;
      }
      except.push_back({at(BlockPart::Player, 94), at(BlockPart::Player, 95)});
      except.push_back({at(BlockPart::Line2, 90), at(BlockPart::Line2, 91)});
      for (std::size_t game : {16, 20, 23, 25, 28, 31, 34, 67, 71, 75, 79, 82, 84, 89, 92, 94, 96})
        except.push_back({at(BlockPart::Ratings, game), at(BlockPart::Ratings, game + 2)});
    }
    ExpectSameBytesBut(played, posted, except, RosterFileName(team));
  }
}

TEST_F(GameImport, TheExportedFileIsTheBoxWithItsFilmFromRecord335) {
  const std::string league = played_->LeagueFolder();
  const std::vector<std::uint8_t> box = FileBytes(league + "BOX1.BOX");
  const BoxInfoBlock block = File().Get<BoxInfoBlock>(140000);
  const std::vector<std::uint8_t> film = FileBytes(league + Trim(block.FilmFileName.Get()));
  ASSERT_GT(film.size(), 0u);
  ASSERT_EQ(film.size() % 900, 0u);
  ASSERT_EQ(static_cast<std::size_t>(block.FilmRecordCount), film.size() / 900);
  ASSERT_EQ(file_.size(), 300600 + film.size());
  EXPECT_TRUE(std::equal(box.begin(), box.end(), file_.begin()));
  EXPECT_TRUE(std::equal(film.begin(), film.end(), file_.begin() + 300600));
  const std::string score = Trim(File().Get<BoxGameRecord>(0).BoxScoreText.Get());
  EXPECT_EQ(name_, "Pro FIXTURELEAGUE " + std::string(test::kExchangeDate) + " Week 01 " + score + ".XBX");
}

TEST(GameFileExport, AShortBoxComesOut150000BytesWithItsFilmBehind) {
  struct Case {
    std::size_t FilmBytes;  // 0: no film named
    std::size_t FileBytes;
  };
  // A last partial film record counts from 90 bytes.
  const Case cases[] = {{0, 150000}, {1800, 300600 + 1800}, {1889, 300600 + 1800}, {1890, 300600 + 2700}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.FilmBytes);
    test::ExchangeWorld world;
    World& w = *world;
    test::TempFolder out;
    LoadRules(w);
    GameFileBytesEdit box{std::vector<std::uint8_t>(145000, 0)};
    BoxGameRecord title{};
    title.BoxScoreText = "DAL 17 NYG 24";
    box.Put(0, title);
    box.Head([](BoxHeaderRecord& h) { h.HeadWeek = 3; });
    if (c.FilmBytes > 0) box.Block([](BoxInfoBlock& b) { b.FilmFileName = "03 Dallas at New York.flm"; });
    box.Bytes.resize(145000);
    ReplaceFile(w.program.LeagueFolder + "BOX1.BOX", box.Bytes);
    std::vector<std::uint8_t> film(c.FilmBytes);
    for (std::size_t i = 0; i < film.size(); ++i) film[i] = static_cast<std::uint8_t>(i % 251 + 1);
    if (c.FilmBytes > 0) ReplaceFile(w.program.LeagueFolder + "03 Dallas at New York.flm", film);
    const std::string name = WriteGameFile(w, 1, out.Path(), "", "06-15-2023");
    EXPECT_EQ(name, "FIXTURELEAGUE 06-15-2023 Week 03 DAL 17 NYG 24.XBX");
    const std::vector<std::uint8_t> file = FileBytes(out.Path() + name);
    ASSERT_EQ(file.size(), c.FileBytes);
    EXPECT_TRUE(std::equal(box.Bytes.begin(), box.Bytes.end(), file.begin()));
    EXPECT_EQ(std::count(file.begin() + 145000, file.begin() + 150000, 0), 5000);
    for (std::size_t i = 0; i < std::min(c.FilmBytes, file.size() - std::min<std::size_t>(file.size(), 300600)); ++i)
      ASSERT_EQ(file[300600 + i], film[i]) << i;
    // Exported twice the same day: the same name, the first file replaced.
    EXPECT_EQ(WriteGameFile(w, 1, out.Path(), "", "06-15-2023"), name);
    EXPECT_EQ(ListFolder(out.Path()).size(), 1u);
  }
}


TEST_F(GameImport, AFileThatFailsACheckIsRefusedAndChangesNothing) {
  struct Case {
    const char* Name;
    std::function<void(GameFileBytesEdit&)> Damage;
  };
  const int count = File().Get<BoxInfoBlock>(140000).FilmRecordCount;
  const Case cases[] = {
      {"shorter than 60000 bytes", [](GameFileBytesEdit& f) { f.Bytes.resize(59999); }},
      {"cut short inside its film", [&](GameFileBytesEdit& f) { f.Bytes.resize(300600 + 900 * (count - 1) + 10); }},
      {"longer than a game file", [](GameFileBytesEdit& f) { f.Bytes.resize(2'000'001); }},
      {"a negative film count", [](GameFileBytesEdit& f) { f.Block([](BoxInfoBlock& b) { b.FilmRecordCount = -1; }); }},
      {"a film name outside the league folder",
       [](GameFileBytesEdit& f) { f.Block([](BoxInfoBlock& b) { b.FilmFileName = "../../Outside.flm"; }); }},
      {"a team number outside 1 to 192", [](GameFileBytesEdit& f) { f.Team(1, [](BoxTeamRecord& t) { t.BoxTeamNumber = 0; }); }},
      {"a team number above 192", [](GameFileBytesEdit& f) { f.Team(2, [](BoxTeamRecord& t) { t.BoxTeamNumber = 200; }); }},
      {"a team the league does not have", [](GameFileBytesEdit& f) { f.Team(2, [](BoxTeamRecord& t) { t.BoxTeamNumber = 11; }); }},
      {"one team on both sides", [](GameFileBytesEdit& f) { f.Teams(3, 3); }},
      {"a schedule game past the schedule",
       [](GameFileBytesEdit& f) { f.Head([](BoxHeaderRecord& h) { h.HeadSkedGameIndex = 9999; }); }},
      {"a negative schedule game", [](GameFileBytesEdit& f) { f.Head([](BoxHeaderRecord& h) { h.HeadSkedGameIndex = -5; }); }},
      {"a bracket game above 15", [](GameFileBytesEdit& f) {
         f.Head([](BoxHeaderRecord& h) {
           h.HeadPlayoffGame = "Y";
           h.HeadPlayoffGameNumber = 16;
         });
       }},
      {"a bracket game 0", [](GameFileBytesEdit& f) { f.Head([](BoxHeaderRecord& h) { h.HeadPlayoffGame = "Y"; }); }},
      {"more plays than a game logs",
       [](GameFileBytesEdit& f) { f.Team(1, [](BoxTeamRecord& t) { t.BoxOffensivePlayCount = 151; }); }},
      {"more defensive calls than a game logs",
       [](GameFileBytesEdit& f) { f.Team(2, [](BoxTeamRecord& t) { t.BoxDefenseCallCount = 200; }); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    Receiving r;
    GameFileBytesEdit file = File();
    c.Damage(file);
    r.Put(file.Bytes);
    const test::FolderImage before = r.Tree();
    EXPECT_EQ(r.Import(), GameImportResult::Invalid);
    ASSERT_EQ(r.Shown().size(), 1u);
    EXPECT_EQ(r.Shown()[0].Text, name_ + " is an invalid file!");
    EXPECT_EQ(r.Shown()[0].Title, name_ + " is an invalid file!");
    EXPECT_EQ(test::Differences(r.Tree(), before), std::vector<std::string>{});
    EXPECT_EQ(FileBytes(r.Inbox.Path() + name_), file.Bytes);  // the file stays
  }
}

TEST_F(GameImport, ALinkOrAFileMissingFromTheFolderIsRefused) {
  Receiving r;
  test::TempFolder elsewhere;
  ReplaceFile(elsewhere.Path() + "real.XBX", file_);
  ASSERT_EQ(::symlink((elsewhere.Path() + "real.XBX").c_str(), (r.Inbox.Path() + name_).c_str()), 0);
  const test::FolderImage before = r.Tree();
  EXPECT_EQ(r.Import(), GameImportResult::Invalid);
  EXPECT_EQ(r.Import("Gone.XBX"), GameImportResult::Invalid);
  EXPECT_EQ(r.Import("../" + name_), GameImportResult::Invalid);
  ASSERT_EQ(r.Shown().size(), 3u);
  EXPECT_EQ(r.Shown()[1].Text, "Gone.XBX is an invalid file!");
  EXPECT_EQ(r.Tree(), before);
  EXPECT_EQ(FileBytes(elsewhere.Path() + "real.XBX"), file_);  // the link's file is neither read nor deleted
  EXPECT_EQ(GameFilesIn(r.Inbox.Path()), std::vector<std::string>{});
}

TEST_F(GameImport, TheSameGameTwiceIsPostedOnceAndRefusedThen) {
  Receiving r;
  const std::string second = "Second copy.XBX";
  r.Put(file_);
  r.Put(file_, second);
  ImportGamesForm form(*r.W);
  form.Form_Load();
  ASSERT_TRUE(form.Dir1.SetPath(r.Inbox.Path()));
  ASSERT_EQ(form.File1.Items, (std::vector<std::string>{name_, second}));
  form.ALLCommand_Click();
  form.ALLCommand_Click();  // twice: every file once
  ASSERT_EQ(form.List1.Items, (std::vector<std::string>{name_, second}));
  std::vector<std::string> pointer;
  {
    test::PointerTrace trace(*r.W, form.BusyPointer);
    form.Command1_Click();
    pointer = trace.Events;
  }
  ASSERT_EQ(r.Shown().size(), 2u);
  const ScheduleGameRecord sked = ReadScheduleGameRecord(*r.W, 1);
  const std::string played = "Game appears to already have been played: Week" + Str(sked.Week.Get()) + ", " +
                             Trim(r.W->league.CityNames[sked.VisitorTeam]) + " @ " +
                             Trim(r.W->league.CityNames[sked.HomeTeam]) + "\r ";
  // The refusal names the file refused, one of the two chosen.
  EXPECT_EQ(r.Shown()[0].Text, played + second + " was not imported.");
  EXPECT_EQ(r.Shown()[0].Title, "Game may have already been played!");
  EXPECT_EQ(r.Shown()[1].Text, "Import Complete");
  // The games are posted under the hourglass; the refusal on the way and the closing message
  // are read with the normal pointer.
  EXPECT_EQ(pointer, (std::vector<std::string>{"hourglass", "normal", "box: " + played + second + " was not imported.",
                                               "hourglass", "normal", "box: Import Complete"}));
  EXPECT_FALSE(form.Visible);
  EXPECT_EQ(FileLengthOrZero(r.League.LeagueFolder() + "SCORES"), 80u);  // one game's two lines
  EXPECT_FALSE(FileExists(r.Inbox.Path() + name_));                    // the posted file is deleted
  EXPECT_TRUE(FileExists(r.Inbox.Path() + second));                    // the refused one stays
  EXPECT_EQ(form.File1.Items, std::vector<std::string>{second});
  EXPECT_TRUE(form.List1.Items.empty());
  EXPECT_EQ(r.W->windows.NewsNeedsRefresh, "Y");

  // The refused file chosen alone: its refusal is all that is told, no "Import Complete".
  form.Visible = true;
  form.Dir1_Change();
  form.ALLCommand_Click();
  form.Command1_Click();
  ASSERT_EQ(r.Shown().size(), 3u);
  EXPECT_EQ(r.Shown()[2].Text, played + second + " was not imported.");
  EXPECT_TRUE(FileExists(r.Inbox.Path() + second));
  EXPECT_EQ(FileLengthOrZero(r.League.LeagueFolder() + "SCORES"), 80u);
}

TEST_F(GameImport, NothingChosenIsTold) {
  Receiving r;
  ImportGamesForm form(*r.W);
  form.Form_Load();
  form.Command1_Click();
  ASSERT_EQ(r.Shown().size(), 1u);
  EXPECT_EQ(r.Shown()[0].Text, "You have not selected any games to import!");
  EXPECT_TRUE(form.Visible);
}

// The fault hook: throws at the n-th file written by a commit.
int faultAt = 0;
int filesWritten = 0;
void FaultAtWrite(const char* what) {
  if (std::strcmp(what, "file written") == 0 && ++filesWritten == faultAt) throw IoError("a fault injected");
}

TEST_F(GameImport, AFaultAfterAnyWriteOfThePostingLeavesTheLeagueAsBefore) {
  int faults = 0;
  for (faultAt = 1;; ++faultAt) {
    SCOPED_TRACE("fault at write " + std::to_string(faultAt));
    Receiving r;
    r.Put(file_);
    const test::FolderImage before = r.Tree();
    filesWritten = 0;
    SetCrashPointHook(FaultAtWrite);
    GameImportResult result{};
    bool threw = false;
    try {
      result = r.Import();
    } catch (const IoError&) {
      threw = true;
    }
    SetCrashPointHook(nullptr);
    if (!threw) {
      EXPECT_EQ(result, GameImportResult::Posted);
      break;
    }
    ++faults;
    EXPECT_EQ(test::Differences(r.Tree(), before), std::vector<std::string>{});
    EXPECT_TRUE(FileExists(r.Inbox.Path() + name_));
    // The league's memory is put back too: the same file posts afterwards.
    EXPECT_EQ(r.Import(), GameImportResult::Posted);
  }
  EXPECT_GE(faults, 10);  // film, history, both rosters and team files, scores, schedule, records, box...
}

TEST_F(GameImport, AWriteRefusedWhileThePostingIsMadeChangesNothing) {
  Receiving r;
  r.Put(file_);
  test::TempFolder outside;
  ReplaceFile(outside.Path() + "scores", std::string_view("outside"));
  ASSERT_EQ(::symlink((outside.Path() + "scores").c_str(), (r.League.LeagueFolder() + "SCORES").c_str()), 0);
  const test::FolderImage before = r.Tree();
  EXPECT_THROW(r.Import(), IoError);
  EXPECT_EQ(test::Differences(r.Tree(), before), std::vector<std::string>{});
  EXPECT_EQ(FileBytes(outside.Path() + "scores"), std::vector<std::uint8_t>({'o', 'u', 't', 's', 'i', 'd', 'e'}));
}


// ---- The posting's arithmetic ----

// A team of the receiving league as its files hold it.
struct TeamOnDisk {
  TeamRecord Header;
  TeamMiscRecord Misc;
};
TeamOnDisk ReadTeam(const World& w, int team) { return {ReadTeamRecord(w, team), ReadTeamMiscRecord(w, team)}; }

GameScoreRecord ScoreLineOnDisk(const World& w, long record) {
  return RecordFile(w.program.LeagueFolder + "SCORES", 40, RecordFile::Mode::Read).Read<GameScoreRecord>(record);
}

// A team loaded into side 3 from the receiving league's files.
const Side& Loaded(World& w, int team) {
  w.scratch.LoopSide = 3;
  w.scratch.TeamNumber = team;
  w.sides[3].SideTeamNumber = team;
  LoadTeam(w);
  return w.sides[3];
}

TEST(GamePosting, ConferenceGroupsBySlot) {
  const std::pair<int, int> cases[] = {{1, 1},  {8, 1},  {9, 2},  {16, 2}, {17, 1}, {40, 1}, {41, 2},
                                       {48, 2}, {49, 3}, {59, 3}, {60, 4}, {71, 4}, {72, 5}, {192, 15}};
  for (const auto& [slot, group] : cases) EXPECT_EQ(posting::ConferenceGroupOf(slot), group) << slot;
}

// The bracket game of an imported playoff game moves its winner to the game it feeds, into
// that game's home slot when it is empty: games 1 and 2 feed game 9, and so on up to games 13
// and 14 (the last semi-final), which feed game 15; the final feeds none. Nothing else of the
// bracket changes. The home team wins the even games, the visitor the odd ones.
TEST(GamePosting, ABracketWinnerMovesOnFromEveryGameThatFeedsAnother) {
  const std::pair<int, int> feeds[] = {{1, 9},   {2, 9},   {3, 10},  {4, 10},  {5, 11},  {6, 11},  {7, 12}, {8, 12},
                                       {9, 13},  {10, 13}, {11, 14}, {12, 14}, {13, 15}, {14, 15}, {15, 0}};
  test::ExchangeWorld world;
  World& w = *world;
  for (const auto& [g, next] : feeds) {
    SCOPED_TRACE("game " + std::to_string(g));
    LoadPlayoffs(w);
    w.league.PlayoffBrackets[1] = PlayoffBracketRecord{};
    w.league.PlayoffBrackets[1].GameVisitor[g] = 5;
    w.league.PlayoffBrackets[1].GameHome[g] = 6;
    SavePlayoffs(w);
    const bool homeWins = g % 2 == 0;
    w.sides[1].SideTeamNumber = 5;
    w.sides[2].SideTeamNumber = 6;
    w.game.PlayoffGameNumber = g;
    w.game.Score[1] = homeWins ? 10 : 24;
    w.game.Score[2] = homeWins ? 24 : 10;
    PostImportedBracket(w, 7);
    LoadPlayoffs(w);
    const PlayoffBracketRecord& b = w.league.PlayoffBrackets[1];
    const int winner = homeWins ? 6 : 5;
    EXPECT_EQ(static_cast<int>(b.GameWinner[g]), winner);
    EXPECT_EQ(static_cast<int>(b.GameBoxNumber[g]), 7);
    for (int k = 1; k <= 15; ++k) {
      if (k == g) continue;
      EXPECT_EQ(static_cast<int>(b.GameHome[k]), k == next ? winner : 0) << "home of game " << k;
      EXPECT_EQ(static_cast<int>(b.GameVisitor[k]), 0) << "visitor of game " << k;
    }
  }
}

TEST_F(GameImport, ResultsStreaksPowerAndScoreLinesByTheFinalScore) {
  struct Case {
    const char* Name;
    int Visitor, Home;                 // slots 1..8 share a division and a group; 9 is in neither
    int VisitorPoints, HomePoints;
    int VisitorStreak, HomeStreak;     // before the game
    int VisitorStreakAfter, HomeStreakAfter;
    int VisitorPower, HomePower;       // the power points the game gives
    bool SameDivision;
  };
  const Case cases[] = {
      // A tie: 50 each, the visitor + 1.5, the home team - 1.5.
      {"a 21-21 tie", 1, 2, 21, 21, 3, -2, 0, 0, 52, 49, true},
      // A winner by 45: v = 28 + 0.1 x 5 = 28.5; the winner's bonus (0.4 x 1 game) held at 2.
      {"a visitor's win by 45", 1, 9, 52, 7, -3, 4, 1, -1, 68, 34, false},
      {"a home win by 7 on streaks", 9, 1, 17, 24, 4, 2, -1, 3, 48, 54, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    Receiving r;
    World& w = *r.W;
    for (const auto& [team, streak] : {std::pair{c.Visitor, c.VisitorStreak}, std::pair{c.Home, c.HomeStreak}}) {
      TeamMiscRecord m = ReadTeamMiscRecord(w, team);
      m.StreakMarker = 99;  // the streak's one-time clearing done
      m.StreakCount = streak;
      WriteTeamMiscRecord(w, team, m);
    }
    GameFileBytesEdit file = File();
    file.Unscheduled();
    file.Teams(c.Visitor, c.Home);
    file.Score(c.VisitorPoints, c.HomePoints);
    file.Head([](BoxHeaderRecord& h) { h.HeadWeek = 7; });
    r.Put(file.Bytes);
    ASSERT_EQ(r.Import(), GameImportResult::Posted);
    const TeamOnDisk v = ReadTeam(w, c.Visitor);
    const TeamOnDisk h = ReadTeam(w, c.Home);
    const bool tie = c.VisitorPoints == c.HomePoints;
    const bool visitorWon = c.VisitorPoints > c.HomePoints;
    EXPECT_EQ(v.Header.Wins, !tie && visitorWon);
    EXPECT_EQ(v.Header.Losses, !tie && !visitorWon);
    EXPECT_EQ(v.Header.Ties, tie);
    EXPECT_EQ(h.Header.Wins, !tie && !visitorWon);
    EXPECT_EQ(h.Header.Ties, tie);
    EXPECT_EQ(v.Misc.StreakCount, c.VisitorStreakAfter);
    EXPECT_EQ(h.Misc.StreakCount, c.HomeStreakAfter);
    EXPECT_EQ(h.Misc.HomeWins, !tie && !visitorWon);
    EXPECT_EQ(h.Misc.HomeLosses, !tie && visitorWon);
    EXPECT_EQ(h.Misc.HomeTies, tie);
    EXPECT_EQ(v.Misc.HomeWins + v.Misc.HomeLosses + v.Misc.HomeTies, 0);
    const int group = c.SameDivision ? 1 : 0;
    EXPECT_EQ(v.Misc.DivisionTies, tie ? group : 0);
    EXPECT_EQ(h.Misc.DivisionTies, tie ? group : 0);
    EXPECT_EQ(v.Misc.DivisionWins + h.Misc.DivisionWins, tie ? 0 : group);
    EXPECT_EQ(v.Misc.ConferenceWins + h.Misc.ConferenceWins, tie ? 0 : group);
    EXPECT_EQ(v.Misc.ConferenceLosses + h.Misc.ConferenceLosses, tie ? 0 : group);
    EXPECT_EQ(v.Header.SeasonPowerTotal, c.VisitorPower);
    EXPECT_EQ(h.Header.SeasonPowerTotal, c.HomePower);
    EXPECT_EQ(v.Header.PointsFor, c.VisitorPoints);
    EXPECT_EQ(h.Header.PointsAgainst, c.VisitorPoints);
    // The two score lines.
    ASSERT_EQ(FileLengthOrZero(w.program.LeagueFolder + "SCORES"), 80u);
    for (int side = 1; side <= 2; ++side) {
      const GameScoreRecord line = ScoreLineOnDisk(w, side);
      const int own = side == 1 ? c.Visitor : c.Home;
      EXPECT_EQ(line.ScoreTeam, own);
      EXPECT_EQ(line.ScoreOpponent, side == 1 ? c.Home : c.Visitor);
      EXPECT_EQ(line.ScoreHomeTeam, c.Home);
      EXPECT_EQ(line.ScoreTeamPoints, side == 1 ? c.VisitorPoints : c.HomePoints);
      EXPECT_EQ(line.ScoreSide, side);
      EXPECT_EQ(line.ScoreWinsAfter, ReadTeamRecord(w, own).Wins);
      EXPECT_EQ(line.Unwritten32.Get(), "Y");
      EXPECT_EQ(line.ScoreBoxNumber, 1);
      EXPECT_EQ(line.ScoreLayoutMarker, 11);
      EXPECT_EQ(line.ScoreWeek, 7);
    }
  }
}

TEST_F(GameImport, PlayersTacklesInjuriesAndTheGameLeaders) {
  Receiving r;
  World& w = *r.W;
  const int visitor = schedule1_.VisitorTeam;
  const int home = schedule1_.HomeTeam;
  // Team files as the league holds them: replay tackles 240 (slot 20 of the visitor); out for
  // 3 more games (slots 40 and 41 of the home team).
  Loaded(w, visitor);
  w.sides[3].StatLines[2][20].Tackles = 240;
  SaveTeam(w);
  Loaded(w, home);
  w.sides[3].Players[40].InjuryGames = 3;
  w.sides[3].Players[41].InjuryGames = 3;
  SaveTeam(w);
  GameFileBytesEdit file = File();
  for (int side = 1; side <= 2; ++side)
    for (int slot = 1; slot <= kPlayersPerTeam; ++slot) file.Line(side, slot, [](StatLine& l) { l.RushYards = 0; });
  file.Line(1, 20, [](StatLine& l) { l.Tackles = 10; });
  file.Line(1, 2, [](StatLine& l) {
    l.RushAttempts = 12;
    l.RushYards = 80;
    l.RushTouchdowns = 1;
  });
  file.Line(2, 2, [](StatLine& l) { l.RushYards = 80; });
  // Out in the game, not playing: a code the posting keeps ("p") and one it clears ("Q").
  for (const auto& [slot, code] : {std::pair{40, "p"}, std::pair{41, "Q"}})
    file.Line(2, slot, [code = code](StatLine& l) {
      l = StatLine{};
      l.GameInjuryKind = code;
    });
  r.Put(file.Bytes);
  ASSERT_EQ(r.Import(), GameImportResult::Posted);
  EXPECT_EQ(Loaded(w, visitor).StatLines[2][20].Tackles, 240);  // 240 lowered to 230, then + 10
  const Side& h = Loaded(w, home);
  EXPECT_EQ(h.Players[40].InjuryGames, 2);
  EXPECT_EQ(h.PlayerRatings[40].InjuryReportLetter.Get(), "p");
  EXPECT_EQ(h.Players[41].InjuryGames, 0);
  // Equal rush yards: the first in side and slot order leads.
  const ScheduleGameRecord sked = ReadScheduleGameRecord(w, 1);
  const std::string runner = Trim(Loaded(w, visitor).Players[2].ShortName.Get());
  EXPECT_EQ(sked.GameNotes[1].Get(), runner + " 12-80 1 Td");
  EXPECT_EQ(sked.Status.Get(), "P");
  EXPECT_EQ(sked.BoxScoreNumber, 1);
  EXPECT_EQ(sked.FormatMarker, 2005);
}


TEST_F(GameImport, AGameNamingNoScheduleGameTakesTheEarliestUnplayedOneOfItsTeams) {
  struct Case {
    const char* Name;
    bool Reversed;     // the home team visiting: no such schedule game
    long Scheduled;    // the schedule game that takes the result, 0 none
  };
  const Case cases[] = {{"the teams' unplayed game", false, 1}, {"no game of the two", true, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    Receiving r;
    World& w = *r.W;
    GameFileBytesEdit file = UnscheduledFile(c.Reversed);
    r.Put(file.Bytes);
    const std::vector<std::uint8_t> sked = FileBytes(w.program.LeagueFolder + "SKED");
    ASSERT_EQ(r.Import(), GameImportResult::Posted);
    EXPECT_EQ(FileLengthOrZero(w.program.LeagueFolder + "SCORES"), 80u);
    if (c.Scheduled == 0) {
      EXPECT_EQ(FileBytes(w.program.LeagueFolder + "SKED"), sked);
    } else {
      EXPECT_EQ(ReadScheduleGameRecord(w, c.Scheduled).Status.Get(), "P");
      EXPECT_EQ(ReadScheduleGameRecord(w, c.Scheduled).BoxScoreNumber, 1);
    }
  }
}

// A game that names no schedule game carries no schedule number to refuse it by: its own
// identity (teams, score, the day it was played and its film) refuses it once posted, also on
// a later day; a game that differs in any of them is another game.
TEST_F(GameImport, AGameNamingNoScheduleGameIsRefusedByItsOwnIdentityOncePosted) {
  struct Case {
    const char* Name;
    bool Reversed;  // the home team visiting: no schedule game takes it
    std::function<void(GameFileBytesEdit&)> Other;  // makes the second file another game
  };
  const Case cases[] = {
      {"no schedule game of the two", true, nullptr},
      {"the teams' unplayed game took the first", false, nullptr},
      {"another score", true, [](GameFileBytesEdit& f) { f.Score(55, 54); }},
      {"another day", true, [](GameFileBytesEdit& f) { f.Block([](BoxInfoBlock& b) { b.WrittenDate = "10-05-2026"; }); }},
      {"another film", true,
       [](GameFileBytesEdit& f) { f.Bytes[static_cast<std::size_t>(kGameFileFilmBase) * kGameFilmRecordLength + 50] ^= 1; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    Receiving r;
    World& w = *r.W;
    GameFileBytesEdit file = UnscheduledFile(c.Reversed);
    w.completion.FixedGameDate = "12-31-2026";  // posted on a later day than it was played
    r.Put(file.Bytes);
    ASSERT_EQ(r.Import(), GameImportResult::Posted);
    const BoxInfoBlock posted = BoxFileReader(w.program.LeagueFolder + "BOX1.BOX").Get<BoxInfoBlock>(kInfoBlockLength, kInfoBlockRecord);
    EXPECT_EQ(posted.WrittenDate.Get(), test::kExchangeDate);  // the day it was played
    if (c.Other) c.Other(file);
    w.completion.FixedGameDate = "01-15-2027";
    r.Put(file.Bytes);
    const test::FolderImage once = r.Tree();
    const std::size_t told = r.Shown().size();
    if (c.Other) {
      EXPECT_EQ(r.Import(), GameImportResult::Posted);
      EXPECT_EQ(FileLengthOrZero(w.program.LeagueFolder + "SCORES"), 160u);
      continue;
    }
    EXPECT_EQ(r.Import(), GameImportResult::Played);
    ASSERT_EQ(r.Shown().size(), told + 1);
    const BoxHeaderRecord head = file.Get<BoxHeaderRecord>(300);
    const int visitor = c.Reversed ? schedule1_.HomeTeam : schedule1_.VisitorTeam;
    const int home = c.Reversed ? schedule1_.VisitorTeam : schedule1_.HomeTeam;
    EXPECT_EQ(r.Shown().back().Text, "Game appears to already have been played: Week" + Str(static_cast<long>(head.HeadWeek)) + ", " +
                                         Trim(w.league.CityNames[visitor]) + " @ " + Trim(w.league.CityNames[home]) +
                                         "\r " + name_ + " was not imported.");
    EXPECT_EQ(r.Shown().back().Title, "Game may have already been played!");
    // Nothing written: no second box, film, score lines or injury notes; the file stays.
    test::FolderImage now = r.Tree();
    EXPECT_EQ(now, once) << testing::PrintToString(test::Differences(now, once));
  }
}

TEST_F(GameImport, APlayoffGameMovesItsWinnerOnAndIsPostedOnce) {
  Receiving r;
  World& w = *r.W;
  GameFileBytesEdit file = File();
  file.Head([](BoxHeaderRecord& h) {
    h.HeadPlayoffGame = "Y";
    h.HeadPlayoffGameNumber = 3;
  });
  file.Teams(5, 6);
  file.Score(10, 24);
  LoadPlayoffs(w);
  w.league.PlayoffBrackets[2].GameVisitor[3] = 5;
  w.league.PlayoffBrackets[2].GameHome[3] = 6;
  w.league.PlayoffBrackets[2].GameHome[10] = 1;  // the other game's winner came first
  SavePlayoffs(w);
  r.Put(file.Bytes);
  ASSERT_EQ(r.Import(), GameImportResult::Posted);
  LoadPlayoffs(w);
  const PlayoffBracketRecord& b = w.league.PlayoffBrackets[2];
  EXPECT_EQ(b.GameVisitorScore[3], 10);
  EXPECT_EQ(b.GameHomeScore[3], 24);
  EXPECT_EQ(b.GameWinner[3], 6);
  EXPECT_EQ(b.GameBoxNumber[3], 1);
  EXPECT_EQ(b.GameHome[10], 1);
  EXPECT_EQ(b.GameVisitor[10], 6);
  EXPECT_EQ(w.league.PlayoffBrackets[1].GameWinner[3], 0);

  // The same bracket game again: already decided, refused.
  r.Put(file.Bytes, "Again.XBX");
  const test::FolderImage before = r.Tree();
  EXPECT_EQ(r.Import("Again.XBX"), GameImportResult::Played);
  EXPECT_EQ(r.Shown().back().Title, "Game may have already been played!");
  EXPECT_EQ(r.Tree(), before);
}

TEST_F(GameImport, FilmAndInjuryNotesUpToTheirStores) {
  struct Case {
    int FilmCount;          // in record 15
    int NoteCount;
    long FilmWritten;       // records
    std::size_t Lines;      // appended to the injury history
  };
  const Case cases[] = {{600, 30, 500, 30}, {2, 45, 2, 30}, {0, 0, 0, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.FilmCount);
    Receiving r;
    World& w = *r.W;
    GameFileBytesEdit file = File();
    file.Bytes.resize(300600 + 600 * 900, 9);
    file.Block([&](BoxInfoBlock& b) {
      b.FilmRecordCount = c.FilmCount;
      b.InjuryNoteCount = c.NoteCount;
      for (long k = 1; k <= 30; ++k) b.InjuryNotes[k] = "Note " + std::to_string(k);
      b.InjuryNotes[2] = "Says \"out\"\r\nTwo";
    });
    const std::string film = Trim(file.Get<BoxInfoBlock>(140000).FilmFileName.Get());
    const std::string history = w.program.LeagueFolder + "FBInjuryHistory.txt";
    const std::vector<std::uint8_t> before = FileBytes(history);
    r.Put(file.Bytes);
    ASSERT_EQ(r.Import(), GameImportResult::Posted);
    EXPECT_EQ(FileLengthOrZero(w.program.LeagueFolder + film), static_cast<std::uint64_t>(c.FilmWritten) * 900);
    const std::vector<std::uint8_t> after = FileBytes(history);
    const std::string added(after.begin() + static_cast<std::ptrdiff_t>(before.size()), after.end());
    std::string expected;
    for (std::size_t k = 1; k <= c.Lines; ++k) {
      SeqWriter line;
      line.Write({PadRight(k == 2 ? "Says  out   Two" : "Note " + std::to_string(k), 70)});
      expected += line.Text();
    }
    EXPECT_EQ(added, expected);
  }
}

TEST_F(GameImport, TeamsOtherThanTheScheduledGamesAskTwice) {
  struct Case {
    std::vector<int> Answers;
    GameImportResult Result;
  };
  const Case cases[] = {{{MsgNo}, GameImportResult::Skipped},
                        {{MsgYes, MsgNo}, GameImportResult::Skipped},
                        {{MsgYes, MsgYes}, GameImportResult::Posted}};
  for (const Case& c : cases) {
    Receiving r;
    World& w = *r.W;
    int home = 1;
    while (home == schedule1_.VisitorTeam || home == schedule1_.HomeTeam) ++home;
    GameFileBytesEdit file = File();
    file.Teams(schedule1_.VisitorTeam, home);
    r.Put(file.Bytes);
    for (int a : c.Answers) r.W.Prompter.Expect(a);
    const test::FolderImage before = r.Tree();
    EXPECT_EQ(r.Import(), c.Result);
    ASSERT_EQ(r.Shown().size(), c.Answers.size());
    const std::string rest = "\rSchedule: " + Trim(w.league.CityNames[schedule1_.VisitorTeam]) + " @ " +
                             Trim(w.league.CityNames[schedule1_.HomeTeam]) + "\rImport: " +
                             w.league.CityNames[schedule1_.VisitorTeam] + " @ " + w.league.CityNames[home] +
                             "\rImport anyway";
    EXPECT_EQ(r.Shown()[0].Text, "Teams for the game to be imported do not match the schedule!" + rest);
    EXPECT_EQ(r.Shown()[0].Title, "Game Will Not Be Imported!");
    if (c.Answers.size() > 1) {
      EXPECT_EQ(r.Shown()[1].Text, "PLEASE CONFIRM! Teams for the game to be imported do not match the schedule!" + rest);
    }
    if (c.Result == GameImportResult::Skipped) {
      EXPECT_EQ(r.Tree(), before);
    } else {
      EXPECT_EQ(ReadScheduleGameRecord(w, 1).Status.Get(), "P");
    }
  }
}


// ---- The Export Games window ----

TEST(ExportGamesWindow, ListsMarksAndExportsTheMarkedGames) {
  test::ExchangeWorld world;
  World& w = *world;
  LoadRules(w);
  w.completion.FixedGameDate = "06-15-2023";
  w.program.BBsetup.ScreenName = "Coach Al";
  w.program.BBsetup.ScreenNameHintShown = ',';
  w.league.CityNames[1] = "Dallas";
  w.league.CityNames[2] = "New York";
  GameScoreRecord first = test::ScoreLine(1, 2, 2, 17, 24);
  first.ScoreWeek = 5;
  GameScoreRecord second = test::ScoreLine(2, 1, 1, 3, 0);
  second.ScoreWeek = 12;
  test::WriteScoreLines(w, {first, test::ScoreLine(2, 1, 2, 24, 17), second, test::ScoreLine(1, 2, 1, 0, 3)});
  for (const char* box : {"BOX1.BOX", "BOX2.BOX"}) {
    GameFileBytesEdit b{std::vector<std::uint8_t>(100000, 0)};
    BoxGameRecord title{};
    title.BoxScoreText = box;
    b.Put(0, title);
    ReplaceFile(w.program.LeagueFolder + box, b.Bytes);
  }
  test::TempFolder out;
  ExportGamesForm form(w);
  form.Form_Load();
  form.Form_Activate();
  EXPECT_TRUE(world.Prompter.Shown().empty());
  EXPECT_EQ(form.ExportName.Caption, w.league.LeagueFolderName + " Coach Al");
  EXPECT_EQ(form.Label6.Caption, w.program.LeagueFolder);
  ASSERT_EQ(form.List1.Items, (std::vector<std::string>{"  Week 5 Dallas 17  New York 24", "  Week 12 New York 3  Dallas 0"}));
  // No line shows as chosen before one is double-clicked, nor again at the next opening.
  EXPECT_EQ(form.List1.ListIndex, -1);
  form.List1_DblClick(1);
  EXPECT_EQ(form.List1.Items[1], "* Week 12 New York 3  Dallas 0");
  EXPECT_EQ(form.List1.ListIndex, 1);
  form.Command1_Click();
  form.Command2_Click();
  EXPECT_EQ(form.List1.Items, (std::vector<std::string>{"  Week 5 Dallas 17  New York 24", "  Week 12 New York 3  Dallas 0"}));
  form.Form_Activate();
  EXPECT_EQ(form.List1.ListIndex, -1);
  form.Command3_Click();
  ASSERT_EQ(world.Prompter.Shown().size(), 1u);
  EXPECT_EQ(world.Prompter.Shown()[0].Text, "There are no boxes marked for export!");
  EXPECT_EQ(world.Prompter.Shown()[0].Title, "No boxes selected!");

  ASSERT_TRUE(form.Dir1.SetPath(out.Path()));
  EXPECT_EQ(form.Label6.Caption, out.Path());
  form.ExportName.Caption = "";
  form.Command1_Click();
  // The wait label shows, under the hourglass, as the export starts.
  std::vector<std::string> shown;
  form.ShowProgress = [&] {
    shown.push_back(form.PleaseWaitLabel.Caption + (form.PleaseWaitLabel.Visible ? " shown" : " hidden") +
                    (form.BusyPointer ? ", hourglass" : ", normal"));
  };
  form.Command3_Click();
  form.ShowProgress = nullptr;
  EXPECT_EQ(shown, std::vector<std::string>{"Exporting games, please wait... shown, hourglass"});
  ASSERT_EQ(world.Prompter.Shown().size(), 2u);
  EXPECT_EQ(world.Prompter.Shown()[1].Text, "Export files are located in " + out.Path());
  EXPECT_EQ(world.Prompter.Shown()[1].Title, "Export Complete!");
  EXPECT_FALSE(form.Visible);
  EXPECT_EQ(ListFolder(out.Path()), (std::vector<std::string>{"FIXTURELEAGUE 06-15-2023 Week 00 BOX1.BOX.XBX",
                                                             "FIXTURELEAGUE 06-15-2023 Week 00 BOX2.BOX.XBX"}));

  // A box that cannot be read stops the export: the files written stay, the window stays.
  ::unlink((w.program.LeagueFolder + "BOX2.BOX").c_str());
  test::TempFolder again;
  form.Visible = true;
  form.Form_Activate();
  ASSERT_TRUE(form.Dir1.SetPath(again.Path()));
  form.Command1_Click();
  form.Command3_Click();
  ASSERT_EQ(world.Prompter.Shown().size(), 3u);
  EXPECT_EQ(world.Prompter.Shown()[2].Text, "Files corrupted, unable to export!");
  EXPECT_EQ(world.Prompter.Shown()[2].Title, "Files corrupted, unable to export!");
  EXPECT_TRUE(form.Visible);
  EXPECT_FALSE(form.PleaseWaitLabel.Visible);
  EXPECT_EQ(ListFolder(again.Path()).size(), 1u);
}

TEST(ExportGamesWindow, TheDefaultScreenNameIsHintedOnce) {
  struct Case {
    const char* Name;
    int Answer;
    int Opened;
  };
  const Case cases[] = {{" myname ", MsgYes, 1}, {"MyName", MsgNo, 0}};
  for (const Case& c : cases) {
    test::ExchangeWorld world;
    World& w = *world;
    w.program.BBsetup.ScreenName = c.Name;
    w.program.BBsetup.ScreenNameHintShown = 0;
    int opened = 0;
    ExportGamesForm form(w);
    form.ShowScreenNameSetup = [&] { ++opened; };
    form.Form_Load();
    world.Prompter.Expect(c.Answer);
    form.Form_Activate();
    ASSERT_EQ(world.Prompter.Shown().size(), 1u);
    EXPECT_EQ(world.Prompter.Shown()[0].Text, "To change your screen name (MyName) go to the setup sceen.");
    EXPECT_EQ(world.Prompter.Shown()[0].Title, "Change Your Screen Name?");
    EXPECT_EQ(opened, c.Opened);
    EXPECT_EQ(w.program.BBsetup.ScreenNameHintShown, ',');
    form.Form_Activate();  // once only
    EXPECT_EQ(world.Prompter.Shown().size(), 1u);
    LoadSetup(w);
    EXPECT_EQ(w.program.BBsetup.ScreenNameHintShown, ',');  // saved
  }
}

}  // namespace
}  // namespace tf
