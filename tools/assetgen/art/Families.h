#pragma once
// One maker per image list; each lives in the file named after its family.

#include "tools/assetgen/art/ArtList.h"

namespace tw::art {

ArtList MakeFontList();       // screens/FontSheet.cpp
ArtList MakeDisplayList();    // screens/HudArt.cpp
ArtList MakeIntroList();      // screens/IntroPictures.cpp
ArtList MakeScenaryList();    // scenery/ScenaryList.cpp
ArtList MakeRiduList();       // sprites/RiduList.cpp
ArtList MakeEnemyShootList(); // sprites/SmallPickups.cpp
ArtList MakeFuelList();       // sprites/SmallPickups.cpp
ArtList MakeMineList();       // sprites/MineArt.cpp
ArtList MakeLandTrapList();   // sprites/LandTrapArt.cpp
ArtList MakeShadowList();     // sprites/PhantomArt.cpp
ArtList MakeOvniList();       // sprites/SaucerArt.cpp
ArtList MakeBomberList();     // sprites/BomberArt.cpp
ArtList MakeScorpionList();   // sprites/ScorpionArt.cpp
ArtList MakeMobyList();       // sprites/MobyArt.cpp
ArtList MakeBoss1List();      // sprites/Boss1Art.cpp
ArtList MakeFinalBossList();  // sprites/FinalBossArt.cpp
ArtList MakeExplosionList();  // sprites/ExplosionArt.cpp
ArtList MakeWaterList();      // sprites/SplashArt.cpp

} // namespace tw::art
