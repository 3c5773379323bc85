"""A client of the component modules written against COM's binary layout
with ctypes only: interface pointers, function tables, BSTRs, VARIANTs."""

import ctypes
import uuid
from ctypes import (CFUNCTYPE, POINTER, Structure, Union, c_int16, c_int32, c_uint16, c_uint32, c_void_p,
                    c_double, byref, cast)

HRESULT = c_int32
S_OK, S_FALSE = 0, 1
libc = ctypes.CDLL(None)
libc.malloc.restype = c_void_p
libc.malloc.argtypes = [ctypes.c_size_t]
libc.free.argtypes = [c_void_p]


def hresult(value):
    return value & 0xFFFFFFFF


class GUID(Structure):
    _fields_ = [("Data1", c_uint32), ("Data2", c_uint16), ("Data3", c_uint16), ("Data4", ctypes.c_uint8 * 8)]

    @classmethod
    def of(cls, text):
        return cls.from_buffer_copy(uuid.UUID(text).bytes_le)


IID_IUnknown = GUID.of("{00000000-0000-0000-C000-000000000046}")
IID_IClassFactory = GUID.of("{00000001-0000-0000-C000-000000000046}")
IID_IDispatch = GUID.of("{00020400-0000-0000-C000-000000000046}")


class _Value(Union):
    _fields_ = [("iVal", c_int16), ("lVal", c_int32), ("dblVal", c_double), ("boolVal", c_int16),
                ("bstrVal", c_void_p), ("record", c_void_p * 2)]


class VARIANT(Structure):
    _fields_ = [("vt", c_uint16), ("r1", c_uint16), ("r2", c_uint16), ("r3", c_uint16), ("u", _Value)]


class DISPPARAMS(Structure):
    _fields_ = [("rgvarg", POINTER(VARIANT)), ("rgdispidNamedArgs", POINTER(c_int32)), ("cArgs", c_uint32),
                ("cNamedArgs", c_uint32)]


class EXCEPINFO(Structure):
    _fields_ = [("wCode", c_uint16), ("wReserved", c_uint16), ("bstrSource", c_void_p),
                ("bstrDescription", c_void_p), ("bstrHelpFile", c_void_p), ("dwHelpContext", c_uint32),
                ("pvReserved", c_void_p), ("pfnDeferredFillIn", c_void_p), ("scode", c_int32)]


class ERRORINFO(Structure):
    _fields_ = [("source", c_void_p), ("description", c_void_p), ("interface_id", GUID)]


VT_EMPTY, VT_BSTR, VT_I4 = 0, 8, 3


def bstr(text):
    data = text.encode("utf-16-le")
    block = libc.malloc(4 + len(data) + 2)
    ctypes.memmove(block, bytes(c_uint32(len(data))), 4)
    ctypes.memmove(block + 4, data + b"\0\0", len(data) + 2)
    return block + 4


def bstr_text(pointer):
    if not pointer:
        return None
    length = c_uint32.from_address(pointer - 4).value
    return ctypes.string_at(pointer, length).decode("utf-16-le")


def free_bstr(pointer):
    if pointer:
        libc.free(pointer - 4)


def take_bstr(pointer):
    text = bstr_text(pointer)
    free_bstr(pointer)
    return text


class Interface:
    """An interface pointer; slot n of its function table called with types."""

    def __init__(self, pointer):
        self.pointer = pointer

    def call(self, slot, restype, *args):
        table = c_void_p.from_address(self.pointer).value
        function = c_void_p.from_address(table + slot * ctypes.sizeof(c_void_p)).value
        assert function, "slot %d is empty" % slot
        prototype = CFUNCTYPE(restype, c_void_p, *[type(a) if not isinstance(a, tuple) else a[0] for a in args])
        return prototype(function)(self.pointer, *[a[1] if isinstance(a, tuple) else a for a in args])

    def query(self, iid):
        out = c_void_p()
        hr = self.call(0, HRESULT, (c_void_p, ctypes.addressof(iid)), (c_void_p, ctypes.addressof(out)))
        return hresult(hr), Interface(out.value) if out.value else None

    def add_ref(self):
        return self.call(1, c_uint32)

    def release(self):
        return self.call(2, c_uint32)


