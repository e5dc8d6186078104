// The league and team administration windows: the team list with the windows it opens to
// create, move, import and delete teams, the league tools, the record and park editors, the mod
// tools and image archives, the photo assignment, the picture clean-up, the team data check,
// the team organiser, the team analysis windows and the play diagrams; and the historical
// colours of the main window's Import menu.

#include <QApplication>
#include <QWidget>
#include <functional>
#include <memory>
#include <optional>

#include "app/Program.h"
#include "data/Folders.h"
#include "mainwindow/MainMenu.h"
#include "teamadmin/HistoricalColors.h"
#include "ui/analysis/TeamAnalysisWindows.h"
#include "ui/common/FormDialog.h"
#include "ui/common/FormSkin.h"
#include "ui/teamadmin/TeamAdminSkins.h"

namespace tf {

namespace {

// The window a window of these opens lies over: the modal one on top, else the main window.
std::function<QWidget*()> Over(QWidget* mainWindow) {
  return [mainWindow] {
    QWidget* modal = QApplication::activeModalWidget();
    return modal != nullptr ? modal : mainWindow;
  };
}

// Loads and activates a form (errors told), then shows its dialog until it closes. A kept form
// hid itself when it last closed: it is shown again, unless its load or activation hides it.
// A window of the registry (`id`) activates again as a window opened over it closes.
template <typename Form, typename Dialog>
void ShowForm(World& w, Form& form, QWidget* parent, bool load, std::optional<FormId> id = std::nullopt) {
  form.Visible = true;
  if (!RunEvent(*w.services.Prompt, [&form, load] {
        if (load) form.Form_Load();
        form.Form_Activate();
      }))
    return;
  if (!form.Visible) return;
  Dialog dialog(form, *w.services.Prompt, parent);
  std::optional<ActivateOnReturn> again;
  if (id) again.emplace(w.services.Windows, *id, dialog, [&form] { form.Form_Activate(); });
  dialog.exec();
}

// A window made anew at every opening.
template <typename Form, typename Dialog>
void RegisterFresh(WindowRegistry& windows, FormId id, QWidget* mainWindow) {
  windows.Register(id, [over = Over(mainWindow), id](World& w) {
    Form form(w);
    ShowForm<Form, Dialog>(w, form, over(), true, id);
  });
}

// A window loaded at its first opening and only hidden afterwards, so its choices stay.
template <typename Form, typename Dialog>
void RegisterKept(WindowRegistry& windows, FormId id, QWidget* mainWindow,
                  std::function<void(Form&, World&)> prepare = {}) {
  auto held = std::make_shared<std::unique_ptr<Form>>();
  windows.Register(id, [over = Over(mainWindow), held, prepare, id](World& w) {
    const bool load = !*held;
    if (load) {
      *held = std::make_unique<Form>(w);
      if (prepare) prepare(**held, w);
    }
    ShowForm<Form, Dialog>(w, **held, over(), load, id);
  });
}

// The move window for a team (0: any number of moves), over the window on top.
void ShowMoveTeams(World& w, QWidget* mainWindow, int target) {
  MoveTeamsForm form(w, target);
  ShowForm<MoveTeamsForm, MoveTeamsDialog>(w, form, Over(mainWindow)(), true);
}

void ShowImportTeams(World& w, QWidget* mainWindow, int target) {
  ImportTeamsForm form(w, target);
  form.ShowMoveTeams = [&w, mainWindow] { ShowMoveTeams(w, mainWindow, 0); };
  ShowForm<ImportTeamsForm, ImportTeamsDialog>(w, form, Over(mainWindow)(), true);
}

void PrepareTeamList(TeamListForm& form, World& w, QWidget* mainWindow) {
  form.ShowCreateTeams = [&w, mainWindow] {
    CreateTeamsForm create(w);
    ShowForm<CreateTeamsForm, CreateTeamsDialog>(w, create, Over(mainWindow)(), true);
  };
  form.ShowDeleteTeams = [&w, mainWindow] {
    DeleteTeamsForm remove(w);
    ShowForm<DeleteTeamsForm, DeleteTeamsDialog>(w, remove, Over(mainWindow)(), true);
  };
  form.ShowMoveTeams = [&w, mainWindow](int target) { ShowMoveTeams(w, mainWindow, target); };
  form.ShowImportTeams = [&w, mainWindow](int target) { ShowImportTeams(w, mainWindow, target); };
}

}  // namespace

void RegisterTeamAdminWindows(World& w, QWidget* mainWindow) {
  WindowRegistry& windows = w.services.Windows;

  // The team list, and after it the launcher a button left it for.
  auto teamList = std::make_shared<std::unique_ptr<TeamListForm>>();
  windows.Register(FormId::FbRosters2021, [mainWindow, teamList](World& world) {
    const bool load = !*teamList;
    if (load) {
      *teamList = std::make_unique<TeamListForm>(world);
      PrepareTeamList(**teamList, world, mainWindow);
    }
    TeamListForm& form = **teamList;
    form.Then = TeamListForm::AfterClose::Nothing;
    ShowForm<TeamListForm, TeamListDialog>(world, form, mainWindow, load, FormId::FbRosters2021);
    if (form.Then == TeamListForm::AfterClose::Exhibition) world.services.Windows.Run(world, ProcId::ExhibitionLauncher);
    else if (form.Then == TeamListForm::AfterClose::Autoplay) world.services.Windows.Open(world, FormId::AUTOPLAYSKED);
  });

  RegisterKept<LeagueToolsForm, LeagueToolsDialog>(windows, FormId::FBLEAGUETOOLS, mainWindow);
  RegisterFresh<RecordEditorForm, RecordEditorDialog>(windows, FormId::FBEDITRECORDS, mainWindow);
  RegisterKept<ParkEditorForm, ParkEditorDialog>(windows, FormId::PARKFORM, mainWindow);
  RegisterKept<ModToolsForm, ModToolsDialog>(windows, FormId::FBModTools, mainWindow);
  RegisterKept<CreateImageZipsForm, CreateImageZipsDialog>(windows, FormId::FBModToolCreateZips, mainWindow);
  RegisterKept<InstallImageZipsForm, InstallImageZipsDialog>(windows, FormId::FBModToolInstallZips, mainWindow);
  RegisterFresh<CleanFoldersForm, CleanFoldersDialog>(windows, FormId::FbCleanFolders, mainWindow);
  RegisterKept<PhotoAssignmentForm, PhotoAssignmentDialog>(windows, FormId::FbPlayerPhotoAssignment, mainWindow);
  RegisterFresh<VerifyTeamDataForm, VerifyTeamDataDialog>(windows, FormId::FbVerifyTeamDataForm, mainWindow);
  RegisterKept<OrganizerForm, OrganizerDialog>(
      windows, FormId::TEAMMENU, mainWindow, [mainWindow](OrganizerForm& form, World& world) {
        form.ShowMoveTeam = [&world, mainWindow](int slot) { ShowMoveTeams(world, mainWindow, slot); };
        form.ShowImportTeam = [&world, mainWindow](int slot) {
          ImportTeamForm import(world, slot);
          ShowForm<ImportTeamForm, ImportTeamDialog>(world, import, Over(mainWindow)(), true);
        };
      });

  // The team analysis windows and the play diagrams.
  RegisterFresh<TeamRatingsAnalysisForm, TeamRatingsAnalysisDialog>(windows, FormId::FBTeamRatingsAnalysis, mainWindow);
  RegisterFresh<MatchupAnalysisForm, MatchupAnalysisDialog>(windows, FormId::FBMATCH, mainWindow);
  auto diagrams = std::make_shared<std::unique_ptr<PlayDiagramsForm>>();
  windows.Register(FormId::FbPlayDiagrams, [over = Over(mainWindow), diagrams](World& world) {
    if (!*diagrams) {
      *diagrams = std::make_unique<PlayDiagramsForm>(world);
      (*diagrams)->Picture = InProgramFolder(world, kTexturePicture);
      if (!world.services.Pictures->CanShow((*diagrams)->Picture)) (*diagrams)->Picture.clear();
      (*diagrams)->Form_Load();
    }
    PlayDiagramsForm& form = **diagrams;
    form.Form_Activate(world.windows.PlayDiagramCaption);
    PlayDiagramsDialog dialog(form, *world.services.Prompt, over());
    dialog.exec();
  });

  windows.Register(ProcId::ApplyHistoricalColors, [](World& world, const std::string&) {
    RunEvent(*world.services.Prompt, [&world] { ApplyHistoricalColors(world); });
  });
}

}  // namespace tf
