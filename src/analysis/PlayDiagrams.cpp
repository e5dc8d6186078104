// The play diagram viewer: one of the 47 offensive plays at a time, with its picture from the
// play-diagram folder (or, without one, the diagram drawn from the play's call), its name and
// how it is run.

#include <algorithm>

#include "analysis/TeamAnalysis.h"
#include "model/Services.h"
#include "model/Windows.h"
#include "support/Numbers.h"
#include "support/Paths.h"

namespace tf {

namespace {

// An entry's place is its play number less one, so Draw is play 1 and Triple Option play 47;
// moving an entry renumbers the plays between, also for DrawPlayDiagram, which is given just the
// number. The compiler rejects more entries than kPlayDiagrams but fills up a short table with
// blank ones. The caption keys have to be in capitals and spelled out whole, one per direction and
// spelling, since PlayDiagramFor compares complete strings. Combo Pass has no keys, so it is
// reached by stepping and not by caption. Shovel Pass shares Screen.jpg with Screen.
const PlayDiagram kDiagrams[kPlayDiagrams] = {
    {"Draw", "Draw.jpg", "Draw",
     "The quarterback drops back as if to pass, then hands the ball to a running back who waits for the pass rush to "
     "go by. A draw works best against a defense that rushes hard and plays the pass; against a run defense it can "
     "lose yardage.",
     {"DRAW"}},
    {"Dive", "Dive.jpg", "Dive",
     "A dive play is a quick hand off straight up the middle. It is a conservative running play that can be effective "
     "at picking up a short gain. Dive plays rarely result in significant lost yardage, and rarely produce large "
     "gains.",
     {"DIVE"}},
    {"Trap", "Trap.jpg", "Trap-R",
     "A guard pulls to block a defensive lineman who has been let through untouched, and the running back cuts "
     "inside behind him. The trap works best against an aggressive line; a missed block can mean a loss.",
     {"TRAP-RIGHT", "TRAP-LEFT"}},
    {"Off Tackle", "Off Tackle.jpg", "Off Tkle-R",
     "The running back takes the hand off and runs just outside the offensive tackle. It is a dependable run for "
     "moderate gains against most defenses, with a small risk of a loss when the end holds his ground.",
     {"OFF TACKLE-LEFT", "OFF TACKLE-RIGHT", "OFF TACKLE-L", "OFF TACKLE-R", "OFF TKLE-LEFT", "OFF TKLE-RIGHT"}},
    {"Sweep", "Sweep.jpg", "Sweep-R",
     "The running back runs wide toward the sideline behind pulling linemen and turns upfield around the end. A sweep "
     "can break a long gain against a defense packed inside, but it can lose yardage against fast linebackers.",
     {"SWEEP-LEFT", "SWEEP-RIGHT"}},
    {"Pitch", "Pitch.jpg", "Pitch-R",
     "The quarterback tosses the ball to a running back heading for the outside. The pitch gets the ball to the edge "
     "quickly and works against a slow defense; a bad toss can be fumbled, and pursuit can cause a loss.",
     {"PITCH-LEFT", "PITCH-RIGHT"}},
    {"Short Cross", "Short-Cross.jpg", "S-Cross",
     "The receiver runs six to nine yards and cuts across the middle of the field. Crossing routes work well against "
     "man to man coverage; linebackers in the middle can break them up or intercept.",
     {"SHORT-CROSS"}},
    {"Short Slant", "Short-Slant.jpg", "S-Slant",
     "The receiver takes a few steps upfield and slants toward the middle, six to nine yards deep. A quick throw that "
     "beats man to man coverage and a blitz; a defender sitting in the passing lane can intercept it.",
     {"SHORT-SLANT"}},
    {"Short Hitch", "Short-Hitch.jpg", "S-Hitch",
     "The receiver runs six to nine yards and turns back to the quarterback. The hitch is a safe, quick completion "
     "against loose coverage; against tight coverage it can be broken up.",
     {"SHORT-HITCH"}},
    {"Short Out", "Short-Out.jpg", "S-Out",
     "The receiver runs six to nine yards and breaks toward the sideline. An out route stops the clock and works "
     "against zone coverage; a defender jumping the route can return an interception a long way.",
     {"SHORT-OUT"}},
    {"Short Flat", "Short-Flat.jpg", "S-Flat",
     "A back or tight end releases into the flat near the line of scrimmage. A safe outlet against a deep zone; the "
     "gain is usually small and a quick linebacker can stop it for a loss.",
     {"SHORT-FLAT"}},
    {"Short Quick", "Short-Quick.jpg", "S-Quick",
     "A three step drop and a quick throw to a receiver six to nine yards away. The quick pass beats the blitz and "
     "rarely leads to a sack, but seldom produces a large gain.",
     {"SHORT-QUICK"}},
    {"Screen", "Screen.jpg", "Screen",
     "The linemen let the pass rush through and set up in front of a running back, who catches a short pass behind "
     "them. A screen works best against a heavy rush and a blitz; read by the defense it can lose yardage.",
     {"SCREEN"}},
    {"Medium Cross", "Medium-Cross.jpg", "M-Cross",
     "The receiver runs 10 to 15 yards and crosses the middle of the field. Effective against man to man coverage; a "
     "hard hit in the middle can jar the ball loose, and linebackers can intercept.",
     {"MEDIUM-CROSS"}},
    {"Medium Slant", "Medium-Slant.jpg", "M-Slant",
     "The receiver runs upfield and slants inside at 10 to 15 yards. A good route against man to man coverage; the "
     "quarterback needs time to throw and faces some risk of a sack.",
     {"MEDIUM-SLANT"}},
    {"Medium Hitch", "Medium-Hitch.jpg", "M-Hitch",
     "The receiver runs 10 to 15 yards and turns back to the ball. Works against a soft zone; against tight man to man "
     "coverage it is often broken up.",
     {"MEDIUM-HITCH"}},
    {"Medium Out", "Medium-Out.jpg", "M-Out",
     "The receiver runs 10 to 15 yards and breaks to the sideline. A sideline route that stops the clock and beats "
     "zone coverage; a long throw across the field that can be intercepted.",
     {"MEDIUM-OUT"}},
    {"Medium Fly", "Medium-Fly.jpg", "M-Fly",
     "The receiver runs straight up the field 6 to 15 yards. Effective against man to man coverage when the receiver "
     "is faster than his defender; a deep safety can take it away.",
     {"MEDIUM-FLY"}},
    {"Long Cross", "Long-Cross.jpg", "L-Cross",
     "The receiver runs 20 to 30 yards and crosses the field. A big play against man to man coverage; the quarterback "
     "must hold the ball, so sacks and interceptions are more likely.",
     {"LONG-CROSS"}},
    {"Long Slant", "Long-Slant.jpg", "L-Slant",
     "The receiver runs deep and slants inside 20 to 30 yards downfield. Works against man to man coverage without "
     "safety help; a deep zone can intercept it.",
     {"LONG-SLANT"}},
    {"Long Hitch", "Long-Hitch.jpg", "L-Hitch",
     "The receiver runs 20 to 30 yards and turns back to the quarterback. Effective against a soft deep zone; the "
     "long drop gives the pass rush time to reach the quarterback.",
     {"LONG-HITCH"}},
    {"Long Out", "Long-Out.jpg", "L-Out",
     "The receiver runs 20 to 30 yards and breaks to the sideline. A difficult throw that beats zone coverage when "
     "completed; an interception on it is often returned for a long gain.",
     {"LONG-OUT"}},
    {"Long Fly", "Long-Fly.jpg", "L-Fly",
     "The receiver runs straight up the field 20 to 30 yards. Fly patterns beat man to man coverage; against a deep "
     "zone they are often overthrown or intercepted.",
     {"LONG-FLY"}},
    {"Bomb Post", "Bomb-Post.jpg", "B-Post",
     "The receiver runs 40 to 50 yards deep and angles toward the goal posts. A scoring pass against man to man "
     "coverage; the long drop risks sacks, and the deep middle is where safeties intercept.",
     {"BOMB-POST"}},
    {"Bomb Fly", "Bomb-Fly.jpg", "B-Fly",
     "The bomb fly is a deep 40 to 50 yard route run straight up the field. Fly patterns are most effective against "
     "man to man coverage.",
     {"BOMB-FLY"}},
    {"Combo Pass", "Combo Pass.jpg", "",
     "Two receivers run routes at different depths on the same side of the field, so that one defender cannot cover "
     "both. Good against zone coverage; the quarterback needs time to choose.",
     {}},
    {"Fake Reverse", "Fake Reverse.jpg", "Fake Reverse", "", {"FAKE REVERSE"}},
    {"Dive Over The Top", "Over Top.jpg", "Over Top",
     "The over the top play is a quick hand off to a running back who attempts to dive over the line of scrimmage in "
     "an effort to gain short yardage. This play will consistently yield between zero and one yard, making it an "
     "effective way to convert a first down or touchdown with inches to go against a goal line defense.",
     {"OVER THE TOP"}},
    {"Stretch", "Stretch.jpg", "Stretch",
     "The running back takes the hand off running toward the sideline while the line blocks in the same direction, "
     "then cuts upfield through the first opening. Good against a defense that overpursues; it rarely breaks long.",
     {"STRETCH"}},
    {"Quick Pitch", "Quick Pitch.jpg", "Quick",
     "An immediate toss to a running back who races for the corner. It beats a slow defensive front to the outside; "
     "the quick toss can be fumbled, and an unblocked end can make the tackle for a loss.",
     {"QUICK PITCH"}},
    {"End Around", "End Around.jpg", "End Around",
     "A wide receiver comes around behind the line and takes the hand off going the other way. A surprise that can "
     "gain a lot against an aggressive defense; a disciplined end stops it for a big loss.",
     {"END AROUND", "JET SWEEP"}},
    {"Reverse", "Reverse.jpg", "Reverse",
     "The running back starts one way and hands off to a receiver running back the other way. Effective against a "
     "fast, overpursuing defense; slow to develop and risky, with losses and fumbles possible.",
     {"REVERSE"}},
    {"QB Bootleg", "QB Bootleg.jpg", "Bootleg",
     "The quarterback fakes a hand off one way and rolls out the other, running or throwing. It works when the "
     "defense bites on the fake; a backside defender who stays home can sack him.",
     {"QB BOOTLEG", "BOOTLEG"}},
    {"Delayed Draw", "Delay Draw.jpg", "Delayed Draw",
     "A draw in which the running back waits even longer before taking the hand off. Against a heavy pass rush it "
     "can gain a lot; against a run defense it usually loses yardage.",
     {"DELAYED DRAW"}},
    {"Double Reverse", "Double Reverse.jpg", "Double Rev",
     "The ball changes hands twice behind the line, reversing direction each time. A rare trick play that can break "
     "a long run against an overpursuing defense; fumbles and big losses are likely when it is read.",
     {"DOUBLE REVERSE", "DOUBLE REV"}},
    {"Statue of Liberty", "Statue of Liberty.jpg", "Statue",
     "The quarterback drops back with his arm raised as if to throw while a running back takes the ball from behind "
     "him and runs the other way. A trick play against a pass rush; risky if the defense is not fooled.",
     {"STATUE"}},
    {"Shovel Pass", "Screen.jpg", "Shovel",
     "The quarterback flips the ball forward underhanded to a back or tight end running behind the line. A short, "
     "safe pass against a heavy rush; it gains little against linebackers who stay in the middle.",
     {"SHOVEL PASS"}},
    {"Corner Fade", "Medium-Fade.jpg", "Fade",
     "The receiver runs toward the back corner of the end zone or the sideline and the ball is lofted over his "
     "defender. Good near the goal line against man to man coverage; a lofted ball can be intercepted.",
     {"CORNER FADE"}},
    {"Long Slant and Go", "Long Slant & Go.jpg", "L-Slugo",
     "The receiver fakes a slant and then turns straight up the field. Beats a defender who jumps the slant for a "
     "long gain; the double move takes time, so sacks are a risk.",
     {"LONG-SLANT+GO"}},
    {"Hook and Ladder", "Hook & Ladder.jpg", "",
     "A receiver catches a short hook and laterals to a teammate running past him. A desperation play for long "
     "yardage; the lateral can easily be fumbled.",
     {"HOOK + LADDER"}},
    {"Flea Flicker", "Flea Flicker.jpg", "Flea",
     "The running back takes a hand off, then pitches the ball back to the quarterback, who throws deep. It beats "
     "defensive backs who come up to stop the run; a long play with a high risk of sacks and interceptions.",
     {"FLEA FLICKER"}},
    {"Hail Mary", "Hail Mary.jpg", "Hail Mary",
     "A Hail Mary is a desperation, deep pass thrown as far as the quarterback can throw. No primary receiver is "
     "chosen as the pass usually ends up being a jump ball in the end zone. The chance for a completion is very low, "
     "and the chance of an interception is very high. It is, however, usually the best chance of scoring on one play "
     "against a prevent defense.",
     {"HAIL MARY"}},
    {"Reverse Flea Flicker", "Reverse Flea Flicker.jpg", "", "", {"REVERSE FLEA"}},
    {"Trick Pass", "Trick Pass.jpg", "",
     "A player other than the quarterback throws the pass after taking a hand off or a lateral. Against a defense "
     "that plays the run it can score; an untrained passer throws interceptions.",
     {"TRICK PASS"}},
    {"QB Run/Pass Option", "Run Pass Option.jpg", "Run/Pass-R",
     "The quarterback rolls toward the sideline and either runs or throws, depending on what the defense does. "
     "Effective against man to man coverage; a fast defense can catch him for a loss.",
     {"RUN/PASS-L", "RUN/PASS-R", "RUN/PASS-LEFT", "RUN/PASS-RIGHT"}},
    {"Option", "Option.jpg", "Read Option-R",
     "The quarterback runs along the line and either keeps the ball or pitches it to a trailing back, reading the "
     "defensive end. Good against an undisciplined defense; pitches can be fumbled.",
     {"OPTION-LEFT", "OPTION-RIGHT", "READ OPTION-L", "READ OPTION-R", "READ OPTION-LEFT", "READ OPTION-RIGHT"}},
    {"Triple Option", "Triple Option.jpg", "",
     "The quarterback can hand off to the fullback, keep the ball, or pitch to a trailing back, deciding as the play "
     "unfolds. Hard to defend when run well; each exchange is a chance to fumble.",
     {"TRIPLE OPT-L", "TRIPLE OPT-R", "TRIPLE OPT-LEFT", "TRIPLE OPT-RIGHT"}},
};

}  // namespace

// Turns a play number counted from 1 into the table's index from 0. The clamp keeps the index
// inside the table for any int: 0 and negative numbers give Draw, 48 and above give Triple Option,
// so the caller gets a real entry and no sign that its number was off. The reference is to the
// table itself, which lives as long as the program, so a caller may hold on to it.
const PlayDiagram& PlayDiagramAt(int number) { return kDiagrams[std::clamp(number, 1, kPlayDiagrams) - 1]; }

// The whole caption has to match, with no trimming or partial match here: "Sweep-Left" becomes
// SWEEP-LEFT and gives 5, while plain "Sweep" gives 0. Comparing complete strings also keeps DRAW
// from catching DELAYED DRAW, which is play 34, and REVERSE from catching DOUBLE REVERSE.
int PlayDiagramFor(const std::string& playListCaption) {
  // The keys are stored in capitals and the comparison below minds case, so the caption is raised
  // once before the search.
  const std::string caption = UpperAscii(playListCaption);
  // The first play with an equal key wins. No key stands under two plays, so the table's order
  // doesn't affect the answer; a key repeated further down would still lead to the lower number.
  for (int n = 1; n <= kPlayDiagrams; ++n)
    for (const char* key : kDiagrams[n - 1].Captions)
      if (caption == key) return n;
  // 0 is free to mean "no match" because play numbers start at 1. A caller has to test for it:
  // PlayDiagramAt would turn it into Draw.
  return 0;
}

// Sets places, sizes, fonts and button captions; the play's texts and picture come from
// ShowPlayInfo. The parts are stacked with gaps of 120: the name from 120 to 600, the picture from
// 720 to 5220, the description from 5340 to 7020. Making one taller means moving those below it.
// Designated initializers have to keep the order in which the control's members are declared, or
// the code won't compile.
PlayDiagramsForm::PlayDiagramsForm(World& w) : w_(w) {
  PlayNameLabel = {.Left = 240, .Top = 120, .Width = 9120, .Height = 480, .FontSize = 16, .FontBold = true,
                   .ForeColor = kWhite, .Alignment = TextAlign::Center};
  // Centred under the name: 1800 + 6000 / 2 is 4800, and so is 240 + 9120 / 2. ShowPlayInfo makes
  // this control visible for a drawn diagram as well as for a picture file.
  PlayImage = {.Left = 1800, .Top = 720, .Width = 6000, .Height = 4500, .Border = true};
  PlayDescription = {.Left = 240, .Top = 5340, .Width = 9120, .Height = 1680, .FontSize = 10, .ForeColor = kWhite};
  // Ends at 2400, left of the Previous button at 3000, so the two can share some height (7200 to
  // 7560 against 7440 to 7860) without touching.
  PlayNumberLabel = {.Left = 240, .Top = 7200, .Width = 2160, .Height = 360, .FontSize = 10, .FontBold = true,
                     .ForeColor = kWhite};
  Command2 = {.Caption = "Previous", .Left = 3000, .Top = 7440, .Width = 1800, .Height = 420, .FontSize = 10};
  Command1 = {.Caption = "Next", .Left = 4920, .Top = 7440, .Width = 1800, .Height = 420, .FontSize = 10};
  HiddenCancelCommand = {.Caption = "Exit", .Left = 7560, .Top = 7440, .Width = 1800, .Height = 420, .FontSize = 10};
}

// Fills the form from ViewerPosition as it stands, with no caption to look up.
void PlayDiagramsForm::Form_Load() { ShowPlayInfo(); }

void PlayDiagramsForm::Form_Activate(const std::string& playListCaption) {
  // A caption without a diagram leaves ViewerPosition alone, so the viewer comes up at the play it
  // last stood on and not at play 1.
  if (const int n = PlayDiagramFor(playListCaption); n > 0) ViewerPosition = n;
  ShowPlayInfo();
  Visible = true;
}

// Rebuilds the form from ViewerPosition, the one value that the two step buttons and Form_Activate
// change before they call this. The picture file is tried first and the drawn diagram is the
// fallback; on return at most one of PlayImage.Picture and Drawing is filled.
void PlayDiagramsForm::ShowPlayInfo() {
  PlayNameLabel.Caption.clear();
  PlayDescription.Caption.clear();
  // Clamps the member itself and not a copy, because the number label, the table lookup and
  // DrawPlayDiagram read it next and must agree on one play. A position of 0 becomes 1 and shows
  // as "1 of 47".
  ViewerPosition = std::clamp(ViewerPosition, 1, kPlayDiagrams);
  // The total is fixed text, so it has to change together with kPlayDiagrams.
  PlayNumberLabel.Caption = std::to_string(ViewerPosition) + " of 47";
  const PlayDiagram& d = PlayDiagramAt(ViewerPosition);
  PlayNameLabel.Caption = d.Name;
  PlayDescription.Caption = d.Description;
  const std::string folder = w_.program.PlayDiagramsFolder;
  // Stays empty unless a file is found that can be shown; the lines below take empty to mean that
  // the diagram is to be drawn.
  std::string picture;
  if (!folder.empty()) {
    const std::string path = ResolveIn(folder, d.Picture);
    // The path is kept only if the picture service can show it, so a folder that lacks one play's
    // file falls back to the drawing for that play alone. Pictures is used without a null test, so
    // it must be set whenever a folder is.
    if (w_.services.Pictures->CanShow(path)) picture = path;
  }
  // Assigned even when empty, which takes away the picture of the play shown before.
  PlayImage.Picture = picture;
  // When a picture is found the drawing is reset to a blank one; otherwise the last play's diagram
  // would stay in Drawing beside the new picture.
  Drawing = picture.empty() ? DrawPlayDiagram(w_, ViewerPosition) : PlayDiagramDrawing{};
  // With neither a file nor a drawing the control is hidden, so that no empty frame is left on the
  // form.
  PlayImage.Visible = !picture.empty() || Drawing.Drawn();
}

// Steps forward and wraps at the end: 46 gives 47, while 47 becomes 48, which is past the last
// play, and goes to 1.
void PlayDiagramsForm::Command1_Click() {
  // The wrap has to come before ShowPlayInfo, whose clamp would turn 48 back into 47 and leave the
  // viewer stuck on the last play.
  if (++ViewerPosition > kPlayDiagrams) ViewerPosition = 1;
  ShowPlayInfo();
}

// Steps back and wraps at the start: 1 becomes 0 and goes to 47. Here too the wrap comes first,
// since the clamp would make the 0 a 1 again.
void PlayDiagramsForm::Command2_Click() {
  if (--ViewerPosition < 1) ViewerPosition = kPlayDiagrams;
  ShowPlayInfo();
}

}  // namespace tf
