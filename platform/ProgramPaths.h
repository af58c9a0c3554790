#pragma once
// Where the program's own files are. The data (GameData.qdb and the FX folder) is looked for in
// this order:
//   1. the folder given with --data (UseDataFolder), and then only there;
//   2. next to the executable (a build tree);
//   3. share/tarnwing beside the bin folder of an installed game (or of the unpacked archive);
//   4. share/games/tarnwing beside it: Debian's layout for games, /usr/games/tarnwing with its
//      data in /usr/share/games/tarnwing.
// File names written the Windows way ("FX\FX_04.qdb") are accepted everywhere a name is opened.

#include <string>

namespace tw {

// The folder holding the running executable, without a trailing separator; "." when the
// system cannot tell.
const std::string& ProgramFolder();

// The folder of the game's data: the one chosen with UseDataFolder, else FindDataFolder of
// ProgramFolder().
const std::string& DataFolder();

// Plays with the data in `folder` (made absolute) from now on: --data. An empty folder goes
// back to the game's own data.
void UseDataFolder(const std::string& folder);

// The folder of the game's data for an executable in programFolder: programFolder itself when
// GameData.qdb is there, else the first installed data folder relative to it
// (../share/tarnwing, then ../share/games/tarnwing) that holds GameData.qdb, else
// programFolder, so that a missing data file is reported beside the program.
std::string FindDataFolder(const std::string& programFolder);

// The name with every backslash turned into the platform's separator.
std::string NativePath(const std::string& name);

// Finds a data file by name: a relative name in the folder chosen with UseDataFolder when
// there is one; otherwise as given (relative to the current folder) when it exists there, else
// in the data folder when it exists there, else the name as given, so that opening it fails
// with the name the caller knows (separators made native in every case).
std::string FindDataFile(const std::string& name);

} // namespace tw
