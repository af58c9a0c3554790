#pragma once
// The frames the benchmarks draw: the synthetic frame made in code and every recorded game
// frame in the frames folder, with their textures made on one software-rasterizer screen (the
// recorded ones found by name in the game's data file).

#include "engine/graphics/VantaScreen.h"
#include "game/shell/GameFrameTextures.h"
#include "platform/FrameRecording.h"
#include "platform/raster/RasterDevice.h"

#include <memory>
#include <string>
#include <vector>

namespace tw::bench {

struct TBenchFrame {
    std::string Name; // "synthetic", or the recording's file name without its extension
    TFrameRecording Recording;
    std::vector<IRenderTexture*> Textures; // on the screen's device
    uint64_t PixelsPerFrame = 0;           // pixels the frame writes, clears included
};

class TBenchFrames {
public:
    // Loads the synthetic frame and every *.twf file of framesFolder (sorted by name). A
    // recording that cannot be loaded or whose textures cannot be found is reported on stderr
    // and left out.
    TBenchFrames(const std::string& framesFolder, const std::string& gameDataFile);
    ~TBenchFrames();

    TRasterDevice& Device() { return *device_; }
    const std::vector<TBenchFrame>& Frames() const { return frames_; }
    // Draws the frame once on the device.
    void Draw(const TBenchFrame& frame);
    // Draws the frame from the same black picture with the plain path, the fast path and the
    // fast path in two bands; true when all three pictures are the same. `picture` gets the
    // fast path's.
    bool PathsAgree(const TBenchFrame& frame, std::vector<uint32_t>& picture);

private:
    std::unique_ptr<TRasterRenderSystem> system_;
    std::unique_ptr<TVantaScreen> screen_;
    TRasterDevice* device_ = nullptr;
    std::unique_ptr<TGameTextureLibrary> library_;
    std::vector<std::unique_ptr<IRenderTexture>> owned_;
    std::vector<TBenchFrame> frames_;
};

// Where the benchmarks look, unless TARNWING_FRAMES and TARNWING_GAME_DATA say otherwise.
std::string FramesFolder();
std::string GameDataFile();

} // namespace tw::bench
