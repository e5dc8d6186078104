/*
 * Checks the dialog that ends a game, and the saving of the film text, by calling their handlers
 * directly and looking at what reaches the mail, the zip, the reports, the prompts and the league
 * folder. The fixture builds one game world, puts recording doubles into its services and loads
 * the form. A mail test then writes the address book to its file, activates the form and clicks.
 * Activation has to come before the click, because it settles which mail buttons are enabled from
 * the kind of game and the marks of earlier mailings. Those marks live in the shared world, so
 * tests that loop over cases set them again before activating.
 */
#include "game/gamescreen/films/GameOverDialog.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "../flow/FlowWorld.h"
#include "data/DraftLog.h"
#include "game/engine/completion/GameCompletion.h"
#include "fixtures/TempFolder.h"
#include "support/RecordIO.h"

namespace tf {
namespace {

namespace fs = std::filesystem;

// Keeps the kind of each report shown and whether the game was in progress meanwhile.
class ReportsSeen final : public ReportDisplay {
 public:
  // Reads the progress flag at the moment of the call, so a value that is changed for the report
  // and put back afterwards is still caught. A fine print of a league game gives "FINEPRINT/N".
  void StatReportXXX(World& w) override { Seen.push_back(w.report.ReportKind + "/" + w.game.GameInProgress); }
  std::vector<std::string> Seen;
};

// A zip that keeps what it was asked to pack.
class ZipSeen final : public Archive {
 public:
  // Reports success with the member count but writes no file, so the attachment a test sees
  // afterwards is a path alone.
  Result WriteArchive(const std::string& path, const std::vector<Member>& members, bool) override {
    Path = path;
    Members = members;
    return {true, {}, 0, static_cast<int>(members.size())};
  }
  Result ExtractAll(const std::string&, const std::string&) override { return {}; }
  std::string Path;
  std::vector<Member> Members;
};

// One member as Book takes it. The two numbers are 0 or 1 flags, and the strings go into the
// record as given, so trailing blanks in a case reach the dialog's own trimming.
struct Member {
  int InUse;
  int Reports;
  const char* Name;
  const char* Email;
};

// Member order matters here: the world must exist before the reference to it, and that reference
// before the form. The services hold plain pointers to the mail and report doubles, which
// therefore live in the fixture and last as long as the test body.
struct GameOverFixture : ::testing::Test {
  test::TempFolder folder;
  std::unique_ptr<World> world = test::MakeGameWorld();
  World& w = *world;
  GameOverForm form{w};
  RecordingMailOut mail;
  ReportsSeen reports;
  // The form is loaded last, when folders, services and game state are in place. The league folder
  // is just a path at this point; tests that write files create it first. Names are appended to
  // that path directly, so it has to end in a separator.
  void SetUp() override {
    w.program.ProgramFolder = folder.Path();
    w.program.CurrentFolder = folder.Path();
    w.program.LeagueFolder = folder.Sub("League");
    w.services.Mail = &mail;
    w.services.Reports = &reports;
    w.game.Score[1] = 17;
    w.game.Score[2] = 20;
    w.game.GameKind = "L";
    w.game.GameInProgress = "Y";
    form.Form_Load();
  }
  // Fills member slots from 1 upwards, saves the book and blanks the copy in memory. Slots beyond
  // the list are not touched. The statistician is a slot number, so 2 means the second member
  // listed, and 0 means that none is named.
  void Book(std::initializer_list<Member> members, int statistician = 0) {
    AddressBookRecord& b = w.league.AddressBook[1];
    int m = 0;
    for (const Member& x : members) {
      ++m;
      b.MemberInUse[m] = x.InUse;
      b.MemberAutoReports[m] = x.Reports;
      b.MemberNames[m] = x.Name;
      b.MemberEmails[m] = x.Email;
    }
    b.LeagueStatistician = statistician;
    SaveAddressBook(w);
    w.league.AddressBook[1] = AddressBookRecord{};  // the dialog reads the book from the file
  }
  ScriptedPrompter& Prompt() { return w.services.HeadlessPrompter; }
};

// The two mail buttons fall independently: an earlier box mailing disables the box button and
// leaves the game data button alone, and the other way round. An exhibition or an internet client
// loses the frame and both buttons.
TEST_F(GameOverFixture, ActivationSetsTheMailButtonsAndTheScore) {
  struct Case {
    const char* What;
    const char* Kind;
    const char* Client;
    long BoxMailed, DataMailed;
    bool Frame, Box, Data;
  };
  const Case cases[] = {
      {"league game", "L", "N", 0, 0, true, true, true},
      {"exhibition", "E", "N", 0, 0, false, false, false},
      {"internet client", "L", "Y", 0, 0, false, false, false},
      {"box mailed before", "L", "N", 1, 0, true, false, true},
      {"game data mailed before", "L", "N", 0, 1, true, true, false},
  };
  for (const Case& c : cases) {
    w.game.GameKind = c.Kind;
    w.net.InternetClientConnected = c.Client;
    w.completion.BoxScoreMailed = c.BoxMailed;
    w.completion.GameDataMailed = c.DataMailed;
    // Starts from a different box type and, below, a computer coach, so that the expected values
    // can come from activation alone: option 3 with "SIDEBYSIDE", and a human coach on side 1.
    w.completion.BoxTypeChoice = "EXPANDED2";
    w.sides[1].SideCoachType = "C";
    form.Form_Activate();
    EXPECT_EQ(form.EmailFrame.Enabled, c.Frame) << c.What;
    EXPECT_EQ(form.SendBoxScoreCommand.Enabled, c.Box) << c.What;
    EXPECT_EQ(form.StatisticianCommand.Enabled, c.Data) << c.What;
    EXPECT_EQ(form.Label1.Caption, "Metro") << c.What;
    EXPECT_EQ(form.Label2.Caption, "Harbor") << c.What;
    EXPECT_EQ(form.Label3.Caption, "17") << c.What;
    EXPECT_EQ(form.Label4.Caption, "20") << c.What;
    EXPECT_EQ(form.BoxTypeSelected, 3) << c.What;
    EXPECT_EQ(w.completion.BoxTypeChoice, "SIDEBYSIDE") << c.What;
    EXPECT_EQ(w.game.GameOverFlag, "Y") << c.What;
    EXPECT_EQ(w.sides[1].SideCoachType, "H") << c.What;
  }
  // The option's index decides the stored name: 1 gives "TRADITIONA", 2 gives "EXPANDED2", and 3
  // is the choice that activation makes.
  form.BoxTypeOption_Click(1);
  EXPECT_EQ(w.completion.BoxTypeChoice, "TRADITIONA");
  form.BoxTypeOption_Click(2);
  EXPECT_EQ(w.completion.BoxTypeChoice, "EXPANDED2");
}

// The views show their kind; a league game is not in progress while its report shows, and is
// again afterwards, whatever the kind of game.
TEST_F(GameOverFixture, ViewsShowTheirReports) {
  fs::create_directories(w.program.LeagueFolder);
  form.Form_Activate();
  form.Command3_Click();
  form.Command4_Click();
  // Changing the kind without activating again shows that the view looks at it on the click: the
  // same command now reports "FINEPRINT/Y".
  w.game.GameKind = "E";
  form.Command3_Click();
  EXPECT_EQ(reports.Seen, (std::vector<std::string>{"FINEPRINT/N", "BOXSCORE-BOTH/N", "FINEPRINT/Y"}));
  EXPECT_EQ(w.game.GameInProgress, "Y");
}

// Only a member in use, asking for reports, with an e-mail of more than 6 characters and a
// name of more than 2 passes the check; once one does, every member in use asking for reports
// with such an e-mail receives the box, whatever his name. The person sees the recipients
// before anything is sent.
TEST_F(GameOverFixture, BoxScoreGoesToTheMembersAskingForReports) {
  fs::create_directories(w.program.LeagueFolder);
  // Ann passes the full check and opens the mailing. Bo's name is too short to do that, but his
  // address has 8 characters, so he is included. Cyrus asks for no reports, Dana is not in use,
  // and Eve's address has exactly 6 characters, one too few.
  Book({{1, 1, "Ann", "ann@league.org  "},
        {1, 1, "Bo", "bo@x.org"},
        {1, 0, "Cyrus", "cy@league.org"},
        {0, 1, "Dana", "dana@league.org"},
        {1, 1, "Eve", "e@b.co"}});
  form.Form_Activate();
  // The answer has to be queued before the click, since the handler asks its question while it
  // runs.
  Prompt().Expect(MsgYes);
  form.SendBoxScoreCommand_Click();
  ASSERT_EQ(mail.Sent.size(), 1u);
  const MailOut::Message& m = mail.Sent[0];
  // Ann's address was stored with two trailing blanks and arrives without them.
  EXPECT_EQ(m.Recipients, (std::vector<std::string>{"ann@league.org", "bo@x.org"}));
  EXPECT_EQ(m.Subject, "Metro 17 Harbor 20");
  EXPECT_EQ(m.Body.substr(0, 2), "\r\n");
  // The body is framed by a line break in front and twelve blanks at the end, and both are part of
  // the expected text.
  EXPECT_EQ(m.Body.substr(m.Body.size() - 12), std::string(12, ' '));
  EXPECT_TRUE(m.Attachments.empty());
  // A mailing that succeeds shows the recipients' question and no box after it.
  ASSERT_EQ(Prompt().Shown().size(), 1u);
  EXPECT_EQ(Prompt().Shown()[0].Text, "This mail goes to:\rann@league.org\rbo@x.org\r\rSend it?");
  EXPECT_FALSE(form.SendBoxScoreCommand.Enabled);
  EXPECT_EQ(w.completion.BoxScoreMailed, 1);
}

// Separates refusals before sending from failures while sending. With nobody to send to, or with
// the recipients declined, the button stays enabled; once sending has been tried it is disabled,
// even though the box reports a failure.
TEST_F(GameOverFixture, BoxScoreMailRefusals) {
  struct Case {
    const char* What;
    bool ShortNameOnly;
    int Answer;     // to the recipients' question; 0: not asked
    bool Present;   // a mail program exists
    bool Fails;     // it refuses the message
    const char* Message;  // "" none
    bool StaysEnabled;
    // Counts attempts, not deliveries: a message the mail program refuses is still recorded, so
    // that case expects 1, while a machine without a mail program expects 0.
    std::size_t Sent;
  };
  const Case cases[] = {
      {"only a two-letter name", true, 0, true, false, "No members are specified to receive game boxes!", true, 0},
      {"recipients declined", false, MsgNo, true, false, "", true, 0},
      {"no mail program", false, MsgYes, false, false, "Unable to send boxscore!", false, 0},
      {"mail program refuses", false, MsgYes, true, true, "Unable to send boxscore!", false, 1},
  };
  fs::create_directories(w.program.LeagueFolder);
  for (const Case& c : cases) {
    RecordingMailOut machine;
    machine.Present = c.Present;
    machine.Fails = c.Fails;
    w.services.Mail = &machine;
    if (c.ShortNameOnly) Book({{1, 1, "Bo", "bo@x.org"}});
    else Book({{1, 1, "Ann", "ann@league.org"}});
    // The case before leaves this mark at 1, and activating with it set would disable the button
    // that this case is about to use.
    w.completion.BoxScoreMailed = 0;
    form.Form_Activate();
    // The prompter keeps its boxes across the loop, so a case is judged by the growth. Refused
    // mail adds two, the question and the failure; declined recipients add one; the short name
    // adds just the failure.
    const std::size_t before = Prompt().Shown().size();
    if (c.Answer != 0) Prompt().Expect(c.Answer);
    form.SendBoxScoreCommand_Click();
    const auto& shown = Prompt().Shown();
    if (std::string(c.Message).empty()) {
      EXPECT_EQ(shown.size(), before + (c.Answer != 0 ? 1 : 0)) << c.What;
    } else {
      // One box, after the recipients' question where there is one.
      ASSERT_EQ(shown.size(), before + (c.Answer != 0 ? 1 : 0) + 1) << c.What;
      EXPECT_EQ(shown.back().Text, c.Message) << c.What;
      EXPECT_EQ(shown.back().Title, c.Message) << c.What;
    }
    EXPECT_EQ(machine.Sent.size(), c.Sent) << c.What;
    EXPECT_EQ(form.SendBoxScoreCommand.Enabled, c.StaysEnabled) << c.What;
    EXPECT_EQ(w.completion.BoxScoreMailed, 1) << c.What;
  }
}

// The mail goes out under the hourglass; the person's answers come under the normal pointer,
// the refusal's box too.
TEST_F(GameOverFixture, TheMailGoesOutUnderTheHourglass) {
  struct Case {
    const char* What;
    bool Fails;
    std::vector<std::string> Seen;
  };
  const Case cases[] = {
      {"sent", false, {"ask: normal", "hourglass", "send: hourglass", "normal"}},
      {"refused", true, {"ask: normal", "hourglass", "send: hourglass", "normal", "tell: normal"}},
  };
  fs::create_directories(w.program.LeagueFolder);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.What);
    std::vector<std::string> seen;
    // Passed on as a function so that the pointer is read when a question or message arrives, not
    // when the doubles are built.
    const auto pointer = [this] { return std::string(form.BusyPointer ? "hourglass" : "normal"); };
    // A class declared inside a function cannot use that function's local variables, so the
    // pointer reader and the shared list come in through the constructor.
    class Watching final : public Prompter {
     public:
      Watching(std::function<std::string()> pointer, std::vector<std::string>& seen) : pointer_(std::move(pointer)), seen_(seen) {}
      int Ask(const std::string&, const std::string&, MsgButtons buttons, MsgIcon) override {
        // The buttons tell the two kinds of box apart: Yes and No make it a question, anything
        // else a plain notice. The return value is Yes for both, which lets the mailing go ahead.
        seen_.push_back((buttons == MsgButtons::YesNo ? "ask: " : "tell: ") + pointer_());
        return MsgYes;
      }

