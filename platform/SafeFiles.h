#pragma once
// Small files the game keeps for the player (its settings), read whole and replaced whole, so
// that a crash, a power cut or a full disk leaves either the old file or the new one and never
// half of one. Plain POSIX file calls: they work wherever the folder is a file system, a
// browser's storage mounted as one included.

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace tw {

enum class TFileRead {
    Read,    // the contents are there
    Missing, // there is no file by that name
    Failed,  // there is something by that name that cannot be read as a file (see whyNot)
};

// Reads the whole file; a file larger than maxBytes fails as too large to be what the caller
// expects.
TFileRead ReadWholeFile(const std::string& path, std::string& contents, std::string& whyNot,
                        size_t maxBytes = 1 << 20);

// Replaces the file at path with contents: missing folders are made (readable by the player
// alone), the bytes go to a new file beside it which is flushed to the disk and then renamed
// over the old one, and the folder is flushed so that the rename stays. A path that is a
// symbolic link replaces the file it points to, so the link stays. On failure nothing is
// changed, nothing is left behind, and whyNot says what went wrong.
//
// beforeRename, when given, runs between the flush and the rename; tests stop the program
// there to see what a crash at that moment leaves.
bool ReplaceFile(const std::string& path, std::string_view contents, std::string& whyNot,
                 const std::function<void()>& beforeRename = {});

} // namespace tw
