/*
 * Tests reading and writing image-list collections as binary component streams: a saved list loads
 * back field for field, hand-built streams full of properties and value kinds the reader must skip
 * still load, every truncated or corrupted stream fails with one error box, and StreamFilter
 * transforms the bytes before parsing. TMessages records the boxes a load shows, and
 * TStreamBuilder writes forms the writer never produces, one value-type byte and its payload at a
 * time.
 */
#include "engine/graphics/ImageListStream.h"

#include "GraphicsTestSupport.h"
#include "engine/graphics/PngCodec.h"
#include "engine/graphics/VantaImageList.h"

#include <gtest/gtest.h>
#include <random>

namespace tw {
namespace {

using test::NumberedImage;

// Every failed load shows exactly this text once, captioned Error! with OK and Cancel buttons.
const std::string StreamError = "The stream could not be loaded, either it is corrupt or encrypted!";

// Captures the message boxes a load shows.
struct TMessages {
    std::vector<MessageBoxRequest> Shown;
    // While this object lives, each box is recorded and answered OK, so a test can count the boxes
    // of a single load.
    ScopedMessageBoxHandler Handler{[this](const MessageBoxRequest& r) {
        Shown.push_back(r);
        return MessageResult::Ok;
    }};
};

// A stream written byte by byte, for what the writer never produces.
struct TStreamBuilder {
    std::vector<uint8_t> Bytes;
    TStreamBuilder& Raw(std::initializer_list<uint8_t> bytes) {
        Bytes.insert(Bytes.end(), bytes);
        return *this;
    }
    TStreamBuilder& Text(const std::string& text) {
        Bytes.insert(Bytes.end(), text.begin(), text.end());
        return *this;
    }
    // One length byte, then the text: the form property, class and identifier names take.
    TStreamBuilder& Short(const std::string& text) {
        Bytes.push_back(static_cast<uint8_t>(text.size()));
        return Text(text);
    }
    // Little-endian: 0x01020304 is written as 04 03 02 01.
    TStreamBuilder& U32(uint32_t v) {
        return Raw({uint8_t(v), uint8_t(v >> 8), uint8_t(v >> 16), uint8_t(v >> 24)});
    }
    // Value type 10, then the payload length as a 32-bit number, then the payload.
    TStreamBuilder& Binary(const std::vector<uint8_t>& data) {
        Raw({10}).U32(static_cast<uint32_t>(data.size()));
        Bytes.insert(Bytes.end(), data.begin(), data.end());
        return *this;
    }
};

TImageListItem* AddPicture(TImageListCollection& list, const std::string& name, TPicture picture) {
    TImageListItem* item = list.Add();
    item->Name = name;
    item->Picture = std::move(picture);
    return item;
}

// A decode failure is reported through EXPECT but still returns the empty image, so the pixel
// comparison fails instead of the test stopping.
TPixelImage Decoded(const TPicture& picture) {
    TPixelImage image;
    std::string whyNot;
    EXPECT_TRUE(picture.Decode(image, whyNot)) << whyNot;
    return image;
}

TEST(ImageListStream, WrittenStreamsReadBackItemForItem) {
    TImageListCollection written;
    TImageListItem* png =
        AddPicture(written, "Ridu.png", TPicture::FromPng(EncodePng(NumberedImage(64, 32))));
    png->TileWidth = 32;
    png->TileHeight = 0;
    png->TransparentColor = 0xFF00FF; // clFuchsia, written as its name
    png->Transparent = true;
    TImageListItem* made =
        AddPicture(written, std::string(300, 'n'), TPicture::FromPixels(NumberedImage(3, 2)));
    made->TileWidth = 40000;
    made->TileHeight = -200;
    made->TransparentColor = 0x123456;
    made->Filepath = "Art\\made.png";
    AddPicture(written, "", TPicture()); // no name, no picture

    TImageListCollection read;
    ASSERT_TRUE(read.LoadFromStream(written.SaveToStream()));
    ASSERT_EQ(read.Count(), 3);
    for (int32_t i = 0; i < 3; ++i) {
        const TImageListItem& a = *written.Items(i);
        const TImageListItem& b = *read.Items(i);
        EXPECT_EQ(b.Name, a.Name) << i;
        EXPECT_EQ(b.TileWidth, a.TileWidth) << i;
        EXPECT_EQ(b.TileHeight, a.TileHeight) << i;
        EXPECT_EQ(b.TransparentColor, a.TransparentColor) << i;
        EXPECT_EQ(b.Transparent, a.Transparent) << i;
        EXPECT_EQ(b.Filepath, a.Filepath) << i;
        EXPECT_EQ(b.Picture.Empty(), a.Picture.Empty()) << i;
        if (!a.Picture.Empty()) {
            EXPECT_EQ(Decoded(b.Picture).Pixels, Decoded(a.Picture).Pixels) << i;
        }
    }
    // The PNG item is read back still as PNG, at its width.
    EXPECT_EQ(read.Items(0)->Picture.Format(), TPictureFormat::Png);
    EXPECT_EQ(read.Items(0)->Picture.Width(), 64);
}

// What other writers put in such streams: filer flags, item order numbers, bitmaps, colour
// names, wide strings and properties this reader has no use for, of every value type.
TEST(ImageListStream, ReaderStepsOverWhatItDoesNotNeed) {
    // A whole one-pixel 24-bit bitmap file; wrapped below with the class name TBitmap and a 32-bit
    // length, it becomes the Picture.Data payload.
    std::vector<uint8_t> bitmap = {'B', 'M', 0x3A, 0, 0, 0, 0, 0, 0, 0,    0x36, 0,    0, 0,  40,
                                   0,   0,   0,    1, 0, 0, 0, 1, 0, 0,    0,    1,    0, 24, 0,
                                   0,   0,   0,    0, 4, 0, 0, 0, 0, 0,    0,    0,    0, 0,  0,
                                   0,   0,   0,    0, 0, 0, 0, 0, 0, 0x30, 0x20, 0x10, 0};
    std::vector<uint8_t> pictureData = {7, 'T', 'B', 'i', 't', 'm', 'a', 'p'};
    pictureData.insert(pictureData.end(), {uint8_t(bitmap.size()), 0, 0, 0});
    pictureData.insert(pictureData.end(), bitmap.begin(), bitmap.end());

    TStreamBuilder s;
    // A resource header with an arbitrary name ending in a zero byte and arbitrary bytes before
    // the TPF0 signature.
    s.Raw({0xFF, 10, 0}).Text("ANY NAME").Raw({0, 0x30, 0x10, 1, 2, 3, 4}).Text("TPF0");
    s.Raw({0xF2, 2, 5}); // filer flags with a child position
    s.Short("TImageListCollectionComponent").Short("Carrier");
    // Properties the reader has no use for start here; Tag is a 32-bit integer (4).
    s.Short("Tag").Raw({4, 1, 2, 3, 4});
    // A list (1) holding a one-byte-length string (6) and a 32-bit-length string (12), closed by
    // 0.
    s.Short("Strings").Raw({1, 6, 1, 'a', 12, 2, 0, 0, 0, 'b', 'c', 0});
    // Values skipped by their size: type 5 carries 10 bytes, 15 carries four, and 16, 17, 19 and
    // 21 eight each; 13, 8 and 9 carry none, and 0 closes the list.
    s.Short("Values")
        .Raw({1, 5, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 15, 0, 0, 0, 0, 16})
        .Raw({0, 0, 0, 0, 0, 0, 0, 0});
    s.Raw({17, 0, 0, 0, 0, 0, 0, 0, 0, 19, 0, 0, 0, 0, 0, 0, 0, 0, 21, 0, 0, 0, 0, 0, 0, 0, 0, 13, 8, 9, 0});
    // A set (11): names until an empty one.
    s.Short("Anchors").Raw({11}).Short("akLeft").Short("akTop").Raw({0});
    // A collection (14) of two items, each opened by 1 and closed by 0; the second has a one-byte
    // order number (2, 7) before it, and its Y holds an identifier (7).
    s.Short("Other")
        .Raw({14, 1})
        .Short("X")
        .Raw({2, 1, 0, 2, 7, 1})
        .Short("Y")
        .Raw({7})
        .Short("z")
        .Raw({0, 0});
    s.Short("Blob").Binary({1, 2, 3});
    s.Short("List").Raw({14});
    s.Raw({2, 0, 1});                                               // order 0, then the item
    s.Short("Name").Raw({18, 3, 0, 0, 0, 'W', 0, 0xE9, 0, 'g', 0}); // UTF-16 "Wég"
    s.Short("Picture.Data").Binary(pictureData);
    // Integers come in whichever width the writer chose: 16 bits here, 32 below.
    s.Short("TileHeight").Raw({3, 0x10, 0});
    s.Short("TileWidth").Raw({4, 0x20, 0, 0, 0});
    // Colours may come as identifiers: clBtnFace is expected to read as 0xF0F0F0, and clRed in the
    // second item as 0x0000FF.
    s.Short("TransparentColor").Raw({7}).Short("clBtnFace");
    s.Short("Transparent").Raw({9});
    // A UTF-8 string (20) the item has no field for.
    s.Short("Hint").Raw({20, 2, 0, 0, 0, 'h', 'i'});
    s.Raw({0});
    s.Raw({1})
        .Short("Name")
        .Raw({6})
        .Short("second")
        .Short("TransparentColor")
        .Raw({7})
        .Short("clRed")
        .Raw({0});
    // Closing zeros for the collection, the component's properties and its children.
    s.Raw({0, 0, 0});

    TMessages messages;
    TImageListCollection list;
    ASSERT_TRUE(list.LoadFromStream(s.Bytes));
    EXPECT_TRUE(messages.Shown.empty());
    ASSERT_EQ(list.Count(), 2);
    const TImageListItem& first = *list.Items(0);
    EXPECT_EQ(first.Name, "W\xC3\xA9g");
    EXPECT_EQ(first.TileHeight, 16);
    EXPECT_EQ(first.TileWidth, 32);
    EXPECT_EQ(first.TransparentColor, 0xF0F0F0u);
    EXPECT_TRUE(first.Transparent);
    EXPECT_EQ(first.Picture.Format(), TPictureFormat::Bitmap);
    EXPECT_EQ(Decoded(first.Picture).Pixels, std::vector<uint32_t>{0xFF102030});
    EXPECT_EQ(list.Items(1)->TransparentColor, 0x0000FFu);
    EXPECT_EQ(list.Items(1)->TileWidth, 1); // not in the stream: the default
}

TEST(ImageListStream, CutStreamsKeepTheItemsReadBeforeTheCut) {
    TImageListCollection written;
    for (const char* name : {"one", "two", "three"}) {
        AddPicture(written, name, TPicture::FromPng(EncodePng(NumberedImage(5, 4))))->TileWidth = 5;
    }
    const std::vector<uint8_t> stream = written.SaveToStream();
    TImageListCollection list;
    int32_t previous = 0;
    // Each proper prefix of a valid stream fails with one box, yet the list keeps every item
    // completed before the cut, so the count never falls as the cut moves later.
    for (size_t cut = 0; cut < stream.size(); ++cut) {
        TMessages messages;
        EXPECT_FALSE(list.LoadFromStream(std::span(stream).first(cut))) << cut;
        ASSERT_EQ(messages.Shown.size(), 1u);
        EXPECT_EQ(messages.Shown[0].Text, StreamError);
        EXPECT_EQ(messages.Shown[0].Caption, "Error!");
        EXPECT_EQ(messages.Shown[0].Buttons, MessageButtons::OkCancel);
        ASSERT_GE(list.Count(), previous) << cut; // items appear as they are completed
        previous = list.Count();
        for (int32_t i = 0; i < list.Count(); ++i) {
            EXPECT_EQ(list.Items(i)->Name, written.Items(i)->Name);
            EXPECT_EQ(list.Items(i)->Picture.Data(), written.Items(i)->Picture.Data());
        }
    }
    EXPECT_EQ(previous, 3); // cut only in the closing bytes
}

TEST(ImageListStream, GarbageIsRefusedWithTheMessage) {
    TImageListCollection good;
    AddPicture(good, "a", TPicture::FromPng(EncodePng(NumberedImage(2, 2))));
    const std::vector<uint8_t> stream = good.SaveToStream();
    auto with = [&](size_t at, uint8_t value) {
        std::vector<uint8_t> bad = stream;
        bad[at] = value;
        return bad;
    };
    const std::string property = "\x04List"; // the property, not the class name containing it
    // Offset of the L of List; four bytes on is its value-type byte, five on is the opening byte
    // of the first item.
    const size_t list =
        std::search(stream.begin(), stream.end(), property.begin(), property.end()) - stream.begin() + 1;
    std::vector<std::vector<uint8_t>> cases = {
        {},
        {0xFF},
        with(0, 0xFE),     // not a resource header
        with(1, 11),       // another resource type
        with(list + 4, 6), // List is not a collection
        with(list + 5, 7), // an item that is not a list
    };
    // A minimal header with an empty resource name, class C and name c; its one item's picture
    // payload names TJPEGImage with a single byte of data, and the whole load must fail.
    std::vector<uint8_t> unknownClass = {0xFF, 10,  0,   0,   0,   0, 0,   0, 0,
                                         0,    'T', 'P', 'F', '0', 1, 'C', 1, 'c'};
    TStreamBuilder s;
    s.Bytes = unknownClass;
    s.Short("List")
        .Raw({14, 1})
        .Short("Picture.Data")
        .Binary({10, 'T', 'J', 'P', 'E', 'G', 'I', 'm', 'a', 'g', 'e', 1});
    s.Raw({0, 0, 0, 0});
    cases.push_back(s.Bytes);
    // A fixed seed, so the same 200 cases run every time.
    std::mt19937 random(7);
    for (int i = 0; i < 200; ++i) { // random bytes behind a valid start
        // The valid bytes up to the List name's length byte, then 64 random ones.
        std::vector<uint8_t> junk(stream.begin(), stream.begin() + static_cast<std::ptrdiff_t>(list));
        for (int j = 0; j < 64; ++j)
            junk.push_back(static_cast<uint8_t>(random()));
        cases.push_back(junk);
    }
    for (size_t i = 0; i < cases.size(); ++i) {
        TMessages messages;
        TImageListCollection into;
        // An item present before the load shows that the collection is emptied even when loading
        // fails.
        into.Add()->Name = "old";
        EXPECT_FALSE(into.LoadFromStream(cases[i])) << i;
        ASSERT_EQ(messages.Shown.size(), 1u) << i;
        EXPECT_EQ(messages.Shown[0].Text, StreamError);
        EXPECT_EQ(into.Find("old"), nullptr) << i; // the collection was cleared first
    }
}

TEST(ImageListStream, FilterSeesTheStreamFirst) {
    TImageListCollection written;
    AddPicture(written, "x", TPicture::FromPng(EncodePng(NumberedImage(2, 2))));
    std::vector<uint8_t> scrambled = written.SaveToStream();
    for (uint8_t& b : scrambled)
        b ^= 0x5A;
    TImageListCollection list;
    // The filter receives the raw bytes and its output is what gets parsed; XOR with 0x5A twice
    // gives the saved stream back.
    list.StreamFilter = [](std::span<const uint8_t> in) {
        std::vector<uint8_t> out(in.begin(), in.end());
        for (uint8_t& b : out)
            b ^= 0x5A;
        return out;
    };
    ASSERT_TRUE(list.LoadFromStream(scrambled));
    EXPECT_EQ(list.Items(0)->Name, "x");
}

} // namespace
} // namespace tw
