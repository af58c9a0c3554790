/*
 * Builds every sprite animation from a table of rows. Each row names the list the animation joins,
 * its image range, its time per frame and what follows its last frame. SetupAnimations first gives
 * the world pointers to the components' lists, then builds the rows in table order. Rows within a
 * list must keep their order, because the GotoAnim targets refer to the animations by their
 * position in that list.
 */
#include "game/shell/GameAnimations.h"

#include "engine/core/Rounding.h"

#include <cstdint>

namespace tw {

namespace {

using C = TInterfaceComponents;

// What comes after the last frame: no extra frame for Wraps, otherwise a stop, die or
// goto-animation frame.
enum class TEnd { Wraps, Stop, Die, GotoAnim };

// One animation; List is a member pointer that picks which of the components' lists it joins.
struct TAnimationRow {
    TVantaAnimationList C::*List;
    const char* Name;
    int32_t FirstImage; // frames run from the first image to the last, down when first > last
    int32_t LastImage;
    float Seconds; // per frame
    TEnd End;
    int32_t GotoAnim = 0;
    bool FadesIn = false; // each frame also sets the alpha: image i of 20 at i / 20 of full
};

constexpr float kFast = 0.05f;

// Animation numbers count from 0 in the order added to each list.
constexpr TAnimationRow kAnimations[] = {
    {&C::AnimSpriteRidu, "Legs", 0, 11, 0.5f, TEnd::Wraps},
    {&C::AnimSpriteRidu, "Transform", 39, 59, kFast, TEnd::Stop},
    {&C::AnimSpriteRidu, "RetroTransform", 59, 39, kFast, TEnd::Stop},
    {&C::AnimSpriteRidu, "Shields", 61, 101, 0.02f, TEnd::Stop},
    {&C::AnimSpriteLandTrap, "LandTrap", 0, 20, 0.08f, TEnd::Wraps},
    {&C::AnimExplosion, "ExplosionA", 0, 20, kFast, TEnd::Die},
    {&C::AnimExplosion, "ExplosionB", 21, 51, kFast, TEnd::Die},
    {&C::AnimSpriteMine, "LandMine", 0, 20, kFast, TEnd::GotoAnim, 1},
    {&C::AnimSpriteMine, "LandMine", 19, 11, kFast, TEnd::GotoAnim, 2},
    {&C::AnimSpriteMine, "LandMine", 12, 20, kFast, TEnd::GotoAnim, 1},
    {&C::AnimSpriteShadow, "Shadow", 0, 20, kFast, TEnd::Stop, 0, true},
    {&C::AnimSpriteShadow, "ShadowReverse", 20, 0, kFast, TEnd::Stop, 0, true},
    {&C::AnimSpriteOvni, "Cosmo", 0, 20, kFast, TEnd::Wraps},
    {&C::AnimSpriteOvni, "Land", 21, 40, kFast, TEnd::Wraps},
    {&C::AnimSpriteBomber, "A", 0, 20, kFast, TEnd::Wraps},
    {&C::AnimSpriteBomber, "B", 21, 41, kFast, TEnd::Wraps},
    {&C::AnimSpriteBomber, "C", 42, 62, kFast, TEnd::Wraps},
    {&C::AnimSpriteMoby, "Water", 0, 16, kFast, TEnd::GotoAnim, 1},
    {&C::AnimSpriteMoby, "Dry", 17, 30, kFast, TEnd::Wraps},
    {&C::AnimWater, "Water", 0, 24, kFast, TEnd::Die},
    {&C::AnimSpriteScorpion, "Stop", 42, 52, kFast, TEnd::Wraps},
    {&C::AnimSpriteScorpion, "Walk", 0, 20, kFast, TEnd::GotoAnim, 0},
    {&C::AnimSpriteScorpion, "WalkRev", 20, 0, kFast, TEnd::GotoAnim, 0},
    {&C::AnimSpriteScorpion, "Atack", 21, 41, kFast, TEnd::Stop},
    {&C::AnimSpriteBoss1, "Boss1", 0, 20, kFast, TEnd::Wraps},
    {&C::AnimSpriteFinalBoss, "Boss", 0, 20, kFast, TEnd::Wraps},
    {&C::AnimSpriteFinalBoss, "Down", 21, 31, kFast, TEnd::Wraps},
    {&C::AnimSpriteFinalBoss, "Up", 32, 42, kFast, TEnd::Wraps},
};

void Build(TVantaAnimationList& list, const TAnimationRow& row) {
    TVantaAnimation& animation = *list.AddAnimation(row.Name);
    // Frames include both end images. A reversed row such as RetroTransform, which runs from 59
    // down to 39, gives 21 frames; a row whose first and last image are equal gives one.
    const int32_t step = row.FirstImage <= row.LastImage ? 1 : -1;
    for (int32_t image = row.FirstImage;; image += step) {
        if (row.FadesIn) {
            // The alpha follows the image number, not the frame's position. Image 4 gets 4/20 of
            // 255, which is 51. Shadow therefore fades in from transparent to opaque, and
            // ShadowReverse, running from 20 down to 0, fades out.
            const auto alpha = static_cast<int32_t>(Round(image / 20.0 * 255));
            animation.Frames.AddFrame("", {aaImage, aaAlpha}, row.Seconds, 0, image, 0, 0, alpha, 0, 0, 0, 0,
                                      0, 0);
        } else {
            animation.Frames.AddFrame("", {aaImage}, row.Seconds, 0, image, 0, 0, 0, 0, 0, 0, 0, 0, 0);
        }
        if (image == row.LastImage) break;
    }
    switch (row.End) {
    case TEnd::Wraps:
        break;
    case TEnd::Stop:
        animation.Frames.AddStopFrame();
        break;
    case TEnd::Die:
        animation.Frames.AddDieFrame();
        break;
    // The target is an animation number in the same list. The LandMine rows 1 and 2 send each
    // other back and forth after row 0's opening run.
    case TEnd::GotoAnim:
        animation.Frames.AddGotoAnimFrame(row.GotoAnim);
        break;
    }
}

} // namespace

// The world keeps pointers into components, so the components must stay in place for as long as
// the world uses those lists.
void SetupAnimations(TInterfaceComponents& components, TGameWorld& world) {
    world.AnimSpriteEnemyShoot = &components.AnimSpriteEnemyShoot;
    world.AnimSpriteFuel = &components.AnimSpriteFuel;
    world.AnimSpriteMine = &components.AnimSpriteMine;
    world.AnimSpriteLandTrap = &components.AnimSpriteLandTrap;
    world.AnimSpriteShadow = &components.AnimSpriteShadow;
    world.AnimSpriteOvni = &components.AnimSpriteOvni;
    world.AnimSpriteBomber = &components.AnimSpriteBomber;
    world.AnimSpriteScorpion = &components.AnimSpriteScorpion;
    world.AnimSpriteBoss1 = &components.AnimSpriteBoss1;
    world.AnimSpriteMoby = &components.AnimSpriteMoby;
    world.AnimSpriteFinalBoss = &components.AnimSpriteFinalBoss;
    for (const TAnimationRow& row : kAnimations)
        Build(components.*row.List, row);
}

} // namespace tw
