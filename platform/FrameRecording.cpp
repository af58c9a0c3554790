/*
 * Captures one rendered frame as a list of commands (clears, blend states, texture choices and
 * triangle fans) and saves, loads, compares and replays it. TFrameRecorder builds a
 * TFrameRecording. Each distinct texture pointer becomes one entry in a table, stored by name when
 * a namer gives one or with its texels otherwise, and commands refer to entries by index.
 * EncodeFrameRecording writes 8 magic bytes, the little-endian size of the body, and the body
 * compressed with zlib. DecodeFrameRecording reverses this and checks every count against the
 * bytes left, so a damaged file is refused instead of causing large allocations.
 * MakeRecordedTextures turns the table back into device textures, and ReplayFrame draws the
 * commands with them.
 */
#include "platform/FrameRecording.h"

#include <algorithm>
#include <cstring>
#include <fstream>
#include <iterator>
#include <zlib.h>

namespace tw {

namespace {

// A file that does not begin with these 8 bytes is refused before anything else is read.
constexpr char Magic[8] = {'T', 'W', 'F', 'R', 'A', 'M', 'E', '1'};
// Bounds that no real frame comes near; they keep a damaged file from asking for gigabytes.
constexpr uint32_t MaxBodyBytes = 256u << 20;
// Bounds both the frame and every texture to sides from 1 to 8192; a texture at the bound holds
// 67,108,864 texels.
constexpr int32_t MaxSide = 8192;
// At most 65,536 vertices in one fan.
constexpr uint32_t MaxFanVertices = 1u << 16;

bool SameRect(const TDeviceRect& a, const TDeviceRect& b) {
    return a.Left == b.Left && a.Top == b.Top && a.Right == b.Right && a.Bottom == b.Bottom;
}

// Compares the raw bytes, so floats compare by their bits: +0 and -0 differ.
bool SameVertex(const TVertex& a, const TVertex& b) {
    return std::memcmp(&a, &b, sizeof(TVertex)) == 0;
}

// Compares only the fields that the kind uses. A fan is compared by its position in Vertices, not
// by its vertices; operator== compares Vertices separately.
bool SameCommand(const TFrameCommand& a, const TFrameCommand& b) {
    if (a.Kind != b.Kind) return false;
    switch (a.Kind) {
    case TFrameCommand::TKind::Clear:
        return SameRect(a.Rect, b.Rect) && a.Colour == b.Colour;
    case TFrameCommand::TKind::Blend:
        return a.Source == b.Source && a.Dest == b.Dest;
    case TFrameCommand::TKind::Texture:
        return a.Texture == b.Texture;
    case TFrameCommand::TKind::Fan:
        return a.FirstVertex == b.FirstVertex && a.VertexCount == b.VertexCount;
    }
    // Reached only for a Kind outside the enumerators.
    return false;
}

// Little-endian writing and bounds-checked reading of the body.
class TWriter {
public:
    // Values go out little-endian: U32(0x01020304) appends the bytes 04 03 02 01.
    void U8(uint8_t v) { bytes_.push_back(v); }
    void U32(uint32_t v) {
        for (int i = 0; i < 4; ++i)
            bytes_.push_back(static_cast<uint8_t>(v >> (8 * i)));
    }
    void I32(int32_t v) { U32(static_cast<uint32_t>(v)); }
    // Stores the float's bit pattern, so decoding gives back the same bits, NaNs included.
    void F32(float v) {
        uint32_t u = 0;
        std::memcpy(&u, &v, sizeof u); // the C++ library of the WebAssembly build has no bit_cast
        U32(u);
    }
    // Seven 4-byte fields in the order X, Y, Z, RHW, Diffuse, U, V, which is the order
    // TReader::Vertex reads them back.
    void Vertex(const TVertex& v) {
        for (float f : {v.X, v.Y, v.Z, v.RHW})
            F32(f);
        U32(v.Diffuse);
        F32(v.U);
        F32(v.V);
    }
    // A 4-byte length followed by the characters, with no terminator.
    void Text(const std::string& s) {
        U32(static_cast<uint32_t>(s.size()));
        bytes_.insert(bytes_.end(), s.begin(), s.end());
    }
    std::vector<uint8_t>& Bytes() { return bytes_; }

private:
    std::vector<uint8_t> bytes_;
};

// Each read returns false when too few bytes are left, so the position never passes the end.
class TReader {
public:
    explicit TReader(std::span<const uint8_t> bytes) : bytes_(bytes) {}
    bool U8(uint8_t& v) {
        if (Left() < 1) return false;
        v = bytes_[at_++];
        return true;
    }
    bool U32(uint32_t& v) {
        if (Left() < 4) return false;
        v = 0;
        for (int i = 0; i < 4; ++i)
            v |= static_cast<uint32_t>(bytes_[at_++]) << (8 * i);
        return true;
    }
    bool I32(int32_t& v) {
        uint32_t u = 0;
        if (!U32(u)) return false;
        v = static_cast<int32_t>(u);
        return true;
    }
    bool F32(float& v) {
        uint32_t u = 0;
        if (!U32(u)) return false;
        std::memcpy(&v, &u, sizeof v);
        return true;
    }
    bool Vertex(TVertex& v) {
        return F32(v.X) && F32(v.Y) && F32(v.Z) && F32(v.RHW) && U32(v.Diffuse) && F32(v.U) && F32(v.V);
    }
    // The length is checked against the bytes left before any copy, so a damaged length cannot
    // read past the body.
    bool Text(std::string& s) {
        uint32_t size = 0;
        if (!U32(size) || size > Left()) return false;
        s.assign(reinterpret_cast<const char*>(bytes_.data() + at_), size);
        at_ += size;
        return true;
    }
    size_t Left() const { return bytes_.size() - at_; }

private:
    std::span<const uint8_t> bytes_;
    size_t at_ = 0;
};

// Accepts byte values from 0 up to the value of InvDestAlpha.
bool ValidFactor(uint8_t v) {
    return v <= static_cast<uint8_t>(TBlendFactor::InvDestAlpha);
}

// Returns false so that callers can write "return Refuse(...)".
bool Refuse(std::string& whyNot, const std::string& reason) {
    whyNot = reason;
    return false;
}

// Reads the fields in exactly the order EncodeFrameRecording writes them.
bool DecodeBody(TReader& in, TFrameRecording& out, std::string& whyNot) {
    if (!in.I32(out.Width) || !in.I32(out.Height) || out.Width < 1 || out.Height < 1 || out.Width > MaxSide ||
        out.Height > MaxSide) {
        return Refuse(whyNot, "the frame size is not valid");
    }
    uint32_t textureCount = 0;
    // Each texture takes at least 13 bytes (length, width, height and flag), so a count above the
    // bytes left cannot be genuine; this bounds the loop cheaply.
    if (!in.U32(textureCount) || textureCount > in.Left())
        return Refuse(whyNot, "the texture table is damaged");
    for (uint32_t i = 0; i < textureCount; ++i) {
        TRecordedTexture texture;
        uint8_t whole = 0;
        // The flag must be set exactly when the name is empty, which is what the encoder writes.
        if (!in.Text(texture.Name) || !in.I32(texture.Width) || !in.I32(texture.Height) || !in.U8(whole) ||
            texture.Width < 1 || texture.Height < 1 || texture.Width > MaxSide || texture.Height > MaxSide ||
            (whole != 0) != texture.Name.empty()) {
            return Refuse(whyNot, "texture " + std::to_string(i) + " is damaged");
        }
        if (whole) {
            // A 64 x 32 texture needs 2048 texels, so 8192 bytes must remain. After this check,
            // the reads in the loop below cannot run out.
            const size_t count = static_cast<size_t>(texture.Width) * texture.Height;
            if (count * 4 > in.Left())
                return Refuse(whyNot, "texture " + std::to_string(i) + " is cut short");
            texture.Texels.resize(count);
            for (uint32_t& texel : texture.Texels)
                in.U32(texel);
        }
        out.Textures.push_back(std::move(texture));
    }
    uint32_t commandCount = 0;
    // Each command takes at least its kind byte, so the count cannot exceed the bytes left.
    if (!in.U32(commandCount) || commandCount > in.Left())
        return Refuse(whyNot, "the command list is damaged");
    out.Commands.reserve(commandCount);
    for (uint32_t i = 0; i < commandCount; ++i) {
        const std::string where = "command " + std::to_string(i);
        uint8_t kind = 0;
        if (!in.U8(kind)) return Refuse(whyNot, where + " is cut short");
        // The byte is cast to the enum unchecked; any value that is not a known kind falls to
        // default and is refused.
        switch (static_cast<TFrameCommand::TKind>(kind)) {
        case TFrameCommand::TKind::Clear: {
            TDeviceRect r;
            uint32_t colour = 0;
            if (!in.I32(r.Left) || !in.I32(r.Top) || !in.I32(r.Right) || !in.I32(r.Bottom) || !in.U32(colour))
                return Refuse(whyNot, where + " is cut short");
            out.AddClear(r, colour);
            break;
        }
        case TFrameCommand::TKind::Blend: {
            uint8_t source = 0, dest = 0;
            if (!in.U8(source) || !in.U8(dest) || !ValidFactor(source) || !ValidFactor(dest))
                return Refuse(whyNot, where + " has an unknown blend factor");
            out.AddBlend(static_cast<TBlendFactor>(source), static_cast<TBlendFactor>(dest));
            break;
        }
        case TFrameCommand::TKind::Texture: {
            int32_t index = 0;
            // -1 means no texture. Any other index must name an entry of the table, which is
            // decoded in full before the commands.
            if (!in.I32(index) || index < -1 || index >= static_cast<int32_t>(out.Textures.size()))
                return Refuse(whyNot, where + " names no texture of the recording");
            out.AddTexture(index);
            break;
        }
        case TFrameCommand::TKind::Fan: {
            uint32_t count = 0;
            // The count is bounded before the vector is allocated.
            if (!in.U32(count) || count > MaxFanVertices ||
                static_cast<size_t>(count) * sizeof(TVertex) > in.Left())
                return Refuse(whyNot, where + " is cut short");
            std::vector<TVertex> fan(count);
            for (TVertex& v : fan)
                in.Vertex(v);
            out.AddFan(fan.data(), static_cast<int32_t>(count));
            break;
        }
        default:
            return Refuse(whyNot, where + " is of an unknown kind");
        }
    }
    // Trailing bytes are refused, so a file decodes only when the body is exactly what an encoder
    // writes.
    if (in.Left() != 0) return Refuse(whyNot, "there are bytes after the last command");
    return true;
}

} // namespace

void TFrameRecording::AddClear(const TDeviceRect& rect, uint32_t argb) {
    TFrameCommand c;
    c.Kind = TFrameCommand::TKind::Clear;
    c.Rect = rect;
    c.Colour = argb;
    Commands.push_back(c);
}

void TFrameRecording::AddBlend(TBlendFactor source, TBlendFactor dest) {
    TFrameCommand c;
    c.Kind = TFrameCommand::TKind::Blend;
    c.Source = source;
    c.Dest = dest;
    Commands.push_back(c);
}

void TFrameRecording::AddTexture(int32_t index) {
    TFrameCommand c;
    c.Kind = TFrameCommand::TKind::Texture;
    c.Texture = index;
    Commands.push_back(c);
}

// A null pointer or a negative count adds nothing, while a count of 0 adds an empty fan.
// FirstVertex is the size before the insert, so fans lie end to end: fans of 4 and then 3 vertices
// get FirstVertex 0 and 4.
void TFrameRecording::AddFan(const TVertex* vertices, int32_t count) {
    if (!vertices || count < 0) return;
    TFrameCommand c;
    c.Kind = TFrameCommand::TKind::Fan;
    c.FirstVertex = static_cast<uint32_t>(Vertices.size());
    c.VertexCount = static_cast<uint32_t>(count);
    Vertices.insert(Vertices.end(), vertices, vertices + count);
    Commands.push_back(c);
}

// std::equal with four iterators also requires equal lengths.
bool TFrameRecording::operator==(const TFrameRecording& other) const {
    auto sameTexture = [](const TRecordedTexture& a, const TRecordedTexture& b) {
        return a.Name == b.Name && a.Width == b.Width && a.Height == b.Height && a.Texels == b.Texels;
    };
    return Width == other.Width && Height == other.Height &&
           std::equal(Textures.begin(), Textures.end(), other.Textures.begin(), other.Textures.end(),
                      sameTexture) &&
           std::equal(Commands.begin(), Commands.end(), other.Commands.begin(), other.Commands.end(),
                      SameCommand) &&
           std::equal(Vertices.begin(), Vertices.end(), other.Vertices.begin(), other.Vertices.end(),
                      SameVertex);
}

TFrameRecorder::TFrameRecorder(int32_t width, int32_t height, TTextureNamer namer)
    : namer_(std::move(namer)) {
    recording_.Width = width;
    recording_.Height = height;
}

// Textures are known by their pointer. The first time a pointer is seen, it gets the next table
// entry; later calls reuse that index. Setting A, B and then A gives indices 0, 1, 0 with two
// entries. A null texture records -1.
void TFrameRecorder::SetTexture(const IRenderTexture* texture, const uint32_t* texels) {
    if (!texture) {
        recording_.AddTexture(-1);
        return;
    }
    const auto known = std::find(seen_.begin(), seen_.end(), texture);
    if (known != seen_.end()) {
        recording_.AddTexture(static_cast<int32_t>(known - seen_.begin()));
        return;
    }
    TRecordedTexture entry;
    entry.Name = namer_ ? namer_(*texture) : std::string();
    entry.Width = texture->Width();
    entry.Height = texture->Height();
    // Only an unnamed texture copies its texels, Width x Height of them read from texels.
    if (entry.Name.empty())
        entry.Texels.assign(texels, texels + static_cast<size_t>(entry.Width) * entry.Height);
    seen_.push_back(texture);
    recording_.Textures.push_back(std::move(entry));
    recording_.AddTexture(static_cast<int32_t>(seen_.size() - 1));
}

std::vector<uint8_t> EncodeFrameRecording(const TFrameRecording& recording) {
    TWriter body;
    body.I32(recording.Width);
    body.I32(recording.Height);
    body.U32(static_cast<uint32_t>(recording.Textures.size()));
    for (const TRecordedTexture& texture : recording.Textures) {
        body.Text(texture.Name);
        body.I32(texture.Width);
        body.I32(texture.Height);
        // A flag of 1 means the texels follow.
        body.U8(texture.Name.empty() ? 1 : 0);
        if (texture.Name.empty()) {
            for (uint32_t texel : texture.Texels)
                body.U32(texel);
        }
    }
    body.U32(static_cast<uint32_t>(recording.Commands.size()));
    for (const TFrameCommand& c : recording.Commands) {
        body.U8(static_cast<uint8_t>(c.Kind));
        switch (c.Kind) {
        case TFrameCommand::TKind::Clear:
            for (int32_t edge : {c.Rect.Left, c.Rect.Top, c.Rect.Right, c.Rect.Bottom})
                body.I32(edge);
            body.U32(c.Colour);
            break;
        case TFrameCommand::TKind::Blend:
            body.U8(static_cast<uint8_t>(c.Source));
            body.U8(static_cast<uint8_t>(c.Dest));
            break;
        case TFrameCommand::TKind::Texture:
            body.I32(c.Texture);
            break;
        case TFrameCommand::TKind::Fan:
            body.U32(c.VertexCount);
            for (uint32_t i = 0; i < c.VertexCount; ++i)
                body.Vertex(recording.Vertices[c.FirstVertex + i]);
            break;
        }
    }
    const std::vector<uint8_t>& raw = body.Bytes();
    // compressBound is the worst case. The file is allocated for it and trimmed to the real
    // compressed size afterwards.
    uLongf packedSize = compressBound(static_cast<uLong>(raw.size()));
    std::vector<uint8_t> file(sizeof(Magic) + 4 + packedSize);
    std::memcpy(file.data(), Magic, sizeof(Magic));
    // The raw size lets the decoder allocate exactly and check that decompression filled the body
    // completely.
    const auto rawSize = static_cast<uint32_t>(raw.size());
    for (int i = 0; i < 4; ++i)
        file[sizeof(Magic) + i] = static_cast<uint8_t>(rawSize >> (8 * i));
    compress2(file.data() + sizeof(Magic) + 4, &packedSize, raw.data(), static_cast<uLong>(raw.size()),
              Z_BEST_COMPRESSION);
    file.resize(sizeof(Magic) + 4 + packedSize);
    return file;
}

// out is reset first and again on a body failure, so a refused file leaves an empty recording.
bool DecodeFrameRecording(std::span<const uint8_t> bytes, TFrameRecording& out, std::string& whyNot) {
    out = TFrameRecording();
    if (bytes.size() < sizeof(Magic) + 4 || std::memcmp(bytes.data(), Magic, sizeof(Magic)) != 0)
        return Refuse(whyNot, "it is not a frame recording");
    uint32_t rawSize = 0;
    for (int i = 0; i < 4; ++i)
        rawSize |= static_cast<uint32_t>(bytes[sizeof(Magic) + i]) << (8 * i);
    // Checked before the allocation.
    if (rawSize > MaxBodyBytes) return Refuse(whyNot, "its commands are too large");
    std::vector<uint8_t> raw(rawSize);
    uLongf unpacked = rawSize;
    const uint8_t* packed = bytes.data() + sizeof(Magic) + 4;
    const auto packedSize = static_cast<uLong>(bytes.size() - sizeof(Magic) - 4);
    // The decompressed size must equal the stored size exactly; a shorter body is refused here.
    if (uncompress(raw.data(), &unpacked, packed, packedSize) != Z_OK || unpacked != rawSize)
        return Refuse(whyNot, "its compressed commands are damaged");
    TReader in(raw);
    if (!DecodeBody(in, out, whyNot)) {
        out = TFrameRecording();
        return false;
    }
    return true;
}

// The stream state after close covers failures to open, write or close, each reported with the
// same message.
bool SaveFrameRecording(const TFrameRecording& recording, const std::string& path, std::string& whyNot) {
    const std::vector<uint8_t> bytes = EncodeFrameRecording(recording);
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    file.close();
    if (!file) return Refuse(whyNot, "could not write " + path);
    return true;
}

// Reads the whole file and prefixes the path to the reason a decode fails.
bool LoadFrameRecording(const std::string& path, TFrameRecording& out, std::string& whyNot) {
    std::ifstream file(path, std::ios::binary);
    if (!file) return Refuse(whyNot, "could not open " + path);
    const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(file)),
                                     std::istreambuf_iterator<char>());
    if (!DecodeFrameRecording(bytes, out, whyNot)) {
        whyNot = path + ": " + whyNot;
        return false;
    }
    return true;
}

