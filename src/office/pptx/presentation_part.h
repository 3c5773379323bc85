#pragma once

#include <string>
#include <vector>

#include "office/presentation/presentation.h"

namespace tabulo::office {

// The relationship ids presentation.xml refers to.
struct PresentationPartIds {
  std::string master;
  std::vector<std::string> slides;
};

// ppt/presentation.xml: the master, the slides in order, slide and notes
// size.
std::string PresentationPartXml(const Presentation& presentation, const PresentationPartIds& ids);

// The parts PowerPoint writes beside every presentation: ppt/presProps.xml,
// ppt/viewProps.xml (normal view) and ppt/tableStyles.xml (no styles of its
// own, the default named).
std::string PresPropsPartXml();
std::string ViewPropsPartXml();
std::string TableStylesPartXml();

}  // namespace tabulo::office