     private:
      std::function<std::string()> pointer_;
      std::vector<std::string>& seen_;
    } watching(pointer, seen);
    class Machine final : public MailOut {
     public:
      Machine(std::function<std::string()> pointer, std::vector<std::string>& seen, bool fails)
          : pointer_(std::move(pointer)), seen_(seen), fails_(fails) {}
      bool Available() const override { return true; }
      Result Send(const Message&) override {
        seen_.push_back("send: " + pointer_());
        return {!fails_, fails_ ? "refused" : ""};
      }

     private:
      std::function<std::string()> pointer_;
      std::vector<std::string>& seen_;
      bool fails_;
    } machine(pointer, seen, c.Fails);
    w.services.Prompt = &watching;
    w.services.Mail = &machine;
    // Records the switches themselves, whereas the doubles record the state they find. A good run
    // reads question, switch on, send, switch off.
    form.Busy = [&seen](bool on) { seen.push_back(on ? "hourglass" : "normal"); };
    Book({{1, 1, "Ann", "ann@league.org"}});
    w.completion.BoxScoreMailed = 0;
    form.Form_Activate();
    form.SendBoxScoreCommand_Click();
    EXPECT_EQ(seen, c.Seen);
    EXPECT_FALSE(form.BusyPointer);
    // The hook and both doubles refer to locals that end with this pass of the loop, so the world
    // and the form must let go of them first.
    form.Busy = nullptr;
    w.services.Prompt = &Prompt();
    w.services.Mail = &mail;
  }
}

