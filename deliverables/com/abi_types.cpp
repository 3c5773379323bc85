/*
 * Converts between raw COM VARIANTs and the platform Variant for the value types the components
 * use, and frees what ToAbi allocated. Any other VARIANT type is refused with DISP_E_BADVARTYPE in
 * both directions, and text crosses as a BSTR that the ABI side owns.
 */
#include "com/abi_types.h"

namespace tabulo::com {

using platform::HRESULT;
using platform::Variant;
using platform::VarType;

HRESULT FromAbi(const VARIANT& in, Variant* out) {
  switch (in.vt) {
    case VT_EMPTY:
      *out = Variant();
      return platform::S_OK;
    case VT_NULL:
      *out = Variant::Null();
      return platform::S_OK;
    case VT_I2:
      *out = Variant::FromI2(in.u.iVal);
      return platform::S_OK;
    case VT_I4:
      *out = Variant::FromI4(in.u.lVal);
      return platform::S_OK;
    case VT_R4:
      *out = Variant::FromR4(in.u.fltVal);
      return platform::S_OK;
    case VT_R8:
      *out = Variant::FromR8(in.u.dblVal);
      return platform::S_OK;
    // Any nonzero VARIANT_BOOL counts as true, not only -1.
    case VT_BOOL:
      *out = Variant::FromBool(in.u.boolVal != 0);
      return platform::S_OK;
    case VT_UI1:
      *out = Variant::FromUI1(in.u.bVal);
      return platform::S_OK;
    case VT_BSTR: {
      std::optional<std::string> text = BstrText(in.u.bstrVal);
      // A BSTR whose text cannot be converted is reported as a type mismatch rather than a bad
      // type.
      if (!text) return platform::DISP_E_TYPEMISMATCH;
      *out = Variant::FromString(std::move(*text));
      return platform::S_OK;
    }
    default:
      return platform::DISP_E_BADVARTYPE;
  }
}

HRESULT ToAbi(const Variant& in, VARIANT* out) {
  *out = VARIANT{};
  // The tag is copied numerically, so each VarType enumerator must equal its VT code.
  out->vt = static_cast<VARTYPE>(in.type());
  switch (in.type()) {
    case VarType::I2:
      out->u.iVal = in.i2();
      break;
    case VarType::I4:
      out->u.lVal = in.i4();
      break;
    case VarType::R4:
      out->u.fltVal = in.r4();
      break;
    case VarType::R8:
      out->u.dblVal = in.r8();
      break;
    case VarType::Bool:
      // True is written as -1, the VARIANT_TRUE value.
      out->u.boolVal = in.boolean() ? -1 : 0;
      break;
    case VarType::UI1:
      out->u.bVal = in.ui1();
      break;
    case VarType::Bstr:
      out->u.bstrVal = AllocBstr(in.string());
      if (out->u.bstrVal == nullptr) return platform::E_OUTOFMEMORY;
      break;
    case VarType::Empty:
    case VarType::Null:
      break;
    // An unhandled type leaves out as an empty VARIANT instead of one tagged with that type.
    default:
      *out = VARIANT{};
      return platform::DISP_E_BADVARTYPE;
  }
  return platform::S_OK;
}

void ClearAbi(VARIANT* value) {
  // Only a BSTR owns memory here; every other kind needs just the reset.
  if (value->vt == VT_BSTR) TabuloSysFreeString(value->u.bstrVal);
  *value = VARIANT{};
}

}  // namespace tabulo::com
