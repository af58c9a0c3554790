/*
 * Chooses how the built-in player moves by trying a fixed grid of manoeuvres, each a point to make
 * for plus, on foot, whether to jump. Cost simulates each one in 24 steps with the movement
 * constants below and sums the threats met, the crashes on deadly ground and the distance from the
 * goal. Plan keeps the cheapest and remembers it for its next call, and Hold turns it into this
 * frame's keys.
 */
#include "game/headless/ManoeuvrePlanner.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <numbers>

namespace tw {

namespace {

constexpr float Horizon = 1.2f; // seconds looked ahead
constexpr float Step = 0.05f;
// 1.2 / 0.05 is 24; the added half rounds, so float error cannot drop it to 23.
constexpr int32_t Steps = static_cast<int32_t>(Horizon / Step + 0.5f);
constexpr std::array<float, 9> Climbs = {-160, -100, -60, -30, 0, 30, 60, 100, 160};
constexpr std::array<float, 5> Moves = {-200, -80, 0, 80, 200};
constexpr float Inset = 0.18f; // of the body's box: its picture does not fill it
constexpr float Crash = 1000;  // a death, against shield points

// The game's own rules for the machine's movement.
constexpr float Acceleration = 200, Braking = 100, MaxSpeed = 150;
constexpr float PitchRate = 125, NoseDrop = 75, ClimbSpeed = 200, MaxPitch = 30;
constexpr float JumpSpeed = 120, Gravity = 160;

bool Overlap(const TBox& a, const TBox& b) {
    return a.X1 < b.X2 && b.X1 < a.X2 && a.Y1 < b.Y2 && b.Y1 < a.Y2;
}

float Radians(float degrees) {
    return degrees * std::numbers::pi_v<float> / 180;
}

// The horizontal key held to make for x: -1 left, 1 right, 0 neither (as Steer decides).
int32_t SteerKey(float x, float velX, float towards) {
    // Wants a speed of twice the distance, capped at 150, and holds a key only when more than 10
    // off it: at x 100, making for 130 with velX 40, the speed wanted is 60 and the key is right.
    const float speed = std::clamp((towards - x) * 2, -MaxSpeed, MaxSpeed);
    return velX < speed - 10 ? 1 : velX > speed + 10 ? -1 : 0;
}

// The pitch wanted to make for an altitude (as Cruise decides).
float PitchFor(float altitude, float towards) {
    // Half the altitude gap, within 30 degrees either way: from 50, making for 110, the pitch
    // wanted is 30.
    return std::clamp((towards - altitude) * 0.5f, -MaxPitch, MaxPitch);
}

} // namespace

void TManoeuvrePlanner::Cost(const TBody& body, TManoeuvre& m, const std::vector<TThreat>& threats,
                             const TGoal& goal, const TDeadlyGround& deadly) const {
    const float insetX = (body.Box.X2 - body.Box.X1) * Inset;
    const float insetY = (body.Box.Y2 - body.Box.Y1) * Inset;
    float x = body.X, altitude = body.Altitude, velX = body.VelX, velY = body.VelY, aim = body.Aim;
    float cost = 0, away = 0;
    // Each threat is charged at most once per manoeuvre, at the first step where its box is met.
    std::vector<bool> met(threats.size(), false);
    for (int32_t i = 1; i <= Steps; ++i) {
        const float t = static_cast<float>(i) * Step;
        const int32_t key = SteerKey(x, velX, m.X);
        // With no key held the speed brakes toward 0 but never crosses it.
        if (key > 0)
            velX += Acceleration * Step;
        else if (key < 0)
            velX -= Acceleration * Step;
        else
            velX = velX > 0 ? std::max(velX - Braking * Step, 0.0f) : std::min(velX + Braking * Step, 0.0f);
        velX = std::clamp(velX, -MaxSpeed, MaxSpeed);
        x = std::clamp(x + velX * Step, 0.0f, 500.0f);
        if (body.Flying) {
            const float wanted = PitchFor(altitude, m.Altitude);
            if (body.NoFuel)
                aim = std::max(aim - NoseDrop * Step, -MaxPitch);
            else if (aim < wanted - 1)
                aim = std::min(aim + PitchRate * Step, MaxPitch);
            else if (aim > wanted + 1)
                aim = std::max(aim - PitchRate * Step, -MaxPitch);
            altitude += std::sin(Radians(aim)) * ClimbSpeed * Step;
            // Below the goal's floor over deadly ground: at altitude 2 or lower it is a crash, and
            // higher up the cost grows as it sinks, 10 a step at altitude 20 under a floor of 40.
            if (altitude < goal.Floor && deadly(x, t))
                cost += altitude <= 2 ? Crash : 20 * (goal.Floor - altitude) / goal.Floor;
        } else {
            // A jump starts only at the first step and only from the ground; velY counts downward,
            // hence the minus.
            if (m.Jump && i == 1 && altitude <= 0) velY = -JumpSpeed;
            if (altitude > 0) velY += Gravity * Step;
            altitude -= velY * Step;
            if (altitude <= 0) {
                altitude = 0;
                velY = 0;
                if (deadly(x, t)) cost += Crash;
            }
        }
        // The box moves by the altitude's change with its sign turned, because Y counts the other
        // way from altitude.
        const float dx = x - body.X, dy = body.Altitude - altitude;
        const TBox me{body.Box.X1 + dx + insetX, body.Box.Y1 + dy + insetY, body.Box.X2 + dx - insetX,
                      body.Box.Y2 + dy - insetY};
        // Threat boxes grow by 2.6 on each side at the first step and by 16.4 at 1.2 seconds,
        // while a meeting's weight falls from about 1.18 to 0.7.
        const float margin = 2 + 12 * t;
        const float weight = 1.2f - 0.5f * t / Horizon;
        for (size_t k = 0; k < threats.size(); ++k) {
            if (met[k]) continue;
            const TThreat& threat = threats[k];
            const TBox box{threat.Box.X1 + threat.VelX * t - margin, threat.Box.Y1 + threat.VelY * t - margin,
                           threat.Box.X2 + threat.VelX * t + margin,
                           threat.Box.Y2 + threat.VelY * t + margin};
            if (Overlap(me, box)) {
                met[k] = true;
                cost += threat.Damage * weight;
            }
        }
        // Being 100 units of x or 50 of altitude from the goal costs 1 a step; the total is
        // averaged over the steps below.
        away += std::abs(x - goal.X) / 100 + std::abs(altitude - goal.Altitude) / 50;
    }
    // Danger is the threat and ground cost alone, without the pull of the goal.
    m.Danger = cost;
    m.Cost = cost + goal.Weight * away / Steps;
}

TManoeuvre TManoeuvrePlanner::Plan(const TBody& body, const std::vector<TThreat>& threats, const TGoal& goal,
                                   const TDeadlyGround& deadly) {
    TManoeuvre best;
    float bestDx = 0, bestDy = 0;
    best.Cost = std::numeric_limits<float>::max();
    const auto consider = [&](float dx, float dy, bool jump) {
        TManoeuvre m{body.X + dx, body.Altitude + dy, jump};
        Cost(body, m, threats, goal, deadly);
        // A steady hand: the way held so far wins a tie.
        if (dx == lastDx_ && dy == lastDy_ && jump == last_.Jump) m.Cost -= 0.05f;
        if (m.Cost < best.Cost) {
            best = m;
            bestDx = dx;
            bestDy = dy;
        }
    };
    // Straight for the goal is always one of the ways.
    if (body.Flying) consider(goal.X - body.X, goal.Altitude - body.Altitude, false);
    // Flying tries 46 ways, the 45 of the grid plus straight for the goal; on foot it tries 5, or
    // 10 on the ground where a jump can start.
    for (const float dx : Moves) {
        if (body.Flying) {
            for (const float dy : Climbs)
                consider(dx, dy, false);
        } else {
            consider(dx, 0, false);
            if (body.Altitude <= 0) consider(dx, 0, true);
        }
    }
    last_ = best;
    lastDx_ = bestDx;
    lastDy_ = bestDy;
    return best;
}

void TManoeuvrePlanner::Hold(const TBody& body, const TManoeuvre& m, TControls& c) {
    const int32_t key = SteerKey(body.X, body.VelX, m.X);
    c.Right = key > 0;
    c.Left = key < 0;
    if (body.Flying) {
        const float wanted = PitchFor(body.Altitude, m.Altitude);
        // Up or Down is held only when the aim is more than 1 degree off the pitch wanted; on foot
        // both stay as they came in.
        c.Up = body.Aim < wanted - 1;
        c.Down = body.Aim > wanted + 1;
    }
    c.Jump = m.Jump;
}

} // namespace tw
