#pragma once
// A frame's drawing commands as a device received them (clears, single pixels, blend factors,
// textures and fans of vertices), kept to be drawn again: the benchmark replays real game
// frames, and the tests check that every drawing path gives the same picture from them.
//
// A texture that the game loaded from its data file is kept by name only ("Scenary:3", the
// list's record name and the item's index); any other texture (a font's glyphs made from a
// system font) is kept whole. On disk a recording is a short header and one zlib stream.

#include "platform/RenderDevice.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace tw {

struct TRecordedTexture {
    std::string Name; // empty for a texture kept whole
    int32_t Width = 0;
    int32_t Height = 0;
    std::vector<uint32_t> Texels; // Width x Height, only when the texture has no name
};

struct TFrameCommand {
    enum class TKind : uint8_t { Clear, Blend, Texture, Fan };
    TKind Kind = TKind::Clear;
    TDeviceRect Rect;    // Clear
    uint32_t Colour = 0; // Clear
    TBlendFactor Source = TBlendFactor::SrcAlpha;
    TBlendFactor Dest = TBlendFactor::InvSrcAlpha;
    int32_t Texture = -1;     // Texture: index into the recording's textures, -1 for none
    uint32_t FirstVertex = 0; // Fan: its vertices in the recording's vertex array
    uint32_t VertexCount = 0;
};

struct TFrameRecording {
    int32_t Width = 0;
    int32_t Height = 0;
    std::vector<TRecordedTexture> Textures;
    std::vector<TFrameCommand> Commands;
    std::vector<TVertex> Vertices;

    void AddClear(const TDeviceRect& rect, uint32_t argb);
    void AddBlend(TBlendFactor source, TBlendFactor dest);
    void AddTexture(int32_t index);
    void AddFan(const TVertex* vertices, int32_t count);
    bool operator==(const TFrameRecording&) const;
};

// Watches a device's commands and writes them into a recording.
class TFrameRecorder {
public:
    TFrameRecorder(int32_t width, int32_t height, TTextureNamer namer);

    void Clear(const TDeviceRect& rect, uint32_t argb) { recording_.AddClear(rect, argb); }
    void SetBlendFactors(TBlendFactor source, TBlendFactor dest) { recording_.AddBlend(source, dest); }
    // texels: the texture's top level, Width x Height, read only when the texture has no name.
    void SetTexture(const IRenderTexture* texture, const uint32_t* texels);
    void DrawFan(const TVertex* vertices, int32_t count) { recording_.AddFan(vertices, count); }

    TFrameRecording Take() { return std::move(recording_); }

private:
    TTextureNamer namer_;
    TFrameRecording recording_;
    std::vector<const IRenderTexture*> seen_; // the recording's textures, by index
};

bool SaveFrameRecording(const TFrameRecording& recording, const std::string& path, std::string& whyNot);
// Reads and checks a recording: a damaged or foreign file is refused with the reason, and
// nothing in a recording that loads can point outside it.
bool LoadFrameRecording(const std::string& path, TFrameRecording& out, std::string& whyNot);
bool DecodeFrameRecording(std::span<const uint8_t> bytes, TFrameRecording& out, std::string& whyNot);
std::vector<uint8_t> EncodeFrameRecording(const TFrameRecording& recording);

// Gives a named texture of the recording, made on the device the frame is replayed on;
// nullptr when there is no such texture.
using TTextureSource = std::function<IRenderTexture*(const std::string& name)>;

// The recording's textures on a device: named ones from `source`, the others made from their
// texels (and owned by `owned`). False with the reason when a name cannot be found. A named
// texture whose picture has changed size since the recording is taken as it is now: texture
// coordinates are fractions of the texture, so the frame still draws.
bool MakeRecordedTextures(const TFrameRecording& recording, IRenderDevice& device,
                          const TTextureSource& source, std::vector<IRenderTexture*>& textures,
                          std::vector<std::unique_ptr<IRenderTexture>>& owned, std::string& whyNot);

// Sends the recorded commands to the device, textures as made by MakeRecordedTextures.
void ReplayFrame(const TFrameRecording& recording, IRenderDevice& device,
                 std::span<IRenderTexture* const> textures);

// Sends the recorded commands to anything with the device's drawing calls; textureOf(index)
// gives the texture of a texture command's index (never -1, which stands for none).
template <class TTarget, class TTextureOf>
void PlayCommands(const TFrameRecording& recording, TTarget& target, TTextureOf textureOf) {
    for (const TFrameCommand& c : recording.Commands) {
        switch (c.Kind) {
        case TFrameCommand::TKind::Clear:
            target.Clear(c.Rect, c.Colour);
            break;
        case TFrameCommand::TKind::Blend:
            target.SetBlendFactors(c.Source, c.Dest);
            break;
        case TFrameCommand::TKind::Texture:
            target.SetTexture(c.Texture >= 0 ? textureOf(c.Texture) : nullptr);
            break;
        case TFrameCommand::TKind::Fan:
            target.DrawFan(recording.Vertices.data() + c.FirstVertex, static_cast<int32_t>(c.VertexCount));
            break;
        }
    }
}

} // namespace tw
