/* The binary interface of the tabulo component modules (libwebline.so,
 * libdocline.so, libslideline.so, libsheetline.so, libtextline.so).
 *
 * The layout is COM's: every interface pointer points at a pointer to a table
 * of functions whose first three are IUnknown's; strings are BSTRs (UTF-16,
 * a 32-bit byte length before the first character, a terminating zero);
 * VARIANTs have COM's 24-byte layout on 64-bit systems (16 on 32-bit). So a
 * module can be driven from C, from Python's ctypes or from code written
 * against COM's own headers.
 *
 * A module exports exactly five functions with C linkage:
 *   DllGetClassObject, DllCanUnloadNow, DllRegisterServer,
 *   DllUnregisterServer and TabuloGetErrorInfo.
 * A failing call leaves error information on the calling thread (the source
 * ProgID, the description and the interface id), which TabuloGetErrorInfo
 * hands over and clears, as GetErrorInfo does.
 *
 * BSTRs cross between the caller and the module in memory of the C runtime's
 * allocator: the block begins at the length prefix. TabuloSysAllocString and
 * TabuloSysFreeString below are the two sides of that contract.
 */
#ifndef TABULO_COMPONENT_H
#define TABULO_COMPONENT_H

#include <stdint.h>
#include <stdlib.h>
#include <string.h>

