#!/usr/bin/env bash
# Runs the built program's window drives on a virtual display, on the bundled league installed
# from a fresh data tree (a throwaway home holding only the league's archive and the shipped
# parks file; the first start installs it). Each drive acts as a person through the windows,
# keeps a picture of every window it reaches in its own folder and prints a line a step:
#   windows  the main window's menus' windows (team information, graphics, notebook, big-game
#            chart, league scouting report, play analysis board, coach export and import,
#            player search and research, the encyclopedia with the league's season added, a
#            search and its record books, the player database and its CSV export, preferences
#            page by page and highlight settings, the league rules page by page, the leader
#            boards' report of every category printed to a PDF), and at its end "Expanded Team
#            Totals" unticked and "List Of Players Not Available" ticked, the roster drive's run
#            finding them so (pictured) and ticking the first again, the coach drive's run finding
#            it ticked (pictured);
#   roster   a player's card from the leader panel, page by page; a team's roster window, tab by
#            tab, with its player photos, team scouting report, five players' cards printed, the
#            card of its first player, the grid's chosen row after the card and Trade Player on
#            it, the "Lineups" button's lineup window, and the team changed as a general manager
#            changes it: a starter released, the free agent signed again through the draft window,
#            a player traded and one renamed, the window pictured after each;
#   coach    a person's side against the computer for a few plays (offensive and defensive
#            panels, the coin toss, the information tab's "Stat" page, the highlight box), the
#            game window's menus opened one by one and a "No Play" answered, the game left with
#            the close box, then resumed from the resume list and played a few moves more, and
#            left again;
#   resume   the program started again after the coach drive: the game it left resumed from
#            the resume list in this new run, two moves made and the game left; then an
#            exhibition zoomed from its pre-game window to the second quarter's last minute at the
#            Instant speed, its "Zoom complete!" and the preferences again, and the game window
#            there for a move before it is left; the exhibition taken up again, its box as left;
#   reports  one game of the week played on the Now Playing panel, the rest played at once, a box score opened from the recent games in the
#            interactive box viewer section by section with its Box Info, the standings, the
#            record book with a header line, power rankings, head-to-head, injury, salary-cap,
#            quick league, week and box search reports, the game recaps window, the team
#            comparison's report printed to a PDF, the league
#            web site built with its home page opened, and the player database opened twice from
#            the main window's button on the week's replayed lines;
#   watch    the week's games played at once and a film of one opened and played, four games
#            of the next week played alone; then a scheduled computer game of that week watched
#            to its end (the ticker with the other games, the zoom to the last three minutes, a
#            pass in flight, the second monitor), the scoreboard after the final whistle, the
#            game-over window answered, and the film of that game opened from the film list and
#            played to its last play; then a second game in the same session, an exhibition whose
#            two sides the person coaches: the computer sets a roster before the kickoff, the
#            person plays to a punt-return decision (pictured) and a few plays after it, leaves
#            from the Game menu, and the main window's buttons come back.
#   draft    a new draft league made from the bundled league in the "Create New Draft League"
#            window, its draft order (seven rounds, random) and general managers (all computers
#            but one person's team), the eligibility window, and the draft window's first round:
#            the computers pick up to the person's team, the person picks, the computers pick on;
#            a free agent on the player card from the draft window and from the player database;
#            the draft window by its other routes (the team list's Free Agents, Roster Tools > Draft
#            Players from a team of the team list and from the standings), each shown whole; the
#            draft league made after the bundled league's first week, its second round drafted,
#            one game scheduled and played, its leaders and the leader's card read.
#   teamadmin  the team list from the main window's "Rosters" button (both pages), its create,
#            import, move and delete windows and the league tools, then the mod tools, the image
#            archive windows, the record and park editors, the picture clean-up and the team
#            ratings analysis from the main window's menus.
#   workbench  on a developer's installation, the main window's developer buttons and the
#            developer's tools window opened twice with Alt-D, the rosters printed with their
#            colleges and the professional projection built from it the first time, and between
#            the two the league statistics check with Alt-L, its report shown once.
#   exchange the league copied, a week played in the copy and its games exported into the
#            Downloads folder, then imported into the league it was copied from; that league
#            zipped with every box ticked and installed over itself, its injury history and
#            big-game chart found as they were; the league data export under a name typed with
#            accents (the file's name bytes logged), the backup, the deletion of league folders
#            and the team colours import.
#   backup   a week played, the league backed up into a folder of its own, the league's folder
#            deleted, the league copied back from the backup and its standings, box scores and
#            films found as they were.
#   fulldisk the league on a small disk of its own (a tmpfs the script mounts; skipped where
#            mounting is refused), filled until a game's end fails: the week's first game played
#            from its box's Play, Computer for both sides and Instant in the pre-game window
#            (pictured), the person told once that the game was not recorded and why (pictured),
#            the window the person's again and every file of the league as it was (the game not
#            left queued with human coaches); the space freed and the week played, the refused
#            game by the computer with the others, each game recorded once.
#   refusals a roster file cut while Scheduled Games shows: Auto refused with the file named,
#            then, the file put back, Auto, Play Week and Cancel working in the window still
#            open; the window left while the file is cut again (Cancel and its close refused),
#            opened again with the leaders of its week, and Cancel saving them once it is back.
#   extras   the ratings' abbreviations (which no menu opens), the play diagrams drawn from the
#            plays' calls, the play analysis board's "BK" hint and the Import Games window's
#            drive list.
#   season   a person's whole season: a watched game, a coached game left and resumed to its end
#            (and no saved game of it offered after), a watched exhibition taken over with Pause
#            for the person's offence and defence calls and an instant computer exhibition with
#            its game-over window, the rest played by "Play Through Week 8" and
#            "Play All Games", the playoffs to a champion (each bracket game's game-over window)
#            with the main window read and pictured after each step, the season mode switched, the standings report; then the league's
#            files checked: each game recorded once; then the season's team figures added to the
#            encyclopedia and a club's roster window History page of them, scrolled sideways.
# Each drive reseeds the program's random source after the start (its default seed), so a
# drive's log (stdout) is the same on every run; the steps' wall-clock times are in <drive>.err.
#
# The drives run in groups, each group a test of its own in a work folder of its own, from the
# league as installed, so that the groups run side by side (the watched games wait on their
# pictures' pace more than on the processor). Within a group the drives run in turn, a drive after
# another on what the one before left, but where the group starts again from the league as
# installed:
#   menus     windows, roster, coach, resume, teamadmin, reports (and a seed given alone refused)
#   watch     watch
#   exchange  exchange; backup; fulldisk; refusals
#   season    season
#   draft     draft; extras, workbench
#   RealGameWindowsTest.sh <trevalon-football-drives> <work folder> <bundled-league folder> <group>
set -euo pipefail
program=$1
work=$2
bundled=$3
group=$4
case "$group" in
  menus) display=110 ;;
  watch) display=120 ;;
  exchange) display=130 ;;
  season) display=140 ;;
  draft) display=150 ;;
  *) echo "unknown group of drives: $group"; exit 2 ;;
esac

