/*
 * Formats Webline messages from the host's message libraries, falling back to the component's
 * string table.
 */
#include "frame/cnx_error.h"

#include "platform/message_format.h"

namespace tabulo::frame {

void CNXError::FormatById(int message_id, std::span<const std::string> inserts) {
  std::uint32_t language = Language();
  // A copy of the language is passed because the lookup rewrites it; the rewritten value is not
  // used.
  std::optional<std::string> pattern =
      factory_.GetMessageText(language, static_cast<std::uint32_t>(message_id));
  std::optional<std::string> text = pattern ? platform::FormatMessageText(*pattern, inserts) : std::nullopt;
  if (text) {
    SetText(std::move(*text));
    return;
  }
  // Reached when no library has the message or formatting the pattern fails.
  CNXFormat::FormatById(message_id, inserts);
}

}  // namespace tabulo::frame
