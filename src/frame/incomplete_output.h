#pragma once

#include <filesystem>

namespace tabulo::frame {

// What a failed export leaves behind, for every component: an existing file
// is never replaced or removed; a failure before any table was laid out
// writes nothing; what was laid out before a later failure is kept beside
// the destination under the first free name of "name (incomplete).ext",
// "name (incomplete 2).ext", ... Throws std::runtime_error when none is free.
std::filesystem::path IncompleteOutputPath(const std::filesystem::path& destination);

}  // namespace tabulo::frame
