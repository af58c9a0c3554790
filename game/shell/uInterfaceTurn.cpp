// The frame turn: one call per tick of the frame timer, the game's only place of progress.

#include "engine/core/Rounding.h"
#include "game/player/uSpriteRidu.h"
#include "game/shell/uInterface.h"

#include <algorithm>
#include <cmath>

namespace tw {

namespace {

// An ARGB colour from values rounded to integers, each keeping its low 8 bits.
uint32_t FadeColor(float r, float g, float b, float a) {
    const auto byte = [](float v) { return static_cast<uint32_t>(Round(v)) & 0xFFu; };
    return byte(a) << 24 | byte(r) << 16 | byte(g) << 8 | byte(b);
}

} // namespace

void TfrmInterface::GameTurn() {
    // The frame after a start or a pause: its lag is not real play time.
    if (SkipFrame) {
        SkipFrame = false;
        return;
    }
    const float lag = DXTimer.DeltaTime;
    GameMusic->Update(lag);
    if (InMenu) {
        MenuTurn();
        return;
    }
    if (RestartAfterTheEnd(lag)) return;
    TKxRidu& player = *World.GamePlayer;

    Sprites.DeltaX = Sprites.WorldX - PrevWorldX;
    PrevWorldX = Sprites.WorldX;
    Scroll(player, lag);

    GameInput->Update();
    DXScreen.BeginFrame();
    GameLevel->Advance(Sprites.WorldX);
    if (GameScenary) GameScenary->Update(Sprites.WorldX, Sprites.WorldY, lag);

    Sprites.Move(lag);
    Sprites.CollisionCheck();
    Sprites.RemoveDead();
    ShadowDevice->DrawAll();
    Sprites.Draw();
    if (GameScenary) GameScenary->DrawForeground(Sprites.WorldX, Sprites.WorldY);
    DrawHud();
    GameTexts->Draw(lag);

    // After a death the picture goes black by 5 seconds and clears again by 10; the game is
    // over at the darkest point once no life is left.
    if (player.AliveTime < 10) {
        DrawFade(0, 0, 0, (1 - std::fabs(player.AliveTime - 5) / 5) * 255);
        if (player.AliveTime > 5 && player.Lives < 1) ReturnToMenu();
    }
    if (StartFade > 0) {
        DrawFade(0, 0, 0, StartFade / 2 * 255);
        StartFade -= lag;
    }
    DXScreen.EndFrame();
}

bool TfrmInterface::RestartAfterTheEnd(float lag) {
    if (GameLevel->EndCountdown <= -99) return false;
    GameLevel->EndCountdown -= lag;
    if (GameLevel->EndCountdown >= 0) return false;
    // A finished game starts again by itself, a step harder than the one chosen in the menu.
    SkipFrame = true;
    StartGame();
    GameLevel->Difficulty = std::min(GameLevel->Difficulty + 1, 5);
    GameLevel->EndCountdown = -99;
    return true;
}

void TfrmInterface::Scroll(const TKxRidu& player, float lag) {
    // Walking speed 32 and flying speed 100 are 1.7 seconds apart either way.
    if (player.Flying) {
        if (ScrollSpeed < 100) ScrollSpeed += 40 * lag;
        if (ScrollSpeed > 100) ScrollSpeed = 100;
    } else {
        if (ScrollSpeed > 32) ScrollSpeed -= 40 * lag;
        if (ScrollSpeed < 32) ScrollSpeed = 32;
    }
    // The camera follows only above 160 and otherwise keeps its last height.
    if (player.Altitude > 160) Sprites.WorldY = player.Altitude - 160;
    // The world stands still for the first five seconds after a death.
    if (player.AliveTime > 5) Sprites.WorldX += lag * ScrollSpeed;
}

void TfrmInterface::ReturnToMenu() {
    MenuPage = mpMain;
    MenuCursor = 0;
    InMenu = true;
    for (TKxText* text : {ShieldText, FuelText, LivesText})
        if (text) text->Text.clear();
    GameMusic->PlaySong(0, 55, 1.0f); // "Intro"
}

void TfrmInterface::DrawFade(float R, float G, float B, float A) {
    const float width = static_cast<float>(DXScreen.Width);
    const float height = static_cast<float>(DXScreen.Height);
    const uint32_t color = FadeColor(R, G, B, A);
    const float corners[4][2] = {{0, 0}, {width, 0}, {width, height}, {0, height}};
    for (int i = 0; i < 4; ++i)
        FadeQuad[i] = TVertex{corners[i][0], corners[i][1], 0, 1, color, 0, 0};
    DrawUntexturedQuad(FadeQuad);
}

void TfrmInterface::DrawUntexturedQuad(std::array<TVertex, 4>& quad) {
    DXScreen.SetTexture(nullptr);
    DXScreen.DrawVertices(quad.data(), 4);
    DXScreen.DrawTriangleFan(0, 2);
}

} // namespace tw
