/*
 * Builds two complete league installations in a temporary folder, then keeps the state and content
 * of its files in memory so that the tree can be put back after each run. Sandbox::Get makes the
 * one instance; its constructor writes the files through Worlds from FreshWorld and ends with
 * CaptureResting, which fixes the state that later restores aim for. A run then takes a World from
 * FreshWorld, lets it change files, and hands the Snapshot from Take to Restore. The trailing
 * slash of root_ and the relative paths cut after it tie these steps together, as they are the
 * keys of both the snapshot and the resting map. A failure on the way ends the process through
 * SandboxFailure.
 */
#include "FuzzSandbox.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zip.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <new>
#include <stdexcept>
#include <string_view>

#include <fmt/format.h>

#include "FuzzWorld.h"
#include "data/DataFolders.h"
#include "data/DraftLog.h"
#include "data/ExtraStats.h"
#include "data/Folders.h"
#include "data/LeagueRecords.h"
#include "data/Parks.h"
#include "data/Phrases.h"
#include "data/PlayerFiles.h"
#include "data/Playoffs.h"
#include "data/Schedule.h"
#include "data/Setup.h"
#include "data/Sounds.h"
#include "data/TeamFiles.h"
#include "fixtures/LeagueFixture.h"
#include "fixtures/SavedSituation.h"
#include "fixtures/ScoresFixture.h"
#include "game/loading/LoadLeague.h"
#include "reference/TeamCorrections.h"
#include "season/Brackets.h"
#include "season/ScheduleCsv.h"
#include "season/ScoreLines.h"
#include "support/Paths.h"
#include "support/RecordIO.h"

namespace tf::fuzz {
namespace fs = std::filesystem;

namespace {

// Every file of the sandbox at rest carries this modification time (2000-01-01), so that a
// write in the same clock tick as the sandbox's making still shows.
constexpr std::int64_t kRestingSeconds = 946684800;

// Never returns, so the code after a failed check can rely on the condition it tested, and callers
// carry no error result.
[[noreturn]] void SandboxFailure(const std::string& what) {
  std::fprintf(stderr, "fuzz sandbox: %s\n", what.c_str());
  std::abort();
}

// An unset and an empty TF_FUZZ_TMP both fall back to the system's temporary folder. The error of
// create_directories is dropped because mkdtemp fails as well when the folder is not there.
// mkdtemp replaces the X's in pattern itself, and the added slash is what lets other methods join
// root_ + rel and cut root_.size() characters off a path.
std::string MakeRoot() {
  const char* base = std::getenv("TF_FUZZ_TMP");
  const fs::path dir = base != nullptr && *base != '\0' ? fs::path(base) : fs::temp_directory_path();
  std::error_code ec;
  fs::create_directories(dir, ec);
  std::string pattern = (dir / "tf-fuzz-XXXXXX").string();
  if (::mkdtemp(pattern.data()) == nullptr) SandboxFailure("cannot make a folder in " + dir.string());
  return pattern + "/";
}

// Sets access and modification time alike. A symbolic link gets the time itself, not the file it
// points to.
void SetRestingTime(const std::string& path) {
  const timespec times[2] = {{kRestingSeconds, 0}, {kRestingSeconds, 0}};
  if (::utimensat(AT_FDCWD, path.c_str(), times, AT_SYMLINK_NOFOLLOW) != 0)
    SandboxFailure("cannot set the time of " + path);
}

// Replaces the whole content and leaves the file with the resting time, so the next Restore sees
// it as unchanged. O_NOFOLLOW makes the open fail when the last part of the path is a link, so the
// write can't land on the link's target. The mode counts only when the open creates the file.
void WriteFileAtRest(const std::string& path, const std::vector<std::uint8_t>& bytes, mode_t mode) {
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, mode & 07777);
  if (fd < 0) SandboxFailure("cannot restore " + path + ": " + std::strerror(errno));
  std::size_t done = 0;
  while (done < bytes.size()) {
    // One write may take fewer bytes than asked for, so the loop goes on from done; an empty file
    // skips it and is only truncated.
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n <= 0) SandboxFailure("cannot restore " + path);
    done += static_cast<std::size_t>(n);
  }
  ::close(fd);
  // This has to follow the last write, since each write moves the modification time to the
  // present.
  SetRestingTime(path);
}

