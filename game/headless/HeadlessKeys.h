#pragma once
// The keys of a headless run, pressed by its script or its built-in player. A key going down
// reaches the form's key-down handler (the menus, the pause) and the keyboard the game's input
// object reads (the controls in a game), as a real key would; a key going up only leaves the
// keyboard. Typed characters reach the form's key-press handler (the cheat codes).

#include "game/replay/FormEvents.h"
#include "game/shell/uInterface.h"
#include "platform/InputDevices.h"

#include <cstdint>
#include <vector>

namespace tw {

// A key going down or up in the table the null keyboard reads, and whether it is down there, by
// Windows virtual-key code. A key without a place on the keyboard is never down.
void SetKeyDown(KeyStateTable& keys, uint16_t key, bool down);
bool IsKeyDown(const KeyStateTable& keys, uint16_t key);

class THeadlessKeys {
public:
    // keys is the table the game's keyboard reads; both must outlive this object.
    THeadlessKeys(TfrmInterface& form, KeyStateTable& keys) : events_(form), keys_(keys) {}

    // Keys are Windows virtual-key codes (vkLeft, 'Z', ...). A key without a place on the
    // keyboard still reaches the form.
    void Down(uint16_t key);
    void Up(uint16_t key);
    // Down now, up when the next frame begins.
    void Press(uint16_t key);
    void Type(char character);
    bool IsDown(uint16_t key) const;

    // The keys pressed in the frame before go up; called as a frame begins.
    void ReleasePressed();

    // The way the keys reach the form, which a recording listens to.
    TFormEvents& Events() { return events_; }

private:
    TFormEvents events_;
    KeyStateTable& keys_;
    std::vector<uint16_t> pressed_;
};

} // namespace tw
