#include "game/effects/uSpriteFuel.h"

#include "engine/graphics/VantaImageList.h"
#include "game/effects/uAutoShadow.h"
#include "game/player/uLevels.h"
#include "game/shell/GameWorld.h"

namespace tw {

namespace {
constexpr float EntryX = 760; // beyond the right edge
constexpr float GoneX = -40;  // scrolled off to the left
constexpr int32_t ShadowDrop = -25, ShadowShift = 10;
// The companion picture stands up and to the left of the canister.
constexpr float CompanionLeft = 100, CompanionUp = 30;
} // namespace

TKxFuel::TKxFuel(TVantaSprite& Engine, TVantaAnimationList* AnimList) : TKXSprite(Engine, AnimList) {
    SetImage(ListImage(0));
    SetAnimX(EntryX);
    Lift = -10;
    if (Game().GameLevel->IsWaterAt(X)) { // it would sink: dropped before it ever shows
        Visible = false;
        Taken = true;
        Kill();
    }
}

void TKxFuel::DoMove(float Lag) {
    TKXSprite::DoMove(Lag);
    SetAnimX(AnimX - Engine.DeltaX * GroundScrollFactor);
    if (AnimX < GoneX) Kill();
    if (!Taken) Game().ShadowDevice->Add(this, ShadowDrop, ShadowShift);
}

void TKxFuel::Draw() {
    if (!Taken) TKXSprite::Draw();
    ListImage(1)->Draw(-1, X - CompanionLeft, Y - CompanionUp);
}

} // namespace tw
