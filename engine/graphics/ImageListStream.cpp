/*
 * Reads and writes an image-list collection stored as a component stream inside a resource header.
 * Reading goes through TComponentReader, which takes every value from one bounds-checked
 * TByteReader and throws TStreamError on any fault; ReadImageListStream catches it and returns
 * false with the reason. Writing runs the other way through TByteWriter: WriteImageListStream
 * builds the body first, then wraps it in a header that carries the body's size. Both directions
 * share the colour name table, and a picture travels as a class name followed by PNG or bitmap
 * data.
 */
#include "engine/graphics/ImageListStream.h"

#include "engine/graphics/PngCodec.h"
#include "engine/graphics/VantaImageList.h"

#include <cstring>
#include <memory>

namespace tw {

namespace {

// Type bytes of the values in a component stream.
enum TValueType : uint8_t {
    // A zero byte ends every list: property lists, collections, items and the child-component
    // list.
    vaNull = 0,
    vaList = 1,
    vaInt8 = 2,
    vaInt16 = 3,
    vaInt32 = 4,
    vaExtended = 5,
    vaString = 6,
    vaIdent = 7,
    vaFalse = 8,
    vaTrue = 9,
    vaBinary = 10,
    vaSet = 11,
    vaLString = 12,
    vaNil = 13,
    vaCollection = 14,
    vaSingle = 15,
    vaCurrency = 16,
    vaDate = 17,
    vaWString = 18,
    vaInt64 = 19,
    vaUTF8String = 20,
    vaDouble = 21,
};

// Resource type that WriteImageListStream writes and ReadResourceHeader requires.
constexpr uint16_t RawDataResource = 10;
// Depth limit for SkipValue's recursion through nested lists and collections; deeper nesting
// throws instead of recursing further.
constexpr int MaxNesting = 32;

struct TColourName {
    const char* Name;
    uint32_t Colour;
};

// The standard colour table, then the system colours as a Windows desktop shows them by default.
constexpr TColourName ColourNames[] = {
    {"clBlack", 0x000000},         {"clMaroon", 0x000080},
    {"clGreen", 0x008000},         {"clOlive", 0x008080},
    {"clNavy", 0x800000},          {"clPurple", 0x800080},
    {"clTeal", 0x808000},          {"clGray", 0x808080},
    {"clSilver", 0xC0C0C0},        {"clRed", 0x0000FF},
    {"clLime", 0x00FF00},          {"clYellow", 0x00FFFF},
    {"clBlue", 0xFF0000},          {"clFuchsia", 0xFF00FF},
    {"clAqua", 0xFFFF00},          {"clWhite", 0xFFFFFF},
    {"clMoneyGreen", 0xC0DCC0},    {"clSkyBlue", 0xF0CAA6},
    {"clCream", 0xF0FBFF},         {"clMedGray", 0xA4A0A0},
    {"clScrollBar", 0xC8C8C8},     {"clBackground", 0x000000},
    {"clActiveCaption", 0xD1B499}, {"clInactiveCaption", 0xDBCDBF},
    {"clMenu", 0xF0F0F0},          {"clWindow", 0xFFFFFF},
    {"clWindowFrame", 0x646464},   {"clMenuText", 0x000000},
    {"clWindowText", 0x000000},    {"clCaptionText", 0x000000},
    {"clActiveBorder", 0xB4B4B4},  {"clInactiveBorder", 0xFCF7F4},
    {"clAppWorkSpace", 0xABABAB},  {"clHighlight", 0xFF9933},
    {"clHighlightText", 0xFFFFFF}, {"clBtnFace", 0xF0F0F0},
    {"clBtnShadow", 0xA0A0A0},     {"clGrayText", 0x6D6D6D},
    {"clBtnText", 0x000000},       {"clInactiveCaptionText", 0x544E43},
    {"clBtnHighlight", 0xFFFFFF},  {"cl3DDkShadow", 0x696969},
    {"cl3DLight", 0xE3E3E3},       {"clInfoText", 0x000000},
    {"clInfoBk", 0xE1FFFF},
};
// StandardColourName searches only the first 16 entries, while ColourFromIdentifier accepts every
// name in the table. Values hold red in the low byte, as clRed = 0x0000FF shows.
constexpr int StandardColourCount = 16;

// Thrown by any failing read; ReadImageListStream catches it and hands Reason back as whyNot.
struct TStreamError {
    std::string Reason;
};

// Reads little-endian values; every read checks the end of the data first.
class TByteReader {
public:
    explicit TByteReader(std::span<const uint8_t> data) : data_(data) {}

