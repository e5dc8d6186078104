// The player card's one redraw: the header above the pages (photo, name band with logos, team
// line, contract, draft, injury, age, height and weight, college, value or salary, special
// duties), the two corrections it makes to the player in memory, then the ratings, the
// statistics grids and the open page.

#include <cmath>

#include "data/PictureChoice.h"
#include "data/TeamLoadSteps.h"
#include "game/gamescreen/window/HoverBox.h"
#include "playercard/CardCommon.h"
#include "playercard/PlayerCard.h"
#include "playercard/WebSearch.h"
#include "support/Numbers.h"
#include "support/Paths.h"
#include "support/RecordIO.h"

namespace tf {
using namespace card;

namespace {

// " text " with one blank each side.
std::string Padded(const std::string& text) { return " " + text + " "; }

// The stand-in's caption: the group the stock picture shows.
std::string StandInCaption(const std::string& image) {
  if (image == "QbImage" || image == "RunningQbImage") return "QB";
  if (image == "RbImage") return "RB";
  if (image == "WrImage") return "WR";
  if (image == "OLImage") return "OL";
  if (image == "DlImage") return "DL";
  if (image == "LbImage") return "LB";
  if (image == "DbImage") return "DB";
  if (image == "KickerImage") return "K";
  if (image == "PunterImage") return "P";
  return "";
}

// A photo name the card shows: not one ending "_" before its extension, and a picture extension.
bool PhotoNameShown(const std::string& p) {
  const std::size_t n = p.size();
  if (n >= 6 && p[n - 6] == '_' && p[n - 5] == '.') return false;
  if (n >= 5 && p[n - 5] == '_' && p[n - 4] == '.') return false;
  return PhotoNameUsable(p);
}

// The number in front of the name: "12  ", "00  " for 0 (when anyone of the first three
// slots has a number), nothing above 99.
std::string UniformPrefix(int number, bool numbered, bool zeroShown) {
  if (!numbered) return {};
  if (number >= 1 && number <= 99) return TrimStr(number) + "  ";
  if (number == 0 && zeroShown) return "00  ";
  return {};
}

}  // namespace

void PlayerCardForm::PlacePhoto() {
  // 1..2: the photo and the band keep equal margins from the page's edges.
  PlayerImage.Width = PlayerImage.Height / w.league.PhotoHeightFactor;
  PlayerImage.Top = PlayerNameBorder.Top = NAMELABEL.Top = 40;
  const double wide = std::nearbyint(PlayerImage.Width + PlayerNameBorder.Width + 200);
  PlayerImage.Left = STATtab.Left + STATtab.Width / 2 - wide / 2;
  PlayerNameBorder.Left = STATtab.Left + STATtab.Width - PlayerNameBorder.Width - (PlayerImage.Left - STATtab.Left);
  NAMELABEL.Left = PlayerNameBorder.Left;
  // 3, 4.
  LogoImage[1].Left = NAMELABEL.Left + 40;
  LogoImage[1].Top = NAMELABEL.Top + NAMELABEL.Height / 2 - LogoImage[1].Height / 2;
  LogoImage[2].Left = NAMELABEL.Left + NAMELABEL.Width - LogoImage[2].Width - 40;
  LogoImage[2].Top = LogoImage[1].Top;
  // 5. Three columns on the band: left, centred, right.
  const double L = NAMELABEL.Left, R = L + NAMELABEL.Width;
  for (Control* c : {&CITYLabel, &OriginalTeamLabel, &SpecialLabel, &ContractLabel, &OriginalDraftLabel}) c->Left = L;
  ThirdColorLine.X1 = L;
  ThirdColorLine.X2 = R;
  PlaceHeaderColumns();
  // 6. The frame round the photo.
  const int team = SideTeam(w, w.scratch.LoopSide);
  PlayerShape.Left = PlayerImage.Left;
  PlayerShape.Top = PlayerImage.Top;
  PlayerShape.Width = PlayerImage.Width;
  PlayerShape.Height = PlayerImage.Height;
  PlayerShape.BorderColor = IsTeamNumber(team) ? ColoursOf(w, team).Back : kBlack;
  PlayerShape.Visible = true;
}

// The labels centred under the name and those ending at the band's right edge, by their widths.
void PlayerCardForm::PlaceHeaderColumns() {
  const double L = NAMELABEL.Left, R = L + NAMELABEL.Width, M = (L + R) / 2;
  PlayerNicknameLabel.Left = M - PlayerNicknameLabel.Width / 2;
  for (Control* c : {&CollegeLabel, &InjuryLabel, &UsageRemovalLabel, &LastGameMessageLabel}) c->Left = M - c->Width / 2;
  for (Control* c : {&YearLabel, &AGELabel, &HeightWeightLabel, &SALARYLabel}) c->Left = R - c->Width;
}

void PlayerCardForm::DisplayPlayer() {
  World& world = w;
  Scratch& s = world.scratch;
  if (s.LoopSide == 0) return;
  const LeagueRulesRecord& rules = world.league.LeagueRules;

  // 1. The card's font scale.
  GridFontScale = STATgrid[1].FontSize / 8.25 * 1.15;
  // 2. The web search's caption.
  {
    const Side& side = world.sides[s.LoopSide];
    const int slot = s.PlayerIndex;
    PlayerNameParts name;
    if (IsTeamSlot(slot)) name = {side.PlayerFirstName[slot], side.PlayerLastName[slot]};
    else name = SplitStoredName(side.Players[slot].FullName.Get());
    InternetCommand.Caption = name.First + " " + name.Last + " on the Web";
  }
  // 3. Placing, with the labels' widths as they stand.
  PlacePhoto();
  // 4. The photo, for team players.
  PlayerImage.Visible = false;
  PlayerImage.Picture.clear();
  PlayerImage.Caption.clear();
  if (IsTeamSlot(s.PlayerIndex)) {
    const std::string p = world.sides[s.LoopSide].PlayerExtras[s.PlayerIndex].PhotoFile.GetRightTrimmed();
    if (PhotoNameShown(p)) {
      const auto path = BareNameInside(world.program.PlayerPhotoFolder, p);
      if (path && FileLengthOrZero(*path) > 100 && world.services.Pictures->CanShow(*path)) {
        PlayerImage.Picture = *path;
        PlayerImage.Visible = true;
      }
    }
    world.program.CurrentFolder = world.program.ProgramFolder;
  }
  // 5. Else the stock picture of his group.
  if (!PlayerImage.Visible) {
    s.PlayerIndex = CardSlot;
    s.LoopSide = CardSide;
    GetPlayerImageGroup(world);
    const std::string group = world.display.PlayerImageGroup;
    PlayerImageStandIn = GenericPictureFor(group);
    PlayerImage.Caption = StandInCaption(PlayerImageStandIn);
    PlayerImage.Visible = !group.empty();
  } else {
    PlayerImageStandIn.clear();
  }
  // 6.
  s.PlayerIndex = CardSlot;
  s.LoopSide = CardSide;
  PlayerImage.ToolTip.clear();
  const int slot = s.PlayerIndex;
  Side& side = world.sides[s.LoopSide];
  PlayerRecord& p = side.Players[slot];
  PlayerExtraRecord& x = side.PlayerExtras[slot];
  const PlayerUsageRecord& u = side.PlayerUsage[slot];
  StatLine& real = side.StatLines[1][slot];
  const int team = side.SideTeamNumber;
  const TeamColours colours = ColoursOf(world, team);
  // 7. A real-life line without its season takes side 1's team season.
  if (real.SeasonYearCode == 0) {
    int code = world.sides[1].SideTeamHeader.SeasonYear - kSeasonBase;
    if (code == 0) code = 163;
    real.SeasonYearCode = static_cast<std::uint8_t>(std::clamp(code, 0, 255));
    x.OriginalTeam.Set("");
  }
  // 8.
  UpdateUsageRemovelLabel();
  // 9. Contract.
  ContractLabel.Caption.clear();
  ContractLabel.Visible = false;
  const std::string contract = Trim(x.Contract.Get());
  if (contract.size() > 4 && AllCharacters(x.Contract)[0] != ' ') {
    ContractLabel.Caption = "Contract: " + contract;
    ContractLabel.Visible = true;
  }
  ContractLabel.Caption = Padded(ContractLabel.Caption);
  // 10. The real draft.
  OriginalDraftLabel.Caption.clear();
  OriginalDraftLabel.Visible = false;
  if (u.DraftYear > 0 && u.DraftYear < 2100) {
    OriginalDraftLabel.Caption = TrimStr(u.DraftYear.Get());
    if (u.DraftRound != 0) OriginalDraftLabel.Caption += " (" + TrimStr(u.DraftRound.Get()) + "-" + TrimStr(u.DraftPick.Get()) + ")";
  }
  if (OriginalDraftLabel.Caption.size() > 2) {
    OriginalDraftLabel.Visible = true;
    OriginalDraftLabel.Caption = Padded(OriginalDraftLabel.Caption);
  }
  // 11. The name line, nickname and colours.
  PlayerNicknameLabel.Caption.clear();
  const std::string year = Padded(TrimStr(SeasonOf(real)));
  if (IsTeamSlot(slot)) {
    const bool numbered = p.UniformNumber != 0 || side.Players[1].UniformNumber != 0 ||
                          side.Players[2].UniformNumber != 0 || side.Players[3].UniformNumber != 0;
    NAMELABEL.Caption = UniformPrefix(p.UniformNumber, numbered, true) + side.PlayerFirstName[slot] + " " +
                        side.PlayerLastName[slot];
    YearLabel.Caption = year;
    NameFont = IsTeamNumber(team) ? Trim(world.league.GamePlans[team].TeamFontName.Get()) : "Arial";
    NAMELABEL.ForeColor = colours.Fore;
    NAMELABEL.BackColor = colours.Back;
    ThirdColorLine.Color = colours.Third;
    PlayerNameBorder.BorderColor = colours.Third;
    PlayerNameBorder.FillColor = colours.Back;
    PlayerNicknameLabel.Caption = Trim(side.PlayerNicknames[slot]);
    PlayerNicknameLabel.ForeColor = colours.Third;
    YearLabel.BackColor = colours.Back;
    YearLabel.ForeColor = colours.Fore;
  } else {
    NameFont = "Arial";
    YearLabel.Caption = year;
    const PlayerNameParts name = SplitStoredName(p.FullName.Get());
    NAMELABEL.Caption = UniformPrefix(p.UniformNumber, true, false) + name.First + " " + name.Last;
    for (Control* c : {&NAMELABEL, &YearLabel}) {
      c->ForeColor = kBlack;
      c->BackColor = kWhite;
    }
    ThirdColorLine.Color = kBlack;
    PlayerNameBorder.BorderColor = kBlack;
    PlayerNameBorder.FillColor = kWhite;
    PlayerNicknameLabel.ForeColor = kBlack;
  }
  Caption = NAMELABEL.Caption + " ";
  PlayerNicknameLabel.Visible = true;
  if (u.IsFictional == 1) {
    PlayerNicknameLabel.Caption = "Fictional Player";
    PlayerNicknameLabel.ForeColor = kWhite;
    PlayerNicknameLabel.Visible = true;
  }
  // 12. The team's font on the team line and the year.
  if (IsTeamNumber(team)) {
    const int keepTeam = s.TeamNumber;
    s.TeamNumber = team;
    ApplyTeamFont(world);
    s.TeamNumber = keepTeam;
    TeamFont = Trim(world.league.GamePlans[team].TeamFontName.Get());
  } else {
    TeamFont = "Arial";
  }
  // 13. Positions with their ratings.
  std::string position = Trim(p.OffPosition.Get());
  if (rules.HideRealStats != 1) {
    if (IsOneOf(position, {"WR", "TE", "TE-WR"})) {
      position += x.Receiving <= 10 ? "(" + TrimStr(x.Receiving.Get()) + ")" : std::string("(10+)");
    } else if (IsOneOf(position, {"C", "G", "T", "OL", "C-G", "C-T", "G-T", "C-G-T"})) {
      const int sum = x.RunBlock + x.PassBlock;
      if (sum <= 20) position += "(" + TrimStr(sum / 2) + (sum % 2 != 0 ? ".5" : "") + ")";
      else position += "(10+)";
    }
    std::string defence = Trim(p.DefPosition.Get());
    if (defence == "DE-LB") defence = "DE-OLB";
    if (!defence.empty()) {
      position = Trim(position) + " " + defence;
      position += x.TotalDefense <= 10 ? "(" + TrimStr(x.TotalDefense.Get()) + ")" : std::string("(10+)");
    }
  }
  // 14. The special-teams position from his kicking, written back.
  const std::string special = Trim(p.StPosition.Get());
  if (special == "K-P" && real.Punts == 0) p.StPosition.Set("K");
  else if (special == "K" && real.Punts != 0) p.StPosition.Set("K-P");
  else if (special == "P" && (real.ExtraPointsAttempted != 0 || real.FieldGoalsAttempted != 0)) p.StPosition.Set("K-P");
  if (!Trim(p.StPosition.Get()).empty()) position = RTrim(position) + " " + Trim(p.StPosition.Get());
  // 15.
  NAMELABEL.Caption = Trim(NAMELABEL.Caption + "  " + position);
  // 16. The team line.
  if (!IsTeamSlot(world.windows.SelectedPlayer)) {
    CITYLabel.Caption = " Free Agent ";
    CITYLabel.ForeColor = kBlack;
    CITYLabel.BackColor = kWhite;
  } else {
    const std::string city = AllCharacters(side.SideTeamHeader.City);
    const std::string nickname = AllCharacters(side.SideTeamHeader.Nickname);
    CITYLabel.Caption = Padded(RTrim(city));
    if (Left(city, 10) != Left(nickname, 10))
      CITYLabel.Caption = Padded(Trim(city) + " " + Trim(nickname));
    CITYLabel.BackColor = colours.Back;
    CITYLabel.ForeColor = NAMELABEL.ForeColor;
  }
  CITYLabel.Left = NAMELABEL.Left;
  CITYLabel.Top = NAMELABEL.Top + NAMELABEL.Height + 45;
  // 17. The original team.
  OriginalTeamLabel.Caption.clear();
  OriginalTeamLabel.Visible = false;
  const std::string original = Trim(x.OriginalTeam.Get());
  if (!IsTeamSlot(world.windows.SelectedPlayer) ||
      UCase(original) != UCase(Trim(side.SideTeamHeader.Abbreviation.Get())))
    OriginalTeamLabel.Caption = "(" + original + ")";
  if (Trim(OriginalTeamLabel.Caption).size() > 2) {
    OriginalTeamLabel.Visible = true;
    OriginalTeamLabel.Caption = Padded(OriginalTeamLabel.Caption);
  }
  // 18.
  ACTIVECheck.Caption = p.InjuryGames != 0 ? "Active (Injured)" : "Active";
  // 19. The injury.
  InjuryLabel.Caption.clear();
  InjuryLabel.Visible = false;
  if (p.InjuryGames != 0) {
    if (p.InjuryGames == 1) {
      const std::string letter = side.PlayerRatings[slot].InjuryReportLetter.Get();
      std::string status;
      if (letter == "p") status = "Probable";
      else if (letter == "q") status = "Questionable";
      else if (letter == "d") status = "Doubtful";
      else if (letter == "o") status = "Out";
      InjuryLabel.Caption = "  Injured: 1 Week(" + status + ")  ";
    } else {
      InjuryLabel.Caption = "  Injured:" + NumberText(p.InjuryGames) + " Weeks  ";
    }
    if (world.game.GameInProgress == "Y" && side.StatLines[3][slot].Games != 0) InjuryLabel.Caption = "  Injured: Out  ";
    const std::string injury = world.program.Formations.InjuryNames[p.InjuryType];
    if (p.InjuryType != 0 && injury.size() > 2)
      InjuryLabel.Caption += " (" + UCase(injury.substr(0, 1)) + injury.substr(1) + ") ";
    InjuryLabel.Visible = true;
  }
  // 20. Age.
  AGELabel.Visible = p.Age != 0;
  if (p.Age != 0) AGELabel.Caption = "  Age: " + TrimStr(p.Age.Get()) + "  ";
  // 21. College.
  const std::string college = Trim(u.College.Get());
  CollegeLabel.Visible = college.size() >= 2;
  if (CollegeLabel.Visible) {
    CollegeLabel.Caption = "  " + college + "  ";
    if (UCase(Trim(CollegeLabel.Caption)) == "NONE") CollegeLabel.Visible = false;
  }
  // 22. Height and weight.
  std::string build;
  if (u.HeightFeet >= 1 && u.HeightFeet <= 9 && u.HeightInches < 12)
    build = TrimStr(u.HeightFeet.Get()) + "-" + TrimStr(u.HeightInches.Get());
  if (u.Weight > 0 && u.Weight < 601) build += " " + NumberText(u.Weight);
  build = Trim(build);
  HeightWeightLabel.Visible = build.size() >= 2;
  if (HeightWeightLabel.Visible) HeightWeightLabel.Caption = "  " + build + "  ";
  // 23. Value or salary (the record's names are swapped against the card's: the value in
  // thousands is the master record's, the salary in dollars the usage record's).
  SALARYLabel.Caption = " Value: " + Format(static_cast<double>(p.Salary) * 1000, "##,###,##0") + " ";
  if (rules.SalaryValueDisplay == 1) {
    SALARYLabel.Caption = u.PlayerValue == 0 ? std::string(" Salary: N/A ")
                                             : " Salary: " + Format(static_cast<double>(u.PlayerValue), "##,###,##0") + " ";
  }
  // 24. Special duties.
  SpecialLabel.Caption.clear();
  SpecialLabel.Visible = false;
  std::string duties;
  if (p.CanHold == 1) duties += " Holder ";
  if (p.CanLongSnap == 1) duties += " Long Snapper ";
  SpecialLabel.Caption = Padded(Trim(duties));
  SpecialLabel.Visible = p.CanHold == 1 || p.CanLongSnap == 1;
  for (Control* c : {&CITYLabel, &OriginalTeamLabel, &SpecialLabel, &ContractLabel, &OriginalDraftLabel, &CollegeLabel,
                     &InjuryLabel, &UsageRemovalLabel, &YearLabel, &AGELabel, &HeightWeightLabel, &SALARYLabel,
                     &PlayerNicknameLabel})
    FitToCaption(*c);
  // The centred and right-hand labels placed again by the widths of their new captions: placed
  // by the widths of the player shown before, a longer value or college ran past the band's
  // edge (on the first showing, past the ratings beside it) or stood off centre.
  PlaceHeaderColumns();

  // 25. The ratings, the statistics and the open page.
  DisplayRatings();
  DisplayStatGrids();
  switch (STATtab.Tab) {
    case kPageRatings:
      DisplayOutOfPositionGrids();
      DisplayPlayResultEstimates();
      DisplayEraRatingsGrid();
      break;
    case kPagePlayResults: DisplayAnalGrids(); break;
    case kPageGameLogs: DisplayGameLogs(); break;
    case kPageHistory: DisplayHistory(); break;
    case kPageCoach: DisplayCoachTab(); break;
    default: break;
  }
}

}  // namespace tf
