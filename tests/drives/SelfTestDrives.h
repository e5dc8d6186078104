#pragma once
// The program's self-test drives (see SelfTestDrive.h), each adding its steps to a drive:
//   --self-test-windows <folder>  the main window's menus' windows, pictured one by one;
//   --self-test-roster <folder>   a player's card from the leader panel, then a team's roster
//                                 window, tab by tab, with the windows its Team menu opens and
//                                 the card of its first player;
//   --self-test-coach <folder>    a person's side against the computer for a few plays, the
//                                 game left and resumed from the Play menu, a few moves more;
//   --self-test-resume <folder>   in a new run after the coach drive, its left game resumed
//                                 from the Play menu, a zoom at the Instant speed from the
//                                 game's preferences, and the game window back after it;
//   --self-test-watch <folder>    a computer game watched to its end: the ticker with the
//                                 week's other games, the zoom, a pass play's animation, the
//                                 second monitor, the game-over window, and the game's film
//                                 opened and played; then a second game in the same session,
//                                 played by a person to a punt-return decision and left.
//   --self-test-reports <folder>  a week played, a box score in the interactive box viewer
//                                 section by section, the league reports' windows, and the
//                                 league web site built with its home page opened.
//   --self-test-teamadmin <folder> the team list from the "Rosters" button with the windows it
//                                 opens, the league tools, the mod and picture windows, the
//                                 record and park editors and the team ratings analysis.
//   --self-test-exchange <folder> the league copied, a week played in the copy and exported,
//                                 imported into the league it was copied from, that league
//                                 zipped and installed over itself (its injury history and
//                                 big-game chart kept), and the other exchange windows opened.
//   --self-test-draft <folder>    a new draft league made from the bundled league after its
//                                 first week, its draft order and general managers set, a draft
//                                 round in which the computers pick around a person's pick, the
//                                 draft window by each of its routes, a second round, and the
//                                 draft league's first game with its leaders and a card.
//   --self-test-backup <folder>   a week played, the league backed up, its folder deleted, the
//                                 league copied back from the backup and found as it was.
//   --self-test-fulldisk <folder> on a league whose folder is a small disk of its own, the disk
//                                 filled until a game's end fails (told once, pictured), the
//                                 space freed and the week played again, each game recorded once.
//   --self-test-refusals <folder> a roster file cut while Scheduled Games shows: its commands
//                                 refused with the file named, then working once it is put
//                                 back; the window left unsaved with the file cut, and opened
//                                 again with the leaders of its games.
//   --self-test-season <folder>   a person's whole season: a watched game, a coached game left
//                                 and resumed to its end, the rest autoplayed, the playoffs to a
//                                 champion, the reports, and the league's files checked after.

#include <QMessageBox>
#include <QString>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace tf {

class DraftDialog;
class SelfTestDrive;
struct World;

void AddWindowsDrive(SelfTestDrive& drive);
// The box score's preferences on the preferences' Misc page as this run of the program finds
// them, printed ("box preferences: Expanded Team Totals on, List Of Players Not Available off")
// and pictured as <picture>; then the check boxes of `set` ticked or unticked and Ok.
void AddBoxPreferenceSteps(SelfTestDrive& drive, const std::string& picture,
                           const std::vector<std::pair<std::string, bool>>& set);
