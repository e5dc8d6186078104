// The league options window: its lists, the current league's name, what each folder option
// enables, and the execute command's refusals and its one effect (the last league folder kept
// in the setup record).

#include <gtest/gtest.h>

#include <cstddef>

#include "data/Folders.h"
#include "data/Setup.h"
#include "draft/LeagueOptionsWindow.h"
#include "fixtures/LeagueFixture.h"
#include "leaguetools/LeagueSwitch.h"
#include "support/Paths.h"
#include "support/RecordIO.h"

namespace tf {
namespace {

// Drives the league options window through its event handlers and reads the results back from its
// controls. Tests start from a fresh world whose constructor points the program at a league
// folder, loads the form and then activates it. From there they click options, set control values
// directly and, in the last test, run the execute command. Message boxes land in the scripted
// prompter, and Texts() returns them for comparison. The execute test also reads the setup file
// from disk, so it checks what was stored and not just what memory holds.
struct OptionsWorld {
  // The order of these members matters: the world is made from the fixture, and the form and the
  // prompter reference are bound to that world, so each must be built after the ones it uses.
  test::LeagueFixture league;
  std::unique_ptr<World> w = league.MakeWorld();
  LeagueOptionsForm form{*w};
  ScriptedPrompter& prompt = w->services.HeadlessPrompter;

