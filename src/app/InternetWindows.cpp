// The internet play windows: the host and client windows, the chat, the settings and the
// league address book, over the program's TCP service. One InternetPlay lives as long as the
// program; the windows are made once and afterwards only shown and hidden.

#include <QWidget>

#include "app/Program.h"
#include "internet/InternetWindows.h"
#include "platform/QtNetService.h"
#include "ui/internet/InternetWindows.h"

namespace tf {

void RegisterInternetWindows(World& w, QWidget* mainWindow) {
  WindowRegistry& windows = w.services.Windows;
  auto* service = new QtNetService();
  auto* play = new net::InternetPlay(w, *service);
  auto* hostForm = new net::HostWindowForm(*play);
  auto* clientForm = new net::ClientWindowForm(*play);
  auto* chatForm = new net::ChatForm(*play);
  auto* settingsForm = new net::InternetSettingsForm(w);
  auto* host = new InternetHostWindow(*hostForm, mainWindow);
  auto* client = new InternetClientWindow(*clientForm, mainWindow);
  auto* chat = new InternetChatWindow(*chatForm, mainWindow);
  auto* settings = new InternetSettingsWindow(*settingsForm, mainWindow);
  auto* bookForm = new net::AddressBookForm(w);
  auto* book = new AddressBookWindow(*bookForm, mainWindow);
  clientForm->OpenPreferences = [&w] { w.services.Windows.Open(w, FormId::GAMESETUP); };

  play->Changed = [host, client, chat, &w, sessionOn = false]() mutable {
    host->Refresh();
    client->Refresh();
    if (chat->isVisible()) chat->Refresh();
    // A session that ended hides the chat on the client.
    if (w.net.InternetHosting != "Y" && w.net.InternetClientConnected != "Y" && chat->isVisible()) chat->hide();
    // The main window's menus follow the session (its chat item), as after a modal window.
    WindowRegistry& registry = w.services.Windows;
    const bool on = w.net.InternetHosting == "Y" || w.net.InternetClientConnected == "Y";
    if (on != sessionOn && registry.ModalDepth() == 0 && registry.AfterModal) registry.AfterModal();
    sessionOn = on;
  };
  play->ChatArrived = [chat] { chat->Open(); };

  windows.Register(FormId::FbInternetHost, [host](World&) { host->Open(); }, false);
  windows.Register(FormId::FbInternetClient, [client](World&) { client->Open(); }, false);
  windows.Register(FormId::FbInternetChat, [chat](World&) { chat->Open(); }, false);
  windows.Register(FormId::FBInternetSettings, [settings](World&) { settings->Open(); }, false);
  windows.Register(FormId::FBADDRESSBOOK, [book](World&) { book->Open(); }, false);
  windows.Register(ProcId::CloseInternetSockets, [play](World&, const std::string&) { play->CloseSockets(); });
}

}  // namespace tf
