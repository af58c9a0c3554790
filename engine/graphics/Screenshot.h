#pragma once
// Screenshots the player asks for: the picture on the screen at that moment, saved as a PNG
// into the player's pictures folder under the date and time (see platform/ScreenshotFiles.h).
// Nothing is shown on the screen for it.

#include "engine/graphics/VantaScreen.h"
#include "platform/PixelImage.h"
#include "platform/RenderDevice.h"

#include <string>

namespace tw {

// The device's back buffer as it stands. Between frames that is the picture last shown, the
// frozen one during a pause included.
TPixelImage CaptureFrame(const IRenderDevice& device);

// Saves the picture on the screen now. Returns the file's path; an empty string with the
// reason when the screen has no picture yet or no folder took the file.
std::string SaveScreenshot(const TVantaScreen& screen, std::string& whyNot);

} // namespace tw
