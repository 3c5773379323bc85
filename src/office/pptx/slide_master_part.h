#pragma once

#include <string>
#include <vector>

#include "office/presentation/presentation.h"

namespace tabulo::office {

// The slide master part (p:sldMaster): background, title and body
// placeholders, colour map, its layouts by relationship id (in the order of
// the presentation's layouts) and the text styles slides inherit.
std::string SlideMasterPartXml(const Presentation& presentation, const std::vector<std::string>& layout_ids);

// The id of the master in presentation.xml; its layouts count on from it
// (ids of masters and layouts share one range).
inline constexpr unsigned long kSlideMasterId = 2147483648UL;

}  // namespace tabulo::office
