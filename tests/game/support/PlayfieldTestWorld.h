#pragma once
// The headless game world with what a game's sprites look for in it: the three effect devices
// (shadows, explosions, splashes), the scenery (for its Moon flag) and a level (for the water and
// the stretch of the world), all published as the game's own. The build's data folder is the
// current folder, for the sound effects. Sprites are left to each test; the world frees the ones
// still alive before the devices and objects they report to.

#include "game/effects/uAutoExplosion.h"
#include "game/effects/uAutoShadow.h"
#include "game/effects/uAutoWaterSplash.h"
#include "game/enemies/uBoss1.h"
#include "game/enemies/uFinalBoss.h"
#include "game/enemies/uSpriteEnemyShoot.h"
#include "game/player/uLevels.h"
#include "game/player/uSpriteRiduShoot.h"
#include "game/scenery/uScenary.h"
#include "tests/game/support/BuildData.h"
#include "tests/game/support/GameTestWorld.h"

#include <memory>
#include <vector>

namespace tw::test {

// World x where the screen shows land on the Earth, and where it shows the sea.
constexpr float LandWorldX = 0;
constexpr float SeaWorldX = 4000;

class TPlayfieldTestWorld : private TBuildFolder, public TGameTestWorld {
public:
    TPlayfieldTestWorld();
    ~TPlayfieldTestWorld() override;

    TKXAutoShadowDevice Shadows;
    TKxAutoExplosionDevice Explosions{Sprites(), &Components.AnimExplosion};
    TKxAutoWaterSplashDevice Splashes{Sprites(), &Components.AnimWater};
    std::unique_ptr<TScenary> Scenary;
    std::unique_ptr<TKxLevel> Level;

    void SetWorldX(float x) { Sprites().WorldX = x; }
    void SetMoon(bool moon) { Scenary->Moon = moon; }
    void SetDeltaX(float dx) { Sprites().DeltaX = dx; }

    // The sprites the tests make most: a shot of the player at `angle` degrees (0 flies to the
    // right), an enemy shot, and the two bosses at x.
    TKxRiduShoot* PlayerShot(bool charged, float angle = 0);
    TKxEnemyShoot* EnemyShot(float speed = 100, float accuracy = 1, uint32_t color = 0xFFFFFFFF);
    TKxBoss* Boss(float x);
    TKxFinalBoss* FinalBoss(float x);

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
    const TKXAutoShadowDevice::TShadowEntry* ShadowOf(const TKXSprite* sprite) const;
    // How often sound effect n (0 .. 8) has been started.
    int SoundPlays(int n) const;
};

} // namespace tw::test
