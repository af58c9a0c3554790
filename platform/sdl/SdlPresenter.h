#pragma once
// Shows the rasterizer's frames in an SDL window: the frame is copied into a streaming
// texture and drawn with nearest filtering where FitPicture puts it in the window's drawable
// (black bars fill the rest), presented with vertical sync when asked. The drawable's size is
// asked for every frame, in real pixels, so that the picture follows every change of the
// window, the screen or the screen's density.

#include "platform/PictureFit.h"
#include "platform/RenderDevice.h"

#include <memory>
#include <string>

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Texture;

namespace tw {

class TSdlPresenter final : public IFramePresenter {
public:
    // nullptr with the reason when the renderer or its texture cannot be made.
    static std::unique_ptr<TSdlPresenter> Create(SDL_Window* window, int32_t width, int32_t height,
                                                 bool vsync, std::string& whyNot);
    ~TSdlPresenter() override;
    TSdlPresenter(const TSdlPresenter&) = delete;
    TSdlPresenter& operator=(const TSdlPresenter&) = delete;

    void Present(const TLockedBits& frame, int32_t width, int32_t height) override;
    SDL_Renderer* Renderer() const { return renderer_; }

    // Where the last frame went in the drawable, in its pixels.
    TPictureRect LastPlace() const { return place_; }

private:
    TSdlPresenter(SDL_Renderer* renderer, SDL_Texture* texture, int32_t width, int32_t height);

    SDL_Renderer* renderer_;
    SDL_Texture* texture_;
    int32_t width_;
    int32_t height_;
    TPictureRect place_;
};

} // namespace tw