// The leaders' and team reports' windows, a part of the windows drive.
void AddLeaderWindows(SelfTestDrive& drive);
// The report the viewer shows, pictured and printed with File > Print (with no printer: the
// league folder's PDF, kept beside the pictures as <picture>.pdf), its pages and first page's
// size in points printed ("printed <picture>: ..."), and the viewer closed.
void AddPrintShownReportSteps(SelfTestDrive& drive, const std::string& picture);
// The team comparison's report printed (the reports drive, after its week's games).
void AddTeamCompareReportSteps(SelfTestDrive& drive);
void AddRosterDrive(SelfTestDrive& drive);
void AddCoachDrive(SelfTestDrive& drive);
void AddResumeDrive(SelfTestDrive& drive);
void AddWatchDrive(SelfTestDrive& drive);
void AddReportsDrive(SelfTestDrive& drive);
// The player search and research (windows drive) and the card printer (roster drive).
void AddPlayerWindowsSteps(SelfTestDrive& drive);
void AddPrintCardsSteps(SelfTestDrive& drive);
// The roster window's changes to its team: a free agent signed, a player released, traded and
// renamed, the window pictured after each.
void AddRosterChangeSteps(SelfTestDrive& drive);
// The roster grid's chosen row after the player card, Trade Player on it, and the "Lineups"
// button's lineup window.
void AddRosterChoiceSteps(SelfTestDrive& drive);
// The encyclopedia with a season added, a search and the record book, and the player database
// (windows drive).
void AddHistorySteps(SelfTestDrive& drive);
// The player database opened twice from the main window's button on the replayed lines, each
// opening pictured (reports drive, after its games).
void AddDatabaseTwiceSteps(SelfTestDrive& drive);
// The league's team seasons added to the encyclopedia (its team data alone), then the roster
// window's History page of the first team of the standings: its seasons, and its fixed columns
// while the figures scroll (the season drive, after the season).
void AddTeamSeasonsToEncyclopedia(SelfTestDrive& drive);
void AddRosterHistorySteps(SelfTestDrive& drive);
// The player card's steps of the roster drive: from the main window's leader panel, and from
// the roster window's grid while the roster window shows.
void AddDashboardPlayerCard(SelfTestDrive& drive);
// A click on the first team line of the main window's standings, which opens its roster window.
void ClickFirstStandingsTeam(SelfTestDrive& drive);
// Answers the questions that come up until `done` holds: each whose text begins with one of
// `answers`' texts with that answer, its text printed. The league's warning before its first
// roster change ("Continue?") is answered Yes wherever it comes.
void AnswerUntil(SelfTestDrive& drive, const std::string& what,
                 std::vector<std::pair<QString, QMessageBox::StandardButton>> answers, std::function<bool()> done);
// The draft window and the whole screen pictured as <name>.png, with the lines "menus beside
// <name>: ..." and "draft window <name>: whole, its last row on the screen" (or "cut").
void DraftWindowWhole(SelfTestDrive& drive, DraftDialog& window, const std::string& name);
// The draft drive's league history: the bundled league's first week played before the draft
// league is made from it; after the draft's first round, the second drafted, one game scheduled
// and played, the leaders read and the first leader's card opened.
void AddSourceWeekSteps(SelfTestDrive& drive);
void AddDraftLeagueGameSteps(SelfTestDrive& drive);
// The games of the league's schedule file with the status "P".
long GamesPlayedOnFile(const World& w);
// Waits for Scheduled Games' "All requested games..." message, answers it and prints
// "played: <n> games".
void WeekPlayed(SelfTestDrive& drive, const std::string& what);
void AddRosterPlayerCard(SelfTestDrive& drive);
// The draft window by the team list's Free Agents and by a team's roster window from the team
// list, each pictured with the whole screen (the draft drive).
void AddDraftRouteSteps(SelfTestDrive& drive);
void AddTeamAdminDrive(SelfTestDrive& drive);
void AddExchangeDrive(SelfTestDrive& drive);
// --self-test-workbench <folder>: on a developer's installation, the main window with its
// developer buttons, then Alt-D's tools window, pictured and left with "Exit".
void AddWorkbenchDrive(SelfTestDrive& drive);
void AddDraftDrive(SelfTestDrive& drive);
void AddBackupDrive(SelfTestDrive& drive);
void AddFullDiskDrive(SelfTestDrive& drive);
void AddRefusalsDrive(SelfTestDrive& drive);
// --self-test-extras <folder>: the ratings' abbreviations (a window no menu opens), the play
// diagrams drawn, the play analysis board's "BK" hint and the Import Games window's drive list.
void AddExtrasDrive(SelfTestDrive& drive);
void AddSeasonDrive(SelfTestDrive& drive);
// The narration's editors, the schedule's CSV windows and a game paused on the Now Playing
// panel (the end of the windows drive).
void AddNarrationAndSeasonSteps(SelfTestDrive& drive);
// One game of the week played instantly from Scheduled Games with the Live page shown, on the
// Now Playing panel, to its end.
void AddNowPlayingSteps(SelfTestDrive& drive);
// The internet drives: one copy hosts, another calls it on this machine.
void AddInternetHostDrive(SelfTestDrive& drive);
void AddInternetClientDrive(SelfTestDrive& drive);
// The internet kill drives: the same two copies in an exhibition, one of them killed in the
// middle of it by the test's script; the other tells its person and goes on.
void AddInternetKillHostDrive(SelfTestDrive& drive);
void AddInternetKillClientDrive(SelfTestDrive& drive);
// --self-test-internet-refusal-host <folder>: one copy hosts a hostile caller (the test's
// script), whose coin-toss choices it refuses; each refusal's box on the screen, answered, and
// the host's windows the person's again.
void AddInternetRefusalHostDrive(SelfTestDrive& drive);

}  // namespace tf
