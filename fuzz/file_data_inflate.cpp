// Inflates any bytes as a FileData block. Only the data store's own error may come out of a
// damaged block; content that comes out deflates and inflates back the same.

#include "datastore/StrataformError.h"
#include "datastore/StrataformFileData.h"
#include "fuzz/FuzzChecks.h"

using tw::fuzz::Check;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::vector<uint8_t> content;
    try {
        content = tw::InflateFileData({data, size});
    } catch (const tw::EStrataformError&) {
        return 0;
    }
    Check(tw::InflateFileData(tw::DeflateFileData(content)) == content);
    return 0;
}