rm -rf "$work"
mkdir -p "$work/home" "$work/program"
export HOME="$work/home"
unset XDG_CONFIG_HOME XDG_DATA_HOME XDG_CACHE_HOME
export XDG_RUNTIME_DIR="$work/runtime"
mkdir -m 700 -p "$XDG_RUNTIME_DIR"
seasons="$HOME/trevalon-data/football/Seasons"
mkdir -p "$seasons" "$HOME/Downloads"
cp "$bundled/FB Fiction League.zip" "$seasons/"
cp "$bundled/FBPARKS" "$work/program/"

fail() { echo "FAILED: $*"; exit 1; }

# drive_seed <name>: the seed a drive's scripted path holds under (the program's default).
drive_seed() { if [ "$1" = coach ]; then echo 6; else echo 1; fi; }

# run_drive <name>: runs the drive into $work/<name>, its log in $work/<name>.log.
run_drive() {
  local name=$1
  mkdir -p "$work/$name"
  (cd "$work/program" && xvfb-run -a -n "$display" -s "-screen 0 1600x1000x24" "$program" "--self-test-$name" "$work/$name" \
    > "$work/$name.log" 2> "$work/$name.err") || {
    echo "the $name drive failed ($?)"; cat "$work/$name.log"; tail -20 "$work/$name.err"; exit 1; }
  echo "-- the $name drive"
  cat "$work/$name.log"
  grep -q "^drive: done$" "$work/$name.log" || fail "the $name drive did not finish"
  # Each drive plays under its own fixed seed, so its log is the same on every run.
  grep -qx "seed: $(drive_seed "$name")" "$work/$name.log" || fail "the $name drive did not play under its seed"
  ! grep -q "NOT saved" "$work/$name.log" || fail "a picture of the $name drive was not saved"
}

# pictured <drive> <picture>...: each picture was saved and is not empty.
pictured() {
  local name=$1
  shift
  for picture in "$@"; do
    [ -s "$work/$name/$picture.png" ] || fail "no picture $name/$picture.png"
    grep -q "^picture: $work/$name/$picture.png saved" "$work/$name.log" || fail "no line for $name/$picture.png"
  done
}

# A seed without a self-test is refused with the usage (exit code 2), before any window opens.
seed_alone() {
  local rc=0
  QT_QPA_PLATFORM=offscreen "$program" --self-test-seed 3 > "$work/seed-alone.log" 2> "$work/seed-alone.err" || rc=$?
  [ "$rc" = 2 ] || fail "a seed without a self-test ended with $rc, not 2"
  grep -q "^usage: " "$work/seed-alone.err" || fail "a seed without a self-test printed no usage"
  [ ! -s "$work/seed-alone.log" ] || fail "a seed without a self-test printed on stdout"
}

# The first start installs the bundled league (as the real-window test's first start does).
mkdir -p "$work/install"
(cd "$work/program" && xvfb-run -a -n "$display" -s "-screen 0 1600x1000x24" "$program" --self-test "$work/install/MainWindow.png" \
  > "$work/install.log" 2> "$work/install.err") || {
  echo "the installing start failed ($?)"; cat "$work/install.log"; exit 1; }
grep -q "^message: Installation Complete!" "$work/install.log" || fail "the bundled league was not installed"
# The opening screen after the installation stands over the installed league's dashboard.
[ -s "$work/install/MainWindow-under-opening-screen.png" ] || fail "no picture of the main window under the opening screen"
grep -qx "title under the opening screen: FICTION LEAGUE" "$work/install.log" ||
  fail "the main window under the opening screen does not name the installed league"
# The program folder and data tree as installed, for a drive that starts from an unplayed league.
cp -a "$work/home" "$work/home-installed"
cp -a "$work/program" "$work/program-installed"


# back_to_installed: the program folder and data tree as installed again (the drives before played
# games or changed the league).
back_to_installed() {
  rm -rf "$work/home" "$work/program"
  cp -a "$work/home-installed" "$work/home"
  cp -a "$work/program-installed" "$work/program"
}

drive_windows() {
  run_drive windows
  pictured windows MainWindow TeamInformation TeamGraphics LeagueNotebook BigGameChart LeagueScoutingReport \
    PlayAnalysisBoard ExportCoaches ImportCoaches GamePreferences GamePreferences-page-1-GameDisplay \
    GamePreferences-page-2-FieldDisplay GamePreferences-page-3-Sound GamePreferences-page-4-Misc \
    GamePreferences-last-page HighlightSettings LeagueRules LeagueRules-page-1-Structure LeagueRules-page-2-Usage \
    LeagueRules-page-3-Injuries LeagueRules-page-4-FatigueMeter LeagueRules-page-5-Penalties \
    LeagueRules-page-6-Formations LeagueRules-page-7-QuickPlay LeagueRules-page-8-Display \
    LeaderBoards-Snapshot LeaderBoards-Passing LeaderBoards-Rushing LeaderBoards-Receiving LeaderBoards-Defense \
    LeaderBoards-Returns LeaderBoards-KickPunt LeaderBoards-Scoring LeaderBoards-Misc LeaderBoards-MVP LeaderBoardsReport \
    TeamReports-Players TeamReports-Roster TeamReports-Formation TeamReports-DefensiveDepth TeamReports-Penalties-Replay TeamReports-Players-again \
    TeamCompare \
    AwardsDivisions AwardsReport
  # With the preference "Document" on a desktop with no program to open a document, the awards
  # are shown in the program's own viewer; the team reports' tab captions show whole.
  grep -q "^awards: handed to the desktop 1 time(s), shown in the viewer (AWARDS)$" "$work/windows.log" ||
    fail "the awards were not shown in the viewer where the desktop could not open them"
  grep -q "^team report tabs: 13, whole$" "$work/windows.log" || fail "a team report tab's caption is cut"
  # The leader boards' report of every category is wider than a portrait page: printed (a PDF
  # here), it takes landscape pages.
  [ -s "$work/windows/LeaderBoardsReport.pdf" ] || fail "the leader boards' report was not printed"
  grep -qE "^printed LeaderBoardsReport: [1-9][0-9]* page\(s\) of 0 0 842\.000000 595\.000000 points$" "$work/windows.log" ||
    fail "the leader boards' report was not printed on landscape pages"
  # Two box-score preferences changed at the drive's end (found as a new setup has them), kept
  # by the next runs of the program (the roster and coach drives).
  pictured windows GamePreferences-box-changed
  grep -qx "box preferences: Expanded Team Totals on, List Of Players Not Available off" "$work/windows.log" ||
    fail "the box score's preferences are not as a new setup has them"
  ! grep -q "^menu item .*: \(missing\|disabled\)" "$work/windows.log" || fail "a menu item of the windows drive was not usable"
  pictured windows PlayerSearch-opened PlayerSearch PlayerResearch-opened PlayerResearch
  grep -q "^player search: [1-9][0-9]* Players Found$" "$work/windows.log" || fail "the player search found no quarterback"
  grep -q "^player research: [1-9][0-9]* teams, [1-9][0-9]* players of " "$work/windows.log" || fail "the player research listed no player"
  # The installed league's season added to the encyclopedia, searched and in the record book; the
  # player database over the league and its CSV export.
  pictured windows Encyclopedia-opened AddEncyclopedia-opened AddEncyclopedia Encyclopedia-search \
    Encyclopedia-record-book Encyclopedia-career-leaders Database-opened Csv
  grep -q "^message: Encyclopedia Update Complete!" "$work/windows.log" || fail "the season was not added to the encyclopedia"
  ! grep -q "^add window button .*: cut$" "$work/windows.log" || fail "a button of the add window shows its caption cut"
  grep -q "^encyclopedia search:  [1-9][0-9]* Records Found.  $" "$work/windows.log" || fail "the encyclopedia search found no season"
  grep -q "^encyclopedia tab Player-Records: offense book [1-9][0-9]* rows$" "$work/windows.log" || fail "the record book is empty"
  grep -q "^database: .*[1-9][0-9]* " "$work/windows.log" || fail "the player database listed no player"
  pictured windows Encyclopedia-over-the-main-window
  grep -qx "menus beside Encyclopedia-over-the-main-window: whole" "$work/windows.log" || fail "the encyclopedia cuts a menu"
  grep -qx "csv folder box: FB Fiction League; folder list: FB Fiction League" "$work/windows.log" ||
    fail "the CSV window does not name the league folder it writes to"
  # The narration's editors and the schedule's CSV windows; every command they hang on is a part
  # of the program.
  pictured windows PhraseEditor PhraseEditor-search PhraseEditor-save-as TranslationEditor-opened TranslationEditor-typed \
    TranslationEditor-saved CustomSounds-opened CustomSounds Preferences-for-custom-sounds CustomSounds-from-preferences \
    ScheduleMenu ImportSchedule ExportSchedule
  # Every main menu item and button is logged: each command's window or procedure is part of
  # the program.
  [ "$(grep -c "^main menu " "$work/windows.log")" -eq 128 ] || fail "the main menu's 128 items were not listed"
  [ "$(grep -c "^main button " "$work/windows.log")" -eq 14 ] || fail "the main window's 14 buttons were not listed"
  ! grep -q "^main \(menu\|button\) .*: \(missing\|not available\)" "$work/windows.log" || fail "a main menu command is not part of the program"
  grep -q "^translation editor: 'Shotgun' - 'shot gun' Saved!$" "$work/windows.log" || fail "the translation was not saved"
  grep -q "^preferences Custom Sounds: enabled$" "$work/windows.log" || fail "the preferences' Custom Sounds button was not usable"
  grep -q "^schedule menu Import Schedule: enabled$" "$work/windows.log" || fail "the schedule's import was not offered"

}

