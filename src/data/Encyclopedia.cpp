#include "data/Encyclopedia.h"

#include <algorithm>

#include "support/Cp1252.h"
#include "support/Fault.h"
#include "support/Numbers.h"
#include "support/Paths.h"
#include "support/RollbackJournal.h"

namespace tf {

namespace {

// Player-seasons read at a time by ForEach: about 1.4 MB.
constexpr long kRunBlocks = 2048;

long CountOf(std::uint64_t length, double recordLength, double round) {
  return static_cast<long>(Int(static_cast<double>(length) / recordLength + round));
}

std::string PathIn(const std::string& folder, const std::string& name) {
  return BareNameInside(folder, Cp1252ToUtf8(name)).value_or(std::string());
}

}  // namespace

std::string EncyclopediaNameAt(const SetupRecord& setup, int index) {
  return Trim(setup.EncName[std::clamp(index, 1, 10)].Get());
}

std::string CurrentEncyclopediaName(const World& w) {
  return EncyclopediaNameAt(w.program.BBsetup, w.program.BBsetup.CurrentEncyclopedia);
}

std::optional<EncyclopediaFiles> EncyclopediaFilesNamed(const World& w, const std::string& name) {
  const std::string& folder = w.program.FootballDataFolder;
  if (folder.empty() || !IsBareName(Cp1252ToUtf8(name))) return std::nullopt;
  EncyclopediaFiles files{PathIn(folder, name), PathIn(folder, name + "-Team"), PathIn(folder, name + "-Career-TOT"),
                          PathIn(folder, name + "-Career-ABBREV")};
  if (files.Players.empty() || files.Teams.empty() || files.CareerTotals.empty() || files.CareerByTeam.empty())
    return std::nullopt;
  return files;
}

std::optional<EncyclopediaFiles> CurrentEncyclopediaFiles(const World& w) {
  return EncyclopediaFilesNamed(w, CurrentEncyclopediaName(w));
}

long PlayerSeasonCountOf(std::uint64_t length) { return CountOf(length, 700, 0.9); }
long TeamSeasonCountOf(std::uint64_t length) { return CountOf(length, 420, 0.9); }
long CareerLineCountOf(std::uint64_t length) { return CountOf(length, 500, 0.7); }

// ---- reading ----

PlayerSeasonFile::PlayerSeasonFile(const World& w) : PlayerSeasonFile(CurrentEncyclopediaFiles(w)) {}

PlayerSeasonFile::PlayerSeasonFile(const std::optional<EncyclopediaFiles>& files) {
  if (!files || !FileExists(files->Players)) return;
  file_.emplace(files->Players, kPlayerSeasonBytes, RecordFile::Mode::Read);
  count_ = PlayerSeasonCountOf(file_->LengthBytes());
}

PlayerSeasonBlock PlayerSeasonFile::Read(long k) const {
  PlayerSeasonBlock block{};
  if (file_) file_->Read(k, block);
  return block;
}

void PlayerSeasonFile::ForEach(const std::function<bool(long, const PlayerSeasonBlock&)>& visit, long first) const {
  if (!file_) return;
  std::vector<PlayerSeasonBlock> run;
  for (long k = std::max(first, 1L); k <= count_;) {
    const long n = std::min(kRunBlocks, count_ - k + 1);
    run.resize(static_cast<std::size_t>(n));
    file_->ReadRun(k, std::span<PlayerSeasonBlock>(run));
    for (long i = 0; i < n; ++i, ++k)
      if (!visit(k, run[static_cast<std::size_t>(i)])) return;
  }
}

std::vector<TeamRecord> ReadTeamSeasons(const World& w) {
  const auto files = CurrentEncyclopediaFiles(w);
  if (!files || !FileExists(files->Teams)) return {};
  const RecordFile file(files->Teams, kTeamSeasonBytes, RecordFile::Mode::Read);
  std::vector<TeamRecord> teams(static_cast<std::size_t>(TeamSeasonCountOf(file.LengthBytes())));
  file.ReadRun(1, std::span<TeamRecord>(teams));
  return teams;
}

std::vector<CareerRecord> ReadCareerLines(const World& w, int kind) {
  const auto files = CurrentEncyclopediaFiles(w);
  if (!files || !FileExists(files->Career(kind))) return {};
  const RecordFile file(files->Career(kind), kCareerRecordLength, RecordFile::Mode::Read);
  std::vector<CareerRecord> lines(static_cast<std::size_t>(CareerLineCountOf(file.LengthBytes())));
  file.ReadRun(1, std::span<CareerRecord>(lines));
  return lines;
}

// ---- changes ----

void RunEncyclopediaUpdate(const World& w, const std::function<void()>& writes) {
  WriteJournal journal(WithTrailingSep(w.program.FootballDataFolder));
  writes();
  journal.Commit();
}

void AppendPlayerSeasons(const EncyclopediaFiles& files, std::span<const PlayerSeasonBlock> blocks) {
  if (blocks.empty()) return;
  RecordFile file(files.Players, kEncyclopediaRecordLength, RecordFile::Mode::ReadWrite);
  const long base = CountOf(file.LengthBytes(), 100, 0.9);
  file.WriteRunBytes(base + 1, static_cast<long>(blocks.size() * 7), blocks.data(), kEncyclopediaRecordLength);
}

void AppendTeamSeason(const EncyclopediaFiles& files, const TeamRecord& team) {
  // Appended under "-TEAM": an existing file of either spelling is found without regard to case.
  const std::string path = files.Teams.substr(0, files.Teams.size() - 4) + "TEAM";
  const std::string target = FileExists(files.Teams) ? files.Teams : path;
  RecordFile file(target, kTeamSeasonBytes, RecordFile::Mode::ReadWrite);
  file.Write(CountOf(file.LengthBytes(), 420, 0.5) + 1, team);
}

PlayerSeasonWriter::PlayerSeasonWriter(const EncyclopediaFiles& files)
    : file_(files.Players, kEncyclopediaRecordLength, RecordFile::Mode::ReadWrite) {}

void PlayerSeasonWriter::WritePlayer(long k, const PlayerRecord& player) { file_.Write(7 * k - 6, player); }
void PlayerSeasonWriter::WriteReal(long k, const StatLine& real) { file_.Write(7 * k - 5, real); }
void PlayerSeasonWriter::WriteExtra(long k, const PlayerExtraRecord& extra) { file_.Write(7 * k - 1, extra); }

void RewritePlayerSeasons(const EncyclopediaFiles& files,
                          const std::function<unsigned(long k, PlayerSeasonBlock& block)>& change) {
  std::optional<PlayerSeasonWriter> writer;
  PlayerSeasonFile(files).ForEach([&](long k, const PlayerSeasonBlock& read) {
    PlayerSeasonBlock block = read;
    const unsigned parts = change(k, block);
    if (parts == 0) return true;
    if (!writer) writer.emplace(files);
    if ((parts & kPlayerPart) != 0) writer->WritePlayer(k, block.Player);
    if ((parts & kRealPart) != 0) writer->WriteReal(k, block.Real);
    if ((parts & kExtraPart) != 0) writer->WriteExtra(k, block.Extra);
    return true;
  });
}

unsigned BlankPlayerSeason(PlayerSeasonBlock& block) {
  block.Player.FullName = "";
  block.Player.OffPosition = "";
  block.Player.DefPosition = "";
  block.Player.StPosition = "";
  block.Player.PlayerTeam = 0;
  block.Real.SeasonYearCode = 0;
  return kPlayerPart | kRealPart;
}

void WriteTeamSeason(const EncyclopediaFiles& files, long j, const TeamRecord& team) {
  RecordFile file(files.Teams, kTeamSeasonBytes, RecordFile::Mode::ReadWrite);
  file.Write(j, team);
}

void WriteCareerLines(const EncyclopediaFiles& files, int kind, const std::vector<CareerRecord>& lines) {
  RecordImageBuilder image(kCareerRecordLength, static_cast<long>(lines.size()));
  for (std::size_t j = 0; j < lines.size(); ++j) image.Put(static_cast<long>(j + 1), lines[j], TailPolicy::Zero);
  ReplaceFile(files.Career(kind), std::span<const std::uint8_t>(image.Bytes()));
}

void EmptyEncyclopediaFile(const std::string& path) {
  if (FileExists(path)) ReplaceFile(path, std::span<const std::uint8_t>());
}

void MarkEncyclopediaChanged(World& w) { w.windows.HistoryIndexBuilt = 0; }

bool RecoverEncyclopediaFolder(World& w) {
  const std::string& folder = w.program.FootballDataFolder;
  if (folder.empty() || !FolderExists(folder)) return true;
  FolderRecovery r;
  try {
    r = RecoverFolder(WithTrailingSep(folder));
  } catch (const IoError& e) {
    w.services.Prompt->Tell("An unfinished change of the encyclopedias in \"" + WithTrailingSep(folder) +
                                "\" could not be put back: " + e.what(),
                            "Unfinished Encyclopedia Update", MsgIcon::Critical);
    return false;
  }
  if (r.What == FolderRecovery::Outcome::Refused) {
    w.services.Prompt->Tell(r.Message, "Unfinished Encyclopedia Update", MsgIcon::Critical);
    return false;
  }
  return true;
}

}  // namespace tf