// ---- The installations ----------------------------------------------------------------------

ParkRecord Park(int n) {
  ParkRecord p{};
  p.ParkName = fmt::format("Stadium {}", n);
  p.ParkCity = fmt::format("City {}, ST", n);
  p.ParkSurface = static_cast<std::uint8_t>(n % 3 + 1);
  p.ParkPrecipitation = static_cast<std::uint8_t>(n % 5);
  p.ParkWind = static_cast<std::uint8_t>(n % 4);
  p.ParkHomeAdvantage = static_cast<std::uint8_t>(n % 3);
  // The values stay between 37 (m = 6, n = 7: 85 - 48 + 0) and 83 (m = 1, n = 6: 85 - 8 + 6), so
  // they fit the byte.
  for (long m = 1; m <= 6; ++m) p.ParkTemperatures[m] = static_cast<std::uint8_t>(85 - 8 * m + n % 7);
  return p;
}

// Colour records of the fixture's cities: name, first and last season, five RGB triples.
std::string ColourFileText(const test::LeagueContent& content) {
  std::string text;
  int k = 0;
  for (const test::FixtureTeam& team : content.Teams) {
    for (const char* seasons : {"1960,1999", "2000,0"}) {
      // k numbers the records, two for each team, so that neighbouring records get different
      // colours. The first record (k = 1) starts 37, 90, 143, 196, 249, and then 302 wraps round
      // to 46.
      ++k;
      text += fmt::format("\"{}\",{}", team.CityName, seasons);
      for (int c = 0; c < 15; ++c) text += fmt::format(",{}", (k * 37 + c * 53) % 256);
      text += "\r\n";
    }
  }
  return text;
}

void AddZipEntry(zip_t* za, const std::string& name, const std::string& content) {
  // libzip copies the buffer when the archive is closed; the strings live until then.
  zip_source_t* src = zip_source_buffer(za, content.data(), content.size(), 0);
  // Once added, the source belongs to the archive; when adding fails the process ends, so no path
  // here has to free it.
  if (src == nullptr || zip_file_add(za, name.c_str(), src, ZIP_FL_ENC_UTF_8) < 0)
    SandboxFailure("cannot add " + name + " to a package");
}

// An add-on package as the program folder holds one: a few small files, one in a folder.
void WritePackage(const std::string& path, const std::string& stem) {
  int err = 0;
  zip_t* za = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &err);
  if (za == nullptr) SandboxFailure("cannot make " + path);
  // Both texts need names that live past zip_close, because the archive reads their buffers only
  // then; a temporary passed to AddZipEntry would be gone by that time.
  const std::string one = stem + " one\r\n", two = stem + " two\r\n";
  AddZipEntry(za, stem + "1.txt", one);
  AddZipEntry(za, "more/" + stem + "2.txt", two);
  if (zip_close(za) != 0) SandboxFailure("cannot write " + path);
}

// The program side every installation shares: setup record, stadiums, phrase file, sound
// table, colour file and the four add-on packages.
void SettleProgramSide(World& w, const test::LeagueFixture& fixture) {
  LoadSetup(w);
  // The league's own photo folder, which the rules may ask for.
  CreateFolderTree(FootballTreeOn(fixture.DataDrive()) + "PlayerPhotos/" + fixture.Content().Options.LeagueFolderName);

  // The 40 stadiums are committed to the file before LoadParks runs, so the load and the save
  // after it work on these records.
  RecordRewrite parks(InProgramFolder(w, kParksFileName), kParkRecordLength);
  for (int n = 1; n <= 40; ++n) parks.Put(n, Park(n));
  parks.Commit();
  LoadParks(w);
  SaveParks(w);

  LoadPlayDescriptions(w);
  // Every seventh category from 1 on (1, 8, 15 and so on) gets a second text; the others stay as
  // they were loaded.
  for (long c = 1; c <= kPhraseCategories; c += 7) w.narration.PhraseTable[2][c] = fmt::format("second remark {}", c);
  SavePlayDescriptions(w);

  DefaultSounds(w);
  if (!WriteSoundSettings(w)) SandboxFailure("cannot write the sound table");

  ReplaceFile(InProgramFolder(w, kHistoricalColorsFileName), ColourFileText(fixture.Content()));

  WritePackage(InProgramFolder(w, kStadiumPackageArchive), "stadium");
  WritePackage(InProgramFolder(w, kSoundPackageArchive), "sound");
  WritePackage(InProgramFolder(w, kPlayDiagramPackageArchive), "diagram");
  WritePackage(InProgramFolder(w, kLogoPackageArchive), "logo");
}

