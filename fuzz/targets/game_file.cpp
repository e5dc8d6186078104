// An exported game file as a league member sends one, received into the league folder and
// imported through the Import Games window's "Select All Games" and "Begin Import" (every
// question answered Yes): the file's checks, its box part read by the box-score reader and
// checked against the league, then the whole posting (film, injury notes, both teams' records
// and players, score lines, schedule or bracket, record books, box file, leaders, big games)
// written into the league as one update, and the imported file deleted.

#include <cstring>

#include "FuzzSandbox.h"
#include "FuzzTarget.h"
#include "FuzzWorld.h"
#include "exchange/GameFile.h"
#include "exchange/ImportGames.h"
#include "model/BoxRecords.h"

namespace {

using tf::fuzz::FuzzFile;
using tf::fuzz::LeagueKind;
using tf::fuzz::Place;

constexpr std::size_t kHeadAt = 300;        // record 4 of 100 bytes
constexpr std::size_t kBlockAt = 140000;    // record 15 of 10000 bytes

// The league's saved situation (a game in its second quarter, in the box file's layout) as an
// exported game: as it stands, naming its play log as its film, and naming no schedule game
// (so it is posted as the earliest unplayed game of its two teams, or as no scheduled game).
std::vector<std::vector<std::uint8_t>> GameFileSeeds() {
  const tf::fuzz::Sandbox& sandbox = tf::fuzz::Sandbox::Get();
  std::vector<std::uint8_t> box = sandbox.RestingContent(LeagueKind::Current, Place::League, tf::fuzz::kSituationFileName);
  const std::vector<std::uint8_t> log = sandbox.RestingContent(LeagueKind::Current, Place::League, tf::fuzz::kSituationLogName);
  std::vector<std::vector<std::uint8_t>> seeds{tf::GameFileBytes(box, {})};
  if (box.size() < kBlockAt + sizeof(tf::BoxInfoBlock)) box.resize(kBlockAt + sizeof(tf::BoxInfoBlock));
  tf::BoxHeaderRecord head;
  std::memcpy(&head, box.data() + kHeadAt, sizeof head);
  head.HeadSkedGameIndex = 0;
  head.HeadScheduledGame = "N";
  std::memcpy(box.data() + kHeadAt, &head, sizeof head);
  tf::BoxInfoBlock block;
  std::memcpy(&block, box.data() + kBlockAt, sizeof block);
  block.FilmFileName = "Fuzz Game.flm";
  block.FilmRecordCount = static_cast<std::int16_t>(log.size() / tf::kGameFilmRecordLength);
  block.InjuryNoteCount = 2;
  block.InjuryNotes[1] = "Q2 10:00 Fuzz Player knee";
  std::memcpy(box.data() + kBlockAt, &block, sizeof block);
  seeds.push_back(tf::GameFileBytes(box, log));
  return seeds;
}

const tf::fuzz::Target kGameFile{
    .Name = "game_file",
    .Files = {{.Name = "Fuzzed.XBX"}},
    .Run =
        [](tf::World& w, const FuzzFile&) {
          tf::fuzz::OpenLeague(w);
          tf::ImportGamesForm form(w);
          form.Form_Load();
          form.ALLCommand_Click();
          form.Command1_Click();
        },
    .Answer = tf::MsgYes,
    // A league that keeps its records in the all-time book too writes the data tree's book.
    .MayChange = {{Place::DataTree, "RECORDS"}},
    .MoreSeeds = GameFileSeeds,
};

}  // namespace

TF_FUZZ_TARGET(kGameFile)
