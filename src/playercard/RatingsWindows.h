#pragma once
// The ratings windows: the explanation of the ratings ("Football Ratings"), the choice of a
// player's base year ("Select Base Year For Player"), and the calculation of a team's default
// ratings from its real-life season, lineups and the figures the user types in ("Calculate
// Default Ratings").

#include <array>
#include <string>
#include <vector>

#include "model/FormControls.h"
#include "model/GridControl.h"
#include "model/World.h"

namespace tf {

// FbRatingsHelpForm: one label a rating, stacked, and Ok.
class RatingsHelpForm {
 public:
  explicit RatingsHelpForm(World& w);
  void Form_Load();
  void Form_Activate() { Visible = true; }
  void OkCommand_Click() { Visible = false; }

  World& w;
  bool Visible = false;
  std::string Caption = "Football Ratings";
  double Width = 12000;
  double Height = 9000;
  std::array<Control, 25> Labels{};
  Control OkCommand;
};

// FbPlayerRatingsDescriptions ("Player Ratings"): the ratings' abbreviations and what each
// means, in a grid sorted on the abbreviation under its heading row; "Exit" hides it.
class PlayerRatingsDescriptionsForm {
 public:
  explicit PlayerRatingsDescriptionsForm(World& w);
  void Form_Load();
  void Form_Activate() { Visible = true; }
  void ExitCommand_Click() { Visible = false; }

  World& w;
  bool Visible = false;
  std::string Caption = "Player Ratings";
  double Width = 12960;
  double Height = 4560;
  GridControl Grid;
  Control ExitCommand;
};

// FBPLAYERBASEYEAR: the years 1920..2025; a double-click makes the chosen year the season of the
// real-life line of player SelectedPlayer of side LoopSide.
class PlayerBaseYearForm {
 public:
  explicit PlayerBaseYearForm(World& w);
  void Form_Load() {}
  void Form_Activate() { Visible = true; }
  void YearList_DblClick(int index);
  void CancelCommand_Click() { Visible = false; }

  World& w;
  bool Visible = false;
  std::string Caption = "Select Base Year For Player";
  double Width = 3600;
  double Height = 5400;
  ListControl YearList;
  Control CancelCommand;
};

inline constexpr const char* kDefaultRatingsQuestion = "Are you sure..all changes are permanent?";
inline constexpr const char* kCannotRateLinemen = "Insufficient data to rate linemen!";
inline constexpr const char* kCannotRateDefence = "Insufficient data to rate defensive players!";

// FBRATINGSFORM: the team of side LoopSide rated again from its real-life season. The changes go
// into the side's records in memory; the roster window saves the team.
class DefaultRatingsForm {
 public:
  explicit DefaultRatingsForm(World& w);
  void Form_Load() {}
  void Form_Activate();
  void CalculateCommand_Click();
  void CancelCommand_Click() { Visible = false; }

  // The boxes' numbers as typed (a text that is no number reads 0).
  struct Figures {
    double TeamRushing = 0, TeamSacked = 0, OppRushing = 0, OppCompletion = 0, OppYardsPerCompletion = 0,
           OppSacks = 0, LeagueRushing = 0, LeagueCompletion = 0, LeagueYardsPerCompletion = 0, LeagueSacks = 0;
  };
  Figures Typed() const;

  World& w;
  bool Visible = false;
  std::string Caption = "Calculate Default Ratings";
  double Width = 9600;
  double Height = 7200;
  Control TeamFrame, LeagueFrame, RatingsFrame, NoteLabel, CalculateCommand, CancelCommand;
  // The text boxes with their labels: team data, then league data.
  struct Box {
    Control Label;
    Control Text;
  };
  Box TEAMRUSHINGText, TEAMSACKText, OPPRUSHTEXT, OPPCOMPTEXT, OPPPASSYDSTEXT, OPPSACKTEXT;
  Box LEAGUERUSHText, LEAGUECOMPText, LEAGUEPASSYDSText, LEAGUESACKText;
  // The ratings to create, in the order of the frame.
  enum Choice : int {
    kReceiver, kDefensive, kLinemen, kSkillBlocking, kPressure, kAudible, kBreakaway, kShortYardage, kStyle,
    kDurability, kChoiceCount
  };
  std::array<CheckControl, kChoiceCount> RatingChecks{};
};

}  // namespace tf
