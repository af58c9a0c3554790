// Reads any bytes as the list.txt of an unpacked image list and as the data.txt at the top of
// the folder. A mistake must name what is wrong; what reads must write out and read back the
// same.

#include "fuzz/FuzzChecks.h"
#include "tools/qdbtool/ImageListText.h"
#include "tools/qdbtool/SectionText.h"
#include "tools/qdbtool/UnpackIndexText.h"

#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using tw::fuzz::Check;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    try {
        const auto entries = tw::ReadImageListText(text);
        Check(tw::ReadImageListText(tw::WriteImageListText("again", entries)) == entries);
    } catch (const tw::ETextMistake& mistake) {
        Check(std::string_view(mistake.what()).starts_with("line "));
    }
    try {
        const tw::TUnpackIndex index = tw::ReadUnpackIndex(text);
        Check(tw::ReadUnpackIndex(tw::WriteUnpackIndex("again", index)) == index);
    } catch (const tw::ETextMistake& mistake) {
        const std::string_view what = mistake.what();
        Check(what.starts_with("line ") || what == "the file must start with a [data] section");
    }
    return 0;
}