// A slot number is not enough. In the second case slot 1 is named as statistician, but its
// two-letter name does not count, so the outcome is the same as with no statistician.
TEST_F(GameOverFixture, StatisticianNeeded) {
  fs::create_directories(w.program.LeagueFolder);
  struct Case {
    const char* What;
    int Statistician;
    const char* Name;
  };
  const Case cases[] = {{"no statistician", 0, "Ann"}, {"nobody with a real name", 1, "Bo"}};
  for (const Case& c : cases) {
    Book({{1, 1, c.Name, "ann@league.org"}}, c.Statistician);
    // Cleared for the same reason as the box mark: a 1 left by the previous case would disable the
    // statistician's button on activation.
    w.completion.GameDataMailed = 0;
    form.Form_Activate();
    form.StatisticianCommand_Click();
    const std::string text = "You must specify a statistician in your league address book!";
    EXPECT_EQ(Prompt().Shown().back().Text, text) << c.What;
    EXPECT_EQ(Prompt().Shown().back().Title, text) << c.What;
    EXPECT_TRUE(mail.Sent.empty()) << c.What;
    EXPECT_TRUE(form.StatisticianCommand.Enabled) << c.What;
    EXPECT_EQ(w.completion.GameDataMailed, 1) << c.What;
  }
}

