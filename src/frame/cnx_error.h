#pragma once

#include "frame/ckv_msg_factory.h"
#include "frame/cnx_format.h"

namespace tabulo::frame {

// Webline's formatter: a message is looked for in the host's message
// libraries first, then in the component's string table.
class CNXError : public CNXFormat {
 public:
  explicit CNXError(const ComponentInfo& component, std::uint16_t language = 0,
                    HRESULT result = platform::E_FAIL, CKVMsgFactory& factory = TheMessageFactory())
      : CNXFormat(component, language, result), factory_(factory) {}

 protected:
  void FormatById(int message_id, std::span<const std::string> inserts) override;

 private:
  CKVMsgFactory& factory_;
};

}  // namespace tabulo::frame
