/*
 * Reads whole files into memory and replaces files through a sibling ".part" file that is renamed
 * over the target. On any failure the ".part" file is deleted and the error is raised again.
 */
#include "tools/qdbtool/FileBytes.h"

#include "datastore/StrataformError.h"
#include "datastore/StrataformWriter.h"

#include <fstream>
#include <iterator>

namespace tw {

std::vector<uint8_t> ReadFileBytes(const std::filesystem::path& path) {
    std::error_code error;
    std::ifstream file(path, std::ios::binary);
    // The regular-file check rejects directories and other non-files; its error code keeps it from
    // throwing.
    if (!std::filesystem::is_regular_file(path, error) || !file)
        throw EStrataformError("cannot read \"" + path.string() + "\"");
    std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    // Only bad() counts as failure, since reading to the end sets eof and fail.
    if (file.bad()) throw EStrataformError("cannot read \"" + path.string() + "\"");
    return bytes;
}

void ReplaceFileBytes(const std::filesystem::path& path, std::span<const uint8_t> bytes) {
    std::filesystem::path part = path;
    part += ".part";
    try {
        WriteBytesToFile(part, bytes);
        std::filesystem::rename(part, path);
    } catch (const std::filesystem::filesystem_error& failure) {
        std::error_code ignored;
        std::filesystem::remove(part, ignored);
        // Filesystem errors are rewrapped naming the target; any other exception passes on
        // unchanged after the cleanup.
        throw EStrataformError("cannot write \"" + path.string() + "\": " + failure.code().message());
    } catch (...) {
        std::error_code ignored;
        std::filesystem::remove(part, ignored);
        throw;
    }
}

} // namespace tw
