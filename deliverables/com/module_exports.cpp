// The five functions a component module exports; everything else in the
// module stays hidden behind its version script.
#include "com/abi_types.h"
#include "com/com_module.h"
#include "platform/error_info.h"

using tabulo::com::TheModule;

extern "C" {

// Each export forwards to the one module object TheModule returns, so all of them work on the same
// class map and registration data.
__attribute__((visibility("default"))) HRESULT DllGetClassObject(const CLSID* clsid, const IID* iid,
                                                                 void** out) {
  return TheModule().GetClassObject(clsid, iid, out);
}

__attribute__((visibility("default"))) HRESULT DllCanUnloadNow(void) { return TheModule().CanUnloadNow(); }

__attribute__((visibility("default"))) HRESULT DllRegisterServer(void) {
  return TheModule().RegisterServer();
}

__attribute__((visibility("default"))) HRESULT DllUnregisterServer(void) {
  return TheModule().UnregisterServer();
}

// The whole struct is reset before any error is looked up, so on S_FALSE, when no error is
// pending, the caller still gets zeroed fields.
__attribute__((visibility("default"))) HRESULT TabuloGetErrorInfo(TabuloErrorInfo* info) {
  // A null out-pointer is rejected before anything is written.
  if (info == nullptr) return tabulo::platform::E_POINTER;
  *info = TabuloErrorInfo{};
  std::optional<tabulo::platform::ErrorInfo> error = tabulo::platform::TakeErrorInfo();
  if (!error) return tabulo::platform::S_FALSE;
  info->source = tabulo::com::AllocBstr(error->source);
  info->description = tabulo::com::AllocBstr(error->description);
  info->interface_id = tabulo::com::ToAbi(error->interface_id);
  return tabulo::platform::S_OK;
}
}
