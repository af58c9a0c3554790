/*
 * Keeps an image list's pictures as items that know their tile size, texture and cell layout, and
 * draws cells of them through the list's shared renderer. The collection owns its items.
 * TVantaImageList joins a screen as a client, and its Init has each item load its file picture and
 * make its texture; only after that do the Draw methods draw anything. Release drops the device
 * and renderer the items hold, and loading from a stream clears the collection, then reads the
 * items through the stream reader.
 */
#include "engine/graphics/VantaImageList.h"

#include "engine/core/VantaErrors.h"
#include "engine/graphics/FatalError.h"
#include "engine/graphics/ImageListStream.h"
#include "platform/MessageBox.h"
#include "platform/ProgramPaths.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace tw {

namespace {

std::string Trimmed(const std::string& text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    // Whitespace alone, or nothing, gives an empty string.
    if (first == std::string::npos) return {};
    const auto last = text.find_last_not_of(" \t\r\n");
    return text.substr(first, last - first + 1);
}

// A path with a drive colon, a backslash or a leading slash stands as it is (backslashes
// read as folder separators); any other name is taken relative to the program's folder.
std::filesystem::path ResolvePicturePath(const std::string& name) {
    const bool asGiven =
        name.find(':') != std::string::npos || name.find('\\') != std::string::npos || name.front() == '/';
    const std::filesystem::path path = NativePath(name);
    return asGiven ? path : std::filesystem::path(ProgramFolder()) / path;
}

// The size a texture gets for a picture of `size` pixels: the next power of two, at least 2.
int32_t NextPowerOfTwo(int32_t known, int32_t size) {
    // A known size of at least 2 is kept, since an existing texture decides the size. Otherwise,
    // for a picture 100 wide the side doubles 2, 4 and so on up to 128.
    if (known >= 2) return known;
    int32_t side = 2;
    while (side < size && side < (1 << 30))
        side *= 2;
    return side;
}

} // namespace

// ---- TImageListItem ---------------------------------------------------------------------------

TImageListItem::~TImageListItem() = default;

void TImageListItem::SetTileWidth(int32_t value) {
    // A value of 0 means one tile of the whole picture: a 96-pixel image gives TileWidth 96 and 1
    // column, while a value of 32 gives 3 columns.
    TileWidth = value == 0 ? ImageWidth : value;
    Columns = TileWidth > 0 ? ImageWidth / TileWidth : 0;
}

void TImageListItem::SetTileHeight(int32_t value) {
    TileHeight = value == 0 ? ImageHeight : value;
    Rows = TileHeight > 0 ? ImageHeight / TileHeight : 0;
}

void TImageListItem::SetPicture(const TPicture& picture) {
    Picture = picture;
    ImageWidth = picture.Width();
    ImageHeight = picture.Height();
    // A new picture starts as a single tile, so tile sizes must be set after it.
    SetTileWidth(ImageWidth);
    SetTileHeight(ImageHeight);
    TextureWidth = NextPowerOfTwo(TextureWidth, ImageWidth);
    TextureHeight = NextPowerOfTwo(TextureHeight, ImageHeight);
}

void TImageListItem::SetCustomTexCoords(float u1, float v1, float u2, float v2, float u3, float v3, float u4,
                                        float v4) {
    const float given[8] = {u1, v1, u2, v2, u3, v3, u4, v4};
    std::copy(std::begin(given), std::end(given), CustomTexCoords);
    // ComputeCellCoords uses these only for a negative cell.
    HasCustomTexCoords = true;
}

void TImageListItem::Assign(const TImageListItem& source) {
    // Only what the stream stores is copied; sizes, texture, device, renderer and custom
    // coordinates are not, so the copy makes its own in InitTexture.
    Name = source.Name;
    Picture = source.Picture;
    TileHeight = source.TileHeight;
    TileWidth = source.TileWidth;
    TransparentColor = source.TransparentColor;
    Transparent = source.Transparent;
    Filepath = source.Filepath;
}