#ifdef __cplusplus
extern "C" {
#endif

typedef int32_t HRESULT;
typedef uint16_t OLECHAR;
typedef OLECHAR* BSTR;
typedef int32_t DISPID;
typedef uint32_t LCID;
typedef int16_t VARIANT_BOOL;
typedef uint16_t VARTYPE;

typedef struct GUID {
  uint32_t Data1;
  uint16_t Data2;
  uint16_t Data3;
  uint8_t Data4[8];
} GUID, IID, CLSID;

enum {
  VT_EMPTY = 0, VT_NULL = 1, VT_I2 = 2, VT_I4 = 3, VT_R4 = 4, VT_R8 = 5, VT_BSTR = 8,
  VT_ERROR = 10, VT_BOOL = 11, VT_UI1 = 17
};

typedef struct VARIANT {
  VARTYPE vt;
  uint16_t wReserved1, wReserved2, wReserved3;
  union {
    int16_t iVal;
    int32_t lVal;
    float fltVal;
    double dblVal;
    VARIANT_BOOL boolVal;
    uint8_t bVal;
    HRESULT scode;
    BSTR bstrVal;
    void* byref;
    struct { void* pvRecord; void* pRecInfo; } brecord; /* fixes the size */
  } u;
} VARIANT, VARIANTARG;

enum { DISPATCH_METHOD = 1, DISPATCH_PROPERTYGET = 2, DISPATCH_PROPERTYPUT = 4 };
#define DISPID_PROPERTYPUT (-3)

typedef struct DISPPARAMS {
  VARIANTARG* rgvarg;          /* arguments in reverse order */
  DISPID* rgdispidNamedArgs;
  uint32_t cArgs;
  uint32_t cNamedArgs;
} DISPPARAMS;

typedef struct EXCEPINFO {
  uint16_t wCode;
  uint16_t wReserved;
  BSTR bstrSource;
  BSTR bstrDescription;
  BSTR bstrHelpFile;
  uint32_t dwHelpContext;
  void* pvReserved;
  void* pfnDeferredFillIn;
  HRESULT scode;
} EXCEPINFO;

/* IUnknown */
typedef struct IUnknown IUnknown;
typedef struct IUnknownVtbl {
  HRESULT (*QueryInterface)(IUnknown* self, const IID* iid, void** out);
  uint32_t (*AddRef)(IUnknown* self);
  uint32_t (*Release)(IUnknown* self);
} IUnknownVtbl;
struct IUnknown { const IUnknownVtbl* lpVtbl; };

/* IClassFactory */
typedef struct IClassFactory IClassFactory;
typedef struct IClassFactoryVtbl {
  HRESULT (*QueryInterface)(IClassFactory* self, const IID* iid, void** out);
  uint32_t (*AddRef)(IClassFactory* self);
  uint32_t (*Release)(IClassFactory* self);
  HRESULT (*CreateInstance)(IClassFactory* self, IUnknown* outer, const IID* iid, void** out);
  HRESULT (*LockServer)(IClassFactory* self, int32_t lock);
} IClassFactoryVtbl;
struct IClassFactory { const IClassFactoryVtbl* lpVtbl; };

/* IDispatch; type information is not offered (GetTypeInfoCount answers 0). */
typedef struct IDispatch IDispatch;
#define TABULO_IDISPATCH_MEMBERS(Self)                                                            \
  HRESULT (*QueryInterface)(Self * self, const IID* iid, void** out);                            \
  uint32_t (*AddRef)(Self * self);                                                                \
  uint32_t (*Release)(Self * self);                                                               \
  HRESULT (*GetTypeInfoCount)(Self * self, uint32_t * count);                                     \
  HRESULT (*GetTypeInfo)(Self * self, uint32_t index, LCID lcid, void** info);                    \
  HRESULT (*GetIDsOfNames)(Self * self, const IID* iid, OLECHAR** names, uint32_t count, LCID lcid, \
                           DISPID* dispids);                                                      \
  HRESULT (*Invoke)(Self * self, DISPID dispid, const IID* iid, LCID lcid, uint16_t flags,       \
                    DISPPARAMS* params, VARIANT* result, EXCEPINFO* exception, uint32_t* arg_error);
typedef struct IDispatchVtbl { TABULO_IDISPATCH_MEMBERS(IDispatch) } IDispatchVtbl;
struct IDispatch { const IDispatchVtbl* lpVtbl; };

/* IExport, dual: DISPIDs 0 PropertiesXml, 1 Export, and in the Office
 * components (Docline, Slideline, Sheetline) 2 CopyHTMLToClipboard,
 * 3 GetTextFromHTML, 4 ExportLCID, 5 ConvertLocaleStringToDouble,
 * 6 GetErrorCode. The Office members exist in those components' tables only. */
typedef struct IExport IExport;
typedef struct IExportVtbl {
  TABULO_IDISPATCH_MEMBERS(IExport)
  HRESULT (*get_PropertiesXml)(IExport* self, BSTR* xml);
  HRESULT (*put_PropertiesXml)(IExport* self, BSTR xml);
  HRESULT (*Export)(IExport* self, BSTR tables_xml, VARIANT* result);
  HRESULT (*CopyHTMLToClipboard)(IExport* self, BSTR html);
  HRESULT (*GetTextFromHTML)(IExport* self, BSTR html, BSTR* text);
  HRESULT (*get_ExportLCID)(IExport* self, int32_t* lcid);
  HRESULT (*put_ExportLCID)(IExport* self, int32_t lcid);
  HRESULT (*ConvertLocaleStringToDouble)(IExport* self, BSTR text, VARIANT* result);
  HRESULT (*GetErrorCode)(IExport* self, int32_t* code);
} IExportVtbl;
struct IExport { const IExportVtbl* lpVtbl; };

/* Webline's IRenderer, dual: its members in the order of the interface, a
 * property's get before its put, with the DISPIDs 1 Destination ...
 * 33 ChartCategoryElements, 50 Render, 6789 Css, 8889 CssLocation through
 * IDispatch. Booleans are BOOL (-1 true; a put is true only when the low 16
 * bits are all set), enumerations 32-bit integers. Render takes the Tables
 * XML and an output: a path (VT_BSTR) to write the page to, or VT_EMPTY,
 * VT_NULL or VT_ERROR with DISP_E_PARAMNOTFOUND to have the page returned
 * as a VT_BSTR in result. */
typedef struct IRenderer IRenderer;
typedef struct IRendererVtbl {
  TABULO_IDISPATCH_MEMBERS(IRenderer)
  HRESULT (*get_Destination)(IRenderer* self, BSTR* value);
  HRESULT (*put_Destination)(IRenderer* self, BSTR value);
  HRESULT (*get_PrintingPageBreak)(IRenderer* self, int32_t* value);
  HRESULT (*put_PrintingPageBreak)(IRenderer* self, int32_t value);
  HRESULT (*get_DisplayOption)(IRenderer* self, int32_t* value);
  HRESULT (*put_DisplayOption)(IRenderer* self, int32_t value);
  HRESULT (*get_LayoutStyle)(IRenderer* self, int32_t* value);
  HRESULT (*put_LayoutStyle)(IRenderer* self, int32_t value);
  HRESULT (*get_PresentationStyle)(IRenderer* self, int32_t* value);
  HRESULT (*put_PresentationStyle)(IRenderer* self, int32_t value);
  HRESULT (*get_Css)(IRenderer* self, BSTR* value);
  HRESULT (*get_DisplayLogo)(IRenderer* self, int32_t* value);
  HRESULT (*put_DisplayLogo)(IRenderer* self, int32_t value);
  HRESULT (*get_DisplayAnnotations)(IRenderer* self, int32_t* value);
  HRESULT (*put_DisplayAnnotations)(IRenderer* self, int32_t value);
  HRESULT (*get_UseElementLabels)(IRenderer* self, int32_t* value);
  HRESULT (*put_UseElementLabels)(IRenderer* self, int32_t value);
  HRESULT (*get_UseVariableLabels)(IRenderer* self, int32_t* value);
  HRESULT (*put_UseVariableLabels)(IRenderer* self, int32_t value);
  HRESULT (*get_EmbedCss)(IRenderer* self, int32_t* value);
  HRESULT (*put_EmbedCss)(IRenderer* self, int32_t value);
  HRESULT (*get_CssLocation)(IRenderer* self, BSTR* value);
  HRESULT (*put_CssLocation)(IRenderer* self, BSTR value);
  HRESULT (*get_CustomCss)(IRenderer* self, BSTR* value);
  HRESULT (*put_CustomCss)(IRenderer* self, BSTR value);
  HRESULT (*get_UseFormattedLabels)(IRenderer* self, int32_t* value);
  HRESULT (*put_UseFormattedLabels)(IRenderer* self, int32_t value);
  HRESULT (*get_UseStyles)(IRenderer* self, int32_t* value);
  HRESULT (*put_UseStyles)(IRenderer* self, int32_t value);
  HRESULT (*get_ChartImageLocation)(IRenderer* self, BSTR* value);
  HRESULT (*put_ChartImageLocation)(IRenderer* self, BSTR value);
  HRESULT (*get_HorizontalSideAxis)(IRenderer* self, int32_t* value);
  HRESULT (*put_HorizontalSideAxis)(IRenderer* self, int32_t value);
  HRESULT (*get_IncludeElementIDs)(IRenderer* self, int32_t* value);
  HRESULT (*put_IncludeElementIDs)(IRenderer* self, int32_t value);
  HRESULT (*get_IncludeTOC)(IRenderer* self, int32_t* value);
  HRESULT (*put_IncludeTOC)(IRenderer* self, int32_t value);
  HRESULT (*get_ChartRowsAsSeries)(IRenderer* self, int32_t* value);
  HRESULT (*put_ChartRowsAsSeries)(IRenderer* self, int32_t value);
  HRESULT (*get_ChartSpecialElements)(IRenderer* self, int32_t* value);
  HRESULT (*put_ChartSpecialElements)(IRenderer* self, int32_t value);
  HRESULT (*get_TableName)(IRenderer* self, BSTR* value);
  HRESULT (*put_TableName)(IRenderer* self, BSTR value);
  HRESULT (*get_RenderSingleTable)(IRenderer* self, int32_t* value);
  HRESULT (*get_IncludeCellValues)(IRenderer* self, int32_t* value);
  HRESULT (*put_IncludeCellValues)(IRenderer* self, int32_t value);
  HRESULT (*get_IncludeCategories)(IRenderer* self, int32_t* value);
  HRESULT (*put_IncludeCategories)(IRenderer* self, int32_t value);
  HRESULT (*get_IncludeTitleBlock)(IRenderer* self, int32_t* value);
  HRESULT (*put_IncludeTitleBlock)(IRenderer* self, int32_t value);
  HRESULT (*get_OutputBodyOnly)(IRenderer* self, int32_t* value);
  HRESULT (*put_OutputBodyOnly)(IRenderer* self, int32_t value);
  HRESULT (*get_IndentOutput)(IRenderer* self, int32_t* value);
  HRESULT (*put_IndentOutput)(IRenderer* self, int32_t value);
  HRESULT (*get_DisplaySeriesBase)(IRenderer* self, int32_t* value);
  HRESULT (*put_DisplaySeriesBase)(IRenderer* self, int32_t value);
  HRESULT (*get_ChartType)(IRenderer* self, int32_t* value);
  HRESULT (*put_ChartType)(IRenderer* self, int32_t value);
  HRESULT (*get_DisplayLastCategoryBase)(IRenderer* self, int32_t* value);
  HRESULT (*put_DisplayLastCategoryBase)(IRenderer* self, int32_t value);
  HRESULT (*Render)(IRenderer* self, BSTR tables_xml, VARIANT output, VARIANT* result);
  HRESULT (*get_DisplayTitle)(IRenderer* self, int32_t* value);
  HRESULT (*put_DisplayTitle)(IRenderer* self, int32_t value);
  HRESULT (*get_FormatPercentageAxes)(IRenderer* self, int32_t* value);
  HRESULT (*put_FormatPercentageAxes)(IRenderer* self, int32_t value);
  HRESULT (*get_ChartCellItem)(IRenderer* self, int32_t* value);
  HRESULT (*put_ChartCellItem)(IRenderer* self, int32_t value);
  HRESULT (*get_ChartCategoryElements)(IRenderer* self, int32_t* value);
  HRESULT (*put_ChartCategoryElements)(IRenderer* self, int32_t value);
} IRendererVtbl;
struct IRenderer { const IRendererVtbl* lpVtbl; };

typedef struct TabuloErrorInfo {
  BSTR source;       /* ProgID of the failing class, e.g. "Textline.Export.1" */
  BSTR description;  /* the message text */
  GUID interface_id;
} TabuloErrorInfo;

HRESULT DllGetClassObject(const CLSID* clsid, const IID* iid, void** out);
HRESULT DllCanUnloadNow(void);
HRESULT DllRegisterServer(void);
HRESULT DllUnregisterServer(void);
/* S_OK and the thread's error information (the caller frees both BSTRs), or
 * S_FALSE and two null strings when there is none; E_POINTER for null. */
HRESULT TabuloGetErrorInfo(TabuloErrorInfo* info);

static inline BSTR TabuloSysAllocStringLen(const OLECHAR* text, uint32_t length) {
  uint32_t bytes = length * 2u;
  unsigned char* block = (unsigned char*)malloc(sizeof(uint32_t) + bytes + sizeof(OLECHAR));
  if (block == NULL) return NULL;
  memcpy(block, &bytes, sizeof bytes);
  if (text != NULL) memcpy(block + sizeof bytes, text, bytes);
  memset(block + sizeof bytes + bytes, 0, sizeof(OLECHAR));
  return (BSTR)(void*)(block + sizeof bytes);
}

static inline uint32_t TabuloSysStringLen(BSTR text) {
  uint32_t bytes = 0;
  if (text != NULL) memcpy(&bytes, (unsigned char*)text - sizeof bytes, sizeof bytes);
  return bytes / 2u;
}

static inline void TabuloSysFreeString(BSTR text) {
  if (text != NULL) free((unsigned char*)text - sizeof(uint32_t));
}

#ifdef __cplusplus
}
#endif

#endif
