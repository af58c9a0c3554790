#pragma once
// qdbtool's modding commands:
//   qdbtool unpack FILE FOLDER   every image list of the data file as a folder of its pictures
//                                (PNG and bitmap files as stored) and a list.txt with the rest
//                                of the list; a data.txt at the top keeps the records in order
//   qdbtool repack FOLDER OUT    the data file again from such a folder; unpacking and
//                                repacking a file the game's tools made gives the same bytes
// The data file is the game's kind: one table of FileName and FileData records. Failures raise
// std::exception with a message for the player; a folder is never unpacked over existing files
// and OUT is replaced only once the whole file is built.

#include <ostream>
#include <set>
#include <string>

namespace tw {

// What a repack cannot give back byte for byte is noted on err.
void Unpack(const std::string& file, const std::string& folder, std::ostream& out, std::ostream& err);
void Repack(const std::string& folder, const std::string& file, std::ostream& out);

// Raises EStrataformError for a record name the game could not find again: empty, ending in a
// space (read back without it) or, ignoring letter case, one of `seen` (which it joins).
void CheckRecordName(const std::string& name, std::set<std::string>& seen);

} // namespace tw
