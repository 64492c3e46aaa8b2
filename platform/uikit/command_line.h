#pragma once

#include <optional>
#include <string>

namespace uikit {

// Checks the application's command line before anything is started: `--help` prints the
// options, an unknown option or value prints why, and a missing display says how to get one.
// Returns the exit status when the program should end now, nullopt when it should start.
// Options with a single dash are Qt's own and pass unchecked.
std::optional<int> checkCommandLine(int argc, char** argv, const std::string& programName);

// The text `--help` prints.
std::string commandLineHelp(const std::string& programName);

}  // namespace uikit