// Reads the team's record, adds one game and writes it back, so counts from earlier games stay.
// PlayFirstWeek calls it once for each side of a game, with the points swapped.
void CountInHeader(World& w, int team, int scored, int allowed) {
  TeamRecord header = ReadTeamRecord(w, team);
  test::CountGame(header, scored, allowed);
  WriteTeamRecord(w, team, header);
}

// Week 1 played: each game's SCORES lines, the teams' records and the schedule's status.
void PlayFirstWeek(World& w) {
  LoadSchedule(w);
  League& l = w.league;
  std::vector<GameScoreRecord> lines;
  for (long g = 1; g <= l.SkedGameCount; ++g) {
    ScheduleGameRecord& game = l.Schedule[g];
    if (game.Week != 1) continue;
    const int home = game.HomeTeam, visitor = game.VisitorTeam;
    // The home side scores 17, 24 or 31 as g % 3 is 0, 1 or 2, against a constant 20. Home teams
    // thus lose the games whose number divides by 3, win the others, and no game is a tie. Game 1
    // reads "20-24", the visitor's points first.
    const int homePoints = 17 + static_cast<int>(g % 3) * 7, visitorPoints = 20;
    game.Status = "P";
    game.ScoreText = fmt::format("{}-{}", visitorPoints, homePoints);
    // Each game gives two lines, one from either team's side with its own points first; both name
    // the same home team.
    lines.push_back(test::ScoreLine(visitor, home, home, visitorPoints, homePoints));
    lines.push_back(test::ScoreLine(home, visitor, home, homePoints, visitorPoints));
    CountInHeader(w, home, homePoints, visitorPoints);
    CountInHeader(w, visitor, visitorPoints, homePoints);
  }
  test::WriteScoreLines(w, lines);
  // The status and score text were changed only in the loaded schedule until this save.
  SaveSchedule(w);
}

// Two teams seeded in each half, paired.
void SeedAndPair(PlayoffBracketRecord& br) {
  // Teams 1 and 2 take slots 1 and 2; team 3 takes slot 9 and team 4 slot 10.
  for (int t = 1; t <= kFuzzTeams; ++t) br.SeedSlots[t <= 2 ? t : 6 + t] = static_cast<std::uint8_t>(t);
  PairBracket(br);
}

void SeedFirstBracket(World& w) {
  LoadPlayoffs(w);
  // A reference into the league's own table, so that SavePlayoffs stores what is changed through
  // it.
  PlayoffBracketRecord& br = w.league.PlayoffBrackets[1];
  SeedAndPair(br);
  StoreBracketGameResult(br, 1, 10, 24, 1);
  SavePlayoffs(w);
}

void WriteRecordBook(World& w, const std::string& folder) {
  // LoadRecords and SaveRecords take no folder, so it is passed through the league's
  // RecordsFolder, which keeps this value after the call.
  w.league.RecordsFolder = folder;
  LoadRecords(w);
  // Fills entries 1, 14, 27 and so on up to 391, with values from 101 to 491.
  for (long c = 1; c <= 400; c += 13) {
    LeagueRecordEntry& e = w.league.RecordsTable[1][c];
    e.RecordValue = static_cast<std::int16_t>(100 + c);
    e.RecordHolder = fmt::format("Holder {}", c);
    e.RecordTeam = "HAR";
    e.RecordDate = "2022";
  }
  SaveRecords(w);
}

