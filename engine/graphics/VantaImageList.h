#pragma once
// Image lists: named sets of pictures, each made into one texture on the screen's device and
// cut into equal pattern cells (tiles) counted row by row from 0. Every image draws as one
// quad through its list's renderer.

#include "engine/graphics/Picture.h"
#include "engine/graphics/VantaRenderer.h"
#include "engine/graphics/VantaScreen.h"
#include "platform/RenderDevice.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace tw {

class TImageListCollection;
class TVantaImageList;

class TImageListItem {
public:
    TImageListItem() = default;
    ~TImageListItem();
    TImageListItem(const TImageListItem&) = delete;
    TImageListItem& operator=(const TImageListItem&) = delete;

    // Published properties, in stream order.
    std::string Name;
    TPicture Picture;
    int32_t TileHeight = 1; // 0 (or less, when the texture is made): the whole image height
    int32_t TileWidth = 1;
    uint32_t TransparentColor = 0; // 0x00BBGGRR
    bool Transparent = false;
    std::string Filepath;

    // Run-time fields.
    int32_t Rows = 0;
    int32_t Columns = 0;
    int32_t ImageWidth = 0;
    int32_t ImageHeight = 0;
    int32_t TextureWidth = 0;
    int32_t TextureHeight = 0;
    // Texture coordinates (u, v) of the top-left, top-right, bottom-right and bottom-left
    // corners, used instead of the whole image's when the item is drawn without a cell.
    bool HasCustomTexCoords = false;
    float CustomTexCoords[8] = {};

    IRenderTexture* Texture() const { return texture_.get(); }
    IRenderDevice* Device() const { return device_; }
    TVantaRenderer* Renderer() const { return renderer_; }

    void SetTileWidth(int32_t value);
    void SetTileHeight(int32_t value);
    void SetPicture(const TPicture& picture);
    void SetCustomTexCoords(float u1, float v1, float u2, float v2, float u3, float v3, float u4, float v4);
    // Copies the published properties.
    void Assign(const TImageListItem& source);

    // Makes the texture from the picture (once) and takes the device and renderer; ends the
    // program with "Error creating texture <Name>" when the picture cannot be made into one.
    void InitTexture(TVantaScreen* screen, TVantaRenderer* renderer);
    // Forgets the renderer and the device; frees the texture too when asked.
    void Release(bool freeTexture);

    // Drawing. Cell -1 is the whole image; mode is the screen's blend mode, -1 keeping the
    // current one. Positions are the top-left corner; centres are fractions of the tile (or
    // of the image, without a cell); angles are degrees, clockwise.
    void Draw(int32_t cell, float x, float y);
    void DrawRotated(uint32_t color, int32_t cell, float x, float y, float angle, float centerX,
                     float centerY, float scaleX, float scaleY, int32_t mode);
    void DrawRotatedMirrored(uint32_t color, bool mirrorY, float x, float y, float angle, float centerX,
                             float centerY, float scaleX, float scaleY, bool mirrorX, int32_t cell,
                             int32_t mode);
    void DrawSprite(uint32_t color1, uint32_t color2, float x, float y, float angle, float centerX,
                    float centerY, float scaleX, float scaleY, uint32_t color3, uint32_t color4, bool mirrorY,
                    bool mirrorX, int32_t cell, int32_t mode);
    void DrawQuad(uint32_t color1, uint32_t color2, float x1, float y1, float x2, float y2, float x3,
                  float y3, float x4, float y4, float angle, float centerX, float centerY, float scaleX,
                  float scaleY, uint32_t color3, uint32_t color4, int32_t cell, int32_t mode);
    void DrawCore(uint32_t color1, uint32_t color2, float x1, float y1, float x2, float y2, float x3,
                  float y3, float x4, float y4, float angle, float centerX, float centerY, float scaleX,
                  float scaleY, uint32_t color3, uint32_t color4, bool mirrorY, bool mirrorX, int32_t cell,
                  int32_t mode);

private:
    void ComputeCellCoords(int32_t cell, float (&uv)[8]) const;

    std::unique_ptr<IRenderTexture> texture_;
    IRenderDevice* device_ = nullptr;
    TVantaRenderer* renderer_ = nullptr;
};

// The items of one image list. Items(i) outside 0 .. Count()-1 throws EListError.
class TImageListCollection {
public:
    explicit TImageListCollection(TVantaImageList* owner = nullptr) : owner_(owner) {}

    // Given the stream as loaded, returns the stream to read; none is set in the game.
    std::function<std::vector<uint8_t>(std::span<const uint8_t>)> StreamFilter;

    TVantaImageList* Owner() const { return owner_; }
    int32_t Count() const { return static_cast<int32_t>(items_.size()); }
    TImageListItem* Items(int32_t index) const;
    TImageListItem* Add();
    TImageListItem* Add(std::unique_ptr<TImageListItem> item);
    void Delete(int32_t index);
    void Clear();
    // The first item whose Name is exactly `name`; nullptr if none.
    TImageListItem* Find(const std::string& name) const;
    // Replaces the items with copies of the other collection's.
    void Assign(const TImageListCollection& source);

    // Clears the collection and reads an image-list stream into it (through StreamFilter when
    // one is set). A stream that cannot be read shows "The stream could not be loaded, either
    // it is corrupt or encrypted!" and keeps the items read before the error; false then.
    bool LoadFromStream(std::span<const uint8_t> stream);
    // The items as an image-list stream.
    std::vector<uint8_t> SaveToStream() const;

private:
    TVantaImageList* owner_;
    std::vector<std::unique_ptr<TImageListItem>> items_;
};

class TVantaImageList final : public IScreenClient {
public:
    explicit TVantaImageList(TVantaScreen* screen = nullptr);
    ~TVantaImageList() override;
    TVantaImageList(const TVantaImageList&) = delete;
    TVantaImageList& operator=(const TVantaImageList&) = delete;

    TImageListCollection ImageList;
    TVantaScreen* VantaScreen = nullptr;

    void SetVantaScreen(TVantaScreen* screen);
    void SetImageList(const TImageListCollection& source) { ImageList.Assign(source); }
    TVantaRenderer* Renderer() { return &renderer_; }

    // Binds the renderer to the screen and, when the screen has a device, makes every
    // item's texture.
    void Init();
    void Release(bool freeTextures);

    void DeviceInit() override { Init(); }
    void DeviceRelease() override { Release(false); }
    void ScreenDestroyed() override;

private:
    TVantaRenderer renderer_;
};

} // namespace tw
