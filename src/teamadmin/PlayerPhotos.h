#pragma once
// The player photo manager (FBPHOTOS): the pictures of the shared player-photo folder assigned
// to the players of the team shown on the roster window. It lists every file of the folder in
// three lists, suggests the files whose names hold the chosen player's names, assigns one photo
// to one player or all, clears assignments and names every player's photo after his name. It
// changes the players' records of side LoopSide in memory; the roster window saves the team.

#include <functional>
#include <string>
#include <vector>

#include "model/FormControls.h"
#include "model/MousePointer.h"
#include "model/World.h"
#include "support/Fields.h"
#include "teamadmin/TeamInformation.h"

namespace tf {

inline constexpr std::size_t kMaxPhotoFiles = 150000;
inline constexpr const char* kNoPhotoName = "Blank.jpg";

// Where entry i (1..n) of the photo table is listed: list 1 while i / n is at most 0.333,
// list 2 while at most 0.666, else list 3.
int PhotoListOf(long i, long n);

// Whether `part` (upper-cased and trimmed by the caller) occurs in `name` as the photo
// manager looks for it: the name padded with 30 blanks, every start from 1 to the padded
// length less the part's length, compared in upper case.
bool PhotoNameHolds(const std::string& name, const std::string& part);

class PlayerPhotosForm {
 public:
  static constexpr double kDesignWidth = 12000;
  static constexpr double kDesignHeight = 9360;
  static constexpr long kBackColor = Rgb(0, 64, 0);

  explicit PlayerPhotosForm(World& w);

  void Form_Load();
  void Form_Activate();
  void PlayerList_Click();
  void PhotoList_Click(int index);
  void SuggestedList_Click();
  void USECommand_Click();
  void AssignAllCommand_Click();
  void DeleteCommand_Click();
  void DELETEALLCommand_Click();
  void DeleteBlankImageFilesCommand_Click();
  void DefaultPhotoCommand_Click();
  void Command1_Click();  // "&Ok"

  // The file table and the three photo lists. The table is read again when the photo folder
  // is not the one it was read from, or when `reread` asks (after a clean-up).
  void BuildPhotoLists(bool reread = false);

  std::string Caption = "Kavrel! RA Zivareda Player Photos";
  double Width = kDesignWidth;
  double Height = kDesignHeight;
  ListControl PLAYERlist;
  Arr<ListControl, 1, 3> PhotoList{};
  ListControl SuggestedList;
  Control PlayersCaption, PhotosCaption, SuggestedCaption;
  Control LOGOImage, AVAILImage;
  Control TEAMLABEL, PLAYERlabel, FileNameLabel, FolderLabel, Label1, PleaseWaitLabel;
  Control USECommand, AssignAllCommand, DELETECOMMAND, DELETEALLCommand, DeleteBlankImageFilesCommand, Command1;
  Control ResetFrame;
  CheckControl LastFirstCheck, FirstLastCheck, ComaLastFirstCheck, ComaFirstLastCheck, PlayerYearPrefixCheck,
      PlayerYearSuffixCheck;
  Control PhotoTypeCaption, CustomSuffixCaption;
  ListControl PhotoTypeList;
  TextBoxControl CustomSuffixText;
  Control DefaultPhotoCommand;

  // The roster slots of PLAYERlist's lines; the photo file names as the folder gave them, with
  // each one's match mark (0 none, 1 both names, 2 surname only); the photo picked last.
  std::vector<int> ListedPlayers;
  std::vector<std::string> PhotoFiles;
  std::vector<int> PhotoMarks;
  std::string SelectedPhoto;
  int SkipActivateFBPhotos = 0;
  bool Visible = true;
  // The hourglass while the photo lists are built and while a chosen player's photo is looked up.
  MousePointer BusyPointer;
  // Repaints the wait label while the photo folder is listed (the skin's; nothing headless).
  std::function<void()> ShowProgress;
  bool Unloaded = false;  // never: the window is only hidden

 private:
  Side& ShownSide();
  void ShowChosenPlayer(int slot);  // the body of PlayerList_Click
  void Tell(const std::string& text, const std::string& title);
  bool Confirm(const std::string& question);
  void SelectPhotoInLists(const std::string& photo);
  void ListSuggestions(int slot);
  void Pick(const std::string& name);
  std::string NameOf(int slot, int format, const std::string& suffix, bool prefixYear, bool suffixYear);
  World& w_;
  std::string listedFolder_;
  int listedChanges_ = 0;  // the folder's change count when it was listed
  bool ignorePhotoClicks_ = false;
};

}  // namespace tf
