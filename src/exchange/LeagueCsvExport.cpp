/*
 * Writes the players of one team or of the whole league, then the free agents, as one
 * comma-separated text file in the league folder. Each team is loaded into side 1 of the world and
 * its slots are turned into lines; each free agent is then placed in slot 1 of that side and
 * written the same way. An export therefore overwrites what side 1 held. The header and the line
 * builder keep the same column order by hand, so a column must be added or moved in both. The
 * window passes its team choice through the shared scratch team number.
 */
#include "exchange/LeagueCsvExport.h"

#include <algorithm>

#include "data/Folders.h"
#include "data/PlayerFiles.h"
#include "game/loading/LoadTeam.h"
#include "model/Services.h"
#include "support/Cp1252.h"
#include "support/CsvCell.h"
#include "support/Numbers.h"
#include "support/Paths.h"
#include "support/RecordIO.h"
#include "support/Sort.h"

namespace tf {
namespace {

constexpr const char* kLineEnd = "\r\n";

// A number as the print form writes it: a blank (or the minus sign), the digits, a blank.
std::string PrintNumber(long long v) { return Str(v) + " "; }

// A rating as the number without blanks, "10+" above 10.
std::string RatingText(long v) { return v > 10 ? "10+" : TrimStr(v); }

// A text field as stored, its unwritten bytes as blanks.
template <std::size_t N>
std::string AsStored(const Text<N>& t) {
  // Keeps the field's full width: "ab" in a field of four becomes "ab" and two blanks, with no
  // zero bytes reaching the file.
  std::string raw = t.Raw();
  std::replace(raw.begin(), raw.end(), '\0', ' ');
  return raw;
}

// The file name typed (or taken from a city) as a bare name of the league folder.
std::string FitFileName(std::string name) {
  for (char& c : name) {
    // Without the unsigned value, UTF-8 bytes above 0x7F could compare as negative, fall below
    // 0x20 and be turned into dashes. As it is, accented letters pass unchanged and
    // "East/West.csv" becomes "East-West.csv".
    const auto u = static_cast<unsigned char>(c);
    if (c == '/' || c == '\\' || c == ':' || u < 0x20 || u == 0x7F) c = '-';
  }
  return name;
}

// The 71 statistics columns in header order: the line's fields, and four of the split line's.
void AddStatColumns(std::string& out, const StatLine& s, const PassingSplitsRecord& split) {
  // Each value brings its own leading comma, so the line must already hold at least one cell when
  // this is called.
  const auto n = [&](long long v) { out += "," + PrintNumber(v); };
  n(s.Games);
  n(s.RushAttempts);
  n(s.RushYards);
  n(s.RushLong);
  n(s.RushTouchdowns);
  n(s.RushFirstDowns);
  n(s.Rushes10Plus);
  n(s.Rushes25Plus);
  n(s.Rushes50Plus);
  n(s.Receptions);
  n(s.Drops);
  n(s.ReceivingYards);
  n(s.ReceivingLong);
  n(s.ReceivingTouchdowns);
  n(s.ReceivingFirstDowns);
  n(s.Receptions25Plus);
  n(s.Receptions50Plus);
  n(s.PassAttempts);
  n(s.Completions);
  n(s.PassingYards);
  n(s.InterceptionsThrown);
  n(s.PassingTouchdowns);
  n(s.TimesSacked);
  n(s.BadPasses);
  n(s.PassLong);
  n(s.Passes25Plus);
  n(s.Passes50Plus);
  n(s.Interceptions);
  n(s.InterceptionYards);
  n(s.InterceptionTouchdowns);
  n(s.InterceptionLong);
  n(s.KickReturns);
  n(s.KickReturnYardage);
  n(s.KickReturnLong);
  n(s.KickReturnTouchdowns);
  n(s.PuntReturns);
  n(s.FairCatches);
  n(s.PuntReturnYards);
  n(s.PuntReturnLong);
  n(s.PuntReturnTouchdowns);
  n(s.Safeties);
  n(s.Tackles);
  n(s.Sacks);
  n(s.SackYards);
  n(s.Stuffs);
  n(s.StuffYards);
  n(s.PassesDefensed);
  n(s.Hurries);
  // These four come from the split record but stand here, between hurries and extra points,
  // because the header names them at this place.
  n(split.BigHoles);
  n(split.SacksAllowed);
  n(split.BadRuns);
  n(split.KicksBlocked);
  n(s.ExtraPointsAttempted);
  n(s.ExtraPointsMade);
  n(s.FieldGoalsAttempted);
  n(s.FieldGoalsMade);
  n(s.FieldGoalLong);
  n(s.FieldGoalsAttempted40Plus);
  n(s.FieldGoalsMade40Plus);
  n(s.FieldGoalsAttempted50Plus);
  n(s.FieldGoalsMade50Plus);
  n(s.TwoPointConversionsMade);
  n(s.Punts);
  n(s.PuntYardage);
  n(s.PuntLong);
  n(s.PuntTouchbacks);
  n(s.PuntsInside20);
  n(s.PuntsBlocked);
  n(s.Fumbles);
  n(s.FumblesRecovered);
  n(s.FumbleTouchdowns);
}

// A free agent's names from his 20-character name: the last name before the first comma, the
// first name after it, commas dropped.
std::pair<std::string, std::string> AgentNames(const PlayerRecord& p) {
  // "Smith, John" gives last "Smith" and first "John"; "Smith" alone gives an empty first name.
  // The pair is returned last name first, and both halves are plain strings, so a caller that
  // swaps them gets no compile error.
  const std::string name = Trim(p.FullName.Get());
  const std::size_t comma = name.find(',');
  std::string last = comma == std::string::npos ? name : name.substr(0, comma);
  std::string first = comma == std::string::npos ? std::string() : name.substr(comma + 1);
  std::erase(last, ',');
  std::erase(first, ',');
  return {Trim(last), Trim(first)};
}

}  // namespace

// Names 100 columns: 26 about the player, 71 statistics and 3 closing ones. It is built on the
// first call and kept, so the reference returned stays valid.
const std::string& LeagueCsvHeader() {
  static const std::string header =
      "team,original team,first,last,nickname,age,offense,defense,special,run block,pass block,run defense,pass "
      "defense,pass rush,total defense,breakaway,short yardage,audible,pressure,receiving"
      ",durability,salary,contract,uniform,kickoff,kick return against"
      ",games,rush attempts,rush yards,rush long,rush TD,rush firstdowns,rush 10+,rush 25+,rush 50+"
      ",receptions,drops,receiving yards,receiving long,receiving TD,receiving firstdowns,receiving 25+,Receiving 50+"
      ",pass attempts,completions,pass yards,pass interceptions,pass TD,pass times sacked,bad passes,pass long,pass "
      "25+,pass 50+"
      ",interceptions,interception yards,interception TD,interception long"
      ",kick returns,kick return yards,kick return long,kick return TD"
      ",punt returns,fair catches,punt return yards,punt return long,punt return TD"
      ",safeties,tackles,sacks,sack yards,stuffs,stuff yards,deflections,hurries,big holes,sacks allowed,bad "
      "runs,kicks blocked"
      ",extra point attempts,extra points made,field goal attempts,field goals made,field goals long,field goal "
      "attempts 40+,field goals made 40+,field goal attempts 50+,field goals made 50+,two point conversions"
      ",punts,punt yards,punt long,punt TB,punt Inside 20,punts blocked"
      ",fumbles,fumbles recovered,fumble TD,long snapper,holder,special teams";
  return header;
}

// Builds the line from what already lies in the given side and slot, so the caller loads the
// player first. The names are passed in because a team player's and a free agent's come from
// different places. No line end is added.
std::string LeagueCsvLine(const World& w, int side, int slot, int statLine, const std::string& team,
                          const std::string& first, const std::string& last, const std::string& nickname) {
  const Side& s = w.sides[side];
  const PlayerRecord& p = s.Players[slot];
  const PlayerExtraRecord& x = s.PlayerExtras[slot];
  const PlayerRatingsRecord& r = s.PlayerRatings[slot];
  const PlayerUsageRecord& u = s.PlayerUsage[slot];
  // The first cell has no comma before it; the three helpers below put one in front of each later
  // cell.
  std::string out = CsvTextCell(team);
  const auto text = [&](const std::string& t) { out += "," + CsvTextCell(t); };
  const auto number = [&](long long v) { out += "," + PrintNumber(v); };
  const auto rating = [&](long v) { out += "," + RatingText(v); };
  text(AsStored(x.OriginalTeam));
  text(first);
  text(last);
  text(nickname);
  number(p.Age);
  text(Trim(p.OffPosition.Get()));
  text(Trim(p.DefPosition.Get()));
  text(Trim(p.StPosition.Get()));
  // Ratings are capped in the text, so 12 is written as "10+". Breakaway, short yardage, audible,
  // pressure and durability go through number instead and show their exact value.
  rating(x.RunBlock);
  rating(x.PassBlock);
  rating(x.RunDefense);
  rating(x.PassDefense);
  rating(x.PassRush);
  rating(x.TotalDefense);
  number(r.Breakaway);
  number(r.ShortYardage);
  number(r.Audible);
  number(r.Pressure);
  rating(x.Receiving);
  number(r.Durability);
  // One column serves two meanings: the league rule decides whether it holds the player's value or
  // his salary, while the header says salary in both cases.
  number(w.league.LeagueRules.SalaryValueDisplay == 1 ? long{u.PlayerValue} : long{p.Salary});
  text(AsStored(x.Contract));
  number(p.UniformNumber);
  number(p.KickoffDistance);
  number(p.KickReturnAdjustment);
  AddStatColumns(out, s.StatLines[statLine][slot], s.PassingSplits[2][slot]);
  // The last three columns follow the statistics, as in the header.
  number(p.CanLongSnap);
  number(p.CanHold);
  number(u.SpecialTeamsLevel);
  return out;
}

// A team number picks that team, kCompleteLeague picks every slot with a city. A number whose slot
// has no city still gives a file, with the header and the free agents only. Returns the path
// written.
std::string ExportLeagueData(World& w, int team, int statLine, const std::string& fileName) {
  // The name as typed (or the team chosen), named on disk in UTF-8.
  const std::string name = FitFileName(TextToUtf8(Trim(fileName)) + ".csv");
  std::string text = LeagueCsvHeader() + kLineEnd;
  std::vector<int> teams;
  for (int t = 1; t <= kMaxTeams; ++t)
    if ((team == kCompleteLeague || team == t) && !RTrim(w.league.CityNames[t]).empty()) teams.push_back(t);
  // LoadTeam takes no side or team argument, so both are set in the world before each call.
  Side& s = w.sides[1];
  w.scratch.LoopSide = 1;
  for (const int t : teams) {
    s.SideTeamNumber = t;
    // The loop overwrites the shared team number, which is also where the window keeps its choice;
    // the choice is therefore worked from the team parameter.
    w.scratch.TeamNumber = t;
    LoadTeam(w);
    w.scratch.StatLineMode = statLine;
    const std::string abbreviation = Trim(s.SideTeamHeader.Abbreviation.Get());
    for (int slot = 1; slot <= kPlayersPerTeam; ++slot) {
      // A slot whose player does not carry this team's number is left out, so a team can give
      // fewer lines than it has slots.
      if (s.Players[slot].PlayerTeam != t) continue;
      text += LeagueCsvLine(w, 1, slot, statLine, abbreviation, s.PlayerFirstName[slot], s.PlayerLastName[slot],
                            PadRight(s.PlayerNicknames[slot], 20)) +
              kLineEnd;
    }
  }
  // The free agents, also after a single team.
  const long agents = CountFreeAgents(w);
  for (long k = 1; k <= agents; ++k) {
    const PlayerBlock agent = ReadAgentBlock(w, k);
    // Only a record with team number 255 is written as a free agent; others in the agents' file
    // are passed over.
    if (agent.Player.PlayerTeam != 255) continue;
    // LeagueCsvLine reads from a side, so the agent borrows slot 1. This replaces the player
    // loaded there, which is why the agents come after the team loop.
    SetSlotBlock(s, 1, agent);
    const auto [last, first] = AgentNames(agent.Player);
    // The 20 blanks give the nickname cell the same width as the padded nicknames of team players.
    text += LeagueCsvLine(w, 1, 1, statLine, "FA", first, last, std::string(20, ' ')) + kLineEnd;
  }
  w.windows.AgentsLoaded = "N";
  const std::string path = InLeagueFolder(w, name);
  // The text is complete before the file is touched, so a failure while loading a team or an agent
  // leaves an earlier export as it was.
  ReplaceFile(path, text);
  return path;
}

void ExportLeagueDataForm::Form_Load() {
  Zlist.Items = {"Real Statistics", "Replay Statistics"};
  Zlist.ListIndex = 0;
  const ScreenSize screen = w_.services.Screen->Primary();
  const FormScale scale = ScaleForm(static_cast<double>(screen.WidthPixels) * screen.TwipsPerPixelX,
                                    w_.program.ScreenAspectRatio, kDesignWidth, kDesignHeight, 0.5);
  Width = scale.Width;
  Height = scale.Height;
}

void ExportLeagueDataForm::Form_Activate() {
  std::vector<int> slots;
  for (int t = 1; t <= kMaxTeams; ++t)
    if (!RTrim(w_.league.CityNames[t]).empty()) slots.push_back(t);
  // Looks the city up through slots at each call, so the comparison sees the swaps already made.
  const auto city = [&](long i) { return RTrim(w_.league.CityNames[slots[static_cast<std::size_t>(i)]]); };
  ExchangeSort(
      0, static_cast<long>(slots.size()) - 1, [&](long a, long b) { return city(a) < city(b); },
      [&](long a, long b) { std::swap(slots[static_cast<std::size_t>(a)], slots[static_cast<std::size_t>(b)]); });
  TeamList.Items = {"Complete League"};
  TeamOfLine = {kCompleteLeague};
  for (const int t : slots) {
    TeamList.Items.push_back(RTrim(w_.league.CityNames[t]));
    TeamOfLine.push_back(t);
  }
  TeamList.ListIndex = -1;
}

void ExportLeagueDataForm::TeamList_Click() {
  const int line = TeamList.ListIndex;
  // No selection is -1 and changes nothing, so the earlier team and file name stand.
  if (line < 0 || line >= static_cast<int>(TeamOfLine.size())) return;
  w_.scratch.TeamNumber = TeamOfLine[static_cast<std::size_t>(line)];
  // The line's text becomes the proposed file name, which can still be edited: "Denver" leads to
  // Denver.csv.
  Text1.Caption = TeamList.Items[static_cast<std::size_t>(line)];
}

void ExportLeagueDataForm::Command2_Click() {
  Prompter& prompt = *w_.services.Prompt;
  const int team = w_.scratch.TeamNumber;
  // 0 means no choice was made, so kCompleteLeague must differ from 0 as well as from every team
  // number.
  if (team == 0) {
    const std::string none = "You must select a team or complete league to export!";
    prompt.Tell(none, none);
    return;
  }
  BusyPointer = true;
  try {
    // Anything but the second line, no selection included, exports the real statistics.
    ExportLeagueData(w_, team, Zlist.ListIndex == 1 ? 2 : 1, Text1.Caption);
  } catch (...) {
    // The pointer is set back before the error goes on to the caller; the window stays open
    // because the closing step is not reached.
    BusyPointer = false;
    throw;
  }
  BusyPointer = false;
  const std::string done = "Export complete! File is located in " + w_.program.LeagueFolder;
  prompt.Tell(done, done);
  Visible = false;
}

}  // namespace tf
