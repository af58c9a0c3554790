#pragma once
// Where the program's own files are. The data (GameData.qdb and the FX folder) sits next to the
// executable in a build tree, or in share/tarnwing beside the bin folder of an installed game.
// File names written the Windows way ("FX\FX_04.qdb") are accepted everywhere a name is opened.

#include <string>

namespace tw {

// The folder holding the running executable, without a trailing separator; "." when the
// system cannot tell.
const std::string& ProgramFolder();

// The folder of the game's data for the running executable (FindDataFolder of ProgramFolder()).
const std::string& DataFolder();

// The folder of the game's data for an executable in programFolder: programFolder itself when
// GameData.qdb is there, else the installed data folder relative to it (../share/tarnwing)
// when GameData.qdb is there, else programFolder, so that a missing data file is reported
// beside the program.
std::string FindDataFolder(const std::string& programFolder);

// The name with every backslash turned into the platform's separator.
std::string NativePath(const std::string& name);

// Finds a data file by name: as given (relative to the current folder) when it exists there,
// else in the data folder when it exists there, else the name as given, so that opening it
// fails with the name the caller knows (separators made native in every case).
std::string FindDataFile(const std::string& name);

} // namespace tw
