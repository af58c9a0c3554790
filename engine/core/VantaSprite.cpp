#include "engine/core/VantaSprite.h"

#include "engine/core/PixelCollision.h"
#include "engine/core/Rounding.h"
#include "engine/graphics/VantaImageList.h"
#include "platform/MessageBox.h"

#include <algorithm>

namespace tw {

// ---------------------------------------------------------------------------------------------
// The engine

TVantaSprite::~TVantaSprite() {
    // Last first; each sprite's destructor takes it out of both lists.
    while (!sprites_.empty())
        delete sprites_.back();
    while (!dead_.empty())
        delete dead_.back();
}

// Binary search for the first sprite whose Z is not below the new one's: a sprite goes before
// every sprite of equal depth, so of those the newest is moved, tested and drawn first.
void TVantaSprite::Insert(TSprite* sprite) {
    int32_t low = 0;
    int32_t high = Count() - 1;
    while (high >= low) {
        const int32_t mid = (low + high) / 2;
        if (sprites_[static_cast<size_t>(mid)]->Z < sprite->Z)
            low = mid + 1;
        else
            high = mid - 1;
    }
    sprites_.insert(sprites_.begin() + low, sprite);
}

void TVantaSprite::Remove(TSprite* sprite) {
    const auto it = std::find(sprites_.begin(), sprites_.end(), sprite);
    if (it != sprites_.end()) sprites_.erase(it);
}

void TVantaSprite::Bury(TSprite* sprite) {
    dead_.push_back(sprite);
}

void TVantaSprite::Forget(TSprite* sprite) {
    Remove(sprite);
    const auto it = std::find(dead_.begin(), dead_.end(), sprite);
    if (it != dead_.end()) dead_.erase(it);
}

TSprite* TVantaSprite::Items(int32_t Index) const {
    if (Index < 0 || Index >= Count()) return nullptr;
    return sprites_[static_cast<size_t>(Index)];
}

// The passes visit the positions that existed when they began. Sprites made during a pass are
// inserted by depth and shift those after them; sprites freed during a pass shorten the list,
// and the pass stops at its new end.
void TVantaSprite::Move(float Lag) {
    const int32_t n = Count();
    for (int32_t i = 0; i < n && i < Count(); ++i)
        sprites_[static_cast<size_t>(i)]->DoMove(Lag);
}

void TVantaSprite::Draw() {
    const int32_t n = Count();
    for (int32_t i = 0; i < n && i < Count(); ++i)
        sprites_[static_cast<size_t>(i)]->Draw();
}

// Each unordered pair once, the sprite earlier in the depth order asking.
void TVantaSprite::CollisionCheck() {
    const int32_t n = Count();
    for (int32_t i = 0; i < n && i < Count(); ++i) {
        for (int32_t j = i + 1; j < Count() && i < Count(); ++j) {
            TSprite* a = sprites_[static_cast<size_t>(i)];
            TSprite* b = sprites_[static_cast<size_t>(j)];
            if (a->Collide && b->Collide) a->Collision(*b);
        }
    }
}

void TVantaSprite::RemoveDead() {
    while (!dead_.empty())
        delete dead_.back();
}

// ---------------------------------------------------------------------------------------------
// A sprite

TSprite::TSprite(TVantaSprite& engine) : Engine(engine) {
    Engine.Insert(this);
}

TSprite::~TSprite() {
    Engine.Forget(this);
}

namespace {

uint32_t PackColor(int32_t alpha, int32_t red, int32_t green, int32_t blue) {
    return (static_cast<uint32_t>(alpha & 0xFF) << 24) | (static_cast<uint32_t>(red & 0xFF) << 16) |
           (static_cast<uint32_t>(green & 0xFF) << 8) | static_cast<uint32_t>(blue & 0xFF);
}

// How an image is cut into cells (no columns or rows when the tiles are larger than the image).
struct CellGrid {
    int32_t tileWidth, tileHeight, columns, rows;
    explicit CellGrid(const TImageListItem& image)
        : tileWidth(image.TileWidth), tileHeight(image.TileHeight), columns(image.Columns), rows(image.Rows) {
    }
    int32_t Cells() const { return columns * rows; }
};

} // namespace

TRect TSprite::GetPatternRect() {
    if (!Image) return {};
    const CellGrid grid(*Image);
    if (grid.Cells() <= 0) return {};
    PatternIndex = std::clamp(PatternIndex, 0, grid.Cells() - 1);
    TRect r;
    r.Left = grid.tileWidth * (PatternIndex % grid.columns);
    r.Right = r.Left + grid.tileWidth;
    r.Top = grid.tileHeight * (PatternIndex / grid.columns);
    r.Bottom = r.Top + grid.tileHeight;
    return r;
}

void TSprite::SetName(const std::string& value) {
    Name = value;
}

void TSprite::SetColor(uint32_t argb) {
    Color1 = Color2 = Color3 = Color4 = argb;
}

void TSprite::UpdateColors() {
    SetColor(PackColor(Alpha, Red, Green, Blue));
}

void TSprite::SetRed(int32_t value) {
    Red = value;
    UpdateColors();
}

void TSprite::SetGreen(int32_t value) {
    Green = value;
    UpdateColors();
}

void TSprite::SetBlue(int32_t value) {
    Blue = value;
    UpdateColors();
}

void TSprite::SetAlpha(int32_t value) {
    Alpha = value;
    UpdateColors();
}

// PatternX/PatternY follow the index as given; the index itself is held to at most the number
// of cells (drawing clamps it again).
void TSprite::SetPatternIndex(int32_t value) {
    PatternIndex = value;
    if (!Image) return;
    const CellGrid grid(*Image);
    if (grid.columns <= 0) return;
    PatternX = (value % grid.columns) * grid.tileWidth;
    PatternY = (value / grid.columns) * grid.tileHeight;
    if (value > grid.Cells()) PatternIndex = grid.Cells();
}

void TSprite::SetX(float value) {
    X = value;
    X2 = X3 = value + static_cast<float>(Width);
    X4 = value;
    BoundsRect.Left = RoundCoord(value);
    BoundsRect.Right = BoundsRect.Left + Width;
    CenterX = static_cast<float>(Width) / 2 + value;
}

void TSprite::SetY(float value) {
    Y = Y2 = value;
    Y3 = Y4 = value + static_cast<float>(Height);
    BoundsRect.Top = RoundCoord(value);
    BoundsRect.Bottom = BoundsRect.Top + Height;
    CenterY = static_cast<float>(Height) / 2 + value;
}

void TSprite::SetZ(int32_t value) {
    if (value == Z) return;
    Z = value;
    Engine.Remove(this);
    Engine.Insert(this);
}

void TSprite::SetImage(TImageListItem* value) {
    Image = value;
    if (!Image) return;
    Width = Image->TileWidth;
    Height = Image->TileHeight;
    BoundsRect.Right = BoundsRect.Left + Width;
    BoundsRect.Bottom = BoundsRect.Top + Height;
    SetX(X);
    SetY(Y);
}

// The corners and the centre wait for the next SetX/SetY.
void TSprite::SetWidth(int32_t value) {
    Width = value;
    BoundsRect.Right = BoundsRect.Left + value;
}

void TSprite::SetHeight(int32_t value) {
    Height = value;
    BoundsRect.Bottom = BoundsRect.Top + value;
}

// Everything that makes the sprite look and collide as the source does. The engine, Dead and
// the collision rectangle stay (the rectangle follows from the position and the image). The
// cell is chosen after the image so that its pixel origin belongs to the new image.
void TSprite::Assign(const TSprite& source) {
    if (&source == this) return;
    SetName(source.Name);
    X = source.X;
    Y = source.Y;
    X2 = source.X2;
    Y2 = source.Y2;
    X3 = source.X3;
    Y3 = source.Y3;
    X4 = source.X4;
    Y4 = source.Y4;
    SetZ(source.Z);
    SetRed(source.Red);
    SetGreen(source.Green);
    SetBlue(source.Blue);
    SetAlpha(source.Alpha);
    Color1 = source.Color1;
    Color2 = source.Color2;
    Color3 = source.Color3;
    Color4 = source.Color4;
    Collide = source.Collide;
    PixelCheck = source.PixelCheck;
    ForcePixelCheck = source.ForcePixelCheck;
    Angle = source.Angle;
    SetImage(source.Image);
    SetPatternIndex(source.PatternIndex);
    ScaleX = source.ScaleX;
    ScaleY = source.ScaleY;
    OffsetX = source.OffsetX;
    OffsetY = source.OffsetY;
    RotationCenterX = source.RotationCenterX;
    RotationCenterY = source.RotationCenterY;
    MirrorY = source.MirrorY;
    MirrorX = source.MirrorX;
    DrawMode = source.DrawMode;
    Visible = source.Visible;
    IgnoreWorld = source.IgnoreWorld;
}

void TSprite::Kill() {
    if (Dead) return;
    Dead = true;
    Engine.Bury(this);
}

void TSprite::DoCollision(TSprite&, int32_t, int32_t) {}

void TSprite::DoMove(float) {}

void TSprite::Collision(TSprite& other) {
    if (!Collide || !other.Collide || Dead || other.Dead) return;
    TRect overlap;
    if (!IntersectRect(overlap, BoundsRect, other.BoundsRect)) return;

    if (!ForcePixelCheck && !other.ForcePixelCheck && !(PixelCheck && other.PixelCheck)) {
        DoCollision(other, 0, 0);
        other.DoCollision(*this, 0, 0);
        return;
    }
    Hit hit;
    if (!PixelHit(other, overlap, hit)) return;
    DoCollision(other, hit.x1, hit.y1);
    other.DoCollision(*this, hit.x2, hit.y2);
}

// Pixel by pixel over the overlap of the two rectangles, on the cells' texels. Where no point
// can be named (a sprite against itself, textures of different formats) the hit is placed at
// the overlap's top-left corner.
bool TSprite::PixelHit(TSprite& other, const TRect& overlap, Hit& hit) const {
    if (!PixelCheck || !other.PixelCheck) return false;
    hit = {overlap.Left - BoundsRect.Left, overlap.Top - BoundsRect.Top, overlap.Left - other.BoundsRect.Left,
           overlap.Top - other.BoundsRect.Top};
    if (&other == this) return true;
    const auto walk = [&overlap](const TSprite& s) {
        return TPixelWalk::Start(overlap, s.BoundsRect, s.MirrorX, s.MirrorY, s.PatternX, s.PatternY);
    };
    IRenderTexture* mine = Image ? Image->Texture() : nullptr;
    IRenderTexture* theirs = other.Image ? other.Image->Texture() : nullptr;
    TPoint at;
    switch (FindOpaqueOverlap(mine, walk(*this), theirs, walk(other), overlap, at)) {
    case TOverlapResult::None:
        return false;
    case TOverlapResult::FormatsDiffer:
        return true;
    case TOverlapResult::Hit:
        hit = {at.X - BoundsRect.Left, at.Y - BoundsRect.Top, at.X - other.BoundsRect.Left,
               at.Y - other.BoundsRect.Top};
        return true;
    }
    return false;
}

void TSprite::Draw() {
    if (!Visible || !Image) return;
    if (!Image->Renderer()) {
        ShowMessageBox({"No VantaImageList assigned to sprite!", "Error", MessageButtons::OkCancel});
        return;
    }
    int32_t px = RoundCoord(X + OffsetX);
    int32_t py = RoundCoord(Y + OffsetY);
    if (!IgnoreWorld) {
        px = RoundCoord(static_cast<float>(px) - Engine.WorldX);
        py = RoundCoord(static_cast<float>(py) - Engine.WorldY);
    }
    const TVantaSprite& e = Engine;
    if (e.DrawAreaX1 != 0 || e.DrawAreaY1 != 0 || e.DrawAreaX2 != 0 || e.DrawAreaY2 != 0) {
        if (e.DrawAreaX1 > px + Width || px > e.DrawAreaX2 || e.DrawAreaY1 > py + Height || py > e.DrawAreaY2)
            return;
    }
    Image->DrawSprite(Color1, Color2, static_cast<float>(px), static_cast<float>(py), Angle, RotationCenterX,
                      RotationCenterY, ScaleX, ScaleY, Color3, Color4, MirrorY, MirrorX, PatternIndex,
                      DrawMode);
}

} // namespace tw
