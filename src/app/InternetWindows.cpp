// The internet play windows: the host and client windows, the chat, the settings and the
// league address book, over the program's TCP service. One InternetPlay lives as long as the
// program; the windows are made once and afterwards only shown and hidden.

#include <QApplication>
#include <QWidget>
#include <memory>

#include "app/Program.h"
#include "internet/InternetWindows.h"
#include "mainwindow/AboutBox.h"
#include "mainwindow/Installation.h"
#include "platform/QtNetService.h"
#include "ui/game/PuntStrategyDialog.h"
#include "ui/internet/InternetWindows.h"

namespace tf {
namespace {

// The session and the windows' form models, held by the registry's entries for the program's
// run; the windows themselves are the main window's children.
struct InternetParts {
  std::unique_ptr<QtNetService> Service;
  std::unique_ptr<net::InternetPlay> Play;
  std::unique_ptr<net::HostWindowForm> HostForm;
  std::unique_ptr<net::ClientWindowForm> ClientForm;
  std::unique_ptr<net::ChatForm> ChatForm;
  std::unique_ptr<net::InternetSettingsForm> SettingsForm;
  std::unique_ptr<net::AddressBookForm> BookForm;
  std::unique_ptr<net::InternetCallForm> CallForm;
  // The windows the session's callbacks reach are gone by now: nothing may call them.
  ~InternetParts() {
    if (Play) {
      Play->Changed = nullptr;
      Play->ClientEnded = nullptr;
      Play->ChatArrived = nullptr;
      Play->ChatLineAdded = nullptr;
    }
  }
};

}  // namespace

void RegisterInternetWindows(World& w, QWidget* mainWindow, const ProgramVersion& version) {
  WindowRegistry& windows = w.services.Windows;
  auto parts = std::make_shared<InternetParts>();
  parts->Service = std::make_unique<QtNetService>();
  parts->Play = std::make_unique<net::InternetPlay>(w, *parts->Service);
  net::InternetPlay* play = parts->Play.get();
  // The opponent who asks is told the about box's version caption (it read "Version").
  play->Host().OwnVersion = VersionCaption(version);
  play->Client().OwnVersion = VersionCaption(version);
  // The installation's settings file is read anew at each listen and each call.
  play->GamePort = [&w] { return InternetGamePortSetting(w); };
  parts->HostForm = std::make_unique<net::HostWindowForm>(*play);
  parts->ClientForm = std::make_unique<net::ClientWindowForm>(*play);
  parts->ChatForm = std::make_unique<net::ChatForm>(*play);
  parts->SettingsForm = std::make_unique<net::InternetSettingsForm>(w);
  parts->BookForm = std::make_unique<net::AddressBookForm>(w);
  net::HostWindowForm* hostForm = parts->HostForm.get();
  net::ClientWindowForm* clientForm = parts->ClientForm.get();
  net::ChatForm* chatForm = parts->ChatForm.get();
  net::InternetSettingsForm* settingsForm = parts->SettingsForm.get();
  net::AddressBookForm* bookForm = parts->BookForm.get();
  parts->CallForm = std::make_unique<net::InternetCallForm>(*play);
  auto* call = new InternetCallWindow(*parts->CallForm, mainWindow);
  auto* host = new InternetHostWindow(*hostForm, mainWindow);
  auto* client = new InternetClientWindow(*clientForm, mainWindow);
  auto* chat = new InternetChatWindow(*chatForm, mainWindow);
  auto* settings = new InternetSettingsWindow(*settingsForm, mainWindow);
  auto* book = new AddressBookWindow(*bookForm, mainWindow);
  clientForm->OpenPreferences = [&w] { w.services.Windows.Open(w, FormId::GAMESETUP); };

  play->Changed = [host, client, chat, &w, sessionOn = false, loading = 0]() mutable {
    host->Refresh();
    client->Refresh();
    if (chat->isVisible()) chat->Refresh();
    // The main window's menus follow the session (its chat item), and its label the game's
    // arrival, as after a modal window.
    WindowRegistry& registry = w.services.Windows;
    const bool on = w.net.InternetHosting == "Y" || w.net.InternetClientConnected == "Y";
    const int loadingNow = w.net.GameInformationLoading;
    if ((on != sessionOn || loadingNow != loading) && registry.ModalDepth() == 0 && registry.AfterModal) {
      registry.AfterModal();
    }
    sessionOn = on;
    loading = loadingNow;
  };
  // The client's session that ended hides its chat; the host's stays, with the opponent's
  // last lines (his disconnect notice among them).
  play->ClientEnded = [chat] {
    if (chat->isVisible()) chat->hide();
  };
  // A line that arrives brings the chat up when it is hidden or minimised; the line itself is
  // added at the end of the list, as every line is.
  play->ChatArrived = [chat] {
    if (!chat->isVisible() || chat->isMinimized()) chat->Open();
  };
  play->ChatLineAdded = [chat](const net::Session& session, const std::string& line) { chat->AddLine(session, line); };
  // The opponent changed his punt returner after this machine's punt was called: the punt is
  // called again in the punt-strategy window, over whatever window is open.
  const auto askPuntStrategy = [&w, mainWindow] {
    QWidget* modal = QApplication::activeModalWidget();
    PuntStrategyForm form(w);
    form.Form_Activate();
    PuntStrategyDialog dialog(form, *w.services.Prompt, modal != nullptr ? modal : mainWindow);
    dialog.exec();
    form.PlayOn();
  };
  play->Host().PuntStrategyAsked = askPuntStrategy;
  play->Client().PuntStrategyAsked = askPuntStrategy;

  windows.Register(FormId::FbInternetHost, [host](World&) { host->Open(); }, false);
  windows.Register(FormId::FbInternetClient, [client](World&) { client->Open(); }, false);
  windows.Register(FormId::FbInternetChat, [chat](World&) { chat->Open(); }, false);
  windows.Register(FormId::FBInternetSettings, [settings](World&) { settings->Open(); }, false);
  windows.Register(FormId::FBADDRESSBOOK, [book](World&) { book->Open(); }, false);
  windows.Register(FormId::FBINTERNETCALL, [call](World&) { call->Open(); }, true);
  windows.Register(ProcId::CloseInternetSockets, [play, parts](World&, const std::string&) { play->CloseSockets(); });
}

}  // namespace tf
