// The phrase editor: its category list and boxes, the old texts it puts right as it shows a
// category, edits going into the phrase table at once, the search, Save, Cancel, Save As and
// the switch to another phrase file of the program folder.

#include <gtest/gtest.h>

#include <tuple>

#include "data/Phrases.h"
#include "data/Setup.h"
#include "fixtures/TempFolder.h"
#include "game/flow/FlowWorld.h"
#include "game/narrationwindows/PhraseEditor.h"
#include "support/Paths.h"
#include "support/RecordIO.h"

namespace tf {
namespace {

class PhraseEditor : public ::testing::Test {
 protected:
  void SetUp() override {
    w_->program.ProgramFolder = folder_.Path();
    w_->program.CurrentFolder = folder_.Path();
    // A setup file whose later settings are in place, so that reading it keeps the file name.
    SaveSetup(*w_);
    LoadSetup(*w_);
    w_->program.BBsetup.PbpPhraseFile = "FBpbp.FBp";
    // The phrase file in use: category 1's variant 2 and category 10's variant 3 of its own.
    Write("FBpbp.FBp", {{1, 2, "brought down by"}, {10, 3, "lots of room"}});
    ReplaceFile(JoinPath(folder_.Path(), "notes.txt"), std::string_view("not a phrase file"));
    form_.Form_Load();
    form_.Form_Activate();
  }
  // A phrase file of the program folder holding the given variants (the rest blank).
  void Write(const char* name, std::initializer_list<std::tuple<int, int, const char*>> variants) {
    auto texts = std::make_unique<World>();
    texts->program.CurrentFolder = folder_.Path();
    texts->program.BBsetup.PbpPhraseFile = name;
    for (const auto& [category, variant, text] : variants) texts->narration.PhraseTable[variant][category] = text;
    SavePlayDescriptions(*texts);
  }
  // Variant `variant` of `category` as the file `name` holds it, trimmed.
  std::string OnFile(const char* name, int category, int variant) const {
    const RecordFile file(JoinPath(folder_.Path(), name), kPhraseRecordLength, RecordFile::Mode::Read);
    return file.Read<Text<30>>(PhraseRecordNumber(category, variant)).Get();
  }
  void Pick(int category) { form_.UserSelect("PbpList", category - 1); }
  std::string Box(int i) const { return form_[PhraseBoxName(i)].Text; }
  std::string& Table(int variant, int category) const { return w_->narration.PhraseTable[variant][category]; }
  ScriptedPrompter& Prompt() const { return w_->services.HeadlessPrompter; }