void WriteDraftLogAndAddressBook(World& w) {
  LoadDraftLog(w);
  DraftLogRecord& log = w.league.DraftLogState;
  log.DraftMode = 2;
  log.DraftRounds = 3;
  log.OrderStyle = 2;
  log.PauseMode = 1;
  for (long t = 1; t <= 4; ++t) {
    log.GeneralManagerKinds[t] = 1;
    // Each of the four teams holds its own pick in all three rounds.
    for (long r = 1; r <= 3; ++r) log.PickTeams[t][r] = static_cast<std::uint8_t>(t);
  }
  for (long r = 1; r <= 3; ++r) {
    w.league.DraftRoundTexts[r].RoundText = fmt::format("Round {}", r);
    w.league.DraftRoundTexts[r].PickTexts[1] = "Abbott,Aaron QB";
  }
  SaveDraftLog(w);

  LoadAddressBook(w);
  for (long e = 0; e <= 1; ++e) {
    w.league.AddressBook[e].MemberInUse[1] = 1;
    w.league.AddressBook[e].MemberNames[1] = "League Member";
  }
  SaveAddressBook(w);
}

void WriteScheduleCsv(World& w) {
  // The grid is built from the World's schedule, so SettleCurrentLeague calls this after the first
  // week has its scores.
  const CsvExportGrid grid = ScheduleExportGrid(w);
  std::string text;
  for (long r = 0; r < grid.Grid.Rows(); ++r)
    text += fmt::format("{}, {}, {}\r\n", grid.Grid.Cell(r, 0), grid.Grid.Cell(r, 1), grid.Grid.Cell(r, 2));
  ReplaceFile(InLeagueFolder(w, kScheduleCsvFileName), text);
}

// A game of teams 1 and 2 saved in the second quarter with a few plays logged, so the
// situation's seeds are whole files that get past the resume path's checks.
void WriteSavedSituation(World& w) {
  LoadTeamInto(w, 1, 1);
  LoadTeamInto(w, 2, 2);
  test::SetSavedSituation(w, 3);
  test::WriteSavedSituation(w, kSituationFileName);
}

// The league as it stands after some use: a free-agent pool, opened, every team loaded and saved (which writes
// the coach, game-plan, scouting, game-data, nickname and alternate-reality files), a week
// played, a bracket seeded, records, draft log, address book, a schedule export and a saved
// situation.
void SettleCurrentLeague(World& w, const test::LeagueFixture& fixture) {
  // The agents are copies of players 26 to 31 of team 1, written before OpenLeague is called.
  for (long agent = 1; agent <= 6; ++agent) WriteAgentBlock(w, agent, fixture.Player(1, 25 + static_cast<int>(agent)));
  OpenLeague(w);
  LoadDivisionNames(w);
  for (int t = 1; t <= kFuzzTeams; ++t) {
    LoadTeamInto(w, t);
    SaveTeamFrom(w, t);
  }
  PlayFirstWeek(w);
  SeedFirstBracket(w);
  WriteRecordBook(w, w.program.LeagueFolder);
  WriteRecordBook(w, AllTimeRecordsFolder(w));
  WriteDraftLogAndAddressBook(w);
  WriteScheduleCsv(w);
  WriteSavedSituation(w);
}

// The older league's files the fixture does not write: the packed brackets and the split
// statistics of its three-record team.
void WriteOlderLeagueFiles(World& w) {
  // Zeroed as a whole, so the brackets other than the first are written as zero bytes.
  PackedPlayoffBracketsRecord packed{};
  PlayoffBracketRecord& br = packed.Brackets[1];
  SeedAndPair(br);
  std::vector<std::uint8_t> bytes(sizeof packed);
  std::memcpy(bytes.data(), &packed, sizeof packed);
  ReplaceFile(InLeagueFolder(w, kPlayoffsFileName), bytes);

  RecordFile stats(InLeagueFolder(w, kExtraStatFileName), kExtraStatRecordLength, RecordFile::Mode::ReadWrite);
  for (int k = 1; k <= kExtraStatRecordsPerTeam; ++k) {
    ExtraStatRecord rec{};
    rec.GameSide = 1;
    rec.PlayerSlot = static_cast<std::uint8_t>(k);
    for (long s = 1; s <= 10; ++s) {
      // Record k = 7 at s = 3 gets 7 % 5 + 3 = 5 attempts, 20 yards (four for each attempt) and 7
      // % 3 = 1 reception.
      rec.SplitRushAttempts[s] = static_cast<std::uint8_t>(k % 5 + s);
      rec.SplitRushYards[s] = static_cast<std::int16_t>(4 * (k % 5 + s));
      rec.SplitReceptions[s] = static_cast<std::uint8_t>(k % 3);
    }
    stats.Write(ExtraStatRecordNumber(kOlderLayoutTeam, k), rec);
  }
}

}  // namespace

