#pragma once

#include <string>
#include <vector>

namespace foundation {

// Where the user's files live. ZELVOR_HOME, when set, moves both places (tests use it):
//   documents: $ZELVOR_HOME/Documents, else $XDG_DATA_HOME (or ~/.local/share)/zelvor/Documents
//   defaults:  $ZELVOR_HOME/Preferences/defaults.plist,
//              else $XDG_CONFIG_HOME (or ~/.config)/zelvor/defaults.plist
// Read from the environment at every call; nothing is made on disk.
std::string documentsPath();
std::string defaultsFilePath();
// The folders the user's files live in (Documents and the defaults file's folder).
std::vector<std::string> homeFolders();

// Forgets what the foundation singletons cached from the old home (user defaults, the string
// table), for tests that move ZELVOR_HOME or ZELVOR_BUNDLE.
void resetHomeForTesting();

}  // namespace foundation
