#include "support/library.h"

#include "com/bstr.h"
#include "com/error.h"

Apartment::Apartment(DWORD model) { com::Check(CoInitializeEx(nullptr, model)); }

std::wstring LibraryPath() {
  const std::string path = HEXVANE_DLL_PATH;
  return L"Z:" + std::wstring(path.begin(), path.end());
}

namespace {

HMODULE Library() {
  static const HMODULE library = [] {
    const HMODULE loaded = LoadLibraryW(LibraryPath().c_str());
    if (!loaded) com::ThrowLastError();
    return loaded;
  }();
  return library;
}

template <class Function>
Function* Export(const char* name) {
  const auto function = reinterpret_cast<Function*>(reinterpret_cast<void*>(GetProcAddress(Library(), name)));
  if (!function) com::ThrowLastError();
  return function;
}

}  // namespace

void RegisterLibrary() {
  static const HRESULT registered = Export<HRESULT()>("DllRegisterServer")();
  com::Check(registered);
}

com::Ptr<IZVHXAPI> CreateRoot() {
  RegisterLibrary();
  com::Ptr<IZVHXAPI> root;
  const HRESULT hr = CoCreateInstance(CLSID_ZVHXAPI, nullptr, CLSCTX_INPROC_SERVER, IID_PPV_ARGS(root.GetAddressOf()));
  if (FAILED(hr)) throw com::Error(hr, TakeErrorText());
  return root;
}

std::wstring TakeErrorText() {
  com::Ptr<IErrorInfo> info;
  if (GetErrorInfo(0, info.GetAddressOf()) != S_OK || !info) return {};
  com::Bstr description;
  info->GetDescription(description.Receive());
  // Up to the first NUL, as a client that takes it for a C string reads it.
  return description.get() ? std::wstring(description.get()) : std::wstring();
}

bool TakeErrorInfo() {
  com::Ptr<IErrorInfo> info;
  return GetErrorInfo(0, info.GetAddressOf()) == S_OK && info;
}

HRESULT LibraryCanUnloadNow() { return Export<HRESULT()>("DllCanUnloadNow")(); }

HRESULT LibraryGetClassObject(REFCLSID id, REFIID iid, void** object) {
  return Export<HRESULT(REFCLSID, REFIID, void**)>("DllGetClassObject")(id, iid, object);
}

HRESULT LibraryRegisterServer() { return Export<HRESULT()>("DllRegisterServer")(); }

HRESULT LibraryUnregisterServer() { return Export<HRESULT()>("DllUnregisterServer")(); }

HRESULT LibraryInstall(BOOL install, const wchar_t* command_line) {
  return Export<HRESULT(BOOL, const wchar_t*)>("DllInstall")(install, command_line);
}