// ---- The sandbox -----------------------------------------------------------------------------

struct Sandbox::Installation {
  // Only declared in the header, which therefore needs no fixture headers. The unique_ptr members
  // need the full type when they are destroyed, so the Sandbox destructor has to stay in this
  // file, below this definition.
  explicit Installation(test::LeagueOptions options) : Fixture(std::move(options)) {}
  test::LeagueFixture Fixture;
};

Sandbox& Sandbox::Get() {
  // Built at the first call and destroyed at a normal exit of the process, which also removes the
  // folder.
  static Sandbox sandbox;
  return sandbox;
}

Sandbox::Sandbox() : root_(MakeRoot()) {
  // The fixture writer makes its folders below TF_TEST_TMP. Its rules are read at the first
  // program start, as a received league's are, not before the setup.
  ::setenv("TF_TEST_TMP", root_.c_str(), 1);
  // The fixtures and the settling steps report errors by exceptions; a half-built sandbox is of no
  // use, so any of them ends the process.
  try {
    current_ = std::make_unique<Installation>(
        test::LeagueOptions{.Teams = kFuzzTeams, .LoadRules = false, .LeagueFolderName = "CurrentLeague"});
    older_ = std::make_unique<Installation>(test::LeagueOptions{.Teams = kFuzzTeams,
                                                                .OldLayoutTeams = {kOlderLayoutTeam},
                                                                .OldScheduleLayout = true,
                                                                .LoadRules = false,
                                                                .LeagueFolderName = "OlderLeague"});
    // Each FreshWorld call destroys the World before it, so a World reference must not be kept
    // from one step to the next. What one step leaves for the next goes through the files.
    for (const LeagueKind league : {LeagueKind::Current, LeagueKind::Older})
      SettleProgramSide(FreshWorld(league, MsgNo), Of(league).Fixture);
    SettleCurrentLeague(FreshWorld(LeagueKind::Current, MsgNo), current_->Fixture);
    WriteOlderLeagueFiles(FreshWorld(LeagueKind::Older, MsgNo));
  } catch (const std::exception& e) {
    SandboxFailure(std::string("cannot build the sandbox: ") + e.what());
  }
  // Must stay last: a file written after the capture would count as a change, and Restore would
  // remove or overwrite it.
  CaptureResting();
}

// The World goes before the fixtures it was prepared from, and the folder goes last. World was
// made by placement new, so its destructor is called by hand, and the storage is freed with the
// same alignment it was allocated with; freeing null does nothing.
Sandbox::~Sandbox() {
  if (world_ != nullptr) world_->~World();
  ::operator delete(worldStorage_, std::align_val_t(alignof(World)));
  current_.reset();
  older_.reset();
  RemoveFolder();
}

void Sandbox::RemoveFolder() const {
  std::error_code ec;
  fs::remove_all(root_, ec);
}

const Sandbox::Installation& Sandbox::Of(LeagueKind league) const {
  return league == LeagueKind::Current ? *current_ : *older_;
}

World& Sandbox::FreshWorld(LeagueKind league, int answer) {
  if (world_ != nullptr) world_->~World();
  // Cleared before the new World is constructed: if the constructor threw, a pointer left here
  // would have the dead World destroyed a second time.
  world_ = nullptr;
  if (worldStorage_ == nullptr) worldStorage_ = ::operator new(sizeof(World), std::align_val_t(alignof(World)));
  world_ = ::new (worldStorage_) World();
  PrepareFuzzWorld(*world_, Of(league).Fixture, answer);
  return *world_;
}

// The name is joined straight to a folder path that already ends in a slash, so an empty name
// gives the folder itself.
std::string Sandbox::PathOf(LeagueKind league, Place folder, const std::string& name) const {
  const test::LeagueFixture& f = Of(league).Fixture;
  switch (folder) {
    case Place::League: return f.LeagueFolder() + name;
    case Place::Program: return f.ProgramFolder() + name;
    case Place::DataTree: return FootballTreeOn(f.DataDrive()) + name;
  }
  return {};
}

