// The player importer.

#include "draft/PlayerImport.h"

#include "draft/RecordBytes.h"

#include <algorithm>
#include <filesystem>
#include <memory>
#include <system_error>

#include "data/Folders.h"
#include "data/PlayerFiles.h"
#include "data/TeamFiles.h"
#include "draft/NewDraftLeague.h"
#include "game/loading/LoadTeam.h"
#include "game/loading/SaveTeam.h"
#include "model/Services.h"
#include "model/Windows.h"
#include "support/Fault.h"
#include "support/Numbers.h"
#include "support/Paths.h"

namespace tf {

namespace {

// The side that holds the receiving team. Browsed teams are read into a separate Side and never
// into this one.
constexpr int kReceivingSide = 1;
// The team number that marks an available agent; the free-agent list shows no others.
constexpr int kReleasedTeam = 255;

// Tells which of a player's three position fields a pass looks at. None stands for no field and
// lets everyone through.
enum class PositionKind { Offense, Defense, SpecialTeams, None };

struct ListingPass {
  PositionKind Kind;
  std::vector<const char*> Codes;
};

// The position groups in listing order; a last pass lists everyone left.
const std::vector<ListingPass>& ListingPasses() {
  // The order of the rows is the order of the list. A player with positions in several fields
  // appears at his first match, so one with QB on offense and S on defense stands among the
  // quarterbacks. The closing None pass has to stay last, since it would take every player left.
  static const std::vector<ListingPass> kPasses = {
      {PositionKind::Offense, {"QB", "QB-RB"}},
      {PositionKind::Offense, {"RB", "RB-WR"}},
      {PositionKind::Offense, {"WR", "TE-WR"}},
      {PositionKind::Offense, {"TE"}},
      {PositionKind::Offense, {"G"}},
      {PositionKind::Offense, {"C"}},
      {PositionKind::Offense, {"T"}},
      {PositionKind::Offense, {"OL", "G-T", "C-G", "C-T"}},
      {PositionKind::Defense, {"DE"}},
      {PositionKind::Defense, {"DT"}},
      {PositionKind::Defense, {"DL"}},
      {PositionKind::Defense, {"ILB"}},
      {PositionKind::Defense, {"OLB"}},
      {PositionKind::Defense, {"DE-LB", "LB", "LB-S"}},
      {PositionKind::Defense, {"CB"}},
      {PositionKind::Defense, {"S"}},
      {PositionKind::Defense, {"DB"}},
      {PositionKind::SpecialTeams, {"K"}},
      {PositionKind::SpecialTeams, {"P"}},
      {PositionKind::SpecialTeams, {"K-P"}},
      {PositionKind::SpecialTeams, {"KR"}},
      {PositionKind::SpecialTeams, {"PR"}},
      {PositionKind::SpecialTeams, {"RET"}},
      {PositionKind::None, {}},
  };
  return kPasses;
}

std::string PositionOf(const PlayerRecord& p, PositionKind kind) {
  switch (kind) {
    case PositionKind::Offense: return Trim(p.OffPosition.Get());
    case PositionKind::Defense: return Trim(p.DefPosition.Get());
    case PositionKind::SpecialTeams: return Trim(p.StPosition.Get());
    case PositionKind::None: break;
  }
  return {};
}

// The whole trimmed code must match, so "G-T" is not found by the "G" pass but by the later one
// that names it.
bool InPass(const PlayerRecord& p, const ListingPass& pass) {
  if (pass.Kind == PositionKind::None) return true;
  const std::string position = PositionOf(p, pass.Kind);
  return std::any_of(pass.Codes.begin(), pass.Codes.end(), [&](const char* code) { return position == code; });
}

// The folder with links and ".." resolved; empty when it cannot be resolved.
std::string Canonical(const std::string& folder) {
  // The error_code form does not throw for a missing or unreadable folder. The empty result is
  // what callers test for.
  std::error_code error;
  const std::filesystem::path path = std::filesystem::canonical(folder, error);
  return error ? std::string() : WithTrailingSep(path.string());
}

// The exchange sort of the lists: row i takes the least of rows i.. in turn.
template <typename T, typename Less>
void ExchangeSort(std::vector<T>& rows, Less less) {
  // Written as i + 1 < size() because size() - 1 would wrap round for an empty list. Equal rows
  // may change places: with 2a, 2b, 1 the first pass swaps 1 and 2a and leaves 1, 2b, 2a.
  for (std::size_t i = 0; i + 1 < rows.size(); ++i)
    for (std::size_t j = i + 1; j < rows.size(); ++j)
      if (less(rows[j], rows[i])) std::swap(rows[i], rows[j]);
}


}  // namespace

// A blank position still leaves its separating blank, so a player with only "CB" on defense shows
// two blanks before it and one after.
std::string ImportRowText(const PlayerRecord& p) {
  return StoredText(p.FullName) + " " + Trim(p.OffPosition.Get()) + " " + Trim(p.DefPosition.Get()) + " " + Trim(p.StPosition.Get());
}

// Returns slot numbers, not positions in the vector of results. Index 0 of the players is unused,
// and a shorter vector simply ends the scan early. Slots with another team number are left out,
// and the listed flags keep a player who fits several passes from appearing twice.
std::vector<int> ImportListingOrder(const std::vector<PlayerBlock>& players, int team) {
  std::vector<int> order;
  std::vector<bool> listed(kPlayersPerTeam + 1, false);
  for (const ListingPass& pass : ListingPasses())
    for (int slot = 1; slot <= kPlayersPerTeam && slot < static_cast<int>(players.size()); ++slot) {
      const PlayerRecord& p = players[static_cast<std::size_t>(slot)].Player;
      if (listed[static_cast<std::size_t>(slot)] || p.PlayerTeam != team || !InPass(p, pass)) continue;
      listed[static_cast<std::size_t>(slot)] = true;
      order.push_back(slot);
    }
  return order;
}

// Clears whatever tied the player to his former team: injury, special-teams duty, depth ranks,
// formation places and usage. His statistic lines and splits are not touched and come along. The
// new team number is also what makes FreeSlot see the slot as taken.
void SettleImportedPlayer(PlayerBlock& b, int team) {
  PlayerRecord& p = b.Player;
  p.PlayerTeam = team;
  p.InjuryStatus = 0;
  p.PlayerOption1 = p.PlayerOption2 = p.PlayerOption3 = 3;
  p.IsKickoffKicker = 0;
  p.KickReturnerSlot = 0;
  p.IsPuntReturner1 = 0;
  p.IsPunter = 0;
  p.IsFieldGoalKicker = 0;
  p.IsHolder = 0;
  p.IsLongSnapper = 0;
  PlayerRatingsRecord& r = b.Ratings;
  r.IsPuntReturner2 = 0;
  for (U8* rank : {&r.DepthQB, &r.DepthRB, &r.DepthRB2, &r.DepthWR, &r.DepthTE, &r.DepthG, &r.DepthC, &r.DepthT,
                   &r.DepthDE, &r.DepthDT, &r.DepthILB, &r.DepthOLB, &r.DepthCB, &r.DepthS})
    *rank = 0;
  for (U8& slot : b.Extra.OffenseSlots) slot = 0;
  for (U8& slot : b.Extra.DefenseSlots) slot = 0;
  PlayerUsageRecord& u = b.Usage;
  u.UsageListMarker = 0;
  for (U8& check : u.OffensiveUsage) check = 0;
  for (U8& check : u.DefensiveUsage) check = 0;
}

// Keeps its own copy of the league folder as it was on opening. The browsing code switches the
// World's folder, and this copy is what it is set back to.
ImportPlayerForm::ImportPlayerForm(World& w, int receivingTeam, int openRosterSlots)
    : OpenRosterSlots(openRosterSlots), w_(w), receivingTeam_(receivingTeam), receivingFolder_(w.program.LeagueFolder) {
  // The handler holds a pointer to this form, so the form must stay at the same address as long as
  // Dir1 can call it.
  Dir1.Change = [this] { Dir1_Change(); };
}

void ImportPlayerForm::Form_Load() {
  // Four fifths of the screen's width, the design's proportions kept.
  const ScreenSize screen = w_.services.Screen ? w_.services.Screen->Primary() : ScreenSize{};
  // The design size is read before Width and Height are overwritten, since both factors are
  // derived from it. With 1920 pixels of 15 twips the new width is 0.8 * 28800 = 23040; a design
  // width of 11520 would give a factor of 2 for width and height alike.
  const double designWidth = Width;
  const double designHeight = Height;
  FormScale scale;
  scale.Width = 0.8 * screen.WidthPixels * screen.TwipsPerPixelX;
  scale.Height = scale.Width * designHeight / designWidth;
  scale.Wf = scale.Width / designWidth;
  scale.H = scale.Height / designHeight;
  Width = scale.Width;
  Height = scale.Height;
  ScaleControls(scale, {&Frame1, &Drive1Label, &Drive1, &Dir1Label, &Dir1Box, &TeamListLabel, &TEAMLIST,
                        &PlayerListLabel, &PlayerList, &Label5, &ImportPlayersCommand, &ExitCommand});
  // While the flag is set, a change event raised by SetPath returns at once. The lists are filled
  // by Form_Activate instead.
  changing_ = true;
  Dir1.SetPath(SeasonsFolder(w_));
  changing_ = false;
}

// Expects side 1 to hold the receiving team already, because the caption and the slot count take
// the city from it.
void ImportPlayerForm::Form_Activate() {
  Caption = "Import A Player To " + StoredText(w_.sides[kReceivingSide].SideTeamHeader.City);
  ShowOpenSlots();
  Drive1.Items = {DriveOf(w_, w_.program.ProgramFolder)};
  Drive1.ListIndex = 0;
  FillTeamList();
  ClearPlayerList();
}

void ImportPlayerForm::Dir1_Change() {
  if (changing_) return;
  BusyPointer = true;
  // Emptied before the new folder is read, so that no row of the former league can still be
  // chosen, even when the read fails.
  ClearPlayerList();
  try {
    FillTeamList();
  } catch (const IoError& e) {
    // A folder whose league files cannot be read lists no team.
    TEAMLIST.Items = {kImportFreeAgentsRow};
    // Kept in step with the list, which now has only the free-agent row.
    ImportTeamRows.clear();
    BusyPointer = false;
    w_.services.Prompt->Tell(e.what(), "Error", MsgIcon::Critical);
  }
  BusyPointer = false;
}

std::string ImportPlayerForm::ReceivingCity() const { return Trim(w_.sides[kReceivingSide].SideTeamHeader.City.Get()); }

void ImportPlayerForm::ShowOpenSlots() {
  Label5.Caption = ReceivingCity() + " Open Roster Slots: " + std::to_string(OpenRosterSlots);
}

// A prefix test on resolved paths, so a link or ".." cannot lead outside. Both end in a separator,
// which keeps a neighbour such as "seasons-old/" from passing as "seasons/". The seasons folder
// itself passes. An empty path is ruled out first, as an empty prefix would match everything.
bool ImportPlayerForm::BrowsedFolderAllowed() const {
  const std::string seasons = Canonical(SeasonsFolder(w_));
  const std::string folder = Canonical(Dir1.Path());
  return !seasons.empty() && !folder.empty() && folder.rfind(seasons, 0) == 0;
}

// Runs the read with the browsed league as the current one. The destructor puts the receiving
// league's folder back even when the read throws; otherwise a later save would go to the browsed
// league.
template <typename Read>
void ImportPlayerForm::InBrowsedFolder(Read read) {
  struct Restore {
    World& w;
    std::string folder;
    ~Restore() { w.program.LeagueFolder = folder; }
  } restore{w_, receivingFolder_};
  w_.program.LeagueFolder = browsed_;
  read();
}

// List row 0 is always the free agents, and row r from 1 on belongs to ImportTeamRows[r - 1]. For
// a folder that is not allowed, browsed_ stays empty, and that turns off clicks on the team list.
void ImportPlayerForm::FillTeamList() {
  TEAMLIST.Items = {kImportFreeAgentsRow};
  TEAMLIST.ListIndex = -1;
  ImportTeamRows.clear();
  browsed_ = BrowsedFolderAllowed() ? Canonical(Dir1.Path()) : std::string();
  if (browsed_.empty()) return;
  Arr<std::string, 1, kTransferSlot> names;
  std::vector<std::pair<int, int>> years;  // team, season year
  InBrowsedFolder([&] {
    ReadAllCityNames(w_, names);
    for (int t = 1; t <= kMaxTeams; ++t) {
      names[t] = RTrim(names[t]);
      if (Trim(names[t]).empty()) continue;
      years.emplace_back(t, static_cast<int>(ReadTeamRecord(w_, t).SeasonYear));
    }
  });
  // Sorts by name alone, although the shown text starts with the year. Team 3 with year 1985 and
  // the name "Team3" is placed under "Team3" and shown as "1985 Team3".
  ExchangeSort(years, [&](const auto& a, const auto& b) { return names[a.first] < names[b.first]; });
  for (const auto& [team, year] : years) {
    ImportTeamRows.push_back(team);
    TEAMLIST.Items.push_back(std::to_string(year) + " " + names[team]);
  }
}

void ImportPlayerForm::ClearPlayerList() {
  PlayerList.Items.clear();
  PlayerList.ListIndex = -1;
  PlayerSelected.clear();
  ImportRowPlayer.clear();
}

// The text, the selection mark and the source number are added together so that one row index fits
// all three. The number is a roster slot for a team and an agent number for the pool.
void ImportPlayerForm::AppendPlayerRow(long number, const PlayerRecord& p) {
  PlayerList.Items.push_back(ImportRowText(p));
  PlayerSelected.push_back(false);
  ImportRowPlayer.push_back(number);
}

void ImportPlayerForm::TEAMLIST_Click() {
  const int row = TEAMLIST.ListIndex;
  if (row < 0 || row >= static_cast<int>(TEAMLIST.Items.size()) || browsed_.empty()) return;
  if (row == 0) DisplayImportFreeAgents();
  else DisplayImportTeam();
}

void ImportPlayerForm::DisplayImportTeam() {
  const int row = TEAMLIST.ListIndex;
  if (row < 1 || row > static_cast<int>(ImportTeamRows.size())) return;
  const int team = ImportTeamRows[static_cast<std::size_t>(row - 1)];
  if (team < 1 || team > kMaxTeams) return;
  ShownTeam = team;
  AgentsShown = false;
  // The players' records as stored: the team load's upkeep would write the browsed league.
  SourcePlayers.assign(kPlayersPerTeam + 1, PlayerBlock{});
  // The roster is read into a Side of its own, so the receiving team on side 1 is not disturbed.
  // The layout comes from the team's header and has to be known before any block is read.
  InBrowsedFolder([&] {
    const RosterLayout layout = RosterLayoutOf(ReadTeamRecord(w_, team).RosterFormatMarker);
    const RosterImage image = RosterImage::Load(w_, team);
    auto side = std::make_unique<Side>();
    for (int slot = 1; slot <= kPlayersPerTeam; ++slot) {
      ReadPlayerBlock(image, layout, slot, *side);
      SourcePlayers[static_cast<std::size_t>(slot)] = SlotBlock(*side, slot);
    }
  });
  ClearPlayerList();
  for (int slot : ImportListingOrder(SourcePlayers, team))
    AppendPlayerRow(slot, SourcePlayers[static_cast<std::size_t>(slot)].Player);
}

// Sorts agent numbers and leaves the blocks where they are, so each row still carries the number
// that finds its block in Agents.
void ImportPlayerForm::DisplayImportFreeAgents() {
  ShownTeam = 0;
  AgentsShown = true;
  ClearPlayerList();
  WithHourglass(BusyPointer, [&] {
    if (!LoadImportFreeAgents()) return;
    std::vector<long> order;
    for (long a = 1; a < static_cast<long>(Agents.size()); ++a) order.push_back(a);
    ExchangeSort(order, [&](long a, long b) {
      return StoredText(Agents[static_cast<std::size_t>(a)].Player.FullName) <
             StoredText(Agents[static_cast<std::size_t>(b)].Player.FullName);
    });
    for (long a : order) {
      const PlayerRecord& p = Agents[static_cast<std::size_t>(a)].Player;
      if (p.PlayerTeam == kReleasedTeam) AppendPlayerRow(a, p);
    }
  });
}

// Entry 0 is a placeholder that lets agent numbers serve as indexes; a size of 1 therefore means
// an empty pool. Agents beyond kImportAgentCapacity are not read. The message is given here, so
// the caller just stops.
bool ImportPlayerForm::LoadImportFreeAgents() {
  Agents.assign(1, PlayerBlock{});
  InBrowsedFolder([&] {
    const long count = std::min<long>(CountFreeAgents(w_), kImportAgentCapacity);
    for (long a = 1; a <= count; ++a) Agents.push_back(ReadAgentBlock(w_, a));
  });
  if (Agents.size() > 1) return true;
  BusyPointer = false;
  w_.services.Prompt->Tell("There are no free agents!", "No Free Agents!");
  return false;
}

std::vector<int> ImportPlayerForm::SelectedRows() const {
  std::vector<int> rows;
  for (std::size_t r = 0; r < PlayerSelected.size() && r < ImportRowPlayer.size(); ++r)
    if (PlayerSelected[r]) rows.push_back(static_cast<int>(r));
  return rows;
}

void ImportPlayerForm::ImportPlayersCommand_Click() {
  const std::vector<int> rows = SelectedRows();
  const int count = static_cast<int>(rows.size());
  Prompter& prompt = *w_.services.Prompt;
  if (count == 0) {
    const char* text = "You Must Select Players To Import!";
    prompt.Tell(text, text);
    return;
  }
  // A selection that is too large is refused as a whole before anything is imported.
  if (count > OpenRosterSlots) {
    const std::string text = ReceivingCity() + " Only Has " + std::to_string(OpenRosterSlots) + " Open Slots!";
    prompt.Tell(text, text);
    return;
  }
  const std::string question = "Import " + std::to_string(count) + (count == 1 ? " Player?" : " Players?");
  if (prompt.Ask(question, "Confirm Import!", MsgButtons::YesNo, MsgIcon::Question) != MsgYes) return;
  if (AgentsShown) ImportFreeAgents();
  else ImportFromTeam();
}

// Loads the team afresh from the receiving league before each player, so FreeSlot sees the players
// saved in earlier rounds.
void ImportPlayerForm::LoadReceivingTeam() {
  w_.program.LeagueFolder = receivingFolder_;
  w_.scratch.LoopSide = kReceivingSide;
  w_.scratch.TeamNumber = receivingTeam_;
  w_.sides[kReceivingSide].SideTeamNumber = receivingTeam_;
  LoadTeam(w_);
}

// Takes the lowest slot whose player does not belong to the team, whatever other number is stored
// there. The result 0 means a full roster, as slots start at 1.
int ImportPlayerForm::FreeSlot() const {
  const Side& s = w_.sides[kReceivingSide];
  for (int slot = 1; slot <= kPlayersPerTeam; ++slot)
    if (s.Players[slot].PlayerTeam != receivingTeam_) return slot;
  return 0;
}

// Works on a copy, so the source list keeps the player as he was read.
void ImportPlayerForm::SettleImported(int slot, const PlayerBlock& copied) {
  Side& s = w_.sides[kReceivingSide];
  PlayerBlock block = copied;
  SettleImportedPlayer(block, receivingTeam_);
  SetSlotBlock(s, slot, block);
  if (receivingTeam_ >= 1 && receivingTeam_ <= kMaxTeams) w_.league.PlayerGameHighs[receivingTeam_][slot].GameDataMarker = 0;
  // The slot's places in the side's lineup tables belonged to whoever held it before.
  for (int f = 1; f <= 12; ++f) {
    // The two tables mirror each other: one gives a player's place, the other the slot at that
    // place. If slot 20 has place 4 in formation 2 and the lineup there names 20, both are
    // cleared. If it names another slot, that player keeps the place. The range test also skips 0,
    // which means no place.
    const int place = s.OffenseSlotByPlayer[f][slot];
    if (place >= 1 && place <= 11 && s.OffenseLineups[f][place] == slot) s.OffenseLineups[f][place] = 0;
    s.OffenseSlotByPlayer[f][slot] = 0;
  }
  for (int f = 1; f <= 15; ++f) {
    // The same clearing for the 15 defensive formations.
    const int place = s.DefenseSlotByPlayer[f][slot];
    if (place >= 1 && place <= 11 && s.DefenseLineups[f][place] == slot) s.DefenseLineups[f][place] = 0;
    s.DefenseSlotByPlayer[f][slot] = 0;
  }
}

// Each player is loaded for, settled and saved on its own. If the team turns out to be full, the
// loop stops and those already saved stay on the roster.
void ImportPlayerForm::ImportFromTeam() {
  std::string final = "Import Complete!";
  for (int row : SelectedRows()) {
    const long from = ImportRowPlayer[static_cast<std::size_t>(row)];
    if (from < 1 || from >= static_cast<long>(SourcePlayers.size())) continue;
    // Rows carry slot numbers here, so this index matches SourcePlayers and not the row.
    const PlayerBlock copied = SourcePlayers[static_cast<std::size_t>(from)];
    LoadReceivingTeam();
    const int slot = FreeSlot();
    if (slot == 0) {
      final = "This team is full!";
      break;
    }
    SettleImported(slot, copied);
    SaveTeam(w_);
    LoadTeam(w_);
    --OpenRosterSlots;
    ShowOpenSlots();
  }
  w_.services.Prompt->Tell(final, final);
}

// As for a team, but the rows carry agent numbers. The player is copied: nothing here takes him
// out of Agents.
void ImportPlayerForm::ImportFreeAgents() {
  std::string final = "Import Complete!";
  for (int row : SelectedRows()) {
    const long agent = ImportRowPlayer[static_cast<std::size_t>(row)];
    if (agent < 1 || agent >= static_cast<long>(Agents.size())) continue;
    LoadReceivingTeam();
    const int slot = FreeSlot();
    if (slot == 0) {
      final = "This team is full!";
      break;
    }
    SettleImported(slot, Agents[static_cast<std::size_t>(agent)]);
    --OpenRosterSlots;
    ShowOpenSlots();
    SaveTeam(w_);
  }
  w_.services.Prompt->Tell(final, final);
}

}  // namespace tf