void TImageListItem::InitTexture(TVantaScreen* screen, TVantaRenderer* renderer) {
    Filepath = Trimmed(Filepath);
    if (!Filepath.empty()) {
        const std::filesystem::path path = ResolvePicturePath(Filepath);
        std::error_code error;
        // A missing or unreadable file is no error: the picture from the stream stays.
        if (std::filesystem::is_regular_file(path, error)) TPicture::LoadFromFile(path.string(), Picture);
    }
    if (Picture.Empty() || !screen || !screen->Device()) return;

    device_ = screen->Device();
    renderer_ = renderer;
    // A tile size below 1 means the whole picture.
    if (TileHeight < 1) TileHeight = Picture.Height();
    if (TileWidth < 1) TileWidth = Picture.Width();

    // A texture kept through Release(false) is reused rather than made again.
    if (!texture_) {
        TPixelImage pixels;
        std::string whyNot;
        std::optional<uint32_t> key;
        if (Transparent) {
            // TColor keeps red in the low byte; the key is the opaque ARGB colour.
            key = 0xFF000000 | ((TransparentColor & 0xFF) << 16) | (TransparentColor & 0xFF00) |
                  ((TransparentColor >> 16) & 0xFF);
        }
        if (Picture.Decode(pixels, whyNot)) texture_ = device_->CreateTexture(pixels, key, whyNot);
        if (!texture_) {
            // Without a texture the program ends after the message.
            ShowMessageBox(
                {"Error creating texture " + Name, "Error", MessageButtons::Ok, MessageIcon::Error});
            ExitProgram(1);
        }
    }
    // Texture sizes are raised to at least 2 and image sizes to at least 1, because
    // ComputeCellCoords and DrawCore use them.
    TextureWidth = std::max(texture_->Width(), 2);
    TextureHeight = std::max(texture_->Height(), 2);
    ImageHeight = std::max(Picture.Height(), 1);
    ImageWidth = std::max(Picture.Width(), 1);
    Rows = TileHeight > 0 ? ImageHeight / TileHeight : 0;
    Columns = TileWidth > 0 ? ImageWidth / TileWidth : 0;
    // Pictures read from a file are read again when needed; only stream pictures stay.
    if (!Filepath.empty()) Picture = TPicture();
}

void TImageListItem::Release(bool freeTexture) {
    renderer_ = nullptr;
    device_ = nullptr;
    // With false the texture stays, and the next InitTexture reuses it. Until then DrawCore draws
    // nothing, because there is no renderer.
    if (freeTexture) texture_.reset();
}

void TImageListItem::ComputeCellCoords(int32_t cell, float (&uv)[8]) const {
    const double textureWidth = std::max(TextureWidth, 1);
    const double textureHeight = std::max(TextureHeight, 1);
    double u0 = 0, v0 = 0, u1 = 0, v1 = 0;
    if (cell >= 0) {
        // With no whole cell in the image (a tile larger than the picture) cell 0 is drawn
        // from the texture's corner rather than dividing by a column count of 0.
        const int32_t count = Rows * Columns;
        // For example, 32 x 32 tiles in a 96 x 64 image on a 128 x 64 texture give 3 columns and 2
        // rows. Cell 4 is column 1, row 1, so u runs from 0.25 to 0.5 and v from 0.5 to 1. Cell 9
        // is clamped to cell 5.
        const int32_t c = count > 0 ? std::min(cell, count - 1) : 0;
        const int32_t column = Columns > 0 ? c % Columns : 0;
        const int32_t row = Columns > 0 ? c / Columns : 0;
        u0 = static_cast<double>(column) * TileWidth / textureWidth;
        u1 = (static_cast<double>(column) * TileWidth + TileWidth) / textureWidth;
        v0 = static_cast<double>(row) * TileHeight / textureHeight;
        v1 = (static_cast<double>(row) * TileHeight + TileHeight) / textureHeight;
    } else if (HasCustomTexCoords) {
        std::copy(std::begin(CustomTexCoords), std::end(CustomTexCoords), uv);
        return;
    } else {
        // A negative cell without custom coordinates covers the picture, not the whole padded
        // texture: a 100 x 60 picture on 128 x 64 gives u1 0.78125 and v1 0.9375.
        u1 = ImageWidth / textureWidth;
        v1 = ImageHeight / textureHeight;
    }
    const double corners[8] = {u0, v0, u1, v0, u1, v1, u0, v1};
    for (int i = 0; i < 8; ++i)
        uv[i] = static_cast<float>(corners[i]);
}

