#pragma once
// A game world for the player's tests: the headless test world with the effect devices, the
// scenery, a level and a fresh Ridu published as the game's own, and the frame passes as the
// game runs them.

#include "game/effects/uAutoExplosion.h"
#include "game/effects/uAutoShadow.h"
#include "game/effects/uAutoWaterSplash.h"
#include "game/player/uLevels.h"
#include "game/player/uSpriteRidu.h"
#include "game/scenery/uScenary.h"
#include "platform/KeyEvents.h"
#include "tests/game/support/GameTestWorld.h"

#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace tw::test {

// The sound effects are looked up from the current folder, as the game does: the build's data
// folder, where GameData.qdb and FX lie.
struct TDataFolder {
    TDataFolder() { std::filesystem::current_path(std::filesystem::path(GameDataFile).parent_path()); }
};

class TPlayerWorld {
    TDataFolder folder_;

public:
    TPlayerWorld()
        : Explosions(w.Sprites(), &w.Components.AnimExplosion),
          Splashes(w.Sprites(), &w.Components.AnimWater),
          Scenary(std::make_unique<TScenary>(&w.Components.ScenaryImages)),
          Level(std::make_unique<TKxLevel>(w.Sprites())) {
        w.World.ShadowDevice = &Shadows;
        w.World.ExplosionDevice = &Explosions;
        w.World.SplashDevice = &Splashes;
        w.World.GameScenary = Scenary.get();
        w.World.GameLevel = Level.get();
        Ridu = new TKxRidu(w.Sprites(), &w.Components.AnimSpriteRidu);
        w.World.GamePlayer = Ridu;
    }
    ~TPlayerWorld() {
        // The sprites go before the devices and the level they know.
        w.World.GamePlayer = nullptr;
        for (int32_t i = 0; i < w.Sprites().Count(); ++i)
            w.Sprites().Items(i)->Kill();
        w.Sprites().RemoveDead();
    }

    TGameTestWorld w;
    TKXAutoShadowDevice Shadows;
    TKxAutoExplosionDevice Explosions;
    TKxAutoWaterSplashDevice Splashes;
    std::unique_ptr<TScenary> Scenary;
    std::unique_ptr<TKxLevel> Level;
    TKxRidu* Ridu;

    TVantaSprite& Sprites() { return w.Sprites(); }

    // A new Ridu in place of the old one, which leaves with its legs and shield flash.
    TKxRidu* NewRidu() {
        Ridu->Legs->Kill();
        Ridu->ShieldFlash->Kill();
        Ridu->Kill();
        Sprites().RemoveDead();
        Ridu = new TKxRidu(w.Sprites(), &w.Components.AnimSpriteRidu);
        w.World.GamePlayer = Ridu;
        return Ridu;
    }
    void Hold(uint16_t key) { w.Keyboard.Press(key); }
    void Release(uint16_t key) { w.Keyboard.Release(key); }

    // One game frame of the sprites, then the shadow pass that empties the shadow device.
    void Frame(float lag = 0.01f) {
        w.Frame(lag);
        Shadows.DrawAll();
    }
    void Frames(int count, float lag = 0.01f) {
        for (int i = 0; i < count; ++i)
            Frame(lag);
    }
    // Frames until the condition holds, at most `limit`; the number of frames run.
    int FramesUntil(const std::function<bool()>& done, int limit, float lag = 0.01f) {
        for (int i = 0; i < limit; ++i) {
            if (done()) return i;
            Frame(lag);
        }
        return limit;
    }

    // The sprites of one class in the engine, in depth order.
    template <class T> std::vector<T*> All() {
        std::vector<T*> found;
        for (int32_t i = 0; i < Sprites().Count(); ++i)
            if (auto* sprite = dynamic_cast<T*>(Sprites().Items(i)); sprite && !sprite->Dead)
                found.push_back(sprite);
        return found;
    }
};

inline bool HaveGameData() {
    return std::filesystem::exists(GameDataFile);
}

} // namespace tw::test

#define TW_NEED_GAME_DATA()                                                                                  \
    if (!::tw::test::HaveGameData()) GTEST_SKIP() << "the build has no GameData.qdb yet"
