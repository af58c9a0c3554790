#pragma once
// Shared pieces of the engine-core tests: an image list on a headless screen, and a sprite that
// records what the engine does to it.

#include "engine/core/VantaSprite.h"
#include "engine/graphics/VantaImageList.h"
#include "tests/engine/graphics/GraphicsTestSupport.h"

#include <ostream>
#include <string>
#include <vector>

namespace tw::test {

constexpr uint32_t Opaque = 0xFF80C040;

// A picture whose texels are Opaque where `solid` says so and 0 elsewhere.
inline TPixelImage Shape(int32_t width, int32_t height, const std::function<bool(int32_t, int32_t)>& solid) {
    return MakeImage(width, height, [&](int32_t x, int32_t y) { return solid(x, y) ? Opaque : 0u; });
}

struct THeadlessImages {
    THeadlessScreen Headless;
    TVantaImageList Images{&Headless.Screen};

    TImageListItem* Add(TPixelImage picture, int32_t tileWidth = 0, int32_t tileHeight = 0) {
        TImageListItem* item = Images.ImageList.Add();
        item->Picture = TPicture::FromPixels(std::move(picture));
        item->TileWidth = tileWidth;
        item->TileHeight = tileHeight;
        return item;
    }
    // Makes the textures of every item added so far.
    void Init() { Images.Init(); }
};

struct THitRecord {
    std::string Other;
    int32_t X, Y;
    bool operator==(const THitRecord&) const = default;
    friend std::ostream& operator<<(std::ostream& out, const THitRecord& hit) {
        return out << "hit by " << hit.Other << " at " << hit.X << "," << hit.Y;
    }
};

// Writes "move", "hit", "draw" and "free" entries to a shared log.
class TProbe : public TSprite {
public:
    TProbe(TVantaSprite& engine, std::vector<std::string>& log, const std::string& name, int32_t z = 0)
        : TSprite(engine), log_(log) {
        SetName(name);
        SetZ(z);
    }
    ~TProbe() override { log_.push_back("free " + Name); }

    void DoMove(float) override {
        log_.push_back("move " + Name);
        if (OnMove) OnMove(*this);
    }
    void DoCollision(TSprite& other, int32_t x, int32_t y) override {
        log_.push_back("hit " + Name + " by " + other.Name);
        Hits.push_back({other.Name, x, y});
    }
    void Draw() override {
        log_.push_back("draw " + Name);
        TSprite::Draw();
    }

    std::function<void(TProbe&)> OnMove;
    std::vector<THitRecord> Hits;

private:
    std::vector<std::string>& log_;
};

} // namespace tw::test