drive_roster() {
  run_drive roster
  pictured roster GamePreferences-box-after-a-restart
  grep -qx "box preferences: Expanded Team Totals off, List Of Players Not Available on" "$work/roster.log" ||
    fail "the box score's preferences changed in the windows drive were not kept at the restart"
  grep -q "^standings click: .* (team [0-9]*)$" "$work/roster.log" || fail "no team line clicked"
  tabs=$(grep -c "^tab: roster " "$work/roster.log" || true)
  [ "$tabs" -ge 10 ] || fail "expected the roster strip's tabs, saw $tabs"
  # Each tab click shows its page.
  grep -E "^tab: (roster|page) " "$work/roster.log" | while read -r _ _ index rest; do
    [ "${rest##*(shown }" = "$index)" ] || fail "tab $index did not show its page: $rest"
  done
  pictured roster Roster Roster-roster-00-Off Roster-roster-20-History Roster-page-01-Depth PlayerPhotos TeamScoutingReport
  # Five players' large cards, printed as two PDF sheets in the league folder (no printer here).
  pictured roster PrintPlayerCards-opened PrintPlayerCards
  grep -q "^question: Print 5 large cards?$" "$work/roster.log" || fail "the card printer did not ask to print five cards"
  grep -q "^message: Cards Saved As PDF | No printer is installed, so the cards were saved as PDF files: .*PlayerCards1.pdf .*PlayerCards2.pdf$" \
    "$work/roster.log" || fail "the cards were not saved as PDF files"
  grep -q "^message: Printing Complete!" "$work/roster.log" || fail "the card printer did not complete"
  # The player card from the leader panel and from the roster grid: each page tab shows its page,
  # and the card's list shows another player of the roster window's page.
  grep -q "^leader click: .* (player [0-9]*)$" "$work/roster.log" || fail "no player of the leader panel clicked"
  [ "$(grep -c "^card tab: " "$work/roster.log")" -eq 12 ] || fail "expected the card's six pages twice"
  grep "^card tab: " "$work/roster.log" | while read -r _ _ index rest; do
    [ "${rest##*(shown }" = "$index)" ] || fail "card tab $index did not show its page: $rest"
  done
  grep -q "^card list click: " "$work/roster.log" || fail "no player chosen from the card's list"
  pictured roster PlayerCard-leaders PlayerCard-leaders-05-Ratings PlayerCard-roster PlayerCard-roster-01-Play-Results \
    PlayerCard-roster-02-Game-Logs PlayerCard-roster-03-History PlayerCard-roster-04-Coach PlayerCard-roster-second-player \
    RatingsHelp
  # After the card no player is chosen and no row marked, so Trade Player asks for one; a click
  # marks its row alone, white on black, and Trade Player names that player. "Lineups" in the
  # display options' frame opens the lineup window on the lineup page's platoon; each caption of
  # the picture strip is the surname over the position.
  pictured roster Roster-after-card Roster-chosen Roster-TradeWindow-chosen Roster-LineupsButton Roster-Lineups-window
  grep -qx "roster after the card: player chosen none, rows marked none" "$work/roster.log" ||
    fail "the roster grid marks a row after the card with no player chosen"
  grep -qx "message: Trade a player | You must select a player to trade" "$work/roster.log" ||
    fail "Trade Player did not ask for a player after the card"
  chosen=$(sed -n 's/^roster chosen: \(.*\) (rows marked 2, text #ffffff on #000000)$/\1/p' "$work/roster.log")
  [ -n "$chosen" ] || fail "the clicked row is not marked alone, white on black"
  grep -qx "trade window: Choose a new team for $chosen" "$work/roster.log" || fail "the trade window does not name $chosen"
  grep -qx "roster lineups button: Lineups (in the display options' frame, enabled)" "$work/roster.log" ||
    fail "no usable Lineups button in the display options' frame"
  grep -qx "lineup window: from the roster window's Def page, shows Defense" "$work/roster.log" ||
    fail "the Lineups button did not open the lineup window on the defence"
  grep -qE "^roster strip captions: ([A-Za-z'.-]+/[A-Z-]+)( [A-Za-z'.-]+/[A-Z-]+)*$" "$work/roster.log" ||
    fail "the picture strip's captions are not the surname over the position"
  # The team's changes, each shown at once: the released starter leaves the grid, the lineup list
  # and the picture strip; signed again he is on the grid and the lineups are kept; the traded
  # player leaves all three; the renamed one shows his new name in all three.
  pictured roster Roster-released Roster-Draft-chosen Roster-signed Roster-TradeWindow Roster-traded \
    Roster-ModifyPlayer-renamed Roster-renamed
  released=$(sed -n 's/^roster released: \(.*\) (grid no, lineup list no, strip no)$/\1/p' "$work/roster.log")
  [ -n "$released" ] || fail "the released player still shows in the roster window"
  grep -qx "roster signed: $released (grid yes, lineup list no, strip no)" "$work/roster.log" ||
    fail "the signed free agent $released is not on the roster grid"
  kept=$(grep "^roster lineup list: " "$work/roster.log" | sed -n '1p;2p' | uniq | wc -l)
  [ "$kept" = 1 ] || fail "the signing changed the lineup list"
  grep -qE "^roster traded: .* \(grid no, lineup list no, strip no\)$" "$work/roster.log" ||
    fail "the traded player still shows in the roster window"
  grep -qx "roster renamed: Newcombe (grid yes, lineup list yes, strip yes)" "$work/roster.log" ||
    fail "the renamed player does not show his new name"

}

