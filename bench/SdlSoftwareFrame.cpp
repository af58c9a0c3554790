#include "SdlSoftwareFrame.h"

#include <SDL.h>
#include <cstdio>

namespace tw::bench {

namespace {

using F = TBlendFactor;

// An SDL blend mode, and whether vertex colours must be blackened, chosen by StandIn for one pair
// of factors.
struct TStandIn {
    SDL_BlendMode Mode;
    bool BlackColour; // the vertex colour's red, green and blue become 0
};

// The first test that matches wins. For example, (Zero, InvSrcAlpha) is caught by the second test
// before the One-destination test. (SrcAlpha, One) and (One, One) both fall through to ADD.
TStandIn StandIn(F source, F dest) {
    if (source == F::SrcAlpha && dest == F::InvSrcAlpha) return {SDL_BLENDMODE_BLEND, false};
    // In SDL's BLEND mode the vertex colour multiplies the source colour. A black vertex colour
    // therefore leaves only the destination times one minus the source alpha.
    if (source == F::Zero && dest == F::InvSrcAlpha) return {SDL_BLENDMODE_BLEND, true};
    if ((source == F::Zero && dest == F::SrcColor) || (source == F::DestColor && dest == F::Zero))
        return {SDL_BLENDMODE_MOD, false};
    if (dest == F::One) return {SDL_BLENDMODE_ADD, false};
    return {SDL_BLENDMODE_BLEND, false};
}

// StandIn only ever yields BLEND, ADD or MOD, so the default branch serves only for any other
// value.
const char* ModeName(SDL_BlendMode mode) {
    switch (mode) {
    case SDL_BLENDMODE_BLEND:
        return "SDL_BLENDMODE_BLEND";
    case SDL_BLENDMODE_ADD:
        return "SDL_BLENDMODE_ADD";
    case SDL_BLENDMODE_MOD:
        return "SDL_BLENDMODE_MOD";
    default:
        return "SDL_BLENDMODE_NONE";
    }
}

// Unpacks ARGB with alpha in the top byte. For example, 0x80FF4020 becomes red 0xFF, green 0x40,
// blue 0x20 and alpha 0x80. With black set, only the alpha is kept.
SDL_Color ColourOf(uint32_t argb, bool black) {
    if (black) return SDL_Color{0, 0, 0, static_cast<Uint8>(argb >> 24)};
    return SDL_Color{static_cast<Uint8>(argb >> 16), static_cast<Uint8>(argb >> 8), static_cast<Uint8>(argb),
                     static_cast<Uint8>(argb >> 24)};
}

} // namespace

std::string SdlStandIn(TBlendFactor source, TBlendFactor dest) {
    const TStandIn standIn = StandIn(source, dest);
    return std::string(ModeName(standIn.Mode)) + (standIn.BlackColour ? " with a black vertex colour" : "");
}

TSdlSoftwareFrame::TSdlSoftwareFrame(const TFrameRecording& recording,
                                     std::span<IRenderTexture* const> textures)
    : recording_(recording) {
    // ARGB8888 matches the device's pixel layout, so Pixels can hand the surface out as 32-bit
    // words.
    surface_ =
        SDL_CreateRGBSurfaceWithFormat(0, recording.Width, recording.Height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (surface_) renderer_ = SDL_CreateSoftwareRenderer(surface_);
    // This is reached when the surface or the renderer could not be made. textures_ stays empty
    // and Ready reports false, which callers check before drawing.
    if (!renderer_) {
        std::fprintf(stderr, "SDL's software renderer: %s\n", SDL_GetError());
        return;
    }
    // One SDL slot per device texture, in the same order, so a command's texture index selects the
    // same image here. A failed SDL_CreateTexture still takes its slot as nullptr, which keeps the
    // indices aligned.
    for (IRenderTexture* texture : textures) {
        SDL_Texture* copy = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC,
                                              texture->Width(), texture->Height());
        TLockedBits bits;
        // Pixels are copied only when both the SDL texture exists and the device texture can be
        // locked. Otherwise the SDL texture keeps whatever SDL created it with.
        if (copy && texture->LockReadOnly(bits)) {
            SDL_UpdateTexture(copy, nullptr, bits.Bits, bits.Pitch);
            texture->Unlock();
        }
        if (copy) SDL_SetTextureScaleMode(copy, SDL_ScaleModeNearest);
        textures_.push_back(copy);
    }
}

// Textures are destroyed before the renderer that made them, and the renderer before the surface
// it draws into.
TSdlSoftwareFrame::~TSdlSoftwareFrame() {
    for (SDL_Texture* texture : textures_) {
        if (texture) SDL_DestroyTexture(texture);
    }
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
}

void TSdlSoftwareFrame::Draw() {
    // Until the recording's first Blend command, fans are drawn as SrcAlpha, InvSrcAlpha, which is
    // plain BLEND without blackening.
    TStandIn standIn = StandIn(F::SrcAlpha, F::InvSrcAlpha);
    SDL_Texture* texture = nullptr;
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
    for (const TFrameCommand& c : recording_.Commands) {
        switch (c.Kind) {
        case TFrameCommand::TKind::Clear: {
            // The recording stores edges and SDL wants a size. For example, Left 10 and Right 10
            // give width 0, and such an empty rectangle is skipped.
            const SDL_Rect rect{c.Rect.Left, c.Rect.Top, c.Rect.Right - c.Rect.Left,
                                c.Rect.Bottom - c.Rect.Top};
            if (rect.w <= 0 || rect.h <= 0) break;
            // With blending off, the fill writes the clear colour, alpha included, instead of
            // blending it over the picture.
            SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
            SDL_SetRenderDrawColor(renderer_, static_cast<Uint8>(c.Colour >> 16),
                                   static_cast<Uint8>(c.Colour >> 8), static_cast<Uint8>(c.Colour),
                                   static_cast<Uint8>(c.Colour >> 24));
            SDL_RenderFillRect(renderer_, &rect);
            break;
        }
        case TFrameCommand::TKind::Blend:
            standIn = StandIn(c.Source, c.Dest);
            break;
        case TFrameCommand::TKind::Texture:
            // A negative index selects no texture, so the following fans are drawn from vertex
            // colours only.
            texture = c.Texture >= 0 ? textures_[c.Texture] : nullptr;
            break;
        case TFrameCommand::TKind::Fan: {
            if (c.VertexCount < 3) break;
            vertices.clear();
            indices.clear();
            for (uint32_t i = 0; i < c.VertexCount; ++i) {
                const TVertex& v = recording_.Vertices[c.FirstVertex + i];
                vertices.push_back({{v.X, v.Y}, ColourOf(v.Diffuse, standIn.BlackColour), {v.U, v.V}});
            }
            // The fan is split around vertex 0. Five vertices give (0,1,2), (0,2,3) and (0,3,4),
            // which is three triangles.
            for (int i = 1; i + 1 < static_cast<int>(c.VertexCount); ++i)
                indices.insert(indices.end(), {0, i, i + 1});
            if (texture) {
                SDL_SetTextureBlendMode(texture, standIn.Mode);
            } else {
                SDL_SetRenderDrawBlendMode(renderer_, standIn.Mode);
            }
            SDL_RenderGeometry(renderer_, texture, vertices.data(), static_cast<int>(vertices.size()),
                               indices.data(), static_cast<int>(indices.size()));
            break;
        }
        }
    }
    // SDL may batch render calls, so the flush makes every command reach the surface before Pixels
    // is read.
    SDL_RenderFlush(renderer_);
}

const uint32_t* TSdlSoftwareFrame::Pixels() const {
    return surface_ ? static_cast<const uint32_t*>(surface_->pixels) : nullptr;
}

} // namespace tw::bench
