#pragma once
// The program's self-test drives (see SelfTestDrive.h), each adding its steps to a drive:
//   --self-test-windows <folder>  the main window's menus' windows, pictured one by one;
//   --self-test-roster <folder>   a team's roster window, tab by tab, with the windows its
//                                 Team menu opens;
//   --self-test-coach <folder>    a person's side against the computer for a few plays, the
//                                 game left and resumed from the Play menu;
//   --self-test-watch <folder>    a computer game watched to its end: the ticker with the
//                                 week's other games, the zoom, a pass play's animation, the
//                                 second monitor, the game-over window, and the game's film
//                                 opened and played;
//   --self-test-reports <folder>  a week played, a box score in the interactive box viewer
//                                 section by section, the league reports' windows, and the
//                                 league web site built with its home page opened.

namespace tf {

class SelfTestDrive;

void AddWindowsDrive(SelfTestDrive& drive);
void AddRosterDrive(SelfTestDrive& drive);
void AddCoachDrive(SelfTestDrive& drive);
void AddWatchDrive(SelfTestDrive& drive);
void AddReportsDrive(SelfTestDrive& drive);

}  // namespace tf
