// The DLL's entry points: its class object, its registration, and the proxy/stub that it serves alongside.

#include <string>
#include <vector>

#include "api/proxy_interfaces.h"
#include "api/root.h"
#include "com/class_factory.h"
#include "com/object.h"
#include "com/registrar.h"
#include "com/registry_script.h"
#include "com/this_module.h"
#include "idl/zvhxapi.h"

// Made by the proxy/stub's generated code, whose entry points carry this prefix.
extern "C" {
BOOL WINAPI ProxyDllMain(HINSTANCE instance, DWORD reason, void* reserved);
HRESULT WINAPI ProxyDllGetClassObject(REFCLSID id, REFIID iid, void** object);
HRESULT WINAPI ProxyDllCanUnloadNow();
}

namespace {

constexpr int kAppIdScript = 101;
constexpr int kClassScript = 102;
constexpr GUID kAppId = {0x6b1e4c27, 0x90d2, 0x4f5e, {0xa8, 0x3b, 0x1d, 0x52, 0xe7, 0x0c, 0x94, 0xaf}};

com::ClassFactory<CHXZVAPI> factory;

// Set by DllInstall, never cleared.
com::Scope registration_scope = com::Scope::kMachine;

std::vector<com::RegistryKey> ScriptKeys(int resource) {
  const std::wstring module = com::ThisModulePath();
  return com::ParseRegistryScript(com::ResourceBytes(L"REGISTRY", resource),
                                  {{L"APPID", com::GuidText(kAppId)}, {L"Module", module}, {L"Module_Raw", module}});
}

// What the system's proxy registration writes, for either scope: each interface names the class of the proxy/stub,
// which is the first interface's id.
std::vector<com::RegistryKey> ProxyKeys() {
  using Removal = com::RegistryKey::Removal;
  struct Listing {
    const IID* proxy_class = nullptr;
    com::RegistryKey interfaces{L"Interface", Removal::kNoRemove};
  } listing;
  ForEachProxyInterface(
      [](void* context, const IID* iid, const char* name, unsigned methods) {
        Listing& listing = *static_cast<Listing*>(context);
        if (!listing.proxy_class) listing.proxy_class = iid;
        const std::string_view text(name);
        listing.interfaces.subkeys.push_back(
            {com::GuidText(*iid),
             Removal::kForceRemove,
             {{L"", std::wstring(text.begin(), text.end())}},
             {{L"ProxyStubClsid32", Removal::kWhenEmpty, {{L"", com::GuidText(*listing.proxy_class)}}},
              {L"NumMethods", Removal::kWhenEmpty, {{L"", std::to_wstring(methods)}}}}});
      },
      &listing);
  com::RegistryKey server{
      L"InprocServer32", Removal::kWhenEmpty, {{L"", com::ThisModulePath()}, {L"ThreadingModel", L"Both"}}};
  com::RegistryKey classes{L"CLSID", Removal::kNoRemove};
  classes.subkeys.push_back(
      {com::GuidText(*listing.proxy_class), Removal::kForceRemove, {{L"", L"PSFactoryBuffer"}}, {std::move(server)}});
  return {std::move(listing.interfaces), std::move(classes)};
}

// Registration runs in the system's locale, whatever the thread's was.
class SystemLocale {
 public:
  SystemLocale() : saved_(GetThreadLocale()) { SetThreadLocale(LOCALE_SYSTEM_DEFAULT); }
  ~SystemLocale() { SetThreadLocale(saved_); }

 private:
  const LCID saved_;
};

}  // namespace

extern "C" BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, void* reserved) {
  // Winsock is started where a name is first resolved: under the loader lock it can deadlock.
  return ProxyDllMain(instance, reason, reserved);
}

STDAPI DllGetClassObject(REFCLSID id, REFIID iid, void** object) {
  // Checked first: the proxy/stub's code writes through the pointer without looking.
  if (!object) return E_POINTER;
  if (ProxyDllGetClassObject(id, iid, object) == S_OK) return S_OK;
  *object = nullptr;
  if (com::AlignedId(&id) != CLSID_ZVHXAPI) return CLASS_E_CLASSNOTAVAILABLE;
  return factory.QueryInterface(iid, object);
}

STDAPI DllCanUnloadNow() {
  if (const HRESULT proxy = ProxyDllCanUnloadNow(); proxy != S_OK) return proxy;
  return com::ModuleLock::Count() == 0 ? S_OK : S_FALSE;
}

STDAPI DllRegisterServer() {
  const SystemLocale locale;
  return com::Catch([] {
    com::Check(com::RegisterKeys(ScriptKeys(kAppIdScript), registration_scope));
    com::Check(com::RegisterKeys(ScriptKeys(kClassScript), registration_scope));
    com::Check(com::RegisterTypeLibrary(registration_scope));
    return com::RegisterKeys(ProxyKeys(), registration_scope);
  });
}

// Goes on after a failure, and returns the first.
STDAPI DllUnregisterServer() {
  const SystemLocale locale;
  HRESULT first = S_OK;
  const auto step = [&](auto work) {
    const HRESULT result = com::Catch(work);
    if (SUCCEEDED(first)) first = result;
  };
  step([] { return com::UnregisterKeys(ScriptKeys(kClassScript), registration_scope); });
  step([] { return com::UnregisterTypeLibrary(registration_scope); });
  step([] { return com::UnregisterKeys(ScriptKeys(kAppIdScript), registration_scope); });
  step([] { return com::UnregisterKeys(ProxyKeys(), registration_scope); });
  return first;
}

STDAPI DllInstall(BOOL bInstall, const wchar_t* pszCmdLine) {
  if (pszCmdLine && _wcsnicmp(pszCmdLine, L"user", 5) == 0) registration_scope = com::Scope::kUser;
  if (!bInstall) return DllUnregisterServer();
  const HRESULT registered = DllRegisterServer();
  if (FAILED(registered)) DllUnregisterServer();
  return registered;
}
