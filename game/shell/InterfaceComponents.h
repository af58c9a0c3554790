#pragma once
// The engine components of the main form, each with the property values the form stores for
// it: the screen, the frame timer, the sprite engine, the two bitmap fonts, the eighteen image
// lists, the fourteen animation lists (each bound to the image list of its kind), the music
// with its three songs and the sound effects. Tests build the same set without a window.

#include "engine/audio/VantaMusic.h"
#include "engine/audio/VantaSound3D.h"
#include "engine/core/VantaAnimationList.h"
#include "engine/core/VantaSprite.h"
#include "engine/core/VantaTimer.h"
#include "engine/graphics/VantaBitmapFont.h"
#include "engine/graphics/VantaImageList.h"
#include "engine/graphics/VantaScreen.h"
#include "game/shell/GameBackends.h"

namespace tw {

class TInterfaceComponents {
public:
    // The backends must outlive the components.
    explicit TInterfaceComponents(const TGameBackends& backends);
    TInterfaceComponents(const TInterfaceComponents&) = delete;
    TInterfaceComponents& operator=(const TInterfaceComponents&) = delete;

    // DxFont draws the glyphs of imgKxFont's first image, one cell per character from "!" to
    // "z"; load that list first. Without that image it keeps writing in the system font.
    void BindGameFont();
    // DebugFont's glyphs from the system's "Arial" at 7 points. The game never draws with it.
    void BuildDebugFont();

    TVantaScreen DXScreen;
    TVantaTimer DXTimer;

    TVantaImageList ScenaryImages{&DXScreen};
    TVantaImageList imgKxFont{&DXScreen};
    TVantaImageList imgDisplay{&DXScreen};
    TVantaImageList imgIntro{&DXScreen};
    TVantaImageList ImgExplosion{&DXScreen};
    TVantaImageList ImgWater{&DXScreen};
    TVantaImageList ImgSpriteRidu{&DXScreen};
    TVantaImageList ImgSpriteEnemyShoot{&DXScreen};
    TVantaImageList ImgSpriteFuel{&DXScreen};
    TVantaImageList imgSpriteMine{&DXScreen};
    TVantaImageList ImgSpriteLandTrap{&DXScreen};
    TVantaImageList imgSpriteShadow{&DXScreen};
    TVantaImageList imgSpriteOvni{&DXScreen};
    TVantaImageList imgSpriteBomber{&DXScreen};
    TVantaImageList imgSpriteScorpion{&DXScreen};
    TVantaImageList imgSpriteBoss1{&DXScreen};
    TVantaImageList imgSpriteMoby{&DXScreen};
    TVantaImageList imgSpriteFinalBoss{&DXScreen};

    // After the image lists, so a font never outlives the list it draws from.
    TVantaBitmapFont DxFont;
    TVantaBitmapFont DebugFont;

    TVantaAnimationList AnimExplosion;
    TVantaAnimationList AnimWater;
    TVantaAnimationList AnimSpriteRidu;
    TVantaAnimationList AnimSpriteEnemyShoot;
    TVantaAnimationList AnimSpriteFuel;
    TVantaAnimationList AnimSpriteMine;
    TVantaAnimationList AnimSpriteLandTrap;
    TVantaAnimationList AnimSpriteShadow;
    TVantaAnimationList AnimSpriteOvni;
    TVantaAnimationList AnimSpriteBomber;
    TVantaAnimationList AnimSpriteScorpion;
    TVantaAnimationList AnimSpriteBoss1;
    TVantaAnimationList AnimSpriteMoby;
    TVantaAnimationList AnimSpriteFinalBoss;

    // After the lists, so the sprites still alive are freed before the images and animations
    // they show.
    TVantaSprite Sprites;

    TVantaMusic MusicPlayer;
    TVantaSound3D SoundPlayer;
};

} // namespace tw
