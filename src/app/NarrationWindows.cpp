// The narration's editors: the phrase editor (DESCRIP) and the custom sounds window
// (FbCustomSound) from the main window's Setup menu, the custom sounds also from the
// preferences' "Custom Sounds" button, and the narrator translation editor
// (FbTranslationEditor) from the Organize menu and the game window's options. Each is kept
// loaded for the program's run (the custom sounds window shows the effect chosen last) and the
// game window's play clock may close it in its last seconds.

#include <QWidget>
#include <memory>

#include "app/KeptWindow.h"
#include "app/Program.h"
#include "game/narrationwindows/CustomSounds.h"
#include "game/narrationwindows/PhraseEditor.h"
#include "game/narrationwindows/TranslationEditor.h"
#include "ui/narration/NarrationWindows.h"

namespace tf {
namespace {

template <typename Form>
std::unique_ptr<Form> MakeForm(World& world) {
  return std::make_unique<Form>(world);
}

}  // namespace

void RegisterNarrationWindows(World& w, QWidget* mainWindow) {
  WindowRegistry& windows = w.services.Windows;
  RegisterKeptWindow<PhraseEditorForm, PhraseEditorDialog>(windows, FormId::DESCRIP, mainWindow, MakeForm<PhraseEditorForm>);
  RegisterKeptWindow<TranslationEditorForm, TranslationEditorDialog>(windows, FormId::FbTranslationEditor, mainWindow,
                                                                     MakeForm<TranslationEditorForm>);
  RegisterKeptWindow<CustomSoundsForm, CustomSoundsDialog>(windows, FormId::FbCustomSound, mainWindow,
                                                           MakeForm<CustomSoundsForm>);
}

}  // namespace tf