void TImageListItem::Draw(int32_t cell, float x, float y) {
    // Mode 0 is passed, not -1, so every call sets the screen's blend mode to 0.
    DrawCore(ColorWhite, ColorWhite, x, y, x + TileWidth, y, x + TileWidth, y + TileHeight, x, y + TileHeight,
             0, 0, 0, 1, 1, ColorWhite, ColorWhite, false, false, cell, 0);
}

void TImageListItem::DrawRotated(uint32_t color, int32_t cell, float x, float y, float angle, float centerX,
                                 float centerY, float scaleX, float scaleY, int32_t mode) {
    DrawCore(color, color, x, y, x + TileWidth, y, x + TileWidth, y + TileHeight, x, y + TileHeight, angle,
             centerX, centerY, scaleX, scaleY, color, color, false, false, cell, mode);
}

void TImageListItem::DrawRotatedMirrored(uint32_t color, bool mirrorY, float x, float y, float angle,
                                         float centerX, float centerY, float scaleX, float scaleY,
                                         bool mirrorX, int32_t cell, int32_t mode) {
    // Here mirrorY comes before the position and mirrorX after the scales, and DrawCore takes them
    // as mirrorY, mirrorX.
    DrawCore(color, color, x, y, x + TileWidth, y, x + TileWidth, y + TileHeight, x, y + TileHeight, angle,
             centerX, centerY, scaleX, scaleY, color, color, mirrorY, mirrorX, cell, mode);
}

void TImageListItem::DrawSprite(uint32_t color1, uint32_t color2, float x, float y, float angle,
                                float centerX, float centerY, float scaleX, float scaleY, uint32_t color3,
                                uint32_t color4, bool mirrorY, bool mirrorX, int32_t cell, int32_t mode) {
    DrawCore(color1, color2, x, y, x + TileWidth, y, x + TileWidth, y + TileHeight, x, y + TileHeight, angle,
             centerX, centerY, scaleX, scaleY, color3, color4, mirrorY, mirrorX, cell, mode);
}

void TImageListItem::DrawQuad(uint32_t color1, uint32_t color2, float x1, float y1, float x2, float y2,
                              float x3, float y3, float x4, float y4, float angle, float centerX,
                              float centerY, float scaleX, float scaleY, uint32_t color3, uint32_t color4,
                              int32_t cell, int32_t mode) {
    DrawCore(color1, color2, x1, y1, x2, y2, x3, y3, x4, y4, angle, centerX, centerY, scaleX, scaleY, color3,
             color4, false, false, cell, mode);
}

void TImageListItem::DrawCore(uint32_t color1, uint32_t color2, float x1, float y1, float x2, float y2,
                              float x3, float y3, float x4, float y4, float angle, float centerX,
                              float centerY, float scaleX, float scaleY, uint32_t color3, uint32_t color4,
                              bool mirrorY, bool mirrorX, int32_t cell, int32_t mode) {
    // Nothing to draw with before the list has made this item's texture.
    if (!renderer_ || !renderer_->Screen || !texture_) return;
    TVantaScreen& screen = *renderer_->Screen;
    // A zero scale is read as 1, so scaling a sprite to nothing does not hide it.
    if (scaleX == 0) scaleX = 1;
    if (scaleY == 0) scaleY = 1;
    if (mode != -1) screen.SetBlendMode(mode);
    renderer_->SetColors(color1, color2, color3, color4);
    renderer_->SetMirror(mirrorX, mirrorY);
    float uv[8];
    ComputeCellCoords(cell, uv);
    renderer_->SetTexCoords(uv[0], uv[1], uv[2], uv[3], uv[4], uv[5], uv[6], uv[7]);
    screen.SetTexture(texture_.get());
    // Moved up and left by half a pixel (the renderer gives the right and lower edges their
    // half back), so texel centres land on pixel centres.
    renderer_->SetVertices(x1 - 0.5f, y1 - 0.5f, x2 - 0.5f, y2 - 0.5f, x3 - 0.5f, y3 - 0.5f, x4 - 0.5f,
                           y4 - 0.5f);
    // The centre is a fraction of the tile, or of the whole picture for a negative cell: centerX
    // 0.5 with a 32-pixel tile turns about x1 + 16.
    const float sizeX = cell >= 0 ? TileWidth : ImageWidth;
    const float sizeY = cell >= 0 ? TileHeight : ImageHeight;
    renderer_->Transform(x1 + centerX * sizeX, y1 + centerY * sizeY, angle, scaleX, scaleY);
    renderer_->Render();
}