drive_coach() {
  run_drive coach
  pictured coach GamePreferences-box-ticked-after-a-restart
  grep -qx "box preferences: Expanded Team Totals on, List Of Players Not Available on" "$work/coach.log" ||
    fail "Expanded Team Totals ticked again was not kept at the restart"
  pictured coach TeamChoice PreGame GameWindow-offence-panel GameWindow-offence-punt-list GameWindow-defence-panel \
    GameWindow-coached GameWindow-highlight-box Dialog-CoinTossDialog EndGameQuestion ResumeChoices GameWindow-resumed \
    GameWindow-resumed-left GameWindow-hover-card GameWindow-pbp-under-the-pointer GameWindow-kickoff-return-team
  grep -qE "^kickoff box:   .+ Return Team \| no timeout$" "$work/coach.log" || fail "no kickoff box with its return team"
  grep -qx "hover card in front of the grids: yes" "$work/coach.log" || fail "the grids over the field cover the hover card"
  grep -qx "hover card: shown; the pointer over the play-by-play panel: card gone" "$work/coach.log" ||
    fail "the hover card stayed with the pointer over the play-by-play panel"
  grep -q "^person: play row " "$work/coach.log" || fail "no play called from the offensive panel's list"
  grep -q "^person: defence call " "$work/coach.log" || fail "no defence called from the defensive panel"
  # The game window's menus opened one by one, and a "No Play" answered No on the person's offence.
  pictured coach GameMenu-GameMenu GameMenu-MainMenuVisitor GameMenu-MainMenuHome GameMenu-GAMEREPORTS \
    GameMenu-GameOptionsMenu GameMenu-InternetGameMenu GameMenu-QuickMenu GameMenu-HelpMenu NoPlayQuestion \
    GameWindow-after-no-play
  grep -q "^message: No Play Call? | Do not call a play? Please confirm.: No$" "$work/coach.log" ||
    fail "no No Play question answered"
  grep -q "^no play answered No: the offence's panel stays$" "$work/coach.log" || fail "a No Play answered No left the panel"
  saved=$(sed -n 's/^saved games: //p' "$work/coach.log")
  [ "${saved:-0}" -ge 1 ] || fail "the left game is not in the resume list"
  # The left game's window comes again when it is resumed.
  grep -q "^step: the resumed game: a few moves$" "$work/coach.log" || fail "the resumed game was not played"

}

# The coach drive's left game taken up in a new run of the program (the coach drive ended it),
# then an exhibition zoomed from its pre-game window at the Instant speed.
drive_resume() {
  run_drive resume
  pictured resume ResumeChoices-new-run GameWindow-resumed-new-run GameWindow-resumed-new-run-played \
    GameWindow-resumed-new-run-left PreGame-instant-zoom-chosen Preferences-after-instant-zoom \
    GameWindow-after-instant-zoom GameWindow-after-instant-zoom-left ResumeChoices-exhibition \
    GameWindow-exhibition-resumed GameWindow-exhibition-resumed-left
  grep -q "^resumed: " "$work/resume.log" || fail "no saved game of the coach drive was offered in the new run"
  grep -q "^step: the resumed game: two moves$" "$work/resume.log" || fail "the game resumed in the new run was not played"
  grep -q "^message: Zoom complete!" "$work/resume.log" || fail "the zoom at the Instant speed did not end with its message"
  grep -qE '^scoreboard after the zoom at the Instant speed: quarter "2" clock "(0|1):[0-9]{2}" ' "$work/resume.log" ||
    fail "the game window after the zoom did not show the zoom's moment"
  grep -qx "after the zoom at the Instant speed: coaches H C, display shown, game in progress Y" "$work/resume.log" ||
    fail "the zoom at the Instant speed did not give the person his game back"
  # The zoomed exhibition taken up again shows its box as it was left: the special formation, the
  # Shot light and the backs' and quarterback's places on the field.
  grep -q "^resumed exhibition: Exhibition .* Current" "$work/resume.log" || fail "the zoomed exhibition was not resumed"
  left=$(sed -n 's/^exhibition box as left: //p' "$work/resume.log")
  [ -n "$left" ] || fail "the exhibition's box was not read as it was left"
  grep -qxF "exhibition box resumed: $left" "$work/resume.log" ||
    fail "the resumed exhibition's box is not as it was left ($left)"
}

drive_watch() {
  run_drive watch
  pictured watch ScheduledGames GameFilmList GameFilmViewer-play3 GameFilmViewer-play5 UpcomingGamePreview PreGame \
    TenMinuteTicker GameWindow-pass-animation SecondMonitor GameWindow-final-whistle GameOver MainWindow-after-game \
    GameFilmList-after-game WatchedFilm-play2 WatchedFilm-last-play PreGame-second GameWindow-second-game \
    GameWindow-kickoff GameWindow-punt-return-decision MainWindow-after-second-game
  grep -q "^message: All requested games have been played." "$work/watch.log" || fail "the week was not played"
  grep -q "^film play 5: Game Film: .*\.flm$" "$work/watch.log" || fail "the film did not play"
  grep -q "^watch: Continue$" "$work/watch.log" || fail "the watched game did not wait for the watcher's Continue"
  grep -q "^watch: a pass in flight$" "$work/watch.log" || fail "no pass pictured in flight"
  grep -q "^ticker menu: enabled$" "$work/watch.log" || fail "the ticker was not offered"
  # Four other games of the week left snapshots: the ticker lists them at the watched game's
  # moment (the zoom has played on to its end by the time the ticker's play comes).
  grep -qE "^  ticker entry: .*(1st|2nd|3rd|4th) [0-9]*:[0-9][0-9]$" "$work/watch.log" || fail "the ticker listed none of the week's other games"
  # The zoom ends after a play's clock with its message and the preferences, or in the controller
  # without them, which hands both sides to the watcher (the game's seed decides which comes first).
  if grep -q "^message: Zoom complete! " "$work/watch.log"; then
    pictured watch Preferences-zoom-complete
  else
    grep -q "^watch: Pause, the zoom over without its message$" "$work/watch.log" || fail "the zoom did not end"
  fi
  grep -q "^game over: .*; film .*\.flm$" "$work/watch.log" || fail "the watched game did not reach the game-over window"
  film=$(sed -n 's/^game over: .*; film //p' "$work/watch.log")
  grep -qxF "watched film: $film" "$work/watch.log" || fail "the watched game's film $film was not in the film list"
  last=$(sed -n 's/^watched film plays: //p' "$work/watch.log")
  grep -qxF "watched film play ${last:-none}: Game Film: $film" "$work/watch.log" || fail "the watched film was not played to its last play"
  # After the final whistle the strip shows the period that ended, no down and no drive (it showed
  # a fifth quarter at 15:00, the next down and the last drive).
  grep -qE '^scoreboard after the final whistle: quarter "[1-9]" clock "[0-9]+:[0-9]{2}" down "" drive -$' "$work/watch.log" ||
    fail "the scoreboard after the final whistle shows a down or a drive"
  ! grep -q '^scoreboard after the final whistle: quarter "5" clock "15:00"' "$work/watch.log" ||
    fail "the scoreboard after the final whistle shows a period never played"
  # The second game of the session: its window shows, with no drive of the last game before the
  # kickoff and first and ten at it; the computer sets a roster to the limit and tells it; the
  # punt-return decision offers its own four buttons, none under the field; the main window's
  # fourteen buttons come back after the game is left.
  grep -q '^step: the second game.s window$' "$work/watch.log" || fail "the second game's window did not show"
  grep -qE '^scoreboard before the kickoff: .* down "1st-10" drive -$' "$work/watch.log" ||
    fail "the scoreboard before the second game's kickoff shows a drive or a leftover down"
  grep -qE '^scoreboard at the first kickoff: .* down "1st-10" drive -$' "$work/watch.log" ||
    fail "the scoreboard at the second game's kickoff is not first and ten"
  grep -qE '^message: Roster Set! \| .*: ([0-9]+) Players \(Max \1\)$' "$work/watch.log" ||
    fail "Computer Set Roster did not set the roster to the limit"
  grep -qx 'punt-return decision: \[Punt Return\] \[Fair Catch\] \[Let Roll\] \[Punt Return - Safe\]' "$work/watch.log" ||
    fail "the punt-return decision does not offer its own buttons in front of the field"
  grep -qx "main buttons enabled: 14 of 14" "$work/watch.log" || fail "the main window's buttons did not come back after the second game"
}

