#pragma once
// The same frame drawn by SDL2's own software renderer (SDL_CreateSoftwareRenderer on a
// 32-bit surface, every fan as SDL_RenderGeometry triangles, clears as filled rectangles), the
// reference our device is measured against.
//
// SDL's renderer knows four blend modes; each pair of factors is drawn with the nearest:
//   SrcAlpha, InvSrcAlpha (mode 0)      SDL_BLENDMODE_BLEND, the same
//   SrcAlpha, One (mode 2)              SDL_BLENDMODE_ADD, the same
//   Zero, InvSrcAlpha (mode 8)          SDL_BLENDMODE_BLEND with the vertex colour black, the same
//   Zero, SrcColor / DestColor, Zero    SDL_BLENDMODE_MOD, the same
//   any other with One as destination   SDL_BLENDMODE_ADD (One, One: ADD weighs by alpha)
//   anything else                       SDL_BLENDMODE_BLEND

#include "platform/FrameRecording.h"

#include <span>
#include <string>
#include <vector>

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace tw::bench {

// What SDL's renderer draws for a pair of factors, in words (for the report).
std::string SdlStandIn(TBlendFactor source, TBlendFactor dest);

class TSdlSoftwareFrame {
public:
    // The frame's textures are copied into SDL textures from the device textures given.
    TSdlSoftwareFrame(const TFrameRecording& recording, std::span<IRenderTexture* const> textures);
    ~TSdlSoftwareFrame();
    TSdlSoftwareFrame(const TSdlSoftwareFrame&) = delete;
    TSdlSoftwareFrame& operator=(const TSdlSoftwareFrame&) = delete;

    bool Ready() const { return renderer_ != nullptr; }
    // Draws the whole frame and waits for SDL to finish it.
    void Draw();
    // The finished frame, 32-bit ARGB.
    const uint32_t* Pixels() const;

private:
    const TFrameRecording& recording_;
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::vector<SDL_Texture*> textures_;
};

} // namespace tw::bench
