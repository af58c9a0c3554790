#pragma once
// The headless game world with what the effects and the enemies look for in it: the three
// effect devices, the scenery (for its Moon flag) and a level (for the water and the stretch of
// the world). A test moves the world with SetWorldX and scrolls the ground with DeltaX.

#include "game/effects/uAutoExplosion.h"
#include "game/effects/uAutoShadow.h"
#include "game/effects/uAutoWaterSplash.h"
#include "game/player/uLevels.h"
#include "game/scenery/uScenary.h"
#include "tests/game/support/GameTestWorld.h"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace tw::test {

// World x where the screen shows land on the Earth, and where it shows the sea.
constexpr float LandWorldX = 0;
constexpr float SeaWorldX = 4000;

class TEffectsTestWorld : public TGameTestWorld {
public:
    TEffectsTestWorld() {
        // The game finds its sound effects in the current folder: the build's data folder.
        std::filesystem::current_path(std::filesystem::path(GameDataFile).parent_path());
        Scenary = std::make_unique<TScenary>(&Components.ScenaryImages);
        Level = std::make_unique<TKxLevel>(Sprites());
        World.ShadowDevice = &Shadows;
        World.ExplosionDevice = &Explosions;
        World.SplashDevice = &Splashes;
        World.GameScenary = Scenary.get();
        World.GameLevel = Level.get();
    }
    ~TEffectsTestWorld() {
        // The sprites go before the devices and objects they report to.
        Sprites().RemoveDead();
        while (Sprites().Count() > 0)
            delete Sprites().Items(Sprites().Count() - 1);
    }

    TKXAutoShadowDevice Shadows;
    TKxAutoExplosionDevice Explosions{Sprites(), &Components.AnimExplosion};
    TKxAutoWaterSplashDevice Splashes{Sprites(), &Components.AnimWater};
    std::unique_ptr<TScenary> Scenary;
    std::unique_ptr<TKxLevel> Level;

    void SetWorldX(float x) { Sprites().WorldX = x; }
    void SetMoon(bool moon) { Scenary->Moon = moon; }
    void SetDeltaX(float dx) { Sprites().DeltaX = dx; }

    // The live sprites of class T, in depth order.
    template <class T> std::vector<T*> All() {
        std::vector<T*> found;
        for (int32_t i = 0; i < Sprites().Count(); ++i) {
            if (auto* sprite = dynamic_cast<T*>(Sprites().Items(i)); sprite && !sprite->Dead)
                found.push_back(sprite);
        }
        return found;
    }

    // The shadow registration of a sprite in this frame; nullptr if it has none.
    const TKXAutoShadowDevice::TShadowEntry* ShadowOf(const TKXSprite* sprite) const {
        for (const auto& entry : Shadows.Entries()) {
            if (entry.Sprite == sprite) return &entry;
        }
        return nullptr;
    }

    // How often sound effect n (0 .. 8) has been started.
    int SoundPlays(int n) const {
        const std::string file = (n + 4 < 10 ? "FX_0" : "FX_") + std::to_string(n + 4) + ".qdb";
        int count = 0;
        for (const NullAudioPlay& play : Audio.Plays) {
            if (play.File.ends_with(file)) ++count;
        }
        return count;
    }
};

} // namespace tw::test