// Gives the key under which Take and CaptureResting file the same entry, so the result can be
// looked up in a Snapshot. The final slash goes because the directory walk lists folders without
// one.
std::string Sandbox::RelativeOf(LeagueKind league, Place folder, const std::string& name) const {
  return WithoutTrailingSep(PathOf(league, folder, name).substr(root_.size()));
}

// Answers from memory, so changes a run has made on disk don't show. A folder gives an empty
// result too, as no content is kept for it.
std::vector<std::uint8_t> Sandbox::RestingContent(LeagueKind league, Place folder, const std::string& name) const {
  const auto it = resting_.find(RelativeOf(league, folder, name));
  return it == resting_.end() ? std::vector<std::uint8_t>{} : it->second.Content;
}

Snapshot Sandbox::Take() const {
  Snapshot shot;
  std::error_code ec;
  // The walk doesn't descend into linked folders, so it stays inside the tree even when a run has
  // made a link that leads out of it.
  for (fs::recursive_directory_iterator it(root_, fs::directory_options::none, ec), end; !ec && it != end;
       it.increment(ec)) {
    const std::string path = it->path().string();
    struct stat st {};
    // An entry that can't be examined, for instance because it has just vanished, is left out, and
    // Restore then treats it as missing.
    if (::lstat(path.c_str(), &st) != 0) continue;
    shot[path.substr(root_.size())] = {static_cast<mode_t>(st.st_mode & S_IFMT), static_cast<std::uint64_t>(st.st_size),
                                       static_cast<std::int64_t>(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec,
                                       static_cast<std::uint64_t>(st.st_ino)};
  }
  // A walk that broke off would make the entries not reached look deleted, so a partial snapshot
  // is never returned.
  if (ec) SandboxFailure("cannot list the sandbox: " + ec.message());
  return shot;
}

void Sandbox::CaptureResting() {
  // Times first (a folder's own time changes as its files are touched), then the states.
  for (const auto& [rel, state] : Take()) {
    if (state.Type == S_IFREG) SetRestingTime(root_ + rel);
  }
  // A second listing is needed because the states from the first still hold the times from before
  // SetRestingTime. Reading the content afterwards leaves modification times alone.
  for (const auto& [rel, state] : Take()) {
    Resting r{state, {}};
    if (state.Type == S_IFREG) r.Content = ReadWholeFile(root_ + rel);
    else if (state.Type != S_IFDIR) SandboxFailure("the sandbox holds a special file: " + rel);
    resting_[rel] = std::move(r);
  }
}

// The snapshot must be taken after the run's last write; a change made later is not seen here. A
// file is judged by type, size and modification time, without reading it, so an untouched file
// costs only a lookup.
void Sandbox::Restore(const Snapshot& now) {
  std::error_code ec;
  // New entries go, deepest first (a folder after its files).
  for (auto it = now.rbegin(); it != now.rend(); ++it) {
    if (!resting_.contains(it->first)) fs::remove_all(root_ + it->first, ec);
  }
  // Resting entries come back, folders before their files (map order puts a folder first).
  for (auto& [rel, r] : resting_) {
    const std::string path = root_ + rel;
    const auto cur = now.find(rel);
    const bool present = cur != now.end();
    if (r.State.Type == S_IFDIR) {
      // A folder that is still a folder is left alone whatever its time, which changes whenever
      // entries are added or removed in it.
      if (present && cur->second.Type == S_IFDIR) continue;
      // Something else stands in the folder's place and has to go before mkdir. Files that
      // belonged below are missing from the snapshot, so later turns of the loop write them again.
      if (present) fs::remove_all(path, ec);
      if (::mkdir(path.c_str(), 0755) != 0 && errno != EEXIST) SandboxFailure("cannot restore " + path);
      continue;
    }
    // Both must match: a file overwritten with as many bytes as before keeps its size, but its
    // time is no longer the resting one, so it is rewritten.
    if (present && cur->second.Type == S_IFREG && cur->second.Size == r.State.Size &&
        cur->second.MtimeNs == r.State.MtimeNs) {
      continue;
    }
    // A folder or link under a file's name is removed first, as WriteFileAtRest could open
    // neither.
    if (present && cur->second.Type != S_IFREG) fs::remove_all(path, ec);
    WriteFileAtRest(path, r.Content, 0644);
  }
}

}  // namespace tf::fuzz