    bool AtEnd() const { return at_ >= data_.size(); }
    uint8_t Peek() const {
        Need(1);
        return data_[at_];
    }
    uint8_t Byte() {
        Need(1);
        return data_[at_++];
    }
    // Assembles bytes low first: bytes 0x34 0x12 with bytes = 2 give 0x1234. Callers pass 2 or 4.
    uint32_t Unsigned(size_t bytes) {
        Need(bytes);
        uint32_t value = 0;
        for (size_t i = 0; i < bytes; ++i)
            value |= uint32_t{data_[at_ + i]} << (8 * i);
        at_ += bytes;
        return value;
    }
    std::span<const uint8_t> Bytes(size_t count) {
        Need(count);
        const std::span<const uint8_t> bytes = data_.subspan(at_, count);
        at_ += count;
        return bytes;
    }
    void Skip(size_t count) { Bytes(count); }
    std::string Chars(size_t count) {
        const std::span<const uint8_t> bytes = Bytes(count);
        return std::string(bytes.begin(), bytes.end());
    }
    // One length byte, then that many bytes, so at most 255 characters. A zero length gives an
    // empty string, which the readers treat as the end of a property list.
    std::string ShortString() { return Chars(Byte()); }

private:
    // Compares against the remaining count instead of testing at_ + count, so a huge count taken
    // from the stream cannot overflow the sum. at_ never passes the size, so the subtraction
    // cannot wrap.
    void Need(size_t count) const {
        if (count > data_.size() - at_) throw TStreamError{"the stream ends too early"};
    }