drive_teamadmin() {
  run_drive teamadmin
  pictured teamadmin TeamList TeamList-page2 CreateTeams ImportTeams MoveTeams DeleteTeams LeagueTools ModTools \
    CreateImageZips InstallImageZips RecordEditor ParkEditor CleanFolders TeamRatingsAnalysis
  grep -q "^main button: Rosters$" "$work/teamadmin.log" || fail "the Rosters button was not clicked"
  ! grep -qE "^(team list menu|menu item) .*: (missing|disabled)$" "$work/teamadmin.log" || fail "a window of the team administration drive was not usable"
}

drive_reports() {
  run_drive reports
  pictured reports ScheduledGames-before-live NowPlaying NowPlaying-final ScheduledGames BoxScore BoxScore-PlayerStats BoxScore-Scoring BoxScore-TeamStats BoxScore-Film \
    BoxScore-PlayByPlay BoxScore-Search BoxInfo Standings ReportHeader Records PowerRankings HeadToHead CurrentInjuries SalaryCap QuickLeagueReport QuickLeagueReport-report WeekReports WeekReport BoxSearch-empty \
    BoxSearch GameRecaps TeamCompare-after-games TeamCompareReport CreateWebsite WebsiteHome WebsiteOffense
  # The team comparison of the week's games is wider than a portrait page: printed (a PDF here),
  # it takes landscape pages.
  [ -s "$work/reports/TeamCompareReport.pdf" ] || fail "the team comparison was not printed"
  grep -qE "^printed TeamCompareReport: [1-9][0-9]* page\(s\) of 0 0 842\.000000 595\.000000 points$" "$work/reports.log" ||
    fail "the team comparison was not printed on landscape pages"
  grep -q "^now playing: " "$work/reports.log" || fail "no game played on the Now Playing panel"
  grep -q "^box viewer: interactive, " "$work/reports.log" || fail "the box score did not open in the interactive box viewer"
  # Over the main window, the box score's menu and the main window's show whole, one under the other.
  pictured reports BoxScore-over-the-main-window
  grep -qx "menus beside BoxScore-over-the-main-window: whole" "$work/reports.log" || fail "the box score cuts a menu"
  # The player database opened twice from the main window on the replayed lines shows them both
  # times, and after Refresh.
  pictured reports Database-real Database-replay Database-replay-again
  chosen=$(sed -n 's/^database chosen: //p' "$work/reports.log")
  case "$chosen" in Replay,[1-9]*) ;; *) fail "the database did not show the replayed lines: $chosen" ;; esac
  grep -qxF "database opened again: $chosen" "$work/reports.log" || fail "the database opened again left the replayed lines"
  grep -qxF "database refreshed: $chosen" "$work/reports.log" || fail "the database's Refresh left the replayed lines"
  # A best player's photo opens his card over the box score, which stays; his last game's line
  # shows whole.
  pictured reports BoxScore-PhotoCard BoxScore-after-card
  grep -q "^photo click: frame " "$work/reports.log" || fail "no best player's photo clicked"
  grep -q "^box viewer after the card: " "$work/reports.log" || fail "the box score did not stay open under the card"
  ! grep -q "^last game line: .* (cut)$" "$work/reports.log" || fail "the card's last game line is cut"
  grep -qE "^film cards: [1-9][0-9]* labels, [0-9]+ drawn smaller to show whole, 0 cut$" "$work/reports.log" ||
    fail "a film card's line is cut"
  grep -qx "report header: Fiction League - Week 1" "$work/reports.log" || fail "the report header was not kept"
  grep -q "^message: Boxscore Information | " "$work/reports.log" || fail "the box score's Box Info did not tell the game's details"
  # The message says where the pages are, for a person with no program to open them.
  grep -qE "^message: Website finished! \| Website finished! +Its pages are in /.*/WEBSITE/ \(the home page: Index\.htm\)\.$" \
    "$work/reports.log" || fail "the web site was not finished, or its message did not say where it is"
  grep -q "^website page Index.htm: written " "$work/reports.log" || fail "the web site has no home page"
  grep -q "^website page offense.htm: written " "$work/reports.log" || fail "the web site has no offence rankings"
}

