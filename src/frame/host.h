#pragma once

#include <cstddef>
#include <functional>
#include <string_view>

#include "platform/launcher.h"
#include "platform/prompter.h"

namespace tabulo::frame {

// Told after each table: (tables done, tables in the document).
using ProgressCallback = std::function<void(std::size_t done, std::size_t total)>;

// What a component tells its host about settings and exports that went
// otherwise than asked, for a host that wants to tell its user: the
// component itself stays silent about them.
class HostNotes {
 public:
  virtual ~HostNotes() = default;
  // A put named a property the component does not have; it was ignored.
  virtual void UnknownProperty(std::string_view name) = 0;
  // Validation replaced a value it does not allow by the default.
  virtual void ValueReplaced(std::string_view name, std::string_view value, std::string_view replacement) = 0;
  // The user chose to keep the existing destination; nothing was exported.
  virtual void ReplaceDeclined() = 0;
};

// What the host lends a component for its exports.
struct Host {
  // Shows message boxes; none attached means every question gets the safe
  // answer and nothing is shown.
  platform::Prompter* prompter = nullptr;
  // Opens finished results; none attached means the desktop's opener.
  platform::Launcher* launcher = nullptr;
  ProgressCallback progress;
  // Told what went otherwise than asked; none attached means nobody hears.
  HostNotes* notes = nullptr;
};

}  // namespace tabulo::frame
