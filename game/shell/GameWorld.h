#pragma once
// The program-wide game objects, by the names the whole game uses (GamePlayer, GameLevel,
// ShadowDevice, ...). They hang off one TGameWorld so a test can make a fresh world, fill in
// only what it needs and throw it away; nothing leaks from one test to the next.
//
// The world only refers to the objects. Their owners are the main form (its components and the
// objects it creates at start-up and at every game start) or, in a test, the test itself.
// GamePlayer is a sprite and so belongs to the sprite engine. The shared random generator is
// the one thing the world holds by value.

#include "engine/core/Random.h"

namespace tw {

class TStrataform;
class TKxTextDisplay;
class TKxMusic;
class TVantaInput;
class TKXAutoShadowDevice;
class TKxAutoExplosionDevice;
class TKxAutoWaterSplashDevice;
class TScenary;
class TKxLevel;
class TKxRidu;
class TVantaAnimationList;
struct TControlBindings;

struct TGameWorld {
    TRandom Random;

    TStrataform* GameData = nullptr;
    TKxTextDisplay* GameTexts = nullptr;
    TKxMusic* GameMusic = nullptr;
    TVantaInput* GameInput = nullptr;
    TKXAutoShadowDevice* ShadowDevice = nullptr;
    TKxAutoExplosionDevice* ExplosionDevice = nullptr;
    TKxAutoWaterSplashDevice* SplashDevice = nullptr;
    TScenary* GameScenary = nullptr;
    TKxLevel* GameLevel = nullptr;
    TKxRidu* GamePlayer = nullptr;
    // The player's keys and pad buttons (the form's settings); none: the defaults.
    const TControlBindings* Controls = nullptr;

    // The form's animation lists that the level and the enemies create sprites with.
    TVantaAnimationList* AnimSpriteEnemyShoot = nullptr;
    TVantaAnimationList* AnimSpriteFuel = nullptr;
    TVantaAnimationList* AnimSpriteMine = nullptr;
    TVantaAnimationList* AnimSpriteLandTrap = nullptr;
    TVantaAnimationList* AnimSpriteShadow = nullptr;
    TVantaAnimationList* AnimSpriteOvni = nullptr;
    TVantaAnimationList* AnimSpriteBomber = nullptr;
    TVantaAnimationList* AnimSpriteScorpion = nullptr;
    TVantaAnimationList* AnimSpriteBoss1 = nullptr;
    TVantaAnimationList* AnimSpriteMoby = nullptr;
    TVantaAnimationList* AnimSpriteFinalBoss = nullptr;
};

// The current world. There is always one: a default world exists for code that runs without a
// form; TGameWorldScope replaces it for as long as the scope lives.
TGameWorld& Game();

class TGameWorldScope {
public:
    explicit TGameWorldScope(TGameWorld& world);
    ~TGameWorldScope();
    TGameWorldScope(const TGameWorldScope&) = delete;
    TGameWorldScope& operator=(const TGameWorldScope&) = delete;

private:
    TGameWorld* previous_;
};

} // namespace tw