  test::TempFolder folder_;
  std::unique_ptr<World> w_ = test::MakeGameWorld();
  PhraseEditorForm form_{*w_};
};

TEST_F(PhraseEditor, OpensOnCategoryOneOfTheFileInUse) {
  EXPECT_EQ(form_.Caption, "Play By Play Descriptions");
  const auto& categories = form_["PbpList"].Items;
  ASSERT_EQ(categories.size(), 191u);  // 192..200 are not listed
  EXPECT_EQ(categories.front(), "1 tackled by");
  EXPECT_EQ(categories[9], "10 has room to run");
  EXPECT_EQ(categories.back(), "191 wind knocked out");
  EXPECT_EQ(form_.ListText("PbpList"), "1 tackled by");
  EXPECT_EQ(form_["PBPframe"].Caption, "'tackled by'");
  EXPECT_EQ(Box(1), "tackled by");
  EXPECT_EQ(Box(2), "brought down by");
  EXPECT_EQ(Box(3), "tackled by");  // a blank variant reads as the default
  EXPECT_EQ(form_["PbpFileList"].Items, (std::vector<std::string>{"FBpbp.FBp"}));
  EXPECT_EQ(form_["Label8"].Caption, "FBpbp.FBp file location:" + folder_.Path());
  EXPECT_EQ(form_["Label10"].Caption, "Double-click to change play-by-play file.");
  const std::pair<const char*, const char*> captions[] = {
      {"Label2", "30% Usage"},         {"Label3", "10% Usage Each"},         {"Label4", "10% Usage Each"},
      {"Label5", "4% Usage Each"},     {"Label6", "Less Than 2% Usage Each"}, {"Label7", "Less than 1% Usage Each"},
      {"SearchCommand", "Search PBP"}, {"Command2", "&Save"},                {"Command1", "&Cancel"},
      {"SaveAsCommand", "Save As"},    {"DeleteCommand", "Delete"},          {"SaveAsFrame", "Save As Name"},
      {"Label1", ".FBp"},              {"SmallSaveAsCommandCommand", "Save"}, {"Label9", "X"}};
  for (const auto& [control, caption] : captions) EXPECT_EQ(form_[control].Caption, caption) << control;
  EXPECT_FALSE(form_["SaveAsFrame"].Visible);
  EXPECT_EQ(form_["SaveAsText"].Text, "NewPbpFile");
  Pick(10);
  EXPECT_EQ(form_["PBPframe"].Caption, "'has room to run'");
  EXPECT_EQ(Box(3), "lots of room");
}

TEST_F(PhraseEditor, ShowingACategoryPutsItsOldTextsRight) {
  struct Case {
    int Category;
    int Box;
    const char* Old;
    const char* Shown;
  };
  const Case cases[] = {
      {103, 2, "HOLY cow what a kick", "towering kick"},
      {103, 3, "holy cow", "holy cow"},  // the test is of capitals
      {116, 4, "but he stubbed", "but wide left"},
      {116, 5, "but he shanked it", "but wide left"},
      {116, 6, "but he shanked it badly", "but wide left"},  // a box that begins with it
      {126, 20, "snow white", "snowing very hard now"},
      {4, 4, "he ran into the official", "he slipped and fell"},
      {4, 5, "he ran into the official", "he ran into the official"},  // boxes 1..4 only
      {1, 6, "pancaked by", "dragged down by"},
      {128, 7, "they're leaving the arena", "they're leaving the stadium"},
      {69, 8, "with a bullet quick drop", "with a quick drop"},
      {69, 9, "with a lightening quick drop", "with a short drop"},
      {47, 10, "got rushers everywhere", "all kinds of pressure"},
      {35, 11, "slowing coming to the line", "slowly coming to the line"},
      {35, 12, "slowing coming to the line!", "slowly coming to the line"},
      {4, 3, "he ran into the official!", "he ran into the official!"},  // the official's line read whole
  };
  for (const Case& c : cases) {
    Write("FBpbp.FBp", {{c.Category, c.Box, c.Old}});
    form_.Form_Activate();
    Pick(c.Category);
    EXPECT_EQ(Box(c.Box), c.Shown) << c.Category << " " << c.Old;
    EXPECT_EQ(Table(c.Box, c.Category), c.Shown) << c.Category << " " << c.Old;
  }
}

TEST_F(PhraseEditor, EditsGoIntoTheTableAndCancelDropsThem) {
  const long version = w_->narration.PhraseTableVersion;
  form_.UserText(PhraseBoxName(2), "hauled down by a whole bunch of them   ");
  EXPECT_EQ(Table(2, 1), "hauled down by a whole bunch o");  // right-trimmed, 30 characters
  EXPECT_EQ(w_->narration.PhraseTableVersion, version + 1);  // the phrase draw indexes it again
  Pick(10);
  form_.UserText(PhraseBoxName(3), "");
  EXPECT_EQ(Table(3, 10), "");  // a blank variant: the play's draw uses the default
  form_.UserCommand("Command1");
  EXPECT_FALSE(form_.Visible);
  EXPECT_EQ(Table(2, 1), "brought down by");
  EXPECT_EQ(Table(3, 10), "lots of room");
}

TEST_F(PhraseEditor, SaveWritesTheFileInUse) {
  form_.UserText(PhraseBoxName(2), "hauled down by");
  Pick(10);
  form_.UserText(PhraseBoxName(3), "");
  form_.UserCommand("Command2");
  EXPECT_FALSE(form_.Visible);
  EXPECT_EQ(OnFile("FBpbp.FBp", 1, 2), "hauled down by");
  EXPECT_EQ(OnFile("FBpbp.FBp", 10, 3), "");
  LoadPlayDescriptions(*w_);
  EXPECT_EQ(Table(3, 10), "has room to run");  // the blank variant loads as the default
}

TEST_F(PhraseEditor, SearchFindsEveryVariantOneToTen) {
  struct Case {
    const char* Search;
    std::vector<std::string> Rows;
  };
  const std::string ankle = "192 slight ankle sprain           ";  // a category the list does not offer
  const Case cases[] = {
      {" LOTS of ", {" 10 lots of room                  "}},
      {"ankle", std::vector<std::string>(10, ankle)},
      {"no such phrase", {}},
  };
  for (const Case& c : cases) {
    form_.UserText("SearchText", c.Search);
    form_.UserCommand("SearchCommand");
    EXPECT_EQ(form_["SearchList"].Items, c.Rows) << c.Search;
  }
  // An empty search lists every variant 1..10 of the 200 categories.
  form_.UserText("SearchText", "  ");
  form_.UserCommand("SearchCommand");
  EXPECT_EQ(form_["SearchList"].Items.size(), 2000u);
  EXPECT_EQ(form_["SearchList"].Items[11], "  2 nailed by                     ");
}

TEST_F(PhraseEditor, SwitchingThePhraseFile) {
  Write("Other.fbp", {{1, 2, "clobbered by"}});
  form_.Form_Activate();
  ASSERT_EQ(form_["PbpFileList"].Items, (std::vector<std::string>{"FBpbp.FBp", "Other.fbp"}));
  Pick(10);
  form_.UserText(PhraseBoxName(4), "acres of room");
  form_.UserCommand("SaveAsCommand");

  // No: the edits are saved to the file in use all the same, and it stays in use.
  Prompt().Expect(MsgNo);
  form_.UserSelect("PbpFileList", 1);
  ASSERT_EQ(Prompt().Shown().size(), 1u);
  EXPECT_EQ(Prompt().Shown()[0].Text, "Change play-by-play file to Other.fbp?");
  EXPECT_EQ(Prompt().Shown()[0].Title, "Change play-by-play file to Other.fbp?");
  EXPECT_FALSE(form_["SaveAsFrame"].Visible);
  EXPECT_EQ(OnFile("FBpbp.FBp", 10, 4), "acres of room");
  EXPECT_EQ(w_->program.BBsetup.PbpPhraseFile.Get(), "FBpbp.FBp");

  // Yes (the same file clicked again asks again): the file in use and the setup file name the
  // other file; its texts show on the same category.
  Prompt().Expect(MsgYes);
  form_.UserSelect("PbpFileList", 1);
  EXPECT_EQ(w_->program.BBsetup.PbpPhraseFile.Get(), "Other.fbp");
  LoadSetup(*w_);
  EXPECT_EQ(w_->program.BBsetup.PbpPhraseFile.Get(), "Other.fbp");
  EXPECT_EQ(form_.CurrentCategory, 10);
  EXPECT_EQ(Box(4), "has room to run");
  Pick(1);
  EXPECT_EQ(Box(2), "clobbered by");
}

TEST_F(PhraseEditor, SaveAsWritesANewFileOfTheProgramFolder) {
  form_.UserText(PhraseBoxName(2), "hauled down by");
  form_.UserCommand("SaveAsCommand");
  EXPECT_TRUE(form_["SaveAsFrame"].Visible);
  form_.UserText("SaveAsText", "  My Phrases ");
  form_.UserCommand("SmallSaveAsCommandCommand");
  EXPECT_EQ(w_->program.BBsetup.PbpPhraseFile.Get(), "My Phrases.FBp");
  EXPECT_EQ(OnFile("My Phrases.FBp", 1, 2), "hauled down by");
  EXPECT_EQ(form_["PbpFileList"].Items, (std::vector<std::string>{"FBpbp.FBp", "My Phrases.FBp"}));
  EXPECT_TRUE(form_["SaveAsFrame"].Visible);  // the frame stays open
  LoadSetup(*w_);
  EXPECT_EQ(w_->program.BBsetup.PbpPhraseFile.Get(), "My Phrases.FBp");
  form_.UserCommand("Label9");
  EXPECT_FALSE(form_["SaveAsFrame"].Visible);
}

TEST_F(PhraseEditor, SaveAsRefusesANameOutsideTheProgramFolder) {
  for (const char* name : {"../escape", "sub/file", "a-name-that-is-far-too-long-for-the-setup"}) {
    form_.UserCommand("SaveAsCommand");
    form_.UserText("SaveAsText", name);
    const int beeps = w_->services.Prompt->Beeps;
    form_.UserCommand("SmallSaveAsCommandCommand");
    EXPECT_EQ(w_->services.Prompt->Beeps, beeps + 1) << name;
    EXPECT_EQ(w_->program.BBsetup.PbpPhraseFile.Get(), "FBpbp.FBp") << name;
  }
  EXPECT_FALSE(FileExists(JoinPath(folder_.Path(), "../escape.FBp")));
  EXPECT_EQ(form_["PbpFileList"].Items, (std::vector<std::string>{"FBpbp.FBp"}));
}

}  // namespace
}  // namespace tf
