/*
 * Builds the form's components from the chosen backends and gives each its fixed settings: screen,
 * frame timer, two bitmap fonts, the animation lists tied to their image lists, three songs and
 * nine sound effects. The image lists start empty; BindGameFont needs the font's list loaded
 * before it is called, and BuildDebugFont takes its glyphs from a system face.
 */
#include "game/shell/InterfaceComponents.h"

#include <string>
#include <utility>

namespace tw {

namespace {

void SetUpScreen(TVantaScreen& screen) {
    screen.Width = 640;
    screen.Height = 480;
    screen.FullScreen = true;
    screen.VSYNC = true;
    screen.ZBuffer = false;
    screen.ShowMouseCursor = false;
    screen.Pool = plManaged;
    screen.SetColor(0xFFFFFFFF);
    screen.BackBufferAccess = false;
    screen.BBCount = 0;
}

void SetUpTimer(TVantaTimer& timer) {
    timer.SetEnabled(false);
    timer.SetTargetFPS(0);
    timer.SetMinFPS(0);
    timer.SetMaxFPS(100);
    timer.SetFPSWarningFrames(0);
    timer.SetLossyMode(false);
}

void SetUpFont(TVantaBitmapFont& font, int32_t lineSpace, int32_t spacing) {
    font.VantaImageIndex = 0;
    font.SetRed(255);
    font.SetGreen(255);
    font.SetBlue(255);
    font.SetAlpha(192);
    font.LineSpace = lineSpace;
    font.Spacing = spacing;
    font.ScaleX = 1.0f;
    font.ScaleY = 1.0f;
    font.PositionMode = pmTopLeft;
}

void SetUpMusic(TVantaMusic& music) {
    // The songs are added in this order and each loops.
    for (const char* name : {"Intro", "Land", "Flying"}) {
        TSongListItem& song = *music.Songs.Add();
        song.Name = name;
        song.Loop = true;
    }
}

void SetUpSound(TVantaSound3D& sound) {
    TAudioPathListItem& path = *sound.AudioPathList.Add();
    path.AudioPathType = apt3D;
    path.Channels = 16;
    path.Pool = false;
    // Numbers 4 to 12 give nine effects, padded to two digits: 4 gives FX\FX_04.qdb and 12 gives
    // FX\FX_12.qdb; each uses audio path 0, the 3D path added above.
    for (int32_t number = 4; number <= 12; ++number) {
        TSoundListItem& effect = *sound.SoundList.Add();
        effect.FileName = std::string("FX\\FX_") + (number < 10 ? "0" : "") + std::to_string(number) + ".qdb";
        effect.SetLoop(false);
        effect.SetRepeatCount(0);
        effect.Volume = 100;
        effect.Frequency = 0;
        effect.Pan = 0;
        effect.AudioPathIndex = 0;
    }
}

} // namespace

// The frame clock and the audio device are dereferenced here, so both must be set in the backends;
// the render system and the fonts are passed on as pointers.
TInterfaceComponents::TInterfaceComponents(const TGameBackends& backends)
    : DXScreen(backends.RenderSystem), DXTimer(*backends.FrameClock), DxFont(&DXScreen, backends.Fonts),
      DebugFont(&DXScreen, backends.Fonts), MusicPlayer(*backends.Audio), SoundPlayer(*backends.Audio) {
    SetUpScreen(DXScreen);
    SetUpTimer(DXTimer);
    // Sprites draw everywhere on the screen.
    Sprites.DrawAreaX1 = Sprites.DrawAreaY1 = Sprites.DrawAreaX2 = Sprites.DrawAreaY2 = 0;
    // The game font and the debug font share every setting but their line space and letter
    // spacing.
    SetUpFont(DxFont, 5, -3);
    SetUpFont(DebugFont, 10, 0);

    // Each animation list draws its frames from the image list paired with it here.
    const std::pair<TVantaAnimationList*, TVantaImageList*> bindings[] = {
        {&AnimExplosion, &ImgExplosion},           {&AnimWater, &ImgWater},
        {&AnimSpriteRidu, &ImgSpriteRidu},         {&AnimSpriteEnemyShoot, &ImgSpriteEnemyShoot},
        {&AnimSpriteFuel, &ImgSpriteFuel},         {&AnimSpriteMine, &imgSpriteMine},
        {&AnimSpriteLandTrap, &ImgSpriteLandTrap}, {&AnimSpriteShadow, &imgSpriteShadow},
        {&AnimSpriteOvni, &imgSpriteOvni},         {&AnimSpriteBomber, &imgSpriteBomber},
        {&AnimSpriteScorpion, &imgSpriteScorpion}, {&AnimSpriteBoss1, &imgSpriteBoss1},
        {&AnimSpriteMoby, &imgSpriteMoby},         {&AnimSpriteFinalBoss, &imgSpriteFinalBoss},
    };
    for (const auto& [animations, images] : bindings)
        animations->VantaImageList = images;

    SetUpMusic(MusicPlayer);
    SetUpSound(SoundPlayer);
}

void TInterfaceComponents::BindGameFont() {
    DxFont.SetVantaImageList(&imgKxFont);
    // Without the font picture (a missing or damaged data file) the font keeps the system
    // glyphs the screen gave it, which are found by their own character codes: the image's
    // character set would show every letter as another.
    if (imgKxFont.ImageList.Count() == 0) return;
    std::string characters;
    // The character set is every code from '!' (33) to 'z' (122), 90 characters in code order.
    for (int code = '!'; code <= 'z'; ++code)
        characters += static_cast<char>(code);
    DxFont.SetCharacters(characters);
}

void TInterfaceComponents::BuildDebugFont() {
    DebugFont.CreateFromSystemFont(
        "Arial", " ABCDEFGHIJKLMNOPQRSTUVXYWZabcdefghijklmnopqrstuvxywz1234567890,=:.-", 7, 0);
}

} // namespace tw
