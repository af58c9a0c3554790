/*
 * Gives the animated sprite its owned list of players, setters that recombine each base part with
 * its animation part into the plain sprite's position, angle, scale and alpha, copying from
 * another sprite, and the per-frame step that runs every player.
 */
#include "engine/core/uAnimLib.h"

#include "engine/core/Rounding.h"
#include "engine/core/VantaErrors.h"

#include <algorithm>

namespace tw {

TAdvancedAnimationSprite::~TAdvancedAnimationSprite() {
    while (!players_.empty())
        players_.pop_back(); // last first
}

// Negative counts become 0; on a change every old player is dropped before the new ones are made,
// so no progress survives.
void TAdvancedAnimationSprite::SetPlayerCount(int32_t n) {
    n = std::max(n, 0);
    if (n == PlayerCount) return;
    while (!players_.empty())
        players_.pop_back();
    PlayerCount = n;
    for (int32_t i = 0; i < n; ++i) {
        players_.push_back(std::make_unique<TVantaAnimationPlayer>());
        players_.back()->SetAnimation(nullptr);
    }
}

TVantaAnimationPlayer* TAdvancedAnimationSprite::Players(int32_t Index) const {
    // PlayerCount always equals players_.size() here, since SetPlayerCount sets both together.
    if (Index < 0 || Index >= PlayerCount) throw EListError(Index);
    return players_[static_cast<size_t>(Index)].get();
}

void TAdvancedAnimationSprite::SetAnimX(float x) {
    AnimX = x;
    // Going through SetX also moves the other corners, the centre and the collision rectangle.
    SetX(BaseX + AnimX);
}

void TAdvancedAnimationSprite::SetAnimY(float y) {
    AnimY = y;
    SetY(BaseY + AnimY);
}

void TAdvancedAnimationSprite::SetBaseX(float x) {
    BaseX = x;
    SetX(BaseX + AnimX);
}

void TAdvancedAnimationSprite::SetBaseY(float y) {
    BaseY = y;
    SetY(BaseY + AnimY);
}

void TAdvancedAnimationSprite::SetAnimRotation(float r) {
    AnimRotation = r;
    Angle = BaseAngle + r;
}

void TAdvancedAnimationSprite::SetAnimAlpha(int32_t a) {
    AnimAlpha = a;
    // Both alphas are taken as fractions of 255 and multiplied: BaseAlpha 200 with a = 128 gives
    // 200 x 128 / 255, about 100.
    SetAlpha(RoundCoord(static_cast<double>(BaseAlpha) / 255 * (static_cast<double>(a) / 255) * 255));
}

void TAdvancedAnimationSprite::SetAnimScaleX(float s) {
    AnimScaleX = s;
    ScaleX = s * BaseScaleX;
}

void TAdvancedAnimationSprite::SetAnimScaleY(float s) {
    AnimScaleY = s;
    ScaleY = BaseScaleY * s;
}

void TAdvancedAnimationSprite::Assign(const TSprite& source) {
    const auto* animated = dynamic_cast<const TAdvancedAnimationSprite*>(&source);
    if (!animated) {
        TSprite::Assign(source);
        return;
    }
    if (animated == this) return;
    // A count mismatch throws before any player is changed.
    if (animated->PlayerCount != PlayerCount)
        throw EVantaError("Can not assign TAdvancedAnimationSprite with different playercounts");
    for (int32_t i = 0; i < PlayerCount; ++i)
        Players(i)->Assign(*animated->Players(i));
}

void TAdvancedAnimationSprite::DoMove(float lag) {
    for (int32_t i = 0; i < PlayerCount; ++i)
        Players(i)->Update(*this, lag);
}

} // namespace tw
