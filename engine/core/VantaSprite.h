#pragma once
// The sprite engine: every live object of a frame in one list ordered by depth, and the four
// passes of a frame: Move (each sprite's own logic), CollisionCheck (every colliding pair, by
// rectangle or pixel by pixel), RemoveDead (sprites killed in the frame are freed) and Draw.
//
// Sprites are made with new (or Create<T>) and belong to their engine from their constructor
// on: the engine frees the dead ones in RemoveDead and every other one when it is freed itself.
// Deleting a sprite directly is allowed too; it leaves the engine's lists on its own.

#include "engine/core/VantaRect.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace tw {

class TImageListItem;
class TSprite;

class TVantaSprite {
public:
    TVantaSprite() = default;
    ~TVantaSprite();
    TVantaSprite(const TVantaSprite&) = delete;
    TVantaSprite& operator=(const TVantaSprite&) = delete;

    // Sprites are drawn only inside this screen rectangle; all four 0: no culling.
    int32_t DrawAreaX1 = 0, DrawAreaY1 = 0, DrawAreaX2 = 0, DrawAreaY2 = 0;
    // Subtracted from the position of every sprite that does not ignore the world when drawn.
    float WorldX = 0, WorldY = 0;
    // Scroll of the current frame, kept here for the game's sprites; the engine never reads it.
    float DeltaX = 0, DeltaY = 0;

    // A new sprite of class T, built with this engine and the given arguments. The engine owns it.
    template <class T, class... Args> T* Create(Args&&... args) {
        return new T(*this, std::forward<Args>(args)...);
    }

    void Move(float Lag);
    void CollisionCheck();
    void RemoveDead();
    void Draw();

    // The sprite at this position of the depth order, or nullptr outside 0 .. Count-1.
    TSprite* Items(int32_t Index) const;
    int32_t Count() const { return static_cast<int32_t>(sprites_.size()); }
    // Sprites killed since the last RemoveDead.
    int32_t DeadCount() const { return static_cast<int32_t>(dead_.size()); }

private:
    friend class TSprite;
    void Insert(TSprite* sprite);
    void Remove(TSprite* sprite);
    void Bury(TSprite* sprite);
    void Forget(TSprite* sprite);

    std::vector<TSprite*> sprites_; // ascending by Z
    std::vector<TSprite*> dead_;
};

class TSprite {
public:
    explicit TSprite(TVantaSprite& engine);
    virtual ~TSprite();
    TSprite(const TSprite&) = delete;
    TSprite& operator=(const TSprite&) = delete;

    TVantaSprite& Engine;
    std::string Name;
    float X = 0, Y = 0; // top-left corner
    // The other corners of the unrotated rectangle: top-right, bottom-right, bottom-left.
    float X2 = 10, Y2 = 0, X3 = 10, Y3 = 10, X4 = 0, Y4 = 10;
    int32_t PatternX = 0, PatternY = 0; // pixel origin of the chosen cell inside the image
    int32_t PatternIndex = 0;
    bool Visible = true;
    bool IgnoreWorld = false; // true: X and Y are screen coordinates
    float CenterX = 0, CenterY = 0;
    int32_t DrawMode = 0; // blend mode; -1 keeps the screen's
    int32_t Z = 0;        // depth: higher is moved, tested and drawn later
    bool MirrorX = false, MirrorY = false;
    float RotationCenterX = 0, RotationCenterY = 0; // fractions of the tile size
    uint32_t Color1 = 0xFFFFFFFF, Color2 = 0xFFFFFFFF, Color3 = 0xFFFFFFFF, Color4 = 0xFFFFFFFF;
    int32_t Red = 255, Green = 255, Blue = 255, Alpha = 255;
    bool Collide = false;
    bool PixelCheck = false;
    bool ForcePixelCheck = false; // never collides by rectangle alone
    float Angle = 0;              // degrees, clockwise
    TImageListItem* Image = nullptr;
    float ScaleX = 1, ScaleY = 1;
    float OffsetX = 0, OffsetY = 0; // added to X and Y when drawing only
    int32_t Width = 10, Height = 10;
    TRect BoundsRect; // collision rectangle
    bool Dead = false;

    // The source rectangle of the current cell; clamps PatternIndex to the image's cells.
    virtual TRect GetPatternRect();
    virtual void SetName(const std::string& value);
    virtual void SetRed(int32_t value);
    virtual void SetGreen(int32_t value);
    virtual void SetBlue(int32_t value);
    virtual void SetAlpha(int32_t value);
    virtual void SetPatternIndex(int32_t value);
    virtual void SetX(float value);
    virtual void SetY(float value);
    virtual void SetZ(int32_t value);
    // Takes the image's tile size. nullptr leaves the sprite without an image, size unchanged.
    virtual void SetImage(TImageListItem* value);
    virtual void SetWidth(int32_t value);
    virtual void SetHeight(int32_t value);
    virtual void Assign(const TSprite& source);
    // Tests this sprite against another and tells both of a hit.
    virtual void Collision(TSprite& other);
    // Queues the sprite for RemoveDead; it stops colliding at once.
    virtual void Kill();
    // A hit by another sprite, at (x, y) relative to this sprite's collision rectangle.
    virtual void DoCollision(TSprite& sprite, int32_t x, int32_t y);
    virtual void DoMove(float lag);
    virtual void Draw();

    // All four corner colours.
    void SetColor(uint32_t argb);

private:
    struct Hit {
        int32_t x1, y1, x2, y2;
    };
    bool PixelHit(TSprite& other, const TRect& overlap, Hit& hit) const;
    void UpdateColors();
};

} // namespace tw