// The game file goes to the statistician alone, zipped under the game's name.
TEST_F(GameOverFixture, GameDataGoesToTheStatistician) {
  fs::create_directories(w.program.LeagueFolder);
  ZipSeen zip;
  w.services.Zip = &zip;
  w.league.LeagueRules.LeagueName = "  Coastal League ";
  SaveAddressBook(w);
  // The keeper has not asked for reports and still gets the file, while Ann, who has, does not:
  // the statistician's slot decides here. The trailing blank in the address is trimmed.
  Book({{1, 1, "Ann", "ann@league.org"}, {1, 0, "Stat Keeper", "keeper@league.org "}}, 2);
  // The name is set before the box is saved, because the dialog later finds the game's box through
  // it. Making the copy under the game's name must leave this name as it was.
  w.completion.BoxFileName = "BOX7.BOX";
  SaveBoxScore(w);  // the game's box, which the dialog reads back
  form.Form_Activate();
  Prompt().Expect(MsgYes);
  form.StatisticianCommand_Click();
  const std::string game = "Metro 17 Harbor 20";
  EXPECT_TRUE(fs::exists(w.program.LeagueFolder + game + ".xbx"));
  EXPECT_EQ(w.completion.BoxFileName, "BOX7.BOX");
  EXPECT_EQ(zip.Path, w.program.LeagueFolder + game + ".zip");
  ASSERT_EQ(zip.Members.size(), 1u);
  // The member carries the bare file name, without the league folder that the archive's own path
  // has.
  EXPECT_EQ(zip.Members[0].Name, game + ".xbx");
  ASSERT_EQ(mail.Sent.size(), 1u);
  const MailOut::Message& m = mail.Sent[0];
  EXPECT_EQ(m.Recipients, (std::vector<std::string>{"keeper@league.org"}));
  EXPECT_EQ(m.Subject, game + " .xbx game file");
  // The league name is trimmed at both ends and then set between single blanks; four blanks close
  // the text.
  EXPECT_EQ(m.Body, "Attached please find the following .xbx file in zipped format:\r\n Coastal League " + game + "    ");
  EXPECT_EQ(m.Attachments, (std::vector<std::string>{w.program.LeagueFolder + game + ".zip"}));
  EXPECT_FALSE(form.StatisticianCommand.Enabled);
}

