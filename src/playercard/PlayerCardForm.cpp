// The player card's spine: its load and activation, the player list, the two tab controls, Ok,
// and the small clicks of the header (ratings help, base year, photo, original team, web search).

#include <algorithm>
#include <cmath>

#include "data/Folders.h"
#include "data/Setup.h"
#include "playercard/CardCommon.h"
#include "playercard/PlayerCard.h"
#include "playercard/WebSearch.h"
#include "reference/Ratings.h"
#include "support/Numbers.h"
#include "support/Paths.h"

namespace tf {
using namespace card;

// Runs the player card from its creation to its Ok. The constructor sets the fixed captions and
// lists, Form_Load the background and saved choices, and Form_Activate prepares each showing: edit
// rights, colours, player list, logos and, for a player outside the team slots, derived ratings.
// Most clicks change a shared value or the open page and then call DisplayPlayer, the one redraw.
// Player and side travel in LoopSide, PlayerIndex and SelectedPlayer, which the caller must set
// before activation; CardSide keeps the side so that Ok can put it back.
PlayerCardForm::PlayerCardForm(World& world) : w(world) {
  Caption = "Player Stats";
  STATtab.Captions = {"Statistics", "Play Results", "Game Logs", "History", "Coach", "Ratings"};
  SSTab1.Captions = {"Run", "Rec", "Pass", "Def", "Ret", "Punt", "Kick", "Pen", "Plays"};
  HistoryTab.Captions = {"Rush\\Rec", "Passing", "Returns", "Punting", "Kicking", "Defense", "Misc", "Ratings"};
  HistorySeasons.Items = {"All Seasons", "Previous Seasons"};
  EncyclopediaZlist.Items = {"Real History", "Replay History"};
  Command1.Caption = "&Ok";
  InternetCommand.Caption = "Internet";
  RatingsHelpLabel.Caption = " Ratings? ";
  RatingsHelpLabel.ForeColor = Rgb(0, 0, 192);
  PlayoffModuleLabel.Caption = "Playoffs";
  PlayoffModuleLabel.BackColor = Rgb(255, 0, 0);
  PlayoffModuleLabel.ForeColor = kWhite;
  PlayoffModuleLabel.Alignment = TextAlign::Center;
  InjuryLabel.BackColor = 0x80FF;  // orange
  InjuryLabel.ForeColor = kBlack;
  PlayerNicknameLabel.ForeColor = kWhite;
  PlayerNicknameLabel.Alignment = TextAlign::Center;
  NAMELABEL.FontBold = true;
  NAMELABEL.Alignment = TextAlign::Center;
  CITYLabel.FontBold = true;
  YearLabel.ToolTip = "Click here to modify the player's base year.";
  OriginalTeamLabel.ToolTip = " Click to delete reference to original team. ";
  OriginalDraftLabel.ToolTip = " Real Draft ";
  RatingsHelpLabel.ToolTip = " Ratings Help ";

  // The coach page.
  UsageOffenseFrame.Caption = "Offense";
  UsageDefenseFrame.Caption = "Defense";
  UsageStatusFrame.Caption = "Status";
  TargetFrame.Caption = "Target Usage";
  AutomaticRemoveLabel.Caption = kAutomaticRemoveNote;
  static constexpr std::array<const char*, 6> kSituations = {"", "Obvious Passing Situations", "Likely Passing Situations",
                                                             "Neutral Game Situations", "Likely Running Situations",
                                                             "Obvious Running Situations"};
  // Entry 0 of the captions is blank so that situation numbers 1 to 5 index captions and boxes
  // alike.
  for (int i = 1; i <= 5; ++i) OffUsageCheck[i].Caption = DefUsageCheck[i].Caption = kSituations[i];
  // The row of dashes is an entry of its own, which makes Left index 1 and Right index 2.
  OffensePreferredSideList.Items = {std::string(64, '-'), "Left", "Right"};
  DefensePreferredSideList.Items = {std::string(67, '-'), "Left", "Right"};
  OffensePreferredSideList.ToolTip = " Applicable to guards, tackles, WR #1,  and WR #2. ";
  DefensePreferredSideList.ToolTip = " Applicable to defensive ends, tackles, linebackers, and corners. ";
  for (ListControl* list : {&RbTePassBlockList, &RbTeSplitWideList, &QBspyList})
    list->Items = {"Never", "Rarely", "Occasionally", "Often"};
  LimitUseInCoverageCheck.Caption = "Limit Use In Coverage";
  LimitAutoBlitzingCheck.Caption = "Limit Auto-Blitzing";
  LimitAutoBlitzingCheck.ToolTip = " Limit computer auto-blitzing ";
  ExemptFromMultiGameInjuriesCheck.Caption = "Exempt From Multi-Game Injuries";
  OnlyPlayInEmergenciesCheck.Caption = "Only Play In Emergencies";
  AlwaysActiveWhenHealthyCheck.Caption = "Always Active When Healthy";
  PullWhenOutOfPositionCheck.Caption = "Pull When Out Of Position";
  for (CheckControl* box : {&ExemptFromMultiGameInjuriesCheck, &OnlyPlayInEmergenciesCheck,
                            &AlwaysActiveWhenHealthyCheck, &PullWhenOutOfPositionCheck})
    box->ToolTip = " Remove from the lineup when not playing his normal position. ";
  RestWhenTiredCheck.Caption = "Rest When Tired";
  BlowoutCheck.Caption = "Play In Blowouts";
  CrunchTimeCheck.Caption = "Play At Crunch Time";
  ACTIVECheck.Caption = "Active";
  SplitWideLabel.Caption = "Split Wide";
  HoldInToPassBlockLabel.Caption = "Hold In To Pass Block";
  AvailableGamesLabel.Caption = "Available Games";
  AvailableToLabel.Caption = "to";
  Label[1].Caption = "Preferred Side Of Field";
  Label[2].Caption = "Preferred Side Of Field";
  Label[3].Caption = "Quarterback Spy";
  Label[4].Caption = "Season";
  Label[5].Caption = "Game";
  Label[6].Caption = "Rushing";
  Label[7].Caption = "Receiving";
  Label[8].Caption = "Passing";
  Label[9].Caption = "Current Injury";
  Label[10].Caption = "Lineups";
  Label[11].Caption = "Depth Chart";
  Label[12].Caption = "Lineups";
  Label[13].Caption = "Depth Chart";
  Label[16].Caption = "Contract Status";
  for (int k : {10, 11, 12, 13}) Label[static_cast<std::size_t>(k)].FontBold = true;

  // The ratings page.
  Frame1.Caption = "Play Result Estimates";
  Frame2.Caption = "Era+ (Average 100)";
  OutOfPositionPicture.Caption = "Ratings By Position";
  PlayingTiredCheck.Caption = "Playing Tired";
  Label14.Caption = kEstimatesNote;

  // The statistics grids are made with four rows (a heading and the three lines).
  for (CardGrid& grid : STATgrid) grid.SetRows(4);
  PlaceDesign(*this);
}

bool PlayerCardForm::RosterShowing() const { return w.services.Windows.IsShowing(FormId::ROSTERFORM); }

// Coach edits reach the league files when the roster window saves the team, so without that window
// they are refused, as they are during a game.
bool PlayerCardForm::CoachEditsAllowed() const { return RosterShowing() && w.game.GameInProgress != "Y"; }

// ---- load and activation ------------------------------------------------------------------------

void PlayerCardForm::Form_Load() {
  // The window's background: the program's texture picture, when it is there.
  const std::string texture = JoinPath(w.program.ProgramFolder, kCardTexturePicture);
  // An empty path stands for no background when the picture cannot be shown.
  BackgroundPicture = w.services.Pictures->CanShow(texture) ? texture : std::string();
  for (Control* label : {&NAMELABEL, &CITYLabel, &ContractLabel, &PlayerNicknameLabel, &AGELabel, &HeightWeightLabel,
                         &SALARYLabel, &CollegeLabel, &InjuryLabel, &SpecialLabel})
    label->Caption.clear();
  SettingLists = 1;
  const SetupRecord& setup = w.program.BBsetup;
  // Both lists have two entries, so a stored 0 or 1 is used as the index, and anything larger
  // leaves the list without a selection.
  EncyclopediaZlist.ListIndex = setup.HistoryKindChoice <= 1 ? setup.HistoryKindChoice : -1;
  HistorySeasons.ListIndex = setup.HistorySeasonsChoice <= 1 ? setup.HistorySeasonsChoice : -1;
  SettingLists = 0;
  ResizePlayerForm2016();
  // Set at load and not at activation, so a later showing opens on the page last used.
  STATtab.Tab = kPageStatistics;
}

void PlayerCardForm::Form_Activate() {
  World& world = w;
  Scratch& s = world.scratch;
  Visible = true;
  world.windows.PlayerCardShown = true;

  // 1. The status texts take edits only from the roster window outside a game.
  const bool edits = CoachEditsAllowed();
  // Worked out at each showing, because the same form is reused from other windows and during
  // games.
  for (CardText* box : {&CurrentInjuryText, &ContractText, &FirstGameText, &LastGameText}) box->Enabled = edits;
  // 2. The playoff mark.
  PlayoffModuleLabel.Visible = world.league.LeagueRules.IsPlayoffLeague != 0;
  // 3. The encyclopedias (their click stores the choice and drops the history's name index).
  EncyclopediaList.Items.clear();
  for (int k = 1; k <= 10; ++k) EncyclopediaList.Items.push_back(Trim(world.program.BBsetup.EncName[k].Get()));
  // The stored number counts from 1 and the list from 0: 3 selects entry 2. The clamp turns 0 into
  // entry 0 and 12 into entry 9.
  EncyclopediaList_Click(std::clamp<int>(world.program.BBsetup.CurrentEncyclopedia, 1, 10) - 1);
  // 4. The card's own values.
  GameLogTabChosen = 0;
  CardSlot = s.PlayerIndex;
  // Kept because LoopSide is shared and can change while the card is open; Command1_Click restores
  // it from here.
  CardSide = s.LoopSide;
  YearLabel.Caption.clear();
  // 6. The grids' headings in the team's colours, white on black for a player of no team.
  const PlayerRecord& shown = world.sides[s.LoopSide].Players[s.PlayerIndex];
  const bool team = IsTeamNumber(shown.PlayerTeam);
  const TeamColours colours = ColoursOf(world, SideTeam(world, s.LoopSide));
  for (CardGrid& grid : STATgrid) {
    grid.FontBold = false;
    grid.ForeColorFixed = team ? colours.Fore : kWhite;
    grid.BackColorFixed = team ? colours.Back : kBlack;
  }
  for (CardGrid* grid : {&LogGrid, &AnalGrid[1], &AnalGrid[2], &AnalGrid[3]}) {
    // Copies the colours just given to the statistics grids, so this loop must come after that
    // one.
    grid->ForeColorFixed = STATgrid[1].ForeColorFixed;
    grid->BackColorFixed = STATgrid[1].BackColorFixed;
  }
  // 7. Total defence from the current ratings.
  PlayerExtraRecord& x = world.sides[s.LoopSide].PlayerExtras[s.PlayerIndex];
  // Held within 0..255 before the narrowing to one byte; a total of 300 would otherwise wrap to
  // 44.
  x.TotalDefense = static_cast<std::uint8_t>(std::clamp<long>(OverallDefense(x.RunDefense, x.PassDefense, x.PassRush), 0, 255));
  // 8, 9. The roster's players and the team's logos.
  FillPlayerList();
  LoadTeamLogos();
  // 10. A free agent's derived ratings.
  if (!IsTeamSlot(world.windows.SelectedPlayer)) DeriveFreeAgentRatings();
  // 11. The player chosen.
  s.PlayerIndex = world.windows.SelectedPlayer;
  const PlayerRecord& p = world.sides[s.LoopSide].Players[s.PlayerIndex];
  // The position codes follow the player chosen just above and are shared values, so they are set
  // before the redraw.
  s.OffensePosition = PositionCodeOf(p.OffPosition.GetRightTrimmed());
  s.DefensePosition = PositionCodeOf(p.DefPosition.GetRightTrimmed());
  s.SpecialPosition = PositionCodeOf(p.StPosition.GetRightTrimmed());
  // 12.
  DisplayPlayer();
  // 13. The tip about photo sizes, once ever.
  if (world.program.BBsetup.RosterTipShown != 99) {
    // 99 marks the tip as shown. It is saved before the message opens, so the tip does not return
    // even if the program ends while the message is up.
    world.program.BBsetup.RosterTipShown = 99;
    SaveSetup(world);
    world.services.Prompt->Tell(kPhotoTipText, kPhotoTipTitle);
  }
}

// The list of the roster window's players: its grid's rows as the roster window shows them, only
// while it shows (its page names the slots of the team it had; a window that opened the card over
// another team in the side, such as the leader boards or the player search, lists nothing). Not
// for one player shown from outside a roster either, and not over the game window without it.
void PlayerCardForm::FillPlayerList() {
  World& world = w;
  PlayerList.Items.clear();
  // Cleared and filled together with the visible list: entry i of PlayerListSlots is the slot of
  // line i, which PlayerList_Click depends on.
  PlayerListSlots.clear();
  PlayerList.ListIndex = -1;
  if (world.windows.PlayerCardSinglePlayer == 1 || !RosterShowing()) return;
  const Side& side = world.sides[world.scratch.LoopSide];
  for (const RosterListing::Row& row : world.windows.RosterPage.Rows) {
    // Rows that name no team slot add nothing to either list, so the two stay in step.
    if (!IsTeamSlot(row.Slot)) continue;
    const PlayerRecord& p = side.Players[row.Slot];
    std::string position = Trim(p.OffPosition.Get());
    // The first position that is not blank is shown: offence, then defence, then special teams.
    if (position.empty()) position = Trim(p.DefPosition.Get());
    if (position.empty()) position = Trim(p.StPosition.Get());
    PlayerList.Items.push_back(Trim(side.PlayerLastName[row.Slot]) + " " + position);
    PlayerListSlots.push_back(row.Slot);
  }
}

void PlayerCardForm::LoadTeamLogos() {
  World& world = w;
  // Both logos are hidden and emptied first, so every early return below leaves the card without
  // the previous team's logo.
  LogoImage[1].Visible = LogoImage[2].Visible = false;
  LogoImage[1].Picture.clear();
  LogoImage[2].Picture.clear();
  if (world.windows.PlayerCardSinglePlayer == 1) return;
  const int team = SideTeam(world, world.scratch.LoopSide);
  if (!IsTeamNumber(team)) return;
  const std::string name = Trim(world.league.TeamMisc[team].LogoFile.Get());
  const auto path = BareNameInside(world.program.TeamLogoFolder, name);
  // Two things can fail here: the stored name may give no path in the logo folder, or the picture
  // may not be showable.
  if (!path || !world.services.Pictures->CanShow(*path)) return;
  for (int k = 1; k <= 2; ++k) {
    LogoImage[static_cast<std::size_t>(k)].Picture = *path;
    LogoImage[static_cast<std::size_t>(k)].Visible = true;
  }
}

// ---- a free agent's derived ratings -----------------------------------------------------------------

namespace {

// x rounded to the nearest whole number, halves to the even one.
double R(double x) { return std::nearbyint(x); }

int FreeAgentSeason(const StatLine& line, int fallback) {
  const int y = SeasonOf(line);
  // The season indexes the era tables, so a year outside 1920..2050 is replaced. With a fallback
  // of 2011, 0 becomes 2011 while 1920 and 2050 stand.
  return (y > 2050 || y < 1920) ? fallback : y;
}

}  // namespace

void PlayerCardForm::DeriveFreeAgentRatings() {
  World& world = w;
  const int p = world.scratch.PlayerIndex;
  Side& side = world.sides[world.scratch.LoopSide];
  const StatLine& l = side.StatLines[1][p];
  const int y = FreeAgentSeason(l, 2011);
  const EraTables& era = world.era;
  // 1. The era's share of runs against the reference season.
  const double attempts = static_cast<double>(era.EraPassAttempts[1][y]);
  // Equal run and pass attempts give q = 1 / 0.7904 = 1.265 and r of about 1.33. An era without
  // pass attempts counts as the reference, with q and r both 1.
  const double q = attempts > 0 ? static_cast<double>(era.EraRushAttempts[1][y]) / attempts / 0.7904411764705882 : 1;
  const double r = std::pow(q, 1.2);
  // 2..5. Keyed correctly and the workhorse bonus from the carries a game.
  side.KeyedCorrectly[p] = -10;
  side.DoubleCoveredPct[p] = -50;
  side.WorkhorseBonus[p] = 0;
  const double c = l.Games == 0 ? 0.0 : static_cast<double>(l.RushAttempts) / l.Games;
  // The bonus starts at 0.1 for exactly 10 carries a game. With r = 1, 20 carries give 10 / 40 +
  // 0.1 = 0.35.
  if (c >= 10) side.WorkhorseBonus[p] = std::pow(r, 1.2) * (c - 10) / 40 + 0.1;
  double keyed = c / 30 - 2 / r;
  // Takes off 0.1 for each whole number from 1 to 10 above the carries a game: 7.5 carries lose
  // 0.3 (for 10, 9 and 8), and 10 or more lose nothing.
  for (int k = 10; k >= 1; --k)
    if (c < k) keyed -= 0.1;
  // 6..8. Held against the yards a carry and the position's limit.
  double v = l.RushAttempts < 1 ? 0.0 : static_cast<double>(l.RushYards) / l.RushAttempts;
  v = std::max(v, 0.0);
  const std::string off = Trim(side.Players[p].OffPosition.Get());
  // The ceiling for yards a carry plus keyed. With 1 carry a game it is 2 for RB and QB-RB, 1 for
  // QB and 0 for other positions, so an occasional runner with a high average is pulled down
  // hardest.
  const double limit = (off == "RB" || off == "QB-RB") ? c + 1 : off == "QB" ? c : c - 1;
  // A keyed average of -1 or lower is reset as the team load resets it.
  if (v + keyed <= -1) keyed = v - 1;
  if (v + keyed > limit) keyed = limit - v;
  // Keyed never ends above -1.5. A back with 20 carries a game at 4 yards and r = 1 comes here
  // with 20 / 30 - 2 = -1.33 and leaves with -1.5.
  if (keyed > -1.5) keyed = -1.5;
  // Placed after the limits so that a player without a carry gets -5 whatever they gave.
  if (l.RushAttempts == 0) keyed = -5;
  // Values of 5 or more in size are made whole; smaller ones keep their fraction.
  if (std::fabs(keyed) >= 5) keyed = Int(keyed + 0.5);
  side.KeyedCorrectly[p] = keyed;
  // 9. Double coverage.
  const PlayerExtraRecord& x = side.PlayerExtras[p];
  const double eraYards = era.EraYardsPerCompletion[1][y];
  // A receiving rating of 8 gives 2 * 1.5 - 25 = -22.
  double covered = R((x.Receiving - 6) * 1.5 - 25);
  // The added 1 keeps the division valid for a player without receptions.
  const double t = l.ReceivingYards / (l.Receptions + 1.0) + eraYards;
  covered = R(covered - 0.4 * (eraYards - t));
  if (x.Receiving == 0) covered = -35;
  // The value ends at -15 or lower before the position's factor. The rating of 0 is handled first,
  // and its -35 passes this test unchanged.
  if (covered >= -14) covered = -15;
  const double factor = (off == "WR" || off == "TE-WR") ? 1.4 : off == "TE" ? 1.5 : 1.6;
  // The factor widens the value by position: -15 becomes -21 for a WR and -24 under the 1.6 of the
  // remaining positions. For a TE it is -22.5, which R rounds to the even -22.
  side.DoubleCoveredPct[p] = static_cast<long>(R(covered * factor));
  // 10. Run after the catch.
  const double e = era.EraYardsPerCompletion[1][FreeAgentSeason(l, 2008)];
  // f is the yards a catch expected of the position. It stays 0 for positions not named below,
  // which skips the division by f.
  double f = 0;
  if (off == "RB") f = 0.7 * e;
  else if (off == "RB-WR" || off == "QB-WR") f = 0.85 * e;
  else if (off == "WR") f = 1.1 * e;
  else if (off == "TE" || off == "HB" || off == "TE-WR") f = 0.95 * e;
  double rac = 0;
  if (f > 0) {
    const double a = std::max(3.0, l.ReceivingYards / (l.Receptions + 1.0));
    // Yards a catch equal to f rate 5. Half as much again gives 1.5 to the power 2.3, times 5,
    // about 12.7, rounded to 13 and then cut to 11 below.
    rac = R(std::pow(a / f, 2.3) * 5);
  }
  // One catch is enough for a rating of at least 1, even at a position without an expected figure.
  if (rac < 1 && l.Receptions != 0) rac = 1;
  rac = std::min(rac, 11.0);
  // A receiving rating under 4 turns 9, 10 and 11 alike into 9.
  if (x.Receiving < 4 && rac > 8) rac = 9;
  // Needed after the steps above, because the floor of 3 yards gives even a player without a catch
  // a rating above 0.
  if (l.Receptions == 0) rac = 0;
  rac = std::max(rac, 0.0);
  side.ReceivingRacRating[p] = static_cast<int>(rac);
}

// ---- events of the spine ----------------------------------------------------------------------------

void PlayerCardForm::PlayerList_Click(int index) {
  World& world = w;
  PlayerList.ListIndex = index;
  // For a single player shown from outside a roster the list is empty, and the side's other slots
  // are not to be opened from here.
  if (world.windows.PlayerCardSinglePlayer == 1) return;
  if (index < 0 || index >= static_cast<int>(PlayerListSlots.size())) return;
  const int slot = PlayerListSlots[static_cast<std::size_t>(index)];
  // The three values move together: the redraw and the other handlers read the shared ones, and
  // CardSlot is the card's own copy.
  world.scratch.PlayerIndex = slot;
  world.windows.SelectedPlayer = slot;
  CardSlot = slot;
  DisplayPlayer();
}

void PlayerCardForm::STATtab_Click(int page) {
  if (page < 0 || page >= static_cast<int>(STATtab.Captions.size())) return;
  // The page is stored before the redraw, since DisplayPlayer draws the page that is open.
  STATtab.Tab = page;
  DisplayPlayer();
}

void PlayerCardForm::SSTab1_Click(int tab) {
  if (tab < 0 || tab >= static_cast<int>(SSTab1.Captions.size())) return;
  SSTab1.Tab = tab;
  DisplayPlayer();
}

void PlayerCardForm::Command1_Click() {
  World& world = w;
  Scratch& s = world.scratch;
  const auto restore = [&] {
    s.LoopSide = CardSide;
    s.TeamNumber = world.sides[CardSide].SideTeamNumber;
  };
  // The side and team are put back before the game screen is redrawn, because those calls work
  // from the shared world, and again afterwards in case they changed them. The team number comes
  // from the side itself, not from a saved copy.
  restore();
  Visible = false;
  world.windows.PlayerCardShown = false;
  if (world.game.GameInProgress == "Y") {
    world.services.View->RefreshGameScreen(world);
    world.services.View->DisplayFieldPlayers(world);
  }
  restore();
}

void PlayerCardForm::RatingsHelpLabel_Click() { w.services.Windows.Open(w, FormId::FbRatingsHelpForm); }

void PlayerCardForm::YearLabel_Click() {
  w.services.Windows.Open(w, FormId::FBPLAYERBASEYEAR);
  DisplayPlayer();
}

void PlayerCardForm::PlayerImage_Click() {
  WindowRegistry& windows = w.services.Windows;
  // The draft window rules out assigning a photo even when the roster or game window is showing
  // too.
  if (windows.IsShowing(FormId::FBdraft)) return;
  if (RosterShowing() || windows.IsShowing(FormId::GAMEFORM)) windows.Open(w, FormId::FbPlayerPhotoAssignment);
}

void PlayerCardForm::OriginalTeamLabel_Click() {
  World& world = w;
  const int slot = world.scratch.PlayerIndex;
  if (!IsTeamSlot(slot)) return;
  Side& side = world.sides[world.scratch.LoopSide];
  PlayerExtraRecord& x = side.PlayerExtras[slot];
  // Compared trimmed and in capitals. A player whose original team is the side's own has no
  // reference worth asking about.
  if (UCase(Trim(x.OriginalTeam.Get())) == UCase(Trim(side.SideTeamHeader.Abbreviation.Get()))) return;
  const int answer = world.services.Prompt->Ask(kDeleteOriginalTeamQuestion, kDeleteOriginalTeamQuestion,
                                                MsgButtons::YesNo, MsgIcon::Critical);
  if (answer != MsgYes) return;
  // Changes the side's table in memory; the league file follows when the roster window saves the
  // team.
  x.OriginalTeam.Set("");
  DisplayPlayer();
}

void PlayerCardForm::InternetCommand_Click() {
  World& world = w;
  Hourglass = true;
  const int slot = world.scratch.PlayerIndex;
  const Side& side = world.sides[world.scratch.LoopSide];
  PlayerNameParts name;
  // Team slots have first and last name stored apart. For another slot, such as the free agent's
  // 101, they are split from the full name.
  if (IsTeamSlot(slot)) {
    name.First = side.PlayerFirstName[slot];
    name.Last = side.PlayerLastName[slot];
  } else {
    name = SplitStoredName(side.Players[slot].FullName.Get());
  }
  const std::string query = "Football " + TrimStr(SeasonOf(side.StatLines[1][slot])) + " " + name.First + " " + name.Last;
  const std::string address = PlayerSearchAddress(world.program.Installation.PlayerSearchPage, query);
  world.windows.ShellOpenTarget = address;
  // An empty address opens nothing and counts as 0, which the test below reports as a failure.
  const long result = address.empty() ? 0 : world.services.Shell->Open(address);
  world.windows.ShellOpenResult = result;
  Hourglass = false;
  // By the Windows shell's convention a result above 32 means success, so 32 itself is still a
  // failure. The hourglass is already off when the message appears.
  if (result <= 32) world.services.Prompt->Tell(kWebSearchFailure, kWebSearchFailure);
}

}  // namespace tf
