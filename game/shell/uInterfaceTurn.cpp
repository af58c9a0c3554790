// The frame turn: one call per tick of the frame timer, the game's only place of progress.

#include "engine/core/Rounding.h"
#include "game/shell/uInterface.h"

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

    Sprites.DeltaX = Sprites.WorldX - PrevWorldX;
    PrevWorldX = Sprites.WorldX;

    GameInput->Update();
    DXScreen.BeginFrame();

    Sprites.Move(lag);
    Sprites.CollisionCheck();
    Sprites.RemoveDead();
    Sprites.Draw();

    GameTexts->Draw(lag);

    if (StartFade > 0) {
        DrawFade(0, 0, 0, StartFade / 2 * 255);
        StartFade -= lag;
    }
    DXScreen.EndFrame();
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
