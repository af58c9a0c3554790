// Asset loading and the start of a game.

#include "game/player/uSpriteRidu.h"
#include "game/shell/GameAnimations.h"
#include "game/shell/GameAssets.h"
#include "game/shell/uInput.h"
#include "game/shell/uInterface.h"

#include <vector>

namespace tw {

void TfrmInterface::InitImages(int32_t Stage) {
    if (Stage == 0) {
        LoadAssetStage(*this, *GameData, 0);
        return;
    }
    if (Stage != 1) return;
    // Loading blocks the message loop, so each record ends with a frame of its own.
    MenuTexts[0]->Color = 0xFF00FF00;
    MenuTexts[1]->Text.clear();
    LoadAssetStage(*this, *GameData, 1, [this](int32_t percent) { ShowLoadProgress(percent); });
    DXScreen.Rectangle(0, 0, 640, 480, true, 0, 0, 0, 0);
    MenuTexts[0]->Text.clear();
}

void TfrmInterface::LoadImageList(TVantaImageList& List, const std::string& Name) {
    tw::LoadImageList(List, *GameData, Name);
}

std::optional<std::vector<uint8_t>> TfrmInterface::ReadAsset(const std::string& Name) {
    return tw::ReadAsset(*GameData, Name);
}

void TfrmInterface::ShowLoadProgress(int32_t Percent) {
    DXScreen.BeginFrame();
    DXScreen.Rectangle(0, 0, 640, 480, true, 0, 0, 0, 0);
    MenuTexts[0]->Text = "Loading... (" + std::to_string(Percent) + "%)";
    GameTexts->Draw(1.0f);
    DXScreen.EndFrame();
}

void TfrmInterface::SetupAnimations() {
    tw::SetupAnimations(*this, World);
}

void TfrmInterface::RenewScenary() {
    GameScenary.reset();
    World.GameScenary = nullptr;
    // Without its pictures the landscape is left out (and the player told once); the rest of
    // the game runs on.
    Errors.Run([this] { GameScenary = std::make_unique<TScenary>(&ScenaryImages); });
    World.GameScenary = GameScenary.get();
}

void TfrmInterface::StartGame() {
    GameMusic->PlaySong(1, 0, 3.0f); // "Land"
    MenuTexts[0]->Text.clear();
    MenuTexts[1]->Text.clear();
    if (!GameReady) {
        InitImages(1);
        SetupAnimations();
        BuildDebugFont();
        GameInput = CreateGameInput(this, Settings.Values.Controls);
        World.GameInput = GameInput.get();
        ShadowDevice = std::make_unique<TKXAutoShadowDevice>();
        ExplosionDevice = std::make_unique<TKxAutoExplosionDevice>(Sprites, &AnimExplosion);
        SplashDevice = std::make_unique<TKxAutoWaterSplashDevice>(Sprites, &AnimWater);
        World.ShadowDevice = ShadowDevice.get();
        World.ExplosionDevice = ExplosionDevice.get();
        World.SplashDevice = SplashDevice.get();
        ShieldText = GameTexts->Add(33, 464, 0xFF00FFFF, 0.5f, 0.5f, "100%", -1, -1, 0, pmCenter);
        FuelText = GameTexts->Add(86, 464, 0xFF00FF00, 0.5f, 0.5f, "100", -1, -1, 0, pmCenter);
        LivesText = GameTexts->Add(130, 464, 0xFFFFFF00, 0.5f, 0.5f, "3", -1, -1, 0, pmCenter);
        GameTexts->Add(320, 240, 0xBEFF0000, 1.0f, 1.0f, "Destroy all enemy weapons", 4, 0, 0, pmCenter);
        // Already here, so a start that fails further on (pictures missing from the data)
        // never loads and builds all of this a second time.
        GameReady = true;
    }
    DXScreen.Clear(0, 0, 0, 255);
    ScrollSpeed = 32;
    RenewScenary();
    // Every sprite of the last game goes, freed by the next RemoveDead. A sprite that makes
    // another as it is killed leaves that one to the new game.
    std::vector<TSprite*> previous;
    for (int32_t i = 0; i < Sprites.Count(); ++i)
        previous.push_back(Sprites.Items(i));
    for (TSprite* sprite : previous)
        sprite->Kill();
    GameLevel = std::make_unique<TKxLevel>(Sprites);
    GameLevel->Difficulty = Difficulty;
    World.GameLevel = GameLevel.get();
    World.GamePlayer = new TKxRidu(Sprites, &AnimSpriteRidu); // the engine owns it
    PrevWorldX = 0;
    Sprites.WorldX = 0;
    Sprites.WorldY = 0;
    GameReady = true;
}

} // namespace tw
