// Ridu's image list, by index: 0-11 walk cycle of the legs, 12-16 walker body by gun angle
// (45 down to -45), 17-22 legs in the air (rising low to high, then falling high to low),
// 23-35 fighter by pitch (nose up to nose down), 36-38 shots, 39-59 the transformation,
// 60 the charged shot, 61-101 the shield flash.
//
// Placement follows the game's offsets: the legs stand 12 px below the ground line and the
// body overlaps them by 24 px, shifted 16 px right, so the muzzle of the level gun lies where
// shots appear (60 px right of the walker, 60 px up). A fighter picture is as tall as its
// pitch needs and puts the nose where the fighter's shots start: 100 px right and 25 px above
// the bottom, raised by the pitch the game adds for climbing.

#include "tools/assetgen/art/Families.h"
#include "tools/assetgen/art/sprites/RiduEffects.h"
#include "tools/assetgen/art/sprites/RiduModel.h"

#include <algorithm>
#include <cmath>

namespace tw::art {

namespace {
constexpr int LegsW = 64, LegsH = 56, BodyW = 72, BodyH = 64;

struct FootStep {
    Pt Foot;
    double Toe;
};

// One foot of the walk cycle: planted and pushed back for half the cycle, lifted and swung
// forward for the other half.
FootStep WalkFoot(double q) {
    q -= std::floor(q);
    const double stride = 13;
    if (q < 0.5) return {{LegsHip.X + stride - 2 * stride * (q / 0.5), LegsGround}, 0};
    const double s = SmoothStep((q - 0.5) / 0.5);
    const double lift = std::sin(M_PI * s);
    return {{LegsHip.X - stride + 2 * stride * s, LegsGround - 10 * lift},
            25 * lift * (1 - s) - 10 * lift * s};
}

RiduLegs WalkPose(double phase) {
    // The feet pass under the hip on frames 0 and 6, when the game lifts the body highest.
    const FootStep nearStep = WalkFoot(phase + 0.25), farStep = WalkFoot(phase + 0.75);
    return {LegsHip, nearStep.Foot, farStep.Foot, 1.0, nearStep.Toe, farStep.Toe};
}

RiduLegs AirPose(int i) {
    // Rising from the ground (17) to tucked (19); falling from tucked (20) to reaching for the
    // ground (22).
    static const FootStep nearFeet[6] = {{{25, 46}, 40}, {{35, 42}, 25}, {{41, 33}, 10},
                                         {{41, 35}, 0},  {{41, 43}, -8}, {{40, 49}, -14}};
    static const FootStep farFeet[6] = {{{20, 46}, 35}, {{29, 44}, 25}, {{35, 35}, 12},
                                        {{35, 37}, 2},  {{34, 45}, -4}, {{31, 49}, -8}};
    return {LegsHip, nearFeet[i].Foot, farFeet[i].Foot, 1.0, nearFeet[i].Toe, farFeet[i].Toe};
}

// Pitches of fighter pictures 23..35.
constexpr double Pitches[13] = {28, 23, 18, 13, 8.5, 4, 0, -4, -8.5, -13, -18, -23, -28};

void Extent(const RiduShape& s, double& minY, double& maxY) {
    minY = 1e9, maxY = -1e9;
    auto take = [&](const std::vector<Pt>& v) {
        for (const Pt& p : v)
            minY = std::min(minY, p.Y), maxY = std::max(maxY, p.Y);
    };
    take(s.Hull);
    take(s.Fin);
    take(s.Wing);
    take(s.Canopy);
    // The gun under the nose reaches lowest when the nose points down.
    const Pt muzzle = Polar(s.GunPivot, s.GunLength, s.GunAngle);
    take({{muzzle.X, muzzle.Y - s.GunThickness}, {muzzle.X, muzzle.Y + s.GunThickness}});
}

void AddFighter(ArtList& list, int index, double pitch) {
    const RiduShape turned = Placed(FighterShape(), 0, 0, -pitch);
    double minY, maxY;
    Extent(turned, minY, maxY);
    // Height of the nose above the picture's bottom, where the game starts the shots.
    const double wanted = pitch > 0 ? 25 + 1.65 * pitch : 25 + pitch;
    const double noseUp = std::max(wanted, maxY + 3);
    const int height = static_cast<int>(std::ceil(noseUp - minY + 4));
    Canvas c(112, height);
    DrawRidu(c.Cr(), Placed(FighterShape(), 100, height - noseUp, -pitch));
    c.DropFaintAlpha();
    list.Add("Fighter" + std::to_string(index), std::move(c));
}

void AddTransformation(ArtList& list) {
    // The walker as it stands (body 16 px right of the legs, overlapping them by 24 px) turns
    // into the fighter placed where the game shows it when the morph ends.
    const RiduShape walker = Placed(WalkerShape(0), 16, 4);
    const RiduShape fighter = Placed(FighterShape(), 105, 39);
    const Pt legsOrigin{0, 44};
    const RiduLegs standing = WalkPose(0);
    list.AddFrames("Transform", 21, 120, 100, [&](cairo_t* cr, int i) {
        const double t = Progress(i, 21);
        const double fold = SmoothStep(t / 0.55);
        const Pt walkerHip{legsOrigin.X + LegsHip.X, legsOrigin.Y + LegsHip.Y};
        RiduLegs legs;
        legs.Hip = Lerp(walkerHip, Pt{50, 44}, SmoothStep(t / 0.6));
        const Pt shift{legs.Hip.X - LegsHip.X, legs.Hip.Y - LegsHip.Y};
        const Pt tuckedNear{legs.Hip.X + 12, legs.Hip.Y + 14}, tuckedFar{legs.Hip.X + 6, legs.Hip.Y + 16};
        legs.NearFoot =
            Lerp({standing.NearFoot.X + shift.X, standing.NearFoot.Y + shift.Y}, tuckedNear, fold);
        legs.FarFoot = Lerp({standing.FarFoot.X + shift.X, standing.FarFoot.Y + shift.Y}, tuckedFar, fold);
        legs.NearToe = 20 * fold;
        legs.FarToe = 20 * fold;
        legs.Scale = 1 - SmoothStep((t - 0.15) / 0.45);
        DrawLegs(cr, legs);
        DrawRidu(cr, Morph(walker, fighter, t));
    });
}
} // namespace

ArtList MakeRiduList() {
    ArtList list;
    list.AddFrames("Legs", 12, LegsW, LegsH,
                   [](cairo_t* cr, int i) { DrawLegs(cr, WalkPose(LoopPhase(i, 12))); });
    for (int i = 0; i < 5; ++i)
        list.AddFrames("Body" + std::to_string(i) + "_", 1, BodyW, BodyH,
                       [&](cairo_t* cr, int) { DrawRidu(cr, WalkerShape(BodyAims[i])); });
    list.AddFrames("AirLegs", 6, LegsW, LegsH, [](cairo_t* cr, int i) { DrawLegs(cr, AirPose(i)); });
    for (int i = 0; i < 13; ++i)
        AddFighter(list, i, Pitches[i]);
    AddShots(list);
    AddTransformation(list);
    AddChargedShot(list);
    AddShieldFlash(list);
    return list;
}

} // namespace tw::art
