#include "game/player/uSpriteRidu.h"

#include "engine/core/Rounding.h"
#include "engine/core/VantaAnimationList.h"
#include "engine/input/VantaInput.h"
#include "game/effects/uAutoExplosion.h"
#include "game/effects/uAutoShadow.h"
#include "game/effects/uSpriteFuel.h"
#include "game/enemies/uBoss1.h"
#include "game/enemies/uFinalBoss.h"
#include "game/enemies/uSpriteEnemy.h"
#include "game/enemies/uSpriteEnemyShoot.h"
#include "game/enemies/uSpriteShadow.h"
#include "game/player/uLevels.h"
#include "game/player/uSpriteRiduShoot.h"
#include "game/scenery/uScenary.h"
#include "game/shell/GameWorld.h"
#include "game/shell/uInput.h"
#include "game/shell/uSound.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <vector>

namespace tw {

namespace {

// Logical input states of the keyboard.
constexpr int32_t KeyUp = 0, KeyDown = 1, KeyLeft = 2, KeyRight = 3, KeyJump = 4, KeyFire = 5;

// Images of the fighter's image list.
constexpr int32_t ImgWalkerLevel = 14;
constexpr int32_t ImgWalkerGunUp = 12;
constexpr int32_t ImgFighterClimb = 23;
constexpr int32_t ImgFighterLevel = 29;

// Sound effects.
constexpr int32_t SndShot = 0, SndChargedShot = 2, SndShieldHit = 3, SndTransform = 7, SndFuel = 8;

// The legs' animation, "Legs", is animation 0 of the list; it has 12 frames.
constexpr int32_t LegsAnimation = 0;
constexpr int32_t LegsFrames = 12;
// "Shields" has 41 frames, over which the flash fades out.
constexpr float ShieldFrames = 41;

constexpr float DegToRad = std::numbers::pi_v<float> / 180;

// A walker's body leans with its gun: the image for trunc(Aim) -45 .. 45.
int32_t WalkerImage(int64_t aim) {
    if (aim <= -30) return 16;
    if (aim <= -15) return 15;
    if (aim <= 14) return 14;
    if (aim <= 29) return 13;
    return 12;
}

// The fighter's image for trunc(Aim): climbing steeply 23, level 29, diving steeply 35.
int32_t FighterImage(int64_t aim) {
    static constexpr std::array<std::pair<int64_t, int32_t>, 12> lowest = {{{26, 23},
                                                                            {21, 24},
                                                                            {16, 25},
                                                                            {11, 26},
                                                                            {7, 27},
                                                                            {2, 28},
                                                                            {-1, 29},
                                                                            {-6, 30},
                                                                            {-10, 31},
                                                                            {-15, 32},
                                                                            {-20, 33},
                                                                            {-25, 34}}};
    for (const auto& [from, image] : lowest)
        if (aim >= from) return image;
    return 35;
}

// The legs in the air: rising or falling, by height; nothing above 50.
int32_t AirborneLegsImage(int64_t altitude, bool rising) {
    if (altitude <= 20) return rising ? 17 : 22;
    if (altitude <= 35) return rising ? 18 : 21;
    if (altitude <= 50) return rising ? 19 : 20;
    return -1;
}

// How far down the walker's body bobs on each of the legs' 12 frames.
constexpr std::array<int32_t, LegsFrames> Bobbing = {0, 1, 2, 3, 2, 1, 0, 1, 2, 3, 2, 1};

// The walker's gun: the shot's angle and its height offset for trunc(Aim).
struct GunSetting {
    float Angle;
    float Drop;
};
GunSetting WalkerGun(int64_t aim) {
    if (aim <= -30) return {-30, 20};
    if (aim <= -15) return {-15, 10};
    if (aim <= 14) return {0, 0};
    if (aim <= 29) return {30, -15};
    return {45, -30};
}

TKXAutoShadowDevice* Shadows() {
    return Game().ShadowDevice;
}

void PlaySound(int32_t index) {
    if (Game().GameMusic) Game().GameMusic->PlaySound(index);
}

bool IsWater(float screenX) {
    return Game().GameLevel && Game().GameLevel->IsWaterAt(screenX);
}

bool OnTheMoon() {
    return Game().GameScenary && Game().GameScenary->Moon;
}

// Bosses and the final boss's escort survive the player's death.
bool ClearedOnDeath(const TSprite& sprite) {
    if (dynamic_cast<const TKxBoss*>(&sprite) || dynamic_cast<const TKxFinalBoss*>(&sprite) ||
        dynamic_cast<const TKxFinalBossShip*>(&sprite))
        return false;
    return dynamic_cast<const TKxEnemy*>(&sprite) || dynamic_cast<const TKxEnemyShoot*>(&sprite);
}

} // namespace

// ---------------------------------------------------------------------------------------------
// The legs

TKxRiduLegs::TKxRiduLegs(TVantaSprite& Engine, TVantaAnimationList* AnimList) : TKXSprite(Engine, AnimList) {
    Lift = -12;
    SetPlayerCount(1);
    PlayAnimation("Legs");
    Splashes = false;
}

void TKxRiduLegs::DoMove(float Lag) {
    TKXSprite::DoMove(Lag);
    if (Visible && Shadows()) Shadows()->Add(this, -35, 0);
}

// The legs stand 15 pixels right of and 45 below the body's corner.
void TKxRiduLegs::DoCollision(TSprite& Other, int32_t HitX, int32_t HitY) {
    if (OnHit) OnHit(Other, HitX - 15, HitY + 45);
}

// ---------------------------------------------------------------------------------------------
// The body

TKxRidu::TKxRidu(TVantaSprite& Engine, TVantaAnimationList* AnimList) : TKXSprite(Engine, AnimList) {
    Legs = new TKxRiduLegs(Engine, AnimList);
    Legs->OnHit = [this](TSprite& other, int32_t x, int32_t y) { DoCollision(other, x, y); };
    SetImage(ListImage(ImgWalkerLevel));

    ShieldFlash = new TKXSprite(Engine, AnimList);
    ShieldFlash->Collide = false;
    ShieldFlash->SetZ(1);
    ShieldFlash->RotationCenterX = 0.5f;
    ShieldFlash->RotationCenterY = 0.5f;
    ShieldFlash->Visible = false;
    ShieldFlash->SetPlayerCount(1);
    ShieldFlash->PlayAnimation("Shields");
    ShieldFlash->Splashes = false;
}

bool TKxRidu::Held(int32_t State) const {
    return Game().GameInput && GameControls(*Game().GameInput).Contains(State);
}

void TKxRidu::DoMove(float Lag) {
    AliveTime += Lag;
    if (AliveTime < 5) return; // dead: the body neither moves nor animates
    if (RespawnPending) Respawn();
    AliveTime = std::min(AliveTime, 99.0f);
    TransformTimer += Lag;
    FireTimer += Lag;
    FireHold += Lag;

    if (!Transforming) MoveHorizontally(Lag);
    SteerAim(Lag);
    JumpAndFall(Lag);
    ShowLegs();
    Transform();
    MatchLegsToForm();
    if (Transforming) VelY = Decelerate(VelY, 100, Lag);

    TKXSprite::DoMove(Lag);

    PlaceAfterMove();
    if (Shadows()) {
        if (Flying)
            Shadows()->Add(this, -10, 0);
        else
            Shadows()->Add(this, Legs->ImageHeight() - 12, 90);
    }
    ReadFireKey();
    if (ShieldFlash->Visible) UpdateShieldFlash();
    BurnFuel(Lag);
    TouchGround();
    KeepInBounds();
    Shield = std::min(Shield + 0.5f * Lag, 100.0f);
}

void TKxRidu::MoveHorizontally(float Lag) {
    if (Held(KeyRight) && !AutoPilot)
        VelX += 200 * Lag;
    else if (Held(KeyLeft) && !AutoPilot)
        VelX -= 200 * Lag;
    else
        VelX = Decelerate(VelX, 100, Lag);
    VelX = std::clamp(VelX, -150.0f, 150.0f);

    // The legs step faster running right (0.04 s at 150) and slower braking (0.16 s at -150).
    TVantaAnimation* legs = AnimList->Animations(LegsAnimation);
    const float duration = VelX * -0.0004f + 0.1f;
    for (int32_t i = 0; i < std::min(LegsFrames, legs->Frames.Count()); ++i)
        legs->Frames.Items(i)->Duration = duration;

    if (Flying) VelY = -std::sin(Aim * DegToRad) * 200;
}

void TKxRidu::SteerAim(float Lag) {
    if (!Flying) {
        if (Held(KeyUp))
            Aim += 250 * Lag;
        else if (Held(KeyDown))
            Aim -= 250 * Lag;
        Aim = std::clamp(Aim, -45.0f, 45.0f);
        SetImage(ListImage(WalkerImage(Trunc(Aim))));
        return;
    }
    if (Transforming) return;
    if (AutoPilot)
        Aim = 30;
    else if (Fuel <= 0)
        Aim -= 75 * Lag; // out of fuel, the nose drops
    else if (Held(KeyUp))
        Aim += 125 * Lag;
    else if (Held(KeyDown))
        Aim -= 125 * Lag;
    Aim = std::clamp(Aim, -30.0f, 30.0f);
    SetImage(ListImage(FighterImage(Trunc(Aim))));
}

// A jump starts at 120 pixels per second against a gravity of 160: its apex is 45 pixels up.
void TKxRidu::JumpAndFall(float Lag) {
    if (Held(KeyJump) && Altitude == 0) VelY = -120;
    if (Altitude > 0 && !Flying)
        VelY += 160 * Lag;
    else if (Altitude < 0) {
        SetAnimY(0);
        VelY = 0;
    }
}

void TKxRidu::ShowLegs() {
    TVantaAnimationPlayer* legs = Legs->Players(0);
    if (Altitude > 0 && !Flying) {
        legs->SetAnimation(nullptr);
        const int32_t image = AirborneLegsImage(Trunc(Altitude), VelY < 0);
        if (image >= 0) Legs->SetImage(ListImage(image));
    } else if (Altitude <= 0 && !legs->Animation) {
        legs->SetAnimation(AnimList->Animations(LegsAnimation));
    }
}

void TKxRidu::Transform() {
    const bool jumpKey = Held(KeyJump);
    if (Altitude > 40 && !Flying && jumpKey && TransformTimer > 1 && Fuel > 0) {
        Transforming = true;
        Flying = true;
        SetPlayerCount(1);
        PlayAnimation("Transform");
        SetAnimY(-100);
        VelY = 0;
        TransformTimer = 0;
        Aim = 0;
        PlaySound(SndTransform);
    }
    if (Altitude <= 100 && Flying && !Transforming && jumpKey && TransformTimer > 1) {
        Transforming = true;
        Reverting = true;
        SetPlayerCount(1);
        PlayAnimation("RetroTransform");
        SetAnimY(-100);
        PlaySound(SndTransform);
    }
    if (Flying && Transforming && Players(0)->Stopped) {
        if (Reverting) {
            // The walker drops from 45 pixels up with its gun raised.
            SetAnimY(AnimY + 55);
            SetAnimX(AnimX + 10);
            VelY = 0;
            TransformTimer = 0;
            Aim = 45;
            Flying = false;
            Transforming = false;
            Reverting = false;
            SetImage(ListImage(ImgWalkerGunUp));
        } else {
            Transforming = false;
            SetPlayerCount(0);
            SetAnimY(-76);
            SetAnimX(AnimX + 5);
            SetImage(ListImage(ImgFighterLevel));
        }
    }
}

// The legs belong to the walker only.
void TKxRidu::MatchLegsToForm() {
    if (Flying && Legs->Visible) {
        Legs->Visible = false;
        Legs->Collide = false;
        SetImage(ListImage(ImgFighterClimb));
    } else if (!Flying && !Legs->Visible) {
        Legs->Visible = true;
        Legs->Collide = true;
    }
}

// The walker's body sits on its legs and bobs with their stride; the fighter's image hangs lower
// while it transforms and when its nose is up.
void TKxRidu::PlaceAfterMove() {
    if (!Flying) {
        SetBaseY(BaseY - static_cast<float>(Legs->ImageHeight()) + 36);
        SetBaseX(BaseX + 16);
        const TVantaAnimationPlayer* legs = Legs->Players(0);
        if (Altitude == 0 && legs->Animation && legs->CurrentFrame) {
            const int32_t frame = legs->CurrentFrame->Index();
            if (frame >= 0 && frame < LegsFrames) SetBaseY(BaseY + static_cast<float>(Bobbing[frame]));
        }
        Legs->SetAnimX(AnimX);
        Legs->SetAnimY(AnimY);
    } else if (Transforming) {
        SetBaseY(BaseY + 60);
    } else if (Aim > 0) {
        SetBaseY(BaseY + Aim * 0.65f);
    }
}

// Tapping or a short hold fires up to four shots a second; after a second of holding, one
// charged shot a second.
void TKxRidu::ReadFireKey() {
    if (!Held(KeyFire)) {
        FireHold = 0;
        return;
    }
    if ((FireTimer > 0.25f && FireHold < 1) || FireTimer > 1) Fire();
}

// A full tank lasts 66.7 seconds of flight; the boss stretch and the Moon cost nothing.
void TKxRidu::BurnFuel(float Lag) {
    if (!Flying || AutoPilot) return;
    const int32_t terrain = Game().GameLevel ? Game().GameLevel->TerrainKind() : 0;
    if (terrain == 5 || terrain == 6 || terrain == 8) return;
    Fuel = std::max(Fuel - 1.5f * Lag, 0.0f);
}

// On the Earth the fighter dies wherever it touches down, on the Moon only on solid ground; the
// walker drowns in water.
void TKxRidu::TouchGround() {
    if (Flying) {
        if (Altitude <= 0 && (!IsWater(X) || !OnTheMoon())) Die();
    } else if (IsWater(X) && Altitude <= 0) {
        Die();
    }
}

void TKxRidu::KeepInBounds() {
    if (!AutoPilot && AnimY < -1400) SetAnimY(-1400);
    if (AnimX < 0) {
        SetAnimX(0);
        VelX = 0;
    }
    if (AnimX > 500) {
        SetAnimX(500);
        VelX = 0;
    }
}

void TKxRidu::Fire() {
    const bool charged = FireHold >= 1;
    if (Flying) {
        auto* shot = new TKxRiduShoot(*SpriteEngine, AnimList, Aim, charged);
        shot->SetAnimX(AnimX + 100);
        shot->SetAnimY(AnimY - 30 - Aim);
    } else {
        const GunSetting gun = WalkerGun(Trunc(Aim));
        auto* shot = new TKxRiduShoot(*SpriteEngine, AnimList, gun.Angle, charged);
        shot->SetAnimX(AnimX + 60);
        shot->SetAnimY(AnimY - 60 + gun.Drop);
    }
    PlaySound(charged ? SndChargedShot : SndShot);
    FireTimer = 0;
}

void TKxRidu::UpdateShieldFlash() {
    const float dx = Flying || Transforming ? -15.0f : -35.0f;
    const float dy = Transforming ? 80.0f : Flying ? 50.0f : 27.0f;
    ShieldFlash->SetAnimX(AnimX + dx);
    ShieldFlash->SetAnimY(AnimY + dy);

    // It fades over the animation's frames and is fainter the weaker the shield. A shield
    // driven below 0 by the killing hit shows no flash rather than a wrapped-round alpha.
    const TVantaAnimationPlayer* flash = ShieldFlash->Players(0);
    float k = 0;
    if (flash->CurrentFrame) k = 1 - static_cast<float>(flash->CurrentFrame->Index()) / ShieldFrames;
    const int64_t alpha = std::clamp<int64_t>(Round(k * 255 * Shield / 100), 0, 255);
    ShieldFlash->SetColor(static_cast<uint32_t>(alpha) << 24 | 0x00FFFFFFu);

    if (Shadows()) Shadows()->Add(ShieldFlash, 0, 20);
    if (flash->Stopped) ShieldFlash->Visible = false;
}

void TKxRidu::DoCollision(TSprite& Other, int32_t HitX, int32_t HitY) {
    if (AliveTime < 5) return;
    if (dynamic_cast<TKxRiduLegs*>(&Other) || dynamic_cast<TKxRidu*>(&Other) ||
        dynamic_cast<TKxRiduShoot*>(&Other))
        return;

    if (auto* fuel = dynamic_cast<TKxFuel*>(&Other)) {
        if (fuel->Taken) return;
        fuel->Taken = true;
        Fuel = std::min(Fuel + 10, 100.0f);
        PlaySound(SndFuel);
        return;
    }

    auto* enemy = dynamic_cast<TKxEnemy*>(&Other);
    if (!enemy && !dynamic_cast<TKxEnemyShoot*>(&Other)) return;
    if (auto* shadow = dynamic_cast<TKxShadow*>(&Other); shadow && !shadow->Solid()) return;

    if (Trunc(Shield) <= 0) { // the shield counts as empty below 1
        Die();
        return;
    }
    PlaySound(SndShieldHit);
    if (!ShieldFlash->Visible) {
        // The flash faces the point of the hit.
        ShieldFlash->Players(0)->Reset();
        const float w = static_cast<float>(ImageWidth());
        const float h = static_cast<float>(ImageHeight());
        ShieldFlash->Angle =
            90 - std::atan2(h / 2 - static_cast<float>(HitY), static_cast<float>(HitX) - w / 2) / DegToRad;
    }
    ShieldFlash->Visible = true;
    if (!InfiniteShields) Shield -= enemy ? enemy->ContactDamage : 5;
    if (Shield < 0) Die();
    UpdateShieldFlash();
}

void TKxRidu::Die() {
    if (Immortal || AliveTime < 8) return; // a respawned player is safe for 3 seconds
    AliveTime = 0;
    if (Game().ExplosionDevice)
        Game().ExplosionDevice->Spawn(1, 0xFFFFFFFF, AnimX + static_cast<float>(ImageWidth()) / 2,
                                      AnimY - static_cast<float>(ImageHeight()) / 2, 1.5f, 1.5f, false);
    Visible = false;
    Legs->Visible = false;

    // The screen is cleared of ordinary enemies and every enemy shot.
    std::vector<TSprite*> cleared;
    for (int32_t i = 0; i < SpriteEngine->Count(); ++i)
        if (ClearedOnDeath(*SpriteEngine->Items(i))) cleared.push_back(SpriteEngine->Items(i));
    for (TSprite* sprite : cleared)
        sprite->Kill();

    RespawnPending = true;
    Lives -= 1;
}

void TKxRidu::Respawn() {
    Visible = true;
    Shield = 100;
    Fuel = std::max(Fuel, 50.0f);
    SetAnimX(0);
    Aim = 0;
    Transforming = false;
    Reverting = false;
    TransformTimer = 0;
    FireTimer = 0;
    FireHold = 0;
    if (Flying || IsWater(X)) {
        Flying = true; // back in the air, 100 pixels up
        SetAnimY(-100);
        Altitude = 100;
    } else {
        SetAnimY(0);
        Legs->Visible = true;
    }
    RespawnPending = false;
    SpriteEngine->WorldY = 0;
}

} // namespace tw
