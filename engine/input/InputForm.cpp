/*
 * Keeps a form's list of window-message hooks. Each hook adds itself on construction and erases
 * itself on destruction, and the form's destructor detaches the hooks still on it, so no hook
 * later touches a destroyed form.
 */
#include "engine/input/InputForm.h"

#include <algorithm>

namespace tw {

// Nulling Control stops each surviving hook's destructor from erasing itself from a list that no
// longer exists.
TInputForm::~TInputForm() {
    for (TWndProcControlClass* hook : hooks_)
        hook->Control = nullptr;
}

void TInputForm::DispatchWindowMessage(const WindowMessage& message) {
    // A callback may take hooks off the form (or add some); only hooks still present are called.
    const std::vector<TWndProcControlClass*> snapshot = hooks_;
    for (TWndProcControlClass* hook : snapshot) {
        if (std::find(hooks_.begin(), hooks_.end(), hook) == hooks_.end()) continue;
        if (hook->Callback) hook->Callback(*hook->UserValue, message);
    }
}

std::vector<TVantaInput*> TInputForm::InputComponents() const {
    std::vector<TVantaInput*> components;
    for (const TWndProcControlClass* hook : hooks_)
        components.push_back(hook->UserValue);
    return components;
}

TWndProcControlClass::TWndProcControlClass(TInputForm& control, TCallback callback, TVantaInput& userValue)
    : Control(&control), Callback(std::move(callback)), UserValue(&userValue) {
    control.hooks_.push_back(this);
}

TWndProcControlClass::~TWndProcControlClass() {
    if (Control) std::erase(Control->hooks_, this);
}

} // namespace tw