// textures matches recording.Textures one to one. Unnamed entries become new device textures kept
// alive in owned, which is appended to and not cleared. Named entries come from source and must
// exist there.
bool MakeRecordedTextures(const TFrameRecording& recording, IRenderDevice& device,
                          const TTextureSource& source, std::vector<IRenderTexture*>& textures,
                          std::vector<std::unique_ptr<IRenderTexture>>& owned, std::string& whyNot) {
    textures.clear();
    for (const TRecordedTexture& entry : recording.Textures) {
        IRenderTexture* texture = nullptr;
        if (entry.Name.empty()) {
            TPixelImage image(entry.Width, entry.Height);
            image.Pixels = entry.Texels;
            std::unique_ptr<IRenderTexture> made = device.CreateTexture(image, std::nullopt, whyNot);
            if (!made) return false;
            texture = made.get();
            owned.push_back(std::move(made));
        } else {
            texture = source ? source(entry.Name) : nullptr;
            if (!texture) return Refuse(whyNot, "the game's data has no texture " + entry.Name);
        }
        textures.push_back(texture);
    }
    return true;
}

// -1 becomes the largest size_t, so it maps to nullptr, as does any index past the table.
void ReplayFrame(const TFrameRecording& recording, IRenderDevice& device,
                 std::span<IRenderTexture* const> textures) {
    PlayCommands(recording, device, [&](int32_t index) {
        return static_cast<size_t>(index) < textures.size() ? textures[index] : nullptr;
    });
}

} // namespace tw