drive_exchange() {
  run_drive exchange
  pictured exchange CopyDataBase ScheduledGames ExportGames ExportGames-all-marked ImportGames ImportGames-all-chosen \
    MainWindow-after-import ExportLeagueData ExportLeagueData-complete-league ExportLeagueData-accented-name BackupLeague \
    DeleteLeagueFolders ImportTeamLooks
  grep -q "^copied: FB Fiction League -> FB Fiction LeagueBackup$" "$work/exchange.log" || fail "the league was not copied"
  pictured exchange MainWindow-copy
  grep -qx "recent seasons: ~/...FB Fiction LeagueBackup/, whole" "$work/exchange.log" ||
    fail "the Recent Seasons box does not show the copy's name whole"
  played=$(sed -n 's/^copy: week 1 games played: //p' "$work/exchange.log")
  [ "${played:-0}" -ge 1 ] || fail "no game of the first week was played in the copy"
  grep -q "^league: FB Fiction League, week 1 games played: 0$" "$work/exchange.log" || fail "the league copied from was not back"
  grep -qx "imported: week 1 games played: $played, files left: 0" "$work/exchange.log" \
    || fail "the $played games played in the copy were not all imported"
  grep -q "^message: Export complete! File is located in " "$work/exchange.log" || fail "the league data was not exported"
  # Its name typed with accents ("Roster ñ été") is the file's name on disk in UTF-8.
  grep -q "^league data file: Roster ñ été.csv ([1-9][0-9]* bytes) name bytes: 52 6f 73 74 65 72 20 c3 b1 20 c3 a9 74 c3 a9 2e 63 73 76 $" \
    "$work/exchange.log" || fail "the league data's typed name is not its file's UTF-8 name"
  # The league zipped and installed over itself keeps what its archive leaves out.
  pictured exchange ZipLeagueFiles ZipLeagueFiles-again ZipLeagueFiles-to-downloads SeasonInstaller \
    SeasonInstaller-own-archive MainWindow-after-reinstall
  grep -qx "zip shown again: Address Book left out" "$work/exchange.log" ||
    fail "the Zip League Files window shown again did not keep its boxes"
  grep -qE "^before the zip: injury history [1-9][0-9]* bytes, big-game chart [1-9][0-9]* bytes$" "$work/exchange.log" ||
    fail "the league had no injury history or big-game chart to keep"
  grep -qx "install to: FB Fiction League" "$work/exchange.log" || fail "the league's own archive was not chosen"
  grep -qx "question: Please confirm you want to overwrite the existing league and stats?" "$work/exchange.log" ||
    fail "the installer did not ask before installing over the league"
  grep -qx "reinstalled: FB Fiction League, files all kept" "$work/exchange.log" || fail "the reinstalled league lost files"
  grep -qE "^reinstalled: injury history [1-9][0-9]* bytes, equal; big-game chart [1-9][0-9]* bytes, equal$" \
    "$work/exchange.log" || fail "the injury history or the big-game chart did not survive the reinstallation"
}

drive_backup() {
  run_drive backup
  pictured backup ScheduledGames MainWindow-before-backup BackupLeague BackupLeague-complete DeleteLeagueFolders-backup \
    DeleteLeagueFolders-league-chosen CopyDataBase-restore CopyDataBase-restore-typed MainWindow-restored
  grep -q "^backup: FB Fiction League <today>, files: [1-9]" "$work/backup.log" \
    || fail "the league was not backed up into a folder of its own"
  grep -qx "league folder deleted: yes" "$work/backup.log" || fail "the league's folder was not deleted"
  grep -q "^before: standings [1-9][0-9]* characters, box scores [1-9][0-9]*, films [1-9]" "$work/backup.log" \
    || fail "the week left no standings, box scores or films"
  grep -qx "restored league as before: yes" "$work/backup.log" || fail "the restored league is not the league backed up"
  [ "$(sed -n 's/^before: //p' "$work/backup.log")" = "$(sed -n 's/^restored: //p' "$work/backup.log")" ] \
    || fail "the restored league's standings, box scores or films differ"
}

# The league on a small disk of its own: a tmpfs mounted at the league's folder (CI runs as
# root; where mounting is refused the drive says so and is skipped). The drive fills it until a
# game's end fails, then frees the space and plays the same week again.
drive_fulldisk() {
  local league="$seasons/FB Fiction League"
  local kept="$work/fulldisk-league"
  local size=$(( $(du -sk "$league" | cut -f1) + 8192 ))
  rm -rf "$kept"
  cp -a "$league" "$kept"
  if ! mount -t tmpfs -o "size=${size}k" tmpfs "$league" 2> "$work/fulldisk-mount.err"; then
    echo "-- the fulldisk drive: skipped, a tmpfs cannot be mounted here ($(head -1 "$work/fulldisk-mount.err"))"
    rm -rf "$kept"
    return 0
  fi
  cp -a "$kept/." "$league/"
  rm -rf "$kept"
  local rc=0
  (run_drive fulldisk) || rc=$?
  umount "$league" || true
  [ "$rc" = 0 ] || exit "$rc"
  pictured fulldisk ScheduledGames-full-disk PreGame-full-disk PreGame-full-disk-computers GameNotRecorded \
    ScheduledGames-game-not-recorded \
    ScheduledGames-week-recorded
  grep -qx "disk filled: yes" "$work/fulldisk.log" || fail "the league's disk was not filled"
  grep -qx "told: Game Not Recorded! | no space left on device" "$work/fulldisk.log" ||
    fail "the full disk was not told as a game not recorded"
  # (The pre-game window's one-time hint aside.)
  [ "$(grep "^message: " "$work/fulldisk.log" | grep -vc "^message: Did you know? | ")" = 0 ] ||
    fail "the full disk was told more than once"
  grep -qx "league as before: yes; Play Week: enabled" "$work/fulldisk.log" ||
    fail "the refused game left the league changed or the window not the person's"
  local coaches
  coaches=$(sed -n 's/^the first game.s coaches: //p' "$work/fulldisk.log")
  grep -qx "the game not recorded: status U, coaches $coaches, as before its Play: yes" "$work/fulldisk.log" ||
    fail "the game not recorded was left queued or with other coaches"
  grep -qx "files changed by the game not recorded: none" "$work/fulldisk.log" ||
    fail "the game not recorded changed files of the league"
  grep -qE "^recorded once: yes \([1-9][0-9]* games\)$" "$work/fulldisk.log" ||
    fail "the week played did not record each game once"
  grep -qx "the game not recorded before: status P, coaches $coaches" "$work/fulldisk.log" ||
    fail "the game not recorded before was not played by the computer with the week"
}

drive_refusals() {
  run_drive refusals
  pictured refusals ScheduledGames-week-1 DamagedLeagueFile-auto ScheduledGames-auto-after-put-back \
    ScheduledGames-week-1-played ScheduledGames-week-2-leaders DamagedLeagueFile-cancel ScheduledGames-reopened-leaders
  [ "$(grep -c "^told: Damaged League File! | FB3.[0-9]* is damaged or missing$" "$work/refusals.log")" = 4 ] ||
    fail "the damaged roster file was not told by name at Auto, Cancel, the close and the main window"
  grep -qx "auto while damaged: 0 games played" "$work/refusals.log" || fail "Auto played with a roster file cut"
  grep -qx "auto after the put-back: 1 game played" "$work/refusals.log" || fail "Auto did not play once the file was back"
  grep -qx "cancel after the put-back: window left" "$work/refusals.log" || fail "Cancel did not leave the window"
  [ "$(grep -c "^played: [1-9][0-9]* games$" "$work/refusals.log")" = 2 ] || fail "Play Week did not play its week"
  grep -qx "after the refused Cancel: window open" "$work/refusals.log" || fail "a refused Cancel closed the window"
  grep -qx "leaders after the failed close: as shown before" "$work/refusals.log" ||
    fail "the window opened again lost the leaders of its week"
  grep -qx "week shown: Week: 3, first box shown" "$work/refusals.log" ||
    fail "the window opened once the file was back did not show the league"
  grep -qx "leaders saved: yes" "$work/refusals.log" || fail "Cancel did not save the leaders once the file was back"
  [ "$(grep -c "^message: " "$work/refusals.log")" = 0 ] || fail "the refusals drive met a message it did not expect"
}

