#pragma once
// Water splashes: a device bound to the sprite engine and the splash animation, and the splash
// sprite, which plays once on the water line (the animation removes it) and drifts with the
// water.

#include "game/player/uSprites.h"

namespace tw {

class TKxWaterSplash : public TKXSprite {
public:
    TKxWaterSplash(TVantaSprite& Engine, TVantaAnimationList* AnimList);

    void DoMove(float Lag) override;
};

class TKxAutoWaterSplashDevice {
public:
    TKxAutoWaterSplashDevice(TVantaSprite& Engine, TVantaAnimationList* AnimList);

    TVantaSprite* Engine;          // not owned
    TVantaAnimationList* AnimList; // not owned

    // One splash centred about screen x X; it is heard only while the camera is near the water.
    TKxWaterSplash* Spawn(float X, float ScaleX, float ScaleY);
};

} // namespace tw