    std::span<const uint8_t> data_;
    size_t at_ = 0;
};

// UTF-16 code units to UTF-8.
std::string FromUtf16(std::span<const uint8_t> bytes) {
    std::string out;
    // Steps two bytes at a time; an odd trailing byte is dropped.
    for (size_t i = 0; i + 1 < bytes.size(); i += 2) {
        uint32_t c = bytes[i] | (uint32_t{bytes[i + 1]} << 8);
        // A high surrogate followed by a low one becomes one code point: D83D DE00 gives 0x10000 +
        // (0x3D << 10) + 0x200 = 0x1F600. A surrogate without a partner is encoded on its own as
        // three bytes.
        if (c >= 0xD800 && c < 0xDC00 && i + 3 < bytes.size()) {
            const uint32_t low = bytes[i + 2] | (uint32_t{bytes[i + 3]} << 8);
            if (low >= 0xDC00 && low < 0xE000) {
                c = 0x10000 + ((c - 0xD800) << 10) + (low - 0xDC00);
                i += 2;
            }
        }
        // Below 0x80 takes one byte, below 0x800 two, below 0x10000 three, otherwise four; 0xE9,
        // for example, becomes C3 A9.
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else if (c < 0x800) {
            out += static_cast<char>(0xC0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            out += static_cast<char>(0xE0 | (c >> 12));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (c >> 18));
            out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return out;
}

// Walks the stream in order through one TByteReader, and each method consumes exactly the bytes of
// what it reads. Callers read a value's type byte first and pass it in.
class TComponentReader {
public:
    explicit TComponentReader(std::span<const uint8_t> data) : in_(data) {}

    // Order: resource header, signature, optional filer prefix, class and object name, properties
    // until an empty name, then a vaNull for the empty child list. Only List is interpreted; any
    // other property is skipped according to its type.
    void Read(TImageListCollection& into) {
        ReadResourceHeader();
        if (in_.Chars(4) != "TPF0") throw TStreamError{"the component stream does not start with TPF0"};
        ReadPrefix();
        in_.ShortString(); // class name of the carrier component; any will do
        in_.ShortString(); // its name
        for (std::string name = in_.ShortString(); !name.empty(); name = in_.ShortString()) {
            if (name == "List") {
                ReadCollection(into);
            } else {
                SkipValue(in_.Byte(), 0);
            }
        }
        if (in_.Byte() != vaNull) throw TStreamError{"the carrier component has child components"};
    }

private:
    // Expects 0xFF, the type as two bytes, a zero-terminated name and six more bytes. The size in
    // those bytes is not used, so the body is read only as far as its own structure goes.
    void ReadResourceHeader() {
        if (in_.Byte() != 0xFF || in_.Unsigned(2) != RawDataResource) {
            throw TStreamError{"the stream has no resource header"};
        }
        // A name with no zero byte ends in a TStreamError from Byte.
        while (in_.Byte() != 0) {
        }            // the resource name, not checked
        in_.Skip(6); // flags and size
    }

    // Filer flags a form may put before the class name; a child position comes with them.
    void ReadPrefix() {
        const uint8_t first = in_.Peek();
        // Only a byte with all four high bits set counts as flags. Otherwise nothing is consumed
        // and the byte is read as the class name's length.
        if ((first & 0xF0) != 0xF0) return;
        in_.Byte();
        // Flag 0x02 means a child position follows; it is read and dropped.
        if (first & 0x02) ReadInteger(in_.Byte());
    }

    // Sign-extends each width: vaInt8 with byte 0xFE gives -2, and so does vaInt16 with FE FF.
    int32_t ReadInteger(uint8_t type) {
        switch (type) {
        case vaInt8:
            return static_cast<int8_t>(in_.Byte());
        case vaInt16:
            return static_cast<int16_t>(in_.Unsigned(2));
        case vaInt32:
            return static_cast<int32_t>(in_.Unsigned(4));
        default:
            throw TStreamError{"an integer was expected, value type " + std::to_string(type) + " found"};
        }
    }

    std::string ReadString(uint8_t type) {
        switch (type) {
        case vaString:
            return in_.ShortString();
        case vaLString:
        case vaUTF8String:
            // A four-byte length, then raw bytes, returned unconverted.
            return in_.Chars(in_.Unsigned(4));
        case vaWString: {
            const uint32_t units = in_.Unsigned(4);
            // Keeps units * 2 within 31 bits; Bytes then rejects any count longer than the
            // remaining data.
            if (units > 0x7FFFFFFF / 2) throw TStreamError{"a wide string is longer than the stream"};
            return FromUtf16(in_.Bytes(size_t{units} * 2));
        }
        default:
            throw TStreamError{"a string was expected, value type " + std::to_string(type) + " found"};
        }
    }

    bool ReadBoolean(uint8_t type) {
        if (type != vaFalse && type != vaTrue) throw TStreamError{"a Boolean was expected"};
        return type == vaTrue;
    }

    uint32_t ReadColour(uint8_t type) {
        // Either an integer, kept bit for bit as unsigned, or an identifier looked up among all
        // the table's names, system colours included.
        if (type != vaIdent) return static_cast<uint32_t>(ReadInteger(type));
        const std::string name = in_.ShortString();
        uint32_t colour = 0;
        if (!ColourFromIdentifier(name, colour)) throw TStreamError{"unknown colour " + name};
        return colour;
    }

    void ReadCollection(TImageListCollection& into) {
        if (in_.Byte() != vaCollection) throw TStreamError{"the List property is not a collection"};
        while (NextCollectionItem()) {
            // Only a complete item joins the collection.
            auto item = std::make_unique<TImageListItem>();
            for (std::string name = in_.ShortString(); !name.empty(); name = in_.ShortString()) {
                ReadItemProperty(name, *item);
            }
            // into takes ownership. Items added before a later error stay in the collection,
            // because nothing removes them.
            into.Add(std::move(item));
        }
    }

    // Reads the start of the next collection item (an optional order number, then a list
    // opening); false, with the end read, at the end of the collection.
    bool NextCollectionItem() {
        uint8_t type = in_.Byte();
        if (type == vaNull) return false;
        if (type == vaInt8 || type == vaInt16 || type == vaInt32) { // the item's order, not used
            ReadInteger(type);
            type = in_.Byte();
        }
        if (type != vaList) throw TStreamError{"a collection item does not start as a list"};
        return true;
    }

    void ReadItemProperty(const std::string& name, TImageListItem& item) {
        // The type byte is read before the name is matched, so a known name with the wrong type
        // throws, and an unknown name is skipped using that type.
        const uint8_t type = in_.Byte();
        if (name == "Name") {
            item.Name = ReadString(type);
        } else if (name == "Picture.Data") {
            if (type != vaBinary) throw TStreamError{"the picture is not binary data"};
            // Four-byte length; Bytes throws when the data is shorter.
            item.Picture = ReadPicture(in_.Bytes(in_.Unsigned(4)));
        } else if (name == "TileHeight") {
            item.TileHeight = ReadInteger(type);
        } else if (name == "TileWidth") {
            item.TileWidth = ReadInteger(type);
        } else if (name == "TransparentColor") {
            item.TransparentColor = ReadColour(type);
        } else if (name == "Transparent") {
            item.Transparent = ReadBoolean(type);
        } else if (name == "Filepath") {
            item.Filepath = ReadString(type);
        } else {
            SkipValue(type, 0);
        }
    }

    // A picture's data: the graphic's class name, then the graphic's own data.
    TPicture ReadPicture(std::span<const uint8_t> data) {
        // A separate reader bounded to the binary value, so the picture cannot read into the
        // properties after it.
        TByteReader picture(data);
        const std::string className = picture.ShortString();
        // An empty class name gives an empty picture.
        if (className.empty()) return {};
        if (className == "TPNGObject" || className == "TPngImage") {
            // PNG data runs to the end of the value with no length of its own. The 1 skips the
            // name's length byte: for "TPNGObject", 10 characters, the PNG starts at offset 11.
            const std::span<const uint8_t> png = data.subspan(1 + className.size());
            return TPicture::FromPng(std::vector<uint8_t>(png.begin(), png.end()));
        }
        if (className == "TBitmap") {
            // A bitmap carries its own four-byte length; any bytes after it inside the value are
            // ignored.
            const std::span<const uint8_t> bitmap = picture.Bytes(picture.Unsigned(4));
            return TPicture::FromBitmap(std::vector<uint8_t>(bitmap.begin(), bitmap.end()));
        }
        throw TStreamError{"pictures of class " + className + " cannot be read"};
    }

    // Steps over one value of any type.
    void SkipValue(uint8_t type, int depth) {
        // depth is 0 for a property's own value and grows by one per list or collection level;
        // beyond 32 it throws.
        if (depth > MaxNesting) throw TStreamError{"values are nested too deeply"};
        switch (type) {
        case vaList:
            // Peek leaves the terminating vaNull in place; the Byte after the loop consumes it.
            while (in_.Peek() != vaNull)
                SkipValue(in_.Byte(), depth + 1);
            in_.Byte();
            return;
        case vaInt8:
            in_.Skip(1);
            return;
        case vaInt16:
            in_.Skip(2);
            return;
        case vaInt32:
        case vaSingle:
            in_.Skip(4);
            return;
        case vaExtended:
            in_.Skip(10);
            return;
        case vaCurrency:
        case vaDate:
        case vaInt64:
        case vaDouble:
            in_.Skip(8);
            return;
        case vaString:
        case vaIdent:
            // One length byte, then that many bytes.
            in_.Skip(in_.Byte());
            return;
        case vaFalse:
        case vaTrue:
        case vaNil:
            return;
        case vaBinary:
        case vaLString:
        case vaUTF8String:
            in_.Skip(in_.Unsigned(4));
            return;
        case vaWString:
            // The length counts UTF-16 units, two bytes each.
            in_.Skip(size_t{in_.Unsigned(4)} * 2);
            return;
        case vaSet:
            // Names until an empty one.
            while (!in_.ShortString().empty()) {
            }
            return;
        case vaCollection:
            // Same item framing as ReadCollection, with every item property skipped according to
            // its type.
            while (NextCollectionItem()) {
                for (std::string name = in_.ShortString(); !name.empty(); name = in_.ShortString()) {
                    SkipValue(in_.Byte(), depth + 1);
                }
            }
            return;
        default:
            throw TStreamError{"unknown value type " + std::to_string(type)};
        }
    }

    TByteReader in_;
};

// ---- writing ----

class TByteWriter {
public:
    // Only ever appended to. Nothing seeks back, so a length has to be known before the data that
    // follows it is written.
    std::vector<uint8_t> Bytes;

    void Byte(uint8_t value) { Bytes.push_back(value); }
    // Low byte first, mirroring TByteReader::Unsigned. Bits above the given width are dropped,
    // which Integer relies on: -2 with width 1 gives 0xFE.
    void Unsigned(uint32_t value, size_t bytes) {
        for (size_t i = 0; i < bytes; ++i)
            Bytes.push_back(static_cast<uint8_t>(value >> (8 * i)));
    }
    void Raw(std::span<const uint8_t> data) {
        const size_t at = Bytes.size();
        Bytes.resize(at + data.size());
        // An empty span may carry a null pointer, which memcpy must not be given.
        if (!data.empty()) std::memcpy(Bytes.data() + at, data.data(), data.size());
    }
    void Raw(const std::string& text) { Raw({reinterpret_cast<const uint8_t*>(text.data()), text.size()}); }
    void ShortString(const std::string& text) {
        // The length has to fit one byte, so longer text is cut to 255 bytes.
        const std::string cut = text.substr(0, 255);
        Byte(static_cast<uint8_t>(cut.size()));
        Raw(cut);
    }
    // Chooses the smallest width that holds the value: 100 becomes vaInt8 64, 1000 becomes vaInt16
    // E8 03, and 70000 becomes vaInt32.
    void Integer(int32_t value) {
        if (value >= -128 && value <= 127) {
            Byte(vaInt8);
            Unsigned(static_cast<uint32_t>(value), 1);
        } else if (value >= -32768 && value <= 32767) {
            Byte(vaInt16);
            Unsigned(static_cast<uint32_t>(value), 2);
        } else {
            Byte(vaInt32);
            Unsigned(static_cast<uint32_t>(value), 4);
        }
    }
    // Up to 255 bytes as vaString, longer text as vaLString with a four-byte length; ReadString
    // accepts both.
    void String(const std::string& text) {
        if (text.size() <= 255) {
            Byte(vaString);
            ShortString(text);
        } else {
            Byte(vaLString);
            Unsigned(static_cast<uint32_t>(text.size()), 4);
            Raw(text);
        }
    }
    void Binary(std::span<const uint8_t> data) {
        Byte(vaBinary);
        Unsigned(static_cast<uint32_t>(data.size()), 4);
        Raw(data);
    }
    // A name only for the 16 standard colours, otherwise an integer, so 0 goes out as the
    // identifier clBlack.
    void Colour(uint32_t colour) {
        std::string name;
        if (StandardColourName(colour, name)) {
            Byte(vaIdent);
            ShortString(name);
            return;
        }
        Integer(static_cast<int32_t>(colour));
    }
};

// Inverse of ReadPicture: PNG data follows its class name with no length, a bitmap gets a
// four-byte length, and decoded pixels are encoded again as PNG.
std::vector<uint8_t> PictureData(const TPicture& picture) {
    TByteWriter out;
    switch (picture.Format()) {
    case TPictureFormat::Png:
        out.ShortString("TPNGObject");
        out.Raw(picture.Data());
        break;
    case TPictureFormat::Bitmap:
        out.ShortString("TBitmap");
        out.Unsigned(static_cast<uint32_t>(picture.Data().size()), 4);
        out.Raw(picture.Data());
        break;
    case TPictureFormat::Pixels: {
        TPixelImage pixels;
        std::string whyNot;
        picture.Decode(pixels, whyNot);
        out.ShortString("TPNGObject");
        out.Raw(EncodePng(pixels));
        break;
    }
    case TPictureFormat::None:
        break;
    }
    return out.Bytes;
}

} // namespace

// Searches the whole table, system colours included; the first match wins.
bool ColourFromIdentifier(const std::string& name, uint32_t& colour) {
    for (const TColourName& entry : ColourNames) {
        if (name == entry.Name) {
            colour = entry.Colour;
            return true;
        }
    }
    return false;
}

// Only the standard entries are searched, so a value shared with a system colour, such as
// 0xFFFFFF, maps to clWhite.
bool StandardColourName(uint32_t colour, std::string& name) {
    for (int i = 0; i < StandardColourCount; ++i) {
        if (ColourNames[i].Colour == colour) {
            name = ColourNames[i].Name;
            return true;
        }
    }
    return false;
}

bool ReadImageListStream(std::span<const uint8_t> data, TImageListCollection& into, std::string& whyNot) {
    try {
        TComponentReader(data).Read(into);
        return true;
    } catch (const TStreamError& error) {
        whyNot = error.Reason;
        return false;
    }
}

std::vector<uint8_t> WriteImageListStream(const TImageListCollection& items) {
    TByteWriter body;
    body.Raw(std::string("TPF0"));
    // Read skips both names, so any carrier class and name would be accepted.
    body.ShortString("TImageListCollectionComponent");
    body.ShortString("ImageListCarrier");
    body.ShortString("List");
    body.Byte(vaCollection);
    // Name, picture and Filepath are written only when non-empty; the tile sizes, colour and
    // Transparent are always written.
    for (int32_t i = 0; i < items.Count(); ++i) {
        const TImageListItem& item = *items.Items(i);
        body.Byte(vaList);
        if (!item.Name.empty()) {
            body.ShortString("Name");
            body.String(item.Name);
        }
        if (!item.Picture.Empty()) {
            body.ShortString("Picture.Data");
            body.Binary(PictureData(item.Picture));
        }
        body.ShortString("TileHeight");
        body.Integer(item.TileHeight);
        body.ShortString("TileWidth");
        body.Integer(item.TileWidth);
        body.ShortString("TransparentColor");
        body.Colour(item.TransparentColor);
        body.ShortString("Transparent");
        body.Byte(item.Transparent ? vaTrue : vaFalse);
        if (!item.Filepath.empty()) {
            body.ShortString("Filepath");
            body.String(item.Filepath);
        }
        body.Byte(vaNull); // end of the item
    }
    body.Byte(vaNull); // end of the collection
    body.Byte(vaNull); // end of the carrier's properties
    body.Byte(vaNull); // no child components

    TByteWriter stream;
    stream.Byte(0xFF);
    stream.Unsigned(RawDataResource, 2);
    // The resource name, ended by the zero byte that ReadResourceHeader scans for.
    stream.Raw(std::string("TIMAGELISTCOLLECTIONCOMPONENT"));
    stream.Byte(0);
    stream.Unsigned(0x1030, 2); // memory flags: movable, pure, discardable
    // The size of the body that follows; Read does not check it against the body.
    stream.Unsigned(static_cast<uint32_t>(body.Bytes.size()), 4);
    stream.Raw(body.Bytes);
    return stream.Bytes;
}

} // namespace tw
