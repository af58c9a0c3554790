// Loads any bytes as a data file, walks every table through its operations, and checks that
// what was read writes out and reads back the same.

#include "datastore/Strataform.h"
#include "datastore/StrataformContent.h"
#include "datastore/StrataformError.h"
#include "datastore/StrataformWriter.h"
#include "fuzz/FuzzChecks.h"

#include <cstdlib>
#include <filesystem>
#include <unistd.h>

namespace {

using tw::fuzz::Check;

std::string ScratchPath(const char* suffix) {
    const std::filesystem::path base = std::filesystem::is_directory("/dev/shm")
                                           ? std::filesystem::path("/dev/shm")
                                           : std::filesystem::temp_directory_path();
    return (base / ("tw-fuzz-" + std::to_string(getpid()) + suffix)).string();
}

const std::string InputPath = ScratchPath("-in.qdb");
const std::string RewrittenPath = ScratchPath("-out.qdb");

void RemoveScratch() {
    std::filesystem::remove(InputPath);
    std::filesystem::remove(RewrittenPath);
}

void Exercise(tw::TStrataformTable& table) {
    table.MasterWarn(true);
    for (int32_t index : {0, 1, table.RangeLast, table.RangeLast + 1, -1}) {
        table.Point(index);
        for (const tw::TDSField& field : table.Fields) {
            const tw::TDSValue value = table.GetField(field.Name);
            if (field.Type == tw::TDSFieldType::RawData) {
                const uint32_t size = table.GetRawDataSize(field.Name);
                const uint8_t* data = table.GetFieldRawData(field.Name);
                // Touch every byte the table claims to hold, so a wrong size shows up.
                volatile uint8_t sum = 0;
                for (uint32_t i = 0; data && i < size; ++i)
                    sum = static_cast<uint8_t>(sum + data[i]);
            }
            table.Find(field.Name, value, 0);
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool registered = (std::atexit(RemoveScratch), true);
    (void)registered;
    tw::WriteBytesToFile(InputPath, {data, size});

    tw::TStrataform store;
    size_t errors = 0;
    store.OnError = [&](tw::TStrataform*, tw::TStrataformTable*, const std::string&, const std::string&) {
        ++errors;
    };
    store.Load(InputPath);
    const auto content = tw::ContentOf(store);
    for (int32_t t = 0; t < store.TableCount(); ++t)
        Exercise(*store.Tables(t));

    std::vector<uint8_t> rewritten;
    try {
        rewritten = tw::WriteDatabaseImage(content);
    } catch (const tw::EStrataformError&) {
        return 0; // content the writer does not make (an empty table name, records without fields)
    }
    tw::WriteBytesToFile(RewrittenPath, rewritten);
    tw::TStrataform again;
    again.Load(RewrittenPath);
    Check(again.LastError.empty());
    // A load that reported errors keeps what it read so far, records not yet sorted: only a
    // clean load must come back the same.
    if (errors == 0) Check(tw::ContentOf(again) == content);
    return 0;
}
