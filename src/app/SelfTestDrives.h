#pragma once
// The program's self-test drives (see SelfTestDrive.h), each adding its steps to a drive:
//   --self-test-windows <folder>  the main window's menus' windows, pictured one by one;
//   --self-test-roster <folder>   a player's card from the leader panel, then a team's roster
//                                 window, tab by tab, with the windows its Team menu opens and
//                                 the card of its first player;
//   --self-test-coach <folder>    a person's side against the computer for a few plays, the
//                                 game left and resumed from the Play menu, a few moves more;
//   --self-test-watch <folder>    a computer game watched to its end: the ticker with the
//                                 week's other games, the zoom, a pass play's animation, the
//                                 second monitor, the game-over window, and the game's film
//                                 opened and played; then a second game in the same session,
//                                 played by a person to a punt-return decision and left.
//   --self-test-teamadmin <folder> the team list from the "Rosters" button with the windows it
//                                 opens, the league tools, the mod and picture windows, the
//                                 record and park editors and the team ratings analysis.

namespace tf {

class SelfTestDrive;

void AddWindowsDrive(SelfTestDrive& drive);
// The leaders' and team reports' windows, a part of the windows drive.
void AddLeaderWindows(SelfTestDrive& drive);
void AddRosterDrive(SelfTestDrive& drive);
void AddCoachDrive(SelfTestDrive& drive);
void AddWatchDrive(SelfTestDrive& drive);
// The player search and research (windows drive) and the card printer (roster drive).
void AddPlayerWindowsSteps(SelfTestDrive& drive);
void AddPrintCardsSteps(SelfTestDrive& drive);
// The player card's steps of the roster drive: from the main window's leader panel, and from
// the roster window's grid while the roster window shows.
void AddDashboardPlayerCard(SelfTestDrive& drive);
void AddRosterPlayerCard(SelfTestDrive& drive);
void AddTeamAdminDrive(SelfTestDrive& drive);

}  // namespace tf
