/* A host written in C against the modules' public header only: loads a
 * module by path, creates Textline's Export, puts its settings, exports,
 * reads the error information of a failing call, releases everything and
 * asks the module whether it can unload.
 *   c_host MODULE TABLES_XML DESTINATION DESTINATION_IN_A_MISSING_FOLDER */
#include <dlfcn.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "tabulo/component.h"

/* The class and interface identifiers the host passes by address to DllGetClassObject and
   CreateInstance. */
static const CLSID kTextlineExport = {0x6B1D2E05, 0x4C3A, 0x4F10, {0x9A, 0x51, 0x2E, 0x71, 0xC0, 0x3D, 0x11, 0x05}};
static const IID kIClassFactory = {0x00000001, 0x0000, 0x0000, {0xC0, 0, 0, 0, 0, 0, 0, 0x46}};
static const IID kIExport = {0x6B1D2E15, 0x4C3A, 0x4F10, {0x9A, 0x51, 0x2E, 0x71, 0xC0, 0x3D, 0x11, 0x15}};

/* ASCII or Latin-1 text as a BSTR. */
static BSTR Latin1Bstr(const char* text) {
  /* Each byte becomes one unit, so the BSTR has exactly strlen(text) units. The temporary buffer
     is freed once the BSTR exists. */
  uint32_t length = (uint32_t)strlen(text);
  OLECHAR* units = malloc(((size_t)length + 1) * sizeof(OLECHAR));
  /* The cast through unsigned char keeps bytes 0x80 to 0xFF as units 128 to 255. A plain char is
     negative on signed-char platforms and would give far larger units. */
  for (uint32_t i = 0; i < length; ++i) units[i] = (unsigned char)text[i];
  BSTR bstr = TabuloSysAllocStringLen(units, length);
  free(units);
  return bstr;
}

static void PrintBstr(const char* label, BSTR text) {
  printf("%s: ", label);
  /* The length comes from TabuloSysStringLen, not a terminator. Units of 128 and above print as
     '?', so the output stays ASCII. */
  for (uint32_t i = 0; i < TabuloSysStringLen(text); ++i) putchar(text[i] < 128 ? (int)text[i] : '?');
  putchar('\n');
}

/* Reads the whole file into a zero-filled buffer one byte longer than the file, so the text ends
   in a NUL. Returns NULL when the file cannot be opened, and the caller frees the buffer. */
static char* ReadFile(const char* path) {
  FILE* file = fopen(path, "rb");
  if (file == NULL) return NULL;
  fseek(file, 0, SEEK_END);
  long size = ftell(file);
  fseek(file, 0, SEEK_SET);
  char* text = calloc((size_t)size + 1, 1);
  if (fread(text, 1, (size_t)size, file) != (size_t)size) size = 0;
  fclose(file);
  return text;
}

static HRESULT PutDestination(IExport* export, const char* destination) {
  static const char kPattern[] =
      "<properties><property><name>Destination</name><type>8</type><value>%s</value></property></properties>";
  /* sizeof kPattern counts the terminating NUL and the two characters of "%s", so the buffer is
     two bytes larger than snprintf needs. */
  size_t size = sizeof kPattern + strlen(destination);
  char* properties = malloc(size);
  snprintf(properties, size, kPattern, destination);
  BSTR settings = Latin1Bstr(properties);
  free(properties);
  HRESULT hr = export->lpVtbl->put_PropertiesXml(export, settings);
  TabuloSysFreeString(settings);
  return hr;
}

/* Prints the failing step and the HRESULT in hex, then returns 1, the exit status of every failed
   step. A wrong argument count returns 2 instead, so the two cases can be told apart. */
static int Fail(const char* what, HRESULT hr) {
  printf("%s failed: 0x%08x\n", what, (unsigned)hr);
  return 1;
}

int main(int argc, char** argv) {
  if (argc != 5) return 2;
  /* RTLD_NOW resolves every symbol at load, so an unresolvable dependency fails here and is
     reported through dlerror. RTLD_LOCAL keeps the module's symbols out of the global namespace. */
  void* module = dlopen(argv[1], RTLD_NOW | RTLD_LOCAL);
  if (module == NULL) return Fail(dlerror(), 0);
  HRESULT (*get_class_object)(const CLSID*, const IID*, void**) = (HRESULT(*)(const CLSID*, const IID*, void**))dlsym(module, "DllGetClassObject");
  HRESULT (*can_unload_now)(void) = (HRESULT(*)(void))dlsym(module, "DllCanUnloadNow");
  HRESULT (*get_error_info)(TabuloErrorInfo*) = (HRESULT(*)(TabuloErrorInfo*))dlsym(module, "TabuloGetErrorInfo");
  /* All three exports must resolve before any of them is called. */
  if (!get_class_object || !can_unload_now || !get_error_info) return Fail("dlsym", 0);

  IClassFactory* factory = NULL;
  HRESULT hr = get_class_object(&kTextlineExport, &kIClassFactory, (void**)&factory);
  /* Only S_OK (0) counts as success for these calls; any other value, including other success
     codes, is reported. */
  if (hr != 0) return Fail("DllGetClassObject", hr);
  IExport* export = NULL;
  hr = factory->lpVtbl->CreateInstance(factory, NULL, &kIExport, (void**)&export);
  /* The factory is released before its result is checked, so no factory reference is held on
     either path. From here on, the Export object is the only object the host keeps. */
  factory->lpVtbl->Release(factory);
  if (hr != 0) return Fail("CreateInstance", hr);

  hr = PutDestination(export, argv[3]);
  if (hr != 0) return Fail("put_PropertiesXml", hr);

  char* text = ReadFile(argv[2]);
  if (text == NULL) return Fail("reading the Tables XML", 0);
  BSTR tables = Latin1Bstr(text);
  free(text);
  VARIANT result;
  /* Zeroing makes the VARIANT VT_EMPTY before Export writes into it. */
  memset(&result, 0, sizeof result);
  hr = export->lpVtbl->Export(export, tables, &result);
  if (hr != 0) return Fail("Export", hr);

  /* An export into a folder that does not exist fails and says why. */
  hr = PutDestination(export, argv[4]);
  if (hr != 0) return Fail("put_PropertiesXml", hr);
  /* The same tables BSTR is reused, which is why it is freed only after this second call. This
     call must fail, and the error information read next describes it. */
  if (export->lpVtbl->Export(export, tables, &result) == 0) return Fail("the second Export", 0);
  TabuloSysFreeString(tables);
  TabuloErrorInfo error;
  /* Error information is fetched straight after the failing call, and the host frees the source
     and description BSTRs it receives. */
  if (get_error_info(&error) != 0) return Fail("TabuloGetErrorInfo", 0);
  PrintBstr("source", error.source);
  PrintBstr("description", error.description);
  TabuloSysFreeString(error.source);
  TabuloSysFreeString(error.description);

  /* While the Export object is alive the module must answer 1; after the release it must answer 0,
     and only then is the module closed. */
  if (can_unload_now() != 1) return Fail("DllCanUnloadNow with a live object", 0);
  export->lpVtbl->Release(export);
  hr = can_unload_now();
  if (hr != 0) return Fail("DllCanUnloadNow after the release", hr);
  dlclose(module);
  return 0;
}
