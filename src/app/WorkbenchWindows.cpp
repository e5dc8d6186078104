// The developer's workbench: the tools window, opened by the main window's hidden Alt-D on a
// developer's installation only (the setting on and the developer folder present); made afresh
// at each showing, so its folders are read again.

#include <QWidget>

#include "app/Program.h"
#include "ui/common/FormSkin.h"
#include "ui/workbench/DeveloperToolsDialog.h"
#include "workbench/DeveloperTools.h"

namespace tf {

void RegisterWorkbenchWindows(World& w, QWidget* mainWindow) {
  w.services.Windows.Register(FormId::FBVornsToolForm, [mainWindow](World& world) {
    if (!DeveloperToolsAvailable(world)) return;
    DeveloperToolsForm form(world);
    if (!RunEvent(*world.services.Prompt, [&form] { form.Form_Load(); })) return;
    DeveloperToolsDialog dialog(form, *world.services.Prompt, mainWindow);
    dialog.exec();
  });
}

}  // namespace tf
