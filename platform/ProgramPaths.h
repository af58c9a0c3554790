#pragma once
// Where the program's own files are. Data sits next to the executable, and file names written
// the Windows way ("FX\FX_04.qdb") are accepted everywhere a name is opened.

#include <string>

namespace tw {

// The folder holding the running executable, without a trailing separator; "." when the
// system cannot tell.
const std::string& ProgramFolder();

// The name with every backslash turned into the platform's separator.
std::string NativePath(const std::string& name);

// Finds a data file by name: as given (relative to the current folder) when it exists there,
// else in the program's folder when it exists there, else the name as given, so that opening
// it fails with the name the caller knows (separators made native in every case).
std::string FindDataFile(const std::string& name);

} // namespace tw