  // The form already exists when the folder is set, so the folder has to be in place before
  // activation, which derives the league's name from it. Just the path is set here; this
  // constructor creates no folder of that name.
  explicit OptionsWorld(const std::string& leagueName = "Kings 1987") {
    w->program.LeagueFolder = SeasonsFolderOn(w->program.DataDrive) + leagueName + "/";
    form.Form_Load();
    form.Form_Activate();
  }
  // Text and title are joined as "text | title", so one comparison covers both, along with the
  // number and order of the boxes.
  std::vector<std::string> Texts() const {
    std::vector<std::string> texts;
    for (const auto& seen : prompt.Shown()) texts.push_back(seen.Text + " | " + seen.Title);
    return texts;
  }
};

// A negative index means that nothing is chosen; it is caught before the cast, which would turn it
// into a huge subscript.
std::string Chosen(const ListControl& list) {
  return list.ListIndex < 0 ? std::string("(none)") : list.Items[static_cast<std::size_t>(list.ListIndex)];
}

TEST(LeagueOptionsTest, LoadFillsTheListsAndChoosesNoOption) {
  OptionsWorld t;
  const LeagueOptionsForm& f = t.form;
  EXPECT_EQ(f.Caption, "League Options");
  EXPECT_EQ(f.CreateDivisionsList.Items,
            (std::vector<std::string>{"None", "1 Division", "2 Divisions", "3 Divisions", "4 Divisions", "5 Divisions",
                                      "6 Divisions", "7 Divisions", "8 Divisions"}));
  EXPECT_EQ(f.CreateTeamsPerDivisionList.Items,
            (std::vector<std::string>{"None", "1 Team", "2 Teams", "3 Teams", "4 Teams", "5 Teams", "6 Teams",
                                      "7 Teams", "8 Teams"}));
  // "None", 1, 10..100 by tens, then 100..5000 by hundreds (100 twice).
  const std::vector<std::string>& q = f.QuantityPlayerList.Items;
  // 62 is "None", " 1", ten entries for the tens (indexes 2 to 11) and fifty for the hundreds (12
  // to 61). The leading blank belongs to the text of the numbers.
  ASSERT_EQ(q.size(), 62u);
  EXPECT_EQ(q[0], "None");
  EXPECT_EQ(q[1], " 1");
  EXPECT_EQ(q[2], " 10");
  EXPECT_EQ(q[11], " 100");
  EXPECT_EQ(q[12], " 100");
  EXPECT_EQ(q[13], " 200");
  EXPECT_EQ(q[61], " 5000");
  EXPECT_EQ(f.PositionPlayerList.Items,
            (std::vector<std::string>{"All Positions", "RB", "WR", "TE", "QB", "C", "G", "T", "DT", "DE", "ILB", "OLB",
                                      "CB", "S", "KR", "PR", "P", "K"}));
  EXPECT_EQ(f.QualityPlayerList.Items, (std::vector<std::string>{"Minimum Value", "Rookie Mix", "Veteran Mix"}));
  EXPECT_EQ(f.TeamNamesList.Items, (std::vector<std::string>{"Team 1, 2, 3, etc", "Fictional Names!"}));
  // Zero is the answer when neither the current league, the copy nor the new folder has been
  // picked.
  EXPECT_EQ(f.ChosenOption(), 0);
  for (const ListControl* list : {&f.CreateDivisionsList, &f.CreateTeamsPerDivisionList, &f.QuantityPlayerList,
                                  &f.PositionPlayerList, &f.QualityPlayerList, &f.TeamNamesList})
    EXPECT_EQ(list->ListIndex, 0);
}

// The current league's name: inside the seasons folder by its own name, anywhere else by its
// whole path, without the outer separators.
TEST(LeagueOptionsTest, ActivateNamesTheCurrentLeague) {
  OptionsWorld t;
  World& w = *t.w;
  const std::string seasons = SeasonsFolderOn(w.program.DataDrive);
  // Swaps the last eight characters, the folder's name with its separator, for the eight of
  // "SEASONS/", so that the two paths differ in nothing but case.
  const std::string upperSeasons = seasons.substr(0, seasons.size() - 8) + "SEASONS/";
  const struct {
    std::string Folder;
    std::string Name;
  } cases[] = {
      {seasons + "Kings 1987/", "Kings 1987"},
      {upperSeasons + "Kings 1987/", "Kings 1987"},  // the folder matched without regard to case
      {seasons + "Group/Kings/", "Group/Kings"},
      {"/srv/leagues/Kings/", "srv/leagues/Kings"},
      {seasons, Trim(seasons.substr(1, seasons.size() - 2))},  // the seasons folder itself
  };
  // One form serves all the cases, which also shows that activation works the name out again each
  // time and keeps nothing from the folder before.
  for (const auto& c : cases) {
    w.program.LeagueFolder = c.Folder;
    t.form.Form_Activate();
    EXPECT_EQ(t.form.TeamOption[1].Caption, "Current League: " + c.Name) << c.Folder;
    // The proposed name for a copy is the shown name plus "(2)": "/srv/leagues/Kings/" gives
    // "srv/leagues/Kings(2)".
    EXPECT_EQ(t.form.NewFolderText.Caption, c.Name + "(2)") << c.Folder;
  }
}

// What each folder option enables, ticks and clears.
TEST(LeagueOptionsTest, EachOptionEnablesItsOwnControls) {
  struct Case {
    int Option;
    bool CopyEnabled;   // the four copy check boxes and NewFolderText
    bool CopyTicked;    // "Move Teams..." and "Reset Stats..."
    bool BlankEnabled;  // BlankFolderText, "Create Fictional Teams", the three lists
  };
  // Option 2 is the copy and option 3 the new folder; 0 and 1 enable neither group.
  const Case cases[] = {{0, false, false, false}, {1, false, false, false}, {2, true, true, false}, {3, false, false, true}};
  for (const Case& c : cases) {
    OptionsWorld t;
    LeagueOptionsForm& f = t.form;
    // Whatever the other options left behind.
    f.TeamOption_Click(2);
    // Ticked while the copy is chosen, so that the checks below can tell whether these boxes
    // really end up cleared.
    f.RetirementsCheck.Value = f.VeteranAgentsCheck.Value = true;
    // The new folder must be chosen before its fields are filled, because a click on another
    // option empties them.
    f.TeamOption_Click(3);
    f.BlankFolderText.Caption = "Fiction";
    f.FictionalTeamsCheck.Value = true;
    // Index 0 is "None", so index 4 is "4 Divisions", and "4 Teams" in the next list.
    f.CreateDivisionsList.ListIndex = 4;
    f.CreateTeamsPerDivisionList.ListIndex = 4;
    f.FictionalPlayersCheck.Value = true;

    // For option 3 this is a second click on the option already chosen, which must not wipe what
    // was entered.
    f.TeamOption_Click(c.Option);
    EXPECT_EQ(f.ChosenOption(), c.Option);
    // TeamOption has an element 0 as well, and it is the one ticked when the option is 0.
    for (std::size_t i = 0; i < f.TeamOption.size(); ++i) EXPECT_EQ(f.TeamOption[i].Value, static_cast<int>(i) == c.Option);
    for (const OptionControl* check : {&f.MoveForwardCheck, &f.ResetStatsCheck})
      EXPECT_EQ(std::make_pair(check->Enabled, check->Value), std::make_pair(c.CopyEnabled, c.CopyTicked))
          << c.Option << " " << check->Caption;
    // The copy enables these two boxes but leaves them unticked, unlike the two above.
    for (const OptionControl* check : {&f.RetirementsCheck, &f.VeteranAgentsCheck})
      EXPECT_EQ(std::make_pair(check->Enabled, check->Value), std::make_pair(c.CopyEnabled, false))
          << c.Option << " " << check->Caption;
    EXPECT_EQ(f.NewFolderText.Enabled, c.CopyEnabled) << c.Option;
    // The proposed name stays in the box even where the box is disabled.
    EXPECT_EQ(f.NewFolderText.Caption, "Kings 1987(2)") << c.Option;
    // The list's type is spelled out because the controls have different types, and a plain braced
    // list could not settle on one pointer type.
    for (const Control* control : std::initializer_list<const Control*>{
             &f.BlankFolderText, &f.FictionalTeamsCheck, &f.CreateDivisionsList, &f.CreateTeamsPerDivisionList,
             &f.TeamNamesList})
      EXPECT_EQ(control->Enabled, c.BlankEnabled) << c.Option;
    // The new folder keeps what was typed and chosen; every other option empties it.
    EXPECT_EQ(f.BlankFolderText.Caption, c.BlankEnabled ? "Fiction" : "") << c.Option;
    EXPECT_EQ(f.FictionalTeamsCheck.Value, c.BlankEnabled) << c.Option;
    EXPECT_EQ(Chosen(f.CreateDivisionsList), c.BlankEnabled ? "4 Divisions" : "None") << c.Option;
    EXPECT_EQ(Chosen(f.CreateTeamsPerDivisionList), c.BlankEnabled ? "4 Teams" : "None") << c.Option;
    // Loading chose the first entry, "Team 1, 2, 3, etc"; after the option clicks the second one
    // is chosen, whichever option came last.
    EXPECT_EQ(Chosen(f.TeamNamesList), "Fictional Names!") << c.Option;
    // The fictional players are apart from the folder options.
    EXPECT_TRUE(f.FictionalPlayersCheck.Enabled);
    EXPECT_TRUE(f.FictionalPlayersCheck.Value);
  }
}

// The execute command: each refusal in its order, and the setup record's last league folder
// when an option is ticked.
TEST(LeagueOptionsTest, ExecuteChecksTheChoicesAndKeepsTheLeagueFolder) {
  const char* kDifferent = "You Must Select A Different Name For The New League Folder!";
  const char* kName = "You Must Select A Name For The New League Folder!";
  // One bit for each box, so a case can name several at once: Forward | Reset is 48 and unticks
  // both boxes that the copy ticks by itself.
  enum Tick { None = 0, Teams = 1, Players = 2, Retire = 4, Agents = 8, Forward = 16, Reset = 32 };
  struct Case {
    const char* Name;
    int Option;
    const char* NewFolder;    // nullptr: as activation left it
    const char* BlankFolder;
    int On;                   // boxes ticked after the option's click
    int Off;                  // boxes unticked after it
    std::string Message;      // "" when the folder is kept
  };
  // Names are trimmed before they are judged: " K " counts as one character and is refused, and "
  // KINGS 1987 " equals the current league. Reset alone does not count as a chosen option, while
  // retirements or veteran agents alone do.
  const std::vector<Case> cases{
      {"no option", 0, nullptr, "", Players, None, "You Must Select A League Folder Option! | Invalid Selection!"},
      {"current league, players", 1, nullptr, "", Players, None, ""},
      {"current league, nothing", 1, nullptr, "", None, None, "No Options Selected! | Invalid Selection!"},
      {"copy as activated", 2, nullptr, "", None, None, ""},
      {"copy, same name", 2, "Kings 1987", "", None, None, std::string(kDifferent) + " | " + kDifferent},
      {"copy, same name in another case", 2, " KINGS 1987 ", "", None, None, std::string(kDifferent) + " | " + kDifferent},
      {"copy, one character", 2, " K ", "", None, None, std::string(kName) + " | " + kName},
      {"copy, no name", 2, "", "", None, None, std::string(kName) + " | " + kName},
      {"copy, only reset ticked", 2, nullptr, "", None, Forward, "No Options Selected! | Invalid Selection!"},
      {"copy, only retirements", 2, nullptr, "", Retire, Forward | Reset, ""},
      {"copy, only veteran agents", 2, nullptr, "", Agents, Forward | Reset, ""},
      {"new folder, one character", 3, nullptr, " F ", Teams, None, std::string(kName) + " | " + kName},
      {"new folder, teams", 3, nullptr, "Fiction", Teams, None, ""},
      {"new folder, nothing", 3, nullptr, "Fiction", None, None, "No Options Selected! | Invalid Selection!"},
  };
  for (const Case& c : cases) {
    OptionsWorld t;
    World& w = *t.w;
    LeagueOptionsForm& f = t.form;
    const std::string league = w.program.LeagueFolder;
    // A marker that no case would store, saved to the file first, so that a refusal leaves it
    // there and an accepted command visibly replaces it.
    w.program.BBsetup.LastLeagueFolder.Set("/elsewhere/");
    SaveSetup(w);
    // The click comes before the fields and boxes are set, since it ticks, clears and empties them
    // itself.
    f.TeamOption_Click(c.Option);
    if (c.NewFolder) f.NewFolderText.Caption = c.NewFolder;
    f.BlankFolderText.Caption = c.BlankFolder;
    const std::pair<OptionControl*, int> boxes[] = {{&f.FictionalTeamsCheck, Teams},  {&f.FictionalPlayersCheck, Players},
                                                   {&f.RetirementsCheck, Retire},    {&f.VeteranAgentsCheck, Agents},
                                                   {&f.MoveForwardCheck, Forward},   {&f.ResetStatsCheck, Reset}};
    // Boxes without a bit in either mask keep the state the click gave them.
    for (const auto& [box, bit] : boxes) {
      if (c.On & bit) box->Value = true;
      if (c.Off & bit) box->Value = false;
    }
    f.ExecuteCommand_Click();
    const std::vector<std::string> texts = t.Texts();
    // The setup record as the file holds it.
    const std::vector<std::uint8_t> file = ReadWholeFile(InCurrentFolder(w, SetupFileName(w)));
    const auto at = file.begin() + static_cast<std::ptrdiff_t>(offsetof(SetupRecord, LastLeagueFolder));
    ASSERT_EQ(file.size(), kSetupRecordLength) << c.Name;
    // The folder is cut from the raw bytes at the field's offset, 250 bytes long, and trimmed of
    // its padding.
    const std::string kept = Trim(std::string(at, at + 250));
    if (c.Message.empty()) {
      EXPECT_TRUE(texts.empty()) << c.Name << ": " << (texts.empty() ? "" : texts[0]);
      EXPECT_EQ(kept, league) << c.Name;
    } else {
      // Comparing with a list of one also proves that the first refusal ends the command, with no
      // second box after it.
      EXPECT_EQ(texts, std::vector<std::string>{c.Message}) << c.Name;
      EXPECT_EQ(kept, "/elsewhere/") << c.Name;
    }
    // Accepted or refused, the command leaves the window open and the current league unchanged.
    EXPECT_TRUE(f.Visible) << c.Name;
    EXPECT_EQ(w.program.LeagueFolder, league) << c.Name;
  }
}

}  // namespace
}  // namespace tf
