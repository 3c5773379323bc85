#pragma once

#include <string>

#include "office/presentation/presentation.h"

namespace tabulo::office {

// The theme part (a:theme): the blank presentation's colours, the theme's
// fonts, and plain fill, line and effect styles.
std::string ThemePartXml(const PresentationTheme& theme);

}  // namespace tabulo::office
