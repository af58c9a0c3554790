#pragma once
// The form an input component serves, and the chain of owners that leads to it.
//
// An input component is created with an owner; it serves the first form up the owner chain and
// cannot be created without one. The game's main form derives from TInputForm and plugs in two
// things:
//   - CreateInputSystem: the window's input layer (SDL, the null layer, a scripted one);
//   - its window messages: the form's platform glue calls DispatchWindowMessage for window
//     creation and activation, so the input components hooked on it can re-acquire devices
//     when the window comes back to the front.
// Anything between a component and the form (a container, a panel) derives from TOwnerLink and
// answers its own owner.

#include "platform/InputDevices.h"

#include <functional>
#include <memory>
#include <vector>

namespace tw {

class TInputForm;
class TVantaInput;
class TWndProcControlClass;

class TOwnerLink {
public:
    virtual ~TOwnerLink() = default;
    // The next owner up the chain; nullptr at the top.
    virtual TOwnerLink* Owner() const { return nullptr; }
    // This link as a form, or nullptr when it is not one.
    virtual TInputForm* AsForm() { return nullptr; }
};

class TInputForm : public TOwnerLink {
public:
    TInputForm() = default;
    ~TInputForm() override;
    TInputForm(const TInputForm&) = delete;
    TInputForm& operator=(const TInputForm&) = delete;

    TInputForm* AsForm() override { return this; }

    // Asked for by every Initialize of an input component. The default has no input layer, and
    // every device then reads empty sets.
    virtual std::unique_ptr<InputSystem> CreateInputSystem() { return nullptr; }

    // Hands a window message to every hook on the form, oldest first.
    void DispatchWindowMessage(const WindowMessage& message);

    // The input components hooked on this form, in creation order. The screen re-initialises
    // them whenever it is itself re-initialised.
    std::vector<TVantaInput*> InputComponents() const;

private:
    friend class TWndProcControlClass;
    std::vector<TWndProcControlClass*> hooks_;
};

// A hook in front of the form's window messages. It hands each message to its callback with
// its user value (the input component) and takes itself off the form when destroyed. A hook
// whose form is destroyed first stays, detached (Control becomes nullptr).
class TWndProcControlClass {
public:
    using TCallback = std::function<void(TVantaInput& userValue, const WindowMessage& message)>;

    TWndProcControlClass(TInputForm& control, TCallback callback, TVantaInput& userValue);
    ~TWndProcControlClass();
    TWndProcControlClass(const TWndProcControlClass&) = delete;
    TWndProcControlClass& operator=(const TWndProcControlClass&) = delete;

    TInputForm* Control;
    TCallback Callback;
    TVantaInput* UserValue;
};

} // namespace tw
