#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "frame/cregistry_reader.h"

namespace tabulo::frame {

// The sections of a registry editor file whose names begin with `prefix`
// (both in lower case here), keyed by lower-case name; nullopt when the file
// is not such a file (byte-order mark, header line, empty second line).
std::optional<std::map<std::string, CRegistryReader::FileSection>> ReadOverrideFile(std::string_view bytes,
                                                                                    std::string_view prefix);

// Lower-case ASCII, as registry names are compared.
std::string LowerAscii(std::string_view text);

}  // namespace tabulo::frame
