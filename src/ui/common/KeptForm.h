#pragma once

#include <functional>
#include <memory>

#include "model/World.h"
#include "ui/common/FormSkin.h"

namespace tf {

// A window's form model, made and loaded at its first showing and kept for the next ones, so
// that its page, lists and choices stay for the program's run; a form that unloaded itself (its title bar) is made afresh at the next showing. A showing holds
// the form it shows until its skin has gone: a form let go while a skin still shows it (the
// window opened again over itself and unloaded there) goes once the last skin showing it has.
template <typename Form>
class KeptForm {
 public:
  // Makes a form (with the hooks its windows give it) before its load.
  using Make = std::function<std::unique_ptr<Form>(World&)>;

  KeptForm() : KeptForm([](World& world) { return std::make_unique<Form>(world); }) {}
  explicit KeptForm(Make make) : make_(std::move(make)) {}

  // The form for a showing: the one kept, or one made and loaded when none is kept or the one
  // kept unloaded itself; none when its load failed (the prompter told why, and nothing is kept).
  std::shared_ptr<Form> Show(World& world) {
    if (form_ != nullptr && UnloadedItself(*form_)) form_.reset();
    if (form_ == nullptr) {
      std::shared_ptr<Form> made = make_(world);
      if constexpr (requires { made->Form_Load(); }) {
        if (!RunEvent(*world.services.Prompt, [&made] { made->Form_Load(); })) return nullptr;
      }
      form_ = std::move(made);
    }
    return form_;
  }
  // The form kept, when one has been made (nullptr before the first showing).
  Form* Kept() const { return form_.get(); }

 private:
  static bool UnloadedItself(const Form& form) {
    if constexpr (requires { form.Unloaded; }) return form.Unloaded;
    return false;
  }

  Make make_;
  std::shared_ptr<Form> form_;
};

}  // namespace tf