class Module:
    def __init__(self, path):
        self.dll = ctypes.CDLL(path)
        self.dll.DllGetClassObject.argtypes = [c_void_p, c_void_p, c_void_p]
        self.dll.TabuloGetErrorInfo.argtypes = [c_void_p]
        for name in ("DllGetClassObject", "DllCanUnloadNow", "DllRegisterServer", "DllUnregisterServer",
                     "TabuloGetErrorInfo"):
            getattr(self.dll, name).restype = HRESULT

    def class_object(self, clsid, iid=IID_IClassFactory):
        out = c_void_p()
        hr = self.dll.DllGetClassObject(ctypes.addressof(clsid), ctypes.addressof(iid), ctypes.addressof(out))
        return hresult(hr), Interface(out.value) if out.value else None

    def create(self, clsid, iid=IID_IDispatch):
        hr, factory = self.class_object(clsid)
        assert hr == S_OK, hex(hr)
        out = c_void_p()
        hr = factory.call(3, HRESULT, (c_void_p, None), (c_void_p, ctypes.addressof(iid)),
                          (c_void_p, ctypes.addressof(out)))
        factory.release()
        assert hresult(hr) == S_OK, hex(hresult(hr))
        return Interface(out.value)

    def can_unload_now(self):
        return self.dll.DllCanUnloadNow()

    def error_info(self):
        info = ERRORINFO()
        hr = self.dll.TabuloGetErrorInfo(ctypes.addressof(info))
        if hr != S_OK:
            return None
        return take_bstr(info.source), take_bstr(info.description)


# IExport's own slots after IDispatch's seven.
GET_PROPERTIES_XML, PUT_PROPERTIES_XML, EXPORT = 7, 8, 9


def put_properties(export, xml):
    text = bstr(xml)
    hr = export.call(PUT_PROPERTIES_XML, HRESULT, (c_void_p, text))
    free_bstr(text)
    return hresult(hr)


def get_properties(export):
    out = c_void_p()
    hr = export.call(GET_PROPERTIES_XML, HRESULT, (c_void_p, ctypes.addressof(out)))
    assert hresult(hr) == S_OK, hex(hresult(hr))
    return take_bstr(out.value)


def run_export(export, tables):
    text = bstr(tables)
    result = VARIANT()
    hr = export.call(EXPORT, HRESULT, (c_void_p, text), (c_void_p, ctypes.addressof(result)))
    free_bstr(text)
    return hresult(hr)


def dispids(dispatch, *names):
    texts = [bstr(n) for n in names]
    array = (c_void_p * len(names))(*texts)
    ids = (c_int32 * len(names))()
    hr = dispatch.call(5, HRESULT, (c_void_p, ctypes.addressof(IID_IUnknown)), (c_void_p, ctypes.addressof(array)),
                       (c_uint32, len(names)), (c_uint32, 0), (c_void_p, ctypes.addressof(ids)))
    for t in texts:
        free_bstr(t)
    return hresult(hr), list(ids)


def invoke(dispatch, dispid, flags, *args):
    """Calls a member by DISPID with string or integer arguments; returns
    (hresult, result value, (source, description) of an exception)."""
    variants = (VARIANT * max(len(args), 1))()
    owned = []
    for i, arg in enumerate(reversed(args)):
        if isinstance(arg, str):
            variants[i].vt = VT_BSTR
            variants[i].u.bstrVal = bstr(arg)
            owned.append(variants[i].u.bstrVal)
        else:
            variants[i].vt = VT_I4
            variants[i].u.lVal = arg
    named = c_int32(-3)
    params = DISPPARAMS(variants, ctypes.pointer(named) if flags == 4 else None, len(args), 1 if flags == 4 else 0)
    result = VARIANT()
    exception = EXCEPINFO()
    arg_error = c_uint32()
    hr = dispatch.call(6, HRESULT, (c_int32, dispid), (c_void_p, ctypes.addressof(IID_IUnknown)), (c_uint32, 0),
                       (c_uint16, flags), (c_void_p, ctypes.addressof(params)), (c_void_p, ctypes.addressof(result)),
                       (c_void_p, ctypes.addressof(exception)), (c_void_p, ctypes.addressof(arg_error)))
    for pointer in owned:
        free_bstr(pointer)
    value = take_bstr(result.u.bstrVal) if result.vt == VT_BSTR else (result.u.lVal if result.vt == VT_I4 else None)
    error = None
    if hresult(hr) == 0x80020009:
        error = (take_bstr(exception.bstrSource), take_bstr(exception.bstrDescription))
    return hresult(hr), value, error