// ---- TImageListCollection ---------------------------------------------------------------------

TImageListItem* TImageListCollection::Items(int32_t index) const {
    // Out-of-range indexes throw EListError.
    if (index < 0 || index >= Count()) throw EListError(index);
    return items_[index].get();
}

TImageListItem* TImageListCollection::Add() {
    return Add(std::make_unique<TImageListItem>());
}

TImageListItem* TImageListCollection::Add(std::unique_ptr<TImageListItem> item) {
    items_.push_back(std::move(item));
    // The collection owns the item, and the pointer stays valid until the item is deleted or the
    // collection is cleared.
    return items_.back().get();
}

void TImageListCollection::Delete(int32_t index) {
    if (index < 0 || index >= Count()) throw EListError(index);
    // Later items move down one index.
    items_.erase(items_.begin() + index);
}

void TImageListCollection::Clear() {
    items_.clear();
}

TImageListItem* TImageListCollection::Find(const std::string& name) const {
    for (const auto& item : items_) {
        // The search is linear, and with duplicate names the first match wins.
        if (item->Name == name) return item.get();
    }
    return nullptr;
}

void TImageListCollection::Assign(const TImageListCollection& source) {
    // Without this check, Clear would empty the source before it is copied.
    if (&source == this) return;
    Clear();
    for (const auto& item : source.items_)
        Add()->Assign(*item);
}

bool TImageListCollection::LoadFromStream(std::span<const uint8_t> stream) {
    Clear();
    std::vector<uint8_t> filtered;
    if (StreamFilter) {
        // The filtered bytes live in `filtered`, which outlives the span that now views them.
        filtered = StreamFilter(stream);
        stream = filtered;
    }
    std::string whyNot;
    // On failure, the items read before the error stay in the collection.
    if (ReadImageListStream(stream, *this, whyNot)) return true;
    ShowMessageBox({"The stream could not be loaded, either it is corrupt or encrypted!", "Error!",
                    MessageButtons::OkCancel, MessageIcon::Error});
    return false;
}

std::vector<uint8_t> TImageListCollection::SaveToStream() const {
    return WriteImageListStream(*this);
}

// ---- TVantaImageList --------------------------------------------------------------------------

TVantaImageList::TVantaImageList(TVantaScreen* screen) : ImageList(this) {
    SetVantaScreen(screen);
}

TVantaImageList::~TVantaImageList() {
    if (VantaScreen) VantaScreen->RemoveClient(this);
}

void TVantaImageList::SetVantaScreen(TVantaScreen* screen) {
    if (screen == VantaScreen) return;
    if (VantaScreen) VantaScreen->RemoveClient(this);
    VantaScreen = screen;
    if (VantaScreen) VantaScreen->AddClient(this);
}

void TVantaImageList::ScreenDestroyed() {
    // The textures are kept; only the device and renderer references go.
    Release(false);
    VantaScreen = nullptr;
    renderer_.Bind(nullptr);
}

void TVantaImageList::Init() {
    if (!VantaScreen) return;
    // The renderer is bound even when the screen has no device yet; textures are made only once a
    // device exists.
    renderer_.Bind(VantaScreen);
    if (!VantaScreen->Device()) return;
    for (int32_t i = 0; i < ImageList.Count(); ++i)
        ImageList.Items(i)->InitTexture(VantaScreen, &renderer_);
}

void TVantaImageList::Release(bool freeTextures) {
    for (int32_t i = 0; i < ImageList.Count(); ++i)
        ImageList.Items(i)->Release(freeTextures);
}

} // namespace tw
