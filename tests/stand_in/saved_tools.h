#pragma once

#include <filesystem>
#include <string>

#include "tests/simulated/tools.h"

namespace simulated {

// What the stand-ins keep between calls. In the file its members have the names that they have here and in `Tools`,
// all at the top level, and any that is left out has its default:
//
//     {"language": "traditional_chinese", "path_mtu": 1492, "processes": [{"id": 4000, "name": "javaw"}]}
struct SavedTools : Tools {
    // A call whose line in the log contains this text is logged, and then waits while the file "hold" is beside the
    // log.
    std::string hold;

    bool operator==(const SavedTools&) const = default;
};

SavedTools load_tools(const std::filesystem::path& file);

// Replaces the file in one step, so that a test may read it at any time.
void save_tools(const std::filesystem::path& file, const SavedTools& tools);

}  // namespace simulated