drive_season() {
  run_drive season
  pictured season Preferences ScheduledGames-week1 PreGame-watched GameWindow-watched-end GameOver-watched MainWindow-after-watched-game \
    PreGame-coached GameWindow-coached-start GameWindow-coached-left ResumeChoices-left-game GameWindow-resumed \
    GameWindow-after-zoom GameWindow-coached-end GameOver-coached ResumeChoices-after-the-game MainWindow-after-coached-game \
    ScheduledGames-played-through ScheduledGames-season-played MainWindow-regular-season-played MainWindow-playoffs \
    MainWindow-playoffs-round-1 MainWindow-playoffs-round-2 MainWindow-playoffs-round-3 MainWindow-playoffs-round-4 \
    MainWindow-switched-to-regular-season MainWindow-switched-to-playoffs MainWindow-back-in-regular-season StandingsReport
  # The coached game, left and taken up again to its end, is recorded once: no saved game of it is
  # offered again.
  grep -qE "^resume list after the coached game's end: [0-9]+ saved games, 0 of the coached game$" "$work/season.log" ||
    fail "a saved game of the finished coached game is still offered"
  # The new game's window shows the new game from its first moment, and the moment a zoom ended.
  grep -qE '^game window at the coached game.s start: .* 0, .* 0, quarter 1, clock 15:00$' "$work/season.log" ||
    fail "the coached game's window did not show the new game at its start"
  ! grep -A1 "^game window at the coached game.s start" "$work/season.log" | grep -q "^  narration: " ||
    fail "the coached game's window showed the last game's narration"
  grep -qE '^game window after the zoom: .* quarter 4, clock (0|1):[0-9][0-9]$' "$work/season.log" ||
    fail "the game window after the zoom did not show the zoom's moment"
  grep -A1 "^game window after the zoom" "$work/season.log" | grep -q "^  narration: " ||
    fail "the game window after the zoom showed no narration of its last play"
  # The resumed game's window shows the narration as it stood; the preferences after each zoom
  # show the game's weather; a finished game's window has no play-calling panel left up.
  grep -A1 "^game window resumed: " "$work/season.log" | grep -q "^  narration: " ||
    fail "the resumed game's window showed no narration"
  [ "$(grep -cE '^preferences after the zoom: temperature "-?[0-9]+", wind "[^"]+"$' "$work/season.log")" = 3 ] ||
    fail "the preferences after a zoom did not show the game's weather"
  for game in watched coached watched-exhibition; do
    grep -qx "play-calling panels at the $game game's end: none" "$work/season.log" ||
      fail "the $game game's window kept a play-calling panel up at its end"
  done
  # After the game left and taken up again, a third game window: the watched exhibition. Its Exit
  # Game before the kickoff names the buttons shown; its narration pane stands in front of the
  # expanded field after a play; Pause hands both sides to the person, whose calls the play uses.
  # The club's History page: its season, the year, city and abbreviation kept at the grid's left
  # edge while the figures scroll to their last column.
  pictured season Roster-History-General Roster-History-Offense-scrolled
  grep -qx "roster history: 1 seasons, 4 fixed columns shown" "$work/season.log" || fail "the History page did not list the club's season"
  grep -qE "^roster history scrolled by [1-9][0-9]*: 2022 at the left edge,  To at the right$" "$work/season.log" ||
    fail "the History grid's fixed columns did not stay at its left edge"
  pictured season PreGame-watched-exhibition ExitGame-before-the-kickoff GameWindow-exhibition-expanded-field \
    GameWindow-paused-offence GameWindow-paused-defence GameOver-watched-exhibition GameWindow-watched-exhibition-end \
    MainWindow-after-watched-exhibition PreGame-instant-exhibition GameOver-instant-exhibition \
    MainWindow-after-instant-exhibition Preferences-after-zoom-1 Preferences-after-zoom-2 Preferences-after-zoom-3
  grep -qx "exit game before the kickoff: The computer is coaching both teams. Press Ready! and then Coin Toss to start the game, Continue to start the play, then Pause to take the game over, then choose Exit Game." \
    "$work/season.log" || fail "Exit Game before the kickoff did not name the buttons shown"
  grep -qx "narration pane over the expanded field: in front" "$work/season.log" ||
    fail "the expanded field covered the narration pane after a play"
  grep -qx "paused: the person's offence, coaches H H, button Continue" "$work/season.log" ||
    fail "Pause did not give the person the offence's call"
  grep -qx "paused: the person's defence, coaches H H, button Continue" "$work/season.log" ||
    fail "Pause did not give the person the defence's call"
  grep -qx 'paused: the play ran with the person'"'"'s defence "Pass"' "$work/season.log" ||
    fail "the paused game's play did not run with the person's defence"
  # The instant computer exhibition shows its result in the game-over window, with no game window.
  grep -qE "^instant exhibition: game over window [A-Za-z .]+ [0-9]+, [A-Za-z .]+ [0-9]+; game window not shown$" \
    "$work/season.log" || fail "the instant exhibition showed no game-over window"
  # A game's "Play" cancelled in the pre-game window changes nothing: the game stays a computer game
  # and the run plays it with the others.
  pictured season PreGame-cancelled
  grep -qx "after the cancel: status U, coaches C C" "$work/season.log" || fail "the cancelled launch changed the game"
  # "Play Through Week 8" plays the weeks through 8 and no later one; "Play All Games" the rest.
  grep -qx "played: weeks 1-8 128 of 128, weeks 9-17 0 of 144" "$work/season.log" || fail "Play Through Week 8 did not play its weeks"
  grep -qx "played: weeks 1-8 128 of 128, weeks 9-17 144 of 144" "$work/season.log" || fail "Play All Games did not play the season"
  # Each game recorded once: the schedule, the score lines, the teams' records, the box scores and
  # the films agree.
  grep -qx "season check: 272 of 272 games played, 544 score lines, 272 box files, 272 films, 32 teams, 0 teams whose record is not their games" \
    "$work/season.log" || fail "the season's games are not each recorded once"
  # The main window follows each change of the season mode at once.
  grep -qx 'main window in the playoffs: season mode "Playoffs"' "$work/season.log" || fail "the main window did not show the playoffs"
  grep -qx 'main window switched to the regular season: season mode "Regular Season"' "$work/season.log" ||
    fail "the main window did not show the regular season after the switch"
  grep -qx 'main window switched to the playoffs: season mode "Playoffs"' "$work/season.log" ||
    fail "the main window did not show the playoffs after the switch"
  grep -qE "^champion: [A-Za-z]" "$work/season.log" || fail "the playoffs had no champion"
  played=$(sed -n 's/^playoff check: \([0-9]*\) bracket games played, .*/\1/p' "$work/season.log")
  grep -qx "playoff check: $played bracket games played, $played box files, $played films" "$work/season.log" ||
    fail "the playoff games are not each recorded once"
  # Each bracket game played at once shows its result in the game-over window, with no game window.
  pictured season GameOver-bracket-game
  [ "$(grep -cE "^bracket game ([1-9]|1[0-5]) over: [A-Za-z .]+ [0-9]+, [A-Za-z .]+ [0-9]+; game window not shown$" "$work/season.log")" = "$played" ] ||
    fail "a bracket game played at once showed no game-over window"
}

drive_draft() {
  run_drive draft
  pictured draft NewDraftLeague NewDraftLeague-filled DraftOrder DraftOrder-random GeneralManagers GeneralManagers-person \
    DraftEligibility Draft Draft-person-on-the-clock Draft-person-chooses Draft-after-round-1 DraftOrder-after-round-1 \
    Draft-reopened LeagueModel Draft-player-card Database-draft-league Database-free-agents Database-free-agent-card
  ! grep -qE "^(menu item|menu|option|choose) .*: missing$" "$work/draft.log" || fail "a window of the draft drive was not usable"
  grep -q "^draft card: " "$work/draft.log" || fail "the draft window's free agent did not open on the player card"
  grep -qE "^database free agents: [0-9]+ Records Found$" "$work/draft.log" || fail "the database listed no free agents"
  grep -q "^database card: " "$work/draft.log" || fail "the database's free agent did not open on the player card"
  pictured draft Draft-over-the-main-window
  grep -qx "menus beside Draft-over-the-main-window: whole" "$work/draft.log" || fail "the draft window cuts a menu"
  # By every route the draft window shows whole, its last row on the screen: from the main
  # window's Draft menu, the team list's Free Agents, and Roster Tools > Draft Players of a roster
  # window opened from a team of the team list and from the standings.
  for route in Draft-over-the-main-window Draft-from-the-team-list Draft-from-a-team-of-the-team-list \
    Draft-from-a-team-of-the-standings; do
    pictured draft "$route"
    grep -qx "draft window $route: whole, its last row on the screen" "$work/draft.log" ||
      fail "the draft window $route does not show whole"
  done
  grep -q "^message: Round 1 is complete!" "$work/draft.log" || fail "the draft's first round did not end"
  # The draft league was made after a week of the bundled league; after its second round and its
  # first game, its leaders are of that game's teams alone and the leader's card shows the one
  # game: his replayed season's figures are that game's.
  pictured draft ScheduledGames-bundled-league Draft-after-round-2 DraftLeague-Schedule ScheduledGames-draft-league \
    MainWindow-draft-league-after-its-first-game DraftLeague-PlayerCard DraftLeague-PlayerCard-Game-Logs
  grep -qx "played: 16 games" "$work/draft.log" || fail "the bundled league's first week was not played"
  grep -q "^message: Round 2 is complete!" "$work/draft.log" || fail "the draft's second round did not end"
  grep -qx "draft league leaders: every one of a team of its one game" "$work/draft.log" ||
    fail "the draft league's leaders hold players who have not played in it"
  grep -qx "draft league card: .*, 1 game(s)" "$work/draft.log" || fail "the leader's card does not show one game"
  season=$(sed -n 's/^draft league card season: //p' "$work/draft.log")
  game=$(sed -n 's/^draft league card game 1: //p' "$work/draft.log")
  [ -n "$season" ] && [ "$season" = "$game" ] || fail "the leader's season ($season) is not his one game ($game)"
}

drive_extras() {
  run_drive extras
  pictured extras RatingsDescriptions PlayDiagrams-Sweep PlayDiagrams-Short-Cross PlayDiagrams-Screen \
    PlayDiagrams-Combo-Pass PlayAnalysisBoard PlayAnalysisBoard-BK-hint PlayAnalysisBoard-special-formation \
    ImportGames-drives ImportGames-drive-list
  grep -qx "ratings descriptions: 13 rows" "$work/extras.log" || fail "the ratings' abbreviations are not all listed"
  grep -qx "play diagram drawn: yes" "$work/extras.log" || fail "the sweep's diagram was not drawn"
  grep -q "^BK hint:  Keep " "$work/extras.log" || fail "the board's BK mark gave no hint"
  grep -qx "strong side: L" "$work/extras.log" || fail "the board's strong-side option did not switch"
  grep -qx "BK kept after a special formation: yes" "$work/extras.log" ||
    fail "a special formation let the board's blocker go"
  grep -qx "drive list: shown, first /" "$work/extras.log" || fail "the Import Games window has no drive list"
}

drive_workbench() {
  # The workbench drive, on a developer's installation: the setting on and the developer folder made.
  echo "DeveloperTools=1" >> "$work/program/Trevalon-football-Settings.txt"
  mkdir -p "$HOME/trevalon-data/football/Developer"
  # The professional projection's seasons: the installed league as the three history seasons and as
  # the projection folder, the projection's work folder, and a roster text of 12 players for the
  # league's first team (its city the first 15 characters of CITY).
  installed=$(dirname "$(ls "$work"/home-installed/trevalon-data/football/Seasons/*/CITY | head -n 1)")
  for season in FB2020 FB2021 FB2022 FB2023Projection; do cp -a "$installed" "$seasons/$season"; done
  first_city=$(head -c 15 "$installed/CITY" | sed 's/[[:space:]]*$//')
  rosters="$HOME/trevalon-data/football/2009 NFL Roster"
  mkdir -p "$rosters" "$HOME/trevalon-data/football/vb98"
  number=0
  for position in QB RB WR TE OT OG OC DE LB CB FS PK; do
    number=$((number + 1))
    printf '%s\r\nRookie%s, Ray\r\n%s\r\n-\r\n22\r\n6 02\r\n210\r\nState\r\n\r\n\r\n\r\n' \
      "$number" "$number" "$position" >> "$rosters/$first_city.txt"
  done
  run_drive workbench
  pictured workbench MainWindow-developer DeveloperTools PrintRostersWithCollege ProProjection-question \
    ProProjection-done DeveloperTools-after-projection LeagueStatCheck DeveloperTools-again
  grep -qx "question: Create Projection?" "$work/workbench.log" || fail "the projection asked nothing"
  grep -qx "projection: Complete!!!!!" "$work/workbench.log" || fail "the projection did not complete"
  grep -qx "league: FB2023Projection" "$work/workbench.log" || fail "the projection is not the active league"
  grep -qx "main window league: FB2023Projection" "$work/workbench.log" ||
    fail "the main window behind the tools window did not read the projection"
  grep -qx "developer buttons: shown" "$work/workbench.log" || fail "the main window's developer buttons did not show"
  grep -q "^report: DATA, [1-9][0-9]* lines$" "$work/workbench.log" || fail "the rosters with colleges were not printed"
  grep -q '^league stat check: kind "", [1-9][0-9]* lines, the last 122 "-"$' "$work/workbench.log" ||
    fail "Alt-L showed no league statistics check"
  grep -qx "league stat check: shown once" "$work/workbench.log" || fail "Alt-L showed its report more than once"
}

case "$group" in
  menus) seed_alone; drive_windows; drive_roster; drive_coach; drive_resume; drive_teamadmin; drive_reports ;;
  watch) drive_watch ;;
  exchange) drive_exchange; back_to_installed; drive_backup; back_to_installed; drive_fulldisk; back_to_installed; drive_refusals ;;
  season) drive_season ;;
  draft) drive_draft; back_to_installed; drive_extras; drive_workbench ;;
esac
echo "real game windows test passed ($group): pictures in $work/"
