/*
 * Draws finished frames into an SDL window. Create makes a renderer and a streaming texture the
 * size of the game's picture. Each Present uploads a frame into the texture and scales it into the
 * window's drawable area, with black around it.
 */
#include "platform/sdl/SdlPresenter.h"

#include <SDL.h>

namespace tw {

std::unique_ptr<TSdlPresenter> TSdlPresenter::Create(SDL_Window* window, int32_t width, int32_t height,
                                                     bool vsync, std::string& whyNot) {
    // Set before the texture is made, so the scaled picture keeps hard pixel edges.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "nearest");
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, vsync ? SDL_RENDERER_PRESENTVSYNC : 0);
    if (!renderer) {
        whyNot = std::string("Could not draw into the game window: ") + SDL_GetError();
        return nullptr;
    }
    SDL_Texture* texture =
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, width, height);
    if (!texture) {
        whyNot = std::string("Could not make the picture for the game window: ") + SDL_GetError();
        // No presenter exists yet to own the renderer, so it is destroyed here.
        SDL_DestroyRenderer(renderer);
        return nullptr;
    }
    return std::unique_ptr<TSdlPresenter>(new TSdlPresenter(renderer, texture, width, height));
}

TSdlPresenter::TSdlPresenter(SDL_Renderer* renderer, SDL_Texture* texture, int32_t width, int32_t height)
    : renderer_(renderer), texture_(texture), width_(width), height_(height) {}

TSdlPresenter::~TSdlPresenter() {
    // The texture belongs to the renderer, so it is destroyed first.
    SDL_DestroyTexture(texture_);
    SDL_DestroyRenderer(renderer_);
}

void TSdlPresenter::Present(const TLockedBits& frame, int32_t width, int32_t height) {
    // A frame whose size differs from the texture's, or that has no bits, is skipped rather than
    // copied.
    if (width != width_ || height != height_ || !frame.Bits) return;
    int drawableWidth = 0, drawableHeight = 0;
    // The output size is read for every frame, so the placement follows window resizes.
    if (SDL_GetRendererOutputSize(renderer_, &drawableWidth, &drawableHeight) != 0) return;
    place_ = FitPicture(drawableWidth, drawableHeight, width_, height_);
    SDL_UpdateTexture(texture_, nullptr, frame.Bits, frame.Pitch);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    const SDL_Rect to{place_.X, place_.Y, place_.Width, place_.Height};
    if (to.w > 0 && to.h > 0) SDL_RenderCopy(renderer_, texture_, nullptr, &to);
    SDL_RenderPresent(renderer_);
}

} // namespace tw
