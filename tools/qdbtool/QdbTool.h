#pragma once
// qdbtool, for people who make or check data files:
//   qdbtool list FILE                  tables, fields and records (blocks by their size)
//   qdbtool extract FILE NAME OUT      the inflated content of the FileData block of the record
//                                      whose FileName is NAME (letter case ignored), first table
//   qdbtool pack OUT NAME=FILE...      a database with one table of FileName/FileData records,
//                                      each FILE deflated with its 4-byte length in front
//   qdbtool unpack FILE FOLDER         every image list as a folder of pictures and a text file
//   qdbtool repack FOLDER OUT          the data file again from such a folder (QdbUnpack.h)
//   qdbtool --help | --version         the usage or the game's version, on out
// Errors go to err, one line each; the result is 0 on success, 1 on an error, 2 on bad usage.

#include <ostream>
#include <string>
#include <vector>

namespace tw {

int RunQdbTool(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

} // namespace tw
