// Loads any bytes as an image-list stream, decodes every picture it holds as making the
// textures would, and checks that a stream that loads writes out and loads back the same.

#include "engine/graphics/VantaImageList.h"
#include "fuzz/FuzzChecks.h"
#include "platform/MessageBox.h"

namespace {

using tw::fuzz::Check;

bool SameItem(const tw::TImageListItem& a, const tw::TImageListItem& b) {
    return a.Name == b.Name && a.TileHeight == b.TileHeight && a.TileWidth == b.TileWidth &&
           a.TransparentColor == b.TransparentColor && a.Transparent == b.Transparent &&
           a.Filepath == b.Filepath && a.Picture.Format() == b.Picture.Format() &&
           a.Picture.Data() == b.Picture.Data();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static tw::ScopedMessageBoxHandler quiet(
        [](const tw::MessageBoxRequest&) { return tw::MessageResult::Ok; });

    tw::TImageListCollection list;
    const bool loaded = list.LoadFromStream({data, size});
    for (int32_t i = 0; i < list.Count(); ++i) {
        const tw::TPicture& picture = list.Items(i)->Picture;
        tw::TPixelImage pixels;
        std::string whyNot;
        if (picture.Decode(pixels, whyNot)) {
            Check(pixels.Width == picture.Width() && pixels.Height == picture.Height());
        }
    }
    if (!loaded) return 0;

    tw::TImageListCollection again;
    Check(again.LoadFromStream(list.SaveToStream()));
    Check(again.Count() == list.Count());
    for (int32_t i = 0; i < list.Count(); ++i)
        Check(SameItem(*list.Items(i), *again.Items(i)));
    return 0;
}
