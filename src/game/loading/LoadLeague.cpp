#include "game/loading/LoadLeague.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "data/DamagedFiles.h"
#include "data/DataFolders.h"
#include "data/Folders.h"
#include "data/LeagueRecovery.h"
#include "data/PlayerFiles.h"
#include "data/TeamFiles.h"
#include "game/loading/LoadTeam.h"
#include "game/loading/SaveTeam.h"
#include "game/loading/TeamPassRate.h"
#include "reference/Ratings.h"
#include "support/Numbers.h"
#include "support/Paths.h"
#include "support/RecordIO.h"
#include "support/SeqFile.h"

namespace tf {
namespace {

// A CITY file shorter than this holds fewer slot names than the league has; it is padded
// with blank records, keeping the names it holds.
constexpr std::uint64_t kShortestCityFile = 750;
constexpr int kGridColumns = 25;
constexpr int kFreeAgentTeam = 255;  // the team byte of a free agent

std::string CityPath(const World& w) { return InLeagueFolder(w, kCityFile.Name); }

// Replaces CITY with the 192 names (temporary file and rename); records past 192 are kept.
void RewriteCityFile(const World& w, const Arr<std::string, 1, kTransferSlot>& names) {
  RecordRewrite file(CityPath(w), kCityFile.RecordLength);
  for (int slot = 1; slot <= kMaxTeams; ++slot) {
    CityRecord rec;
    rec.CityName = RTrim(names[slot]);
    file.Put(slot, rec);
  }
  file.Commit();
}

std::string PaddedOrCut(std::string text, std::size_t width) {
  text.resize(width, ' ');
  return text;
}

// ---- The hidden team-statistics grids ----

// The figures of one side of a team's totals: its own (offence) or its opponents'.
struct GridFigures {
  long RushAtt, RushYds, RushTD, PassAtt, PassCmp, PassYds, SackYds, PassInt, PassTD, Sacked, ThirdConv, ThirdAtt,
      Turnovers, Points;
};

GridFigures OwnFigures(const TeamRecord& h) {
  return {h.RushAtt, h.RushYds, h.RushTD, h.PassAtt,       h.PassCmp,      h.PassYds,   h.SackYdsLost,
          h.PassInt, h.PassTD,  h.Sacked, h.ThirdDownConv, h.ThirdDownAtt, h.Turnovers, h.PointsFor};
}

GridFigures OpponentFigures(const TeamRecord& h) {
  return {h.OppRushAtt,       h.OppRushYds,       h.OppRushTD,    h.OppPassAtt,   h.OppPassCmp,
          h.OppPassYds,       h.OppSackYdsLost,   h.OppPassInt,   h.OppPassTD,    h.OppSacked,
          h.OppThirdDownConv, h.OppThirdDownAtt,  h.OppTurnovers, h.PointsAgainst};
}

double Ratio(double a, double b) { return b == 0 ? 0 : a / b; }

std::string Whole(long v) { return std::to_string(v); }

double PassRating(World& w, const GridFigures& f) {
  Side& side = w.sides[1];
  side.PassAttemptsToday = f.PassAtt;
  side.PassCompletionsToday = f.PassCmp;
  side.InterceptionsThrownToday = f.PassInt;
  side.PassTouchdownsToday = f.PassTD;
  side.PassYardsToday = f.PassYds;
  TeamPassRate(w);
  return w.scratch.CalcValue;
}

// One row of a grid. beforePlays runs before the yards-per-play column (the offence grid
// drops implausible pass attempts there).
template <typename BeforePlays>
void AddGridRow(World& w, Table& grid, const TeamRecord& h, const GridFigures& f, int slot, int games,
                BeforePlays&& beforePlays) {
  const long row = grid.AddRow();
  const auto set = [&](long col, const std::string& text) { grid.SetCell(row, col, text); };
  const auto oneDecimal = [](double v) { return Format(v, "#0.0"); };
  const auto perGame = [&](double v) { return Format(Ratio(v, games), "##0.0"); };
  const long netPassing = f.PassYds - f.SackYds;
  set(0, PaddedOrCut(h.City.GetRightTrimmed(), 15));
  set(1, Whole(f.RushAtt));
  set(2, Whole(f.RushYds));
  set(3, oneDecimal(Ratio(f.RushYds, f.RushAtt)));
  set(4, Whole(f.RushTD));
  set(5, Whole(f.PassAtt));
  set(6, Whole(f.PassCmp));
  set(7, oneDecimal(Ratio(f.PassCmp * 100.0, f.PassAtt)));
  set(8, Whole(netPassing));
  set(9, oneDecimal(Ratio(netPassing, f.PassAtt)));
  set(10, Whole(f.PassInt));
  set(11, oneDecimal(Ratio(f.PassInt * 100.0, f.PassAtt)));
  set(12, Whole(f.PassTD));
  set(13, oneDecimal(Ratio(f.PassTD * 100.0, f.PassAtt)));
  set(14, Format(PassRating(w, f), "##0.0"));
  set(15, perGame(f.RushYds));
  set(16, perGame(netPassing));
  set(17, perGame(f.RushYds + netPassing));
  const GridFigures plays = beforePlays(f);
  set(18, oneDecimal(Ratio(plays.RushYds + netPassing, plays.RushAtt + plays.PassAtt + plays.Sacked)));
  set(21, oneDecimal(Ratio(f.ThirdConv * 100.0, f.ThirdAtt)));
  set(22, oneDecimal(Ratio(f.Turnovers, games)));
  set(23, oneDecimal(Ratio(f.Points, games)));
  set(24, Whole(slot));
}

void StartGrid(Table& grid) {
  grid = Table(1, kGridColumns, 1);
}

// The grids, LeagueTeamCount and LeagueCommonYear.
void FillTeamGrids(World& w) {
  League& league = w.league;
  Table& off = w.windows.OffGrid;
  Table& def = w.windows.DefGrid;
  StartGrid(off);
  StartGrid(def);
  for (int slot = 1; slot <= kMaxTeams; ++slot) {
    TeamRecord& h = league.CompareTeams[slot];
    int games = h.Wins + h.Losses + h.Ties;
    if (games > 50) games = 0;
    league.CompareTeamGames[slot] = games;
    if (league.CityNames[slot].empty()) continue;

    ++league.LeagueTeamCount;
    if (h.TeamKind.Get() != "P") {
      league.LeagueCommonYear = -99;
    } else if (league.LeagueCommonYear == 0) {
      league.LeagueCommonYear = h.SeasonYear;
    } else if (league.LeagueCommonYear != h.SeasonYear) {
      league.LeagueCommonYear = -99;
    }
    if (games < 1) continue;

    if (h.PassYds < 10000) {
      AddGridRow(w, off, h, OwnFigures(h), slot, games, [&](const GridFigures& f) {
        if (h.PassAtt <= 3000) return f;
        h.PassAtt = 0;
        h.Sacked = 0;
        return OwnFigures(h);
      });
    }
    if (h.OppPassYds < 10000) {
      AddGridRow(w, def, h, OpponentFigures(h), slot, games, [](const GridFigures& f) { return f; });
    }
  }
}

// ---- Settings records, conversions ----

bool IsDraftTeam(const TeamRecord& h) { return h.TeamKind.Get() == "D"; }

// Reads the settings record of every used slot and counts draft-league teams.
int ReadSettingsRecords(World& w) {
  League& league = w.league;
  int draftTeams = 0;
  for (int slot = 1; slot <= kMaxTeams; ++slot) {
    TeamMiscRecord& m = league.TeamMisc[slot];
    if (league.CityNames[slot].empty()) {
      m.RealWins = 0;
      m.RealLosses = 0;
      m.RealTies = 0;
      continue;
    }
    w.sides[1].SideTeamHeader = ReadTeamRecord(w, slot);
    m = ReadTeamMiscRecord(w, slot);
    league.TeamListForeColors[slot] = m.HomeForeColor;
    league.TeamListBackColors[slot] = m.HomeBackColor;
    if (IsDraftTeam(w.sides[1].SideTeamHeader)) ++draftTeams;
    if (m.GeneralManagerMarker != 99) {
      for (auto& setting : m.GeneralManagerSettings) setting = 5;
      m.GeneralManagerMarker = 99;
      WriteTeamMiscRecord(w, slot, m);
    }
  }
  return draftTeams;
}

// The share of the draft's talent each draft-league team gets, by the size of the league in
// the season of the team in side 1.
int DraftShare(int seasonYear, int draftTeams) {
  if (draftTeams == 0) return 1;
  const int n = seasonYear <= 1959 ? 12 : seasonYear <= 1965 ? 14 : seasonYear <= 1969 ? 16
              : seasonYear <= 1975 ? 26 : seasonYear <= 1994 ? 28 : seasonYear <= 1998 ? 30 : 32;
  const double share = std::nearbyint(n * 100.0 / draftTeams);
  return SaturateTrunc<int>(std::clamp(share, 25.0, 100.0));
}

// Teams whose first player is not yet rated in the current way are loaded and saved, which
// brings their files to the current layout.
void ConvertOldTeams(World& w) {
  for (int slot = 1; slot <= kMaxTeams; ++slot) {
    if (w.league.CityNames[slot].empty()) continue;
    const std::string roster = InLeagueFolder(w, RosterFileName(slot));
    if (FileLengthOrZero(roster) <= 500) continue;
    const RecordFile file(roster, kRosterRecordLength, RecordFile::Mode::Read);
    if (file.Read<PlayerExtraRecord>(6).RatingsMarker == 32033) continue;
    w.scratch.TeamNumber = slot;
    w.scratch.LoopSide = 1;
    w.sides[1].SideTeamNumber = slot;
    LoadTeam(w);
    SaveTeam(w);
  }
}

// ---- The free-agent pool ----

bool IsLinemanCode(const std::string& position) {
  static constexpr std::string_view kLinemen[] = {"C", "G", "T", "OL", "C-G", "C-T", "G-T", "C-G-T"};
  return std::find(std::begin(kLinemen), std::end(kLinemen), position) != std::end(kLinemen);
}

// Whether an agent's working ratings are not rated in the current way or not plausible.
bool AgentNeedsRating(const PlayerRecord& player, const PlayerExtraRecord& x) {
  if (x.RatingsMarker != 32033 || x.RunDefense > 11 || x.PassDefense > 13 || x.RunBlock > 12) return true;
  if (!player.DefPosition.IsBlank() && x.TotalDefense < 3) return true;
  return IsLinemanCode(player.OffPosition.Get()) && (x.RunBlock < 3 || x.PassBlock < 3);
}

bool PoolNeedsRating(const World& w, long agents) {
  const RecordImageBuilder pool(kRosterRecordLength, ReadWholeFile(InLeagueFolder(w, kAgentsFileName)));
  for (long agent = 1; agent <= agents; ++agent) {
    PlayerRecord player;
    PlayerExtraRecord extra;
    pool.Get(AgentRecordNumber(agent, BlockPart::Player), player);
    pool.Get(AgentRecordNumber(agent, BlockPart::Extra), extra);
    if (AgentNeedsRating(player, extra)) return true;
  }
  return false;
}

// Rates every free agent of a season up to 2005 again from his statistics, in slot 1 of
// side 1 under the free agents' team number, and writes his whole block back.
void RateFreeAgents(World& w) {
  const long agents = CountFreeAgents(w);
  if (!PoolNeedsRating(w, agents)) return;
  Side& side = w.sides[1];
  for (long agent = 1; agent <= agents; ++agent) {
    const PlayerBlock block = ReadAgentBlock(w, agent);
    if (block.Line1.SeasonYearCode > 155) continue;
    SetSlotBlock(side, 1, block);
    PlayerExtraRecord& x = side.PlayerExtras[1];
    x.RatingsMarker = 0;
    side.TeamPassAttempts = 0;
    w.scratch.LoopSide = 1;
    w.scratch.PlayerIndex = 1;
    w.scratch.TeamNumber = kFreeAgentTeam;
    w.scratch.FreeAgentRatingMode = 1;
    ConvertStatsToRatings(w);
    w.scratch.FreeAgentRatingMode = 0;
    if (x.RunDefense > 11 || x.PassDefense > 12 || x.PassRush > 11) {
      x.RunDefense = 0;
      x.PassRush = 0;
      x.PassDefense = 0;
      x.RunBlock = 0;
      x.PassBlock = 0;
    }
    x.RatingsMarker = 32033;
    WriteAgentBlock(w, agent, SlotBlock(side, 1));
  }
}

}  // namespace

int DivisionOfSlot(int slot) {
  CheckTeamNumber(slot);
  static constexpr int kFirstBlocks[] = {1, 4, 2, 5, 3, 6};  // slots 1..48 in blocks of 8
  if (slot <= 48) return kFirstBlocks[(slot - 1) / 8];
  return 7 + (slot - 49) / 12;
}

void LoadLeague(World& w) {
  if (w.game.GameInProgress == "Y") return;
  Program& p = w.program;
  League& league = w.league;

  if (!IsUsableLeagueFolder(p.LeagueFolder)) {
    p.LeagueFolder = IsUsableLeagueFolder(p.CurrentFolder) ? p.CurrentFolder : p.ProgramFolder;
  }
  NormalizeLeagueFolder(w);
  // Before anything reads the league: a game's end a crash cut short is put back.
  if (!RecoverLeagueFolder(w)) return;
  for (int slot = 1; slot <= kMaxTeams; ++slot) league.TeamDivision[slot] = DivisionOfSlot(slot);

  for (int slot = 1; slot <= kTransferSlot; ++slot) league.CityNames[slot].clear();
  std::optional<std::string> damaged;
  try {
    if (!FolderExists(p.LeagueFolder)) throw IoError("no league folder " + p.LeagueFolder);
    ReadAllCityNames(w, league.CityNames);
    ReadAllTeamRecords(w, league.CompareTeams);
    // Every file the league cannot do without is checked before anything is written: the
    // opening finds the league whole again (a file restored), or refuses it.
    LiftWriteRefusalsIn(p.LeagueFolder);
    damaged = FindDamagedLeagueFile(w, league.CityNames, league.CompareTeams);
    if (!damaged && FileLengthOrZero(CityPath(w)) < kShortestCityFile) RewriteCityFile(w, league.CityNames);
  } catch (const IoError&) {
    const int answer = w.services.Prompt->Ask("Can't Find " + p.LeagueFolder + "!\r\nCreate It Now?",
                                              "Missing League Folder!", MsgButtons::YesNo, MsgIcon::Question);
    w.scratch.MsgAnswer = answer;
    if (answer == MsgYes) CreateFolderTree(p.LeagueFolder);
    return;
  }
  if (damaged) {
    // Opens nothing, and nothing writes in the folder until the file is whole again.
    for (int slot = 1; slot <= kTransferSlot; ++slot) league.CityNames[slot].clear();
    league.CompareTeams = {};
    league.LeagueTeamCount = 0;
    RefuseWritesOver(p.LeagueFolder, *damaged);
    w.services.Prompt->Tell(DamagedFileText(*damaged), kDamagedFileTitle, MsgIcon::Exclamation);
    return;
  }
  for (int slot = 1; slot <= kMaxTeams; ++slot) {
    league.TeamAbbreviations[slot] = PaddedOrCut(league.CompareTeams[slot].Abbreviation.GetRightTrimmed(), 3);
  }
  BuildTeamTitles(w);

  if (league.LeagueBusy) return;
  league.LeagueTeamCount = 0;
  league.LeagueCommonYear = 0;
  FillTeamGrids(w);

  w.game.GameInProgress = "N";
  const int draftTeams = ReadSettingsRecords(w);
  league.DraftTeamShare = DraftShare(w.sides[1].SideTeamHeader.SeasonYear, draftTeams);
  ConvertOldTeams(w);
  RateFreeAgents(w);
}

void SaveCityNames(World& w) { RewriteCityFile(w, w.league.CityNames); }

void BuildTeamTitles(World& w) {
  League& league = w.league;
  Arr<TeamRecord, 1, kMaxTeams> headers;
  ReadAllTeamRecords(w, headers);
  for (int slot = 1; slot <= kMaxTeams; ++slot) {
    if (league.CityNames[slot].empty()) continue;
    std::string title = headers[slot].City.Get();
    // A season year and a city cut at 15 characters: the city's end is completed.
    if (title.size() == 15 && Val(title) > 1000) {
      static constexpr std::pair<std::string_view, std::string_view> kEndings[] = {
          {"ele", "eles"}, {"lph", "lphia"}, {"nci", "ncisco"}, {"Cit", "City"}, {"vil", "ville"}};
      for (const auto& [cut, whole] : kEndings) {
        if (title.ends_with(cut)) {
          title = title.substr(0, title.size() - cut.size()) + std::string(whole);
          break;
        }
      }
      if (title.ends_with("N. England")) title = title.substr(0, 5) + "New England";
      else if (title.ends_with("N. Orleans")) title = title.substr(0, 5) + "New Orleans";
    }
    league.TeamTitles[slot] = PaddedOrCut(title, 18);
  }
}

void LoadDivisionNames(World& w) {
  const std::string path = InLeagueFolder(w, kDivisionFileName);
  try {
    // The defaults follow whatever the file holds, so a short or missing file is completed
    // by them and a full one keeps its names.
    std::vector<std::uint8_t> bytes = ReadWholeFile(path);
    std::string text(bytes.begin(), bytes.end());
    if (!text.empty() && text.back() != '\n') text += "\r\n";
    SeqWriter defaults;
    defaults.Write({"East", "Central", "West", "East", "Central", "West", "", "", "", "", "", "", "", "", "", "", "",
                    ""});
    SeqReader reader(text + defaults.Text());
    for (int k = 1; k <= kDivisions; ++k) w.league.DivisionNames[k] = reader.ReadItem();
  } catch (const IoError&) {
    return;
  }
  SaveDivisionNames(w);
}

void SaveDivisionNames(World& w) {
  SeqWriter out;
  for (int k = 1; k <= kDivisions; ++k) out.Write({w.league.DivisionNames[k]});
  try {
    out.SaveTo(InLeagueFolder(w, kDivisionFileName));
  } catch (const IoError&) {
    // The names stay in memory; the file keeps its old content.
  }
}

}  // namespace tf
