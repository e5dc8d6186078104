// The splash panel laid over the main window while the program starts: the artwork, the
// edition year and up to 16 photos of players drawn at random from the active league.

#include "data/Folders.h"
#include "data/PlayerFiles.h"
#include "data/Setup.h"
#include "game/loading/LoadLeague.h"
#include "mainwindow/MainMenu.h"
#include "mainwindow/MainUtilities.h"
#include "support/Numbers.h"
#include "support/Paths.h"
#include "support/RecordIO.h"

namespace tf {
namespace {

constexpr long kSplashMinimumNames = 100;
constexpr long kSplashNameLimit = 32000;
constexpr long kSplashCounterLimit = 3000;

}  // namespace

void MainMenuForm::LoadSplashScreen() {
  World& w = w_;
  // 1.
  w.windows.NewsNeedsRefresh = "Y";
  // 2. The panel's size comes from the screen's.
  const ScreenSize screen = w.services.Screen->Primary();
  const double screenWidth = static_cast<double>(screen.WidthPixels) * screen.TwipsPerPixelX;
  const double screenHeight = static_cast<double>(screen.HeightPixels) * screen.TwipsPerPixelY;
  Control& panel = SplashPicture;
  panel.Width = 0.8 * screenWidth;
  panel.Height = panel.Width * 481 / 1100;
  panel.Left = 0.5 * screenWidth - panel.Width / 2;
  panel.Top = 0.45 * screenHeight - panel.Height / 2;
  // 3.
  SplashLoadingLabel.FontSize = panel.Height / 5510 * 17;
  SplashLoadingLabel.Caption = " " + Trim(std::to_string(w.program.EditionYear)) + " ";
  SplashLoadingLabel.Width = panel.Width * 0.25;
  SplashLoadingLabel.Height = SplashLoadingLabel.FontSize * 30;
  // 4.
  SplashFootballImage.Left = 0;
  SplashFootballImage.Top = 0;
  SplashFootballImage.Width = panel.Width;
  SplashFootballImage.Height = panel.Height;
  // 5. The maker's logo, centred.
  SplashZVTImage.Width = 0.5 * panel.Width;
  SplashZVTImage.Height = SplashZVTImage.Width * 4 / 15;
  SplashZVTImage.Left = (panel.Width - SplashZVTImage.Width) / 2;
  SplashZVTImage.Top = (panel.Height - SplashZVTImage.Height) / 2;
  // 6. Its frame.
  MainMenuShape.Width = SplashZVTImage.Width * 1.06;
  MainMenuShape.Height = SplashZVTImage.Height * 1.1;
  MainMenuShape.Left = SplashZVTImage.Left - 0.03 * SplashZVTImage.Width;
  MainMenuShape.Top = SplashZVTImage.Top - 0.05 * SplashZVTImage.Height;
  // 7. The edition under the frame's right edge.
  SplashLoadingLabel.Left = MainMenuShape.Left + MainMenuShape.Width - SplashLoadingLabel.Width;
  SplashLoadingLabel.Top = MainMenuShape.Top + MainMenuShape.Height + 60;
  // 8.
  for (int i = 0; i < kSplashSlots; ++i) {
    SplashPlayerImage[static_cast<std::size_t>(i)].Border = false;
    SplashPlayerImage[static_cast<std::size_t>(i)].Visible = false;
    PlayerPhotoShape[static_cast<std::size_t>(i)].Visible = false;
  }
  // 9.
  SplashPhotoNames.assign(1, std::string());
  SplashNameCount = 0;
  SplashDrawCounter = 0;
  // 10.
  LoadSetup(w);
  LoadLeague(w);
  // 11. Every rostered player.
  LoadEachTeamInUse(w, [this](int team, const Side& side) {
    for (int slot = 1; slot <= kPlayersPerTeam; ++slot) {
      if (side.Players[slot].PlayerTeam != team) continue;
      SplashPhotoNames.push_back(side.PlayerExtras[slot].PhotoFile.Get());
      ++SplashNameCount;
    }
  });
  // 12. Every free agent.
  {
    const std::string agents = InLeagueFolder(w, kAgentsFileName);
    const long count = CountFreeAgents(FileLengthOrZero(agents));
    const RecordFile file(agents, 100, RecordFile::Mode::Read);
    for (long i = 1; i <= count; ++i) {
      PlayerExtraRecord extra{};
      file.Read(AgentRecordNumber(i, BlockPart::Extra), extra);
      SplashPhotoNames.push_back(extra.PhotoFile.Get());
      ++SplashNameCount;
    }
    ReturnToProgramFolder(w);
  }
  SplashPhotoUsed.assign(static_cast<std::size_t>(SplashNameCount) + 1, 0);
  // 13. Two rows of eight photo slots.
  const double gap = Round(panel.Height * 0.01);
  const double slotWidth = (panel.Width - 9 * gap) / 8;
  const double slotHeight = slotWidth * 1.1;
  for (int i = 0; i < kSplashSlots; ++i) {
    Control& slot = SplashPlayerImage[static_cast<std::size_t>(i)];
    slot.Width = slotWidth;
    slot.Height = slotHeight;
    slot.Left = gap + (i % 8) * (slotWidth + gap);
    slot.Top = i < 8 ? gap : panel.Height - slotHeight - gap;
    PlayerPhotoShape[static_cast<std::size_t>(i)] = slot;
    PlayerPhotoShape[static_cast<std::size_t>(i)].Visible = false;
  }
  // 14. Too small a league shows no splash.
  if (SplashNameCount < kSplashMinimumNames) return;
  DrawSplashPhotos();
}

void MainMenuForm::DrawSplashPhotos() {
  World& w = w_;
  Control& panel = SplashPicture;
  // 15. Photos drawn until both rows are full or 1500 draws are spent.
  int filled = 0;
  SplashDrawCounter = 1;
  while (SplashDrawCounter < kSplashCounterLimit && filled < kSplashSlots) {
    SplashDrawCounter += 2;
    if (SplashNameCount > kSplashNameLimit) SplashNameCount = kSplashNameLimit;
    do {
      SplashPick = RandomUpTo(*w.program.Random, SplashNameCount);
    } while (SplashPhotoUsed[static_cast<std::size_t>(SplashPick)] != 0);
    w.scratch.LoopI = filled;
    DisplayOnePlayerSplashPhoto();
    if (SplashPlayerImage[static_cast<std::size_t>(filled)].Visible) ++filled;
  }
  // 16. Photos show as one full top row or as both rows, never a partial row.
  if (filled != 8 && filled != kSplashSlots) {
    for (int i = 0; i < kSplashSlots; ++i) {
      SplashPlayerImage[static_cast<std::size_t>(i)].Visible = false;
      PlayerPhotoShape[static_cast<std::size_t>(i)].Visible = false;
    }
  }
  // 17.
  panel.Visible = true;
  Refresh();
  w.services.Pace->Pause(1000);
}

// The photo named by entry SplashPick in slot LoopI; any failure hides the slot instead, so
// the caller draws again for the same slot. A name that is not a bare file name of the photo
// folder counts as a failure.
void MainMenuForm::DisplayOnePlayerSplashPhoto() {
  const int index = w_.scratch.LoopI;
  if (index < 0 || index >= kSplashSlots) return;
  Control& slot = SplashPlayerImage[static_cast<std::size_t>(index)];
  const std::string name = SplashPick >= 1 && SplashPick < static_cast<long>(SplashPhotoNames.size())
                               ? SplashPhotoNames[static_cast<std::size_t>(SplashPick)]
                               : std::string();
  const auto path = BareNameInside(w_.program.PlayerPhotoFolder, name);
  if (path && w_.services.Pictures->CanShow(ResolveNoCase(*path))) {
    slot.Picture = ResolveNoCase(*path);
    slot.Visible = true;
  } else {
    slot.Picture.clear();
    slot.Visible = false;
  }
}

void MainMenuForm::SplashPicture_Click() { SplashPicture.Visible = false; }

}  // namespace tf
