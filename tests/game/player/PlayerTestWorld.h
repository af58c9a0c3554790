#pragma once
// The playfield for the player's tests: a fresh Ridu published as the game's own, a keyboard
// the test holds keys on, and frames that end with the shadow pass as the game's do.

#include "game/player/uSpriteRidu.h"
#include "platform/KeyEvents.h"
#include "tests/game/support/PlayfieldTestWorld.h"

namespace tw::test {

class TPlayerWorld : public TPlayfieldTestWorld {
public:
    TPlayerWorld() { NewRidu(); }

    TKxRidu* Ridu = nullptr;

    // A new Ridu in place of the old one, which leaves with its legs and shield flash.
    TKxRidu* NewRidu() {
        if (Ridu) {
            Ridu->Legs->Kill();
            Ridu->ShieldFlash->Kill();
            Ridu->Kill();
            Sprites().RemoveDead();
        }
        Ridu = new TKxRidu(Sprites(), &Components.AnimSpriteRidu);
        World.GamePlayer = Ridu;
        return Ridu;
    }
    void Hold(uint16_t key) { Keyboard.Press(key); }
    void Release(uint16_t key) { Keyboard.Release(key); }

    // One game frame of the sprites, then the shadow pass that empties the shadow device.
    void Frame(float lag = 0.01f) override {
        TGameTestWorld::Frame(lag);
        Shadows.DrawAll();
    }
};

} // namespace tw::test
