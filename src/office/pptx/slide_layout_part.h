#pragma once

#include <string>

#include "office/presentation/slide_layout.h"

namespace tabulo::office {

// A slide layout part (p:sldLayout): its type, name and placeholders.
std::string SlideLayoutPartXml(const SlideLayout& layout);

}  // namespace tabulo::office