// Tries both sides of the limit: 9 plays give a notice and no file, 10 plays are saved.
TEST_F(GameOverFixture, FilmTextNeedsTenPlays) {
  fs::create_directories(w.program.LeagueFolder);
  const std::string name = "MET 17  HAR 20 .VID";
  w.game.PlayCount = 9;
  SaveGameFilmText(w);
  EXPECT_EQ(Prompt().Shown().back().Text, "Play-By-Play is not available!");
  EXPECT_FALSE(fs::exists(w.program.LeagueFolder + name));
  w.game.PlayCount = 10;
  w.narration.PlayTextHistory[10][1] = "Touchdown!   ";
  SaveGameFilmText(w);
  EXPECT_EQ(Prompt().Shown().back().Text, "Game film has been saved as " + name);
  const std::vector<std::uint8_t> bytes = ReadWholeFile(w.program.LeagueFolder + name);
  const std::string text(bytes.begin(), bytes.end());
  // Ten plays take 200 lines, 20 for each. All but one are empty, so the size is 400 bytes of line
  // ends plus the 10 letters of the one text, whose trailing blanks are dropped.
  EXPECT_EQ(text.size(), 200u * 2 + std::string("Touchdown!").size());
  // The first line of play 10 follows nine plays of 20 lines, that is 180 empty lines of two bytes
  // each, which puts it at byte 360.
  EXPECT_EQ(text.substr(180 * 2, 12), "Touchdown!\r\n");
}

// The fixture starts with the game in progress, so the "N" afterwards is a real change: leaving
// the dialog ends the game as well as hiding the window.
TEST_F(GameOverFixture, ExitHidesTheDialog) {
  form.Form_Activate();
  form.Command1_Click();
  EXPECT_FALSE(form.Visible);
  EXPECT_EQ(w.game.GameInProgress, "N");
  EXPECT_EQ(w.game.GameDoneProcessed, "Y");
}

}  // namespace
}  // namespace tf
