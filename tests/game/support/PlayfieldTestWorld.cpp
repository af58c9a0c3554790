/*
 * Publishes the shadow, explosion and splash devices, the scenery and the level in World, and on
 * the way out frees every sprite still alive before those members go. The helpers make the sprites
 * tests use most, look up a sprite's shadow entry and count how often a sound effect was started.
 */
#include "tests/game/support/PlayfieldTestWorld.h"

#include <string>

namespace tw::test {

TPlayfieldTestWorld::TPlayfieldTestWorld()
    : Scenary(std::make_unique<TScenary>(&Components.ScenaryImages)),
      Level(std::make_unique<TKxLevel>(Sprites())) {
    World.ShadowDevice = &Shadows;
    World.ExplosionDevice = &Explosions;
    World.SplashDevice = &Splashes;
    World.GameScenary = Scenary.get();
    World.GameLevel = Level.get();
}

TPlayfieldTestWorld::~TPlayfieldTestWorld() {
    // The player is unpublished before the sprites are deleted.
    World.GamePlayer = nullptr;
    Sprites().RemoveDead();
    // Deletes from the end each time; each delete must take the sprite out of the engine's list,
    // or Count never falls and the loop does not end.
    while (Sprites().Count() > 0)
        delete Sprites().Items(Sprites().Count() - 1);
}

TKxRiduShoot* TPlayfieldTestWorld::PlayerShot(bool charged, float angle) {
    return new TKxRiduShoot(Sprites(), &Components.AnimSpriteRidu, angle, charged);
}

TKxEnemyShoot* TPlayfieldTestWorld::EnemyShot(float speed, float accuracy, uint32_t color) {
    return new TKxEnemyShoot(Sprites(), &Components.AnimSpriteEnemyShoot, speed, accuracy, color);
}

TKxBoss* TPlayfieldTestWorld::Boss(float x) {
    auto* boss = new TKxBoss(Sprites(), &Components.AnimSpriteBoss1);
    boss->SetAnimX(x);
    return boss;
}

TKxFinalBoss* TPlayfieldTestWorld::FinalBoss(float x) {
    auto* boss = new TKxFinalBoss(Sprites(), &Components.AnimSpriteFinalBoss);
    boss->SetAnimX(x);
    return boss;
}

const TKXAutoShadowDevice::TShadowEntry* TPlayfieldTestWorld::ShadowOf(const TKXSprite* sprite) const {
    // Returns the first entry for the sprite, or nullptr.
    for (const auto& entry : Shadows.Entries()) {
        if (entry.Sprite == sprite) return &entry;
    }
    return nullptr;
}

int TPlayfieldTestWorld::SoundPlays(int n) const {
    // Effect n is file number n + 4: n = 0 gives FX_04.qdb, n = 8 gives FX_12.qdb; ends_with
    // matches it whatever folder comes before.
    const std::string file = (n + 4 < 10 ? "FX_0" : "FX_") + std::to_string(n + 4) + ".qdb";
    int count = 0;
    for (const NullAudioPlay& play : Audio.Plays) {
        if (play.File.ends_with(file)) ++count;
    }
    return count;
}

} // namespace tw::test
