#pragma once
// The full-screen pictures of the intro and the menu (640 x 480) and the title logo.

#include "tools/assetgen/art/paint/Canvas.h"

namespace tw::art {

Canvas SplashPicture();            // screens/IntroPictures.cpp
Canvas TitleLogo();                // screens/IntroPictures.cpp, 280 x 150 on black
Canvas MenuBackdrop();             // screens/IntroPictures.cpp
Canvas InstructionsPage(int page); // screens/InfoPages.cpp, pages 0 and 1
Canvas CreditsPage();              // screens/InfoPages.cpp

// The evening landscape behind the splash and the menu: sky, sun, far range, sea and land.
void PaintLandscape(cairo_t* cr, double horizon);

} // namespace tw::art
