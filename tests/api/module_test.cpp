// The DLL as a COM server: its registration, its class object, creation and clients of both apartment kinds.

#include <filesystem>
#include <optional>
#include <thread>

#include "api_fixture.h"
#include "com/handle.h"
#include "com/object.h"
#include "com/registrar.h"
#include "link/deadline.h"
#include "support/footprint.h"

namespace {

namespace fs = std::filesystem;

constexpr wchar_t kClassKey[] = L"CLSID\\{02A9F11D-8848-4387-8573-DFE2A61EED96}";
constexpr wchar_t kLibraryKey[] = L"TypeLib\\{10C640A2-BD89-4744-A404-08AFE956AD73}";
constexpr wchar_t kAppIdKey[] = L"AppID\\{6B1E4C27-90D2-4F5E-A83B-1D52E70C94AF}";
constexpr wchar_t kAppIdOfDll[] = L"AppID\\ZVHXAPIx86.DLL";
constexpr wchar_t kProgId[] = L"zvhxapi.ZVHXAPI.1";
constexpr wchar_t kVersionIndependentProgId[] = L"zvhxapi.ZVHXAPI";

// A value of a key below the hive's classes; empty when the key or the value is missing.
std::optional<std::wstring> ClassesValue(HKEY hive, const std::wstring& key, const wchar_t* name = L"") {
  const std::wstring path = L"Software\\Classes\\" + key;
  wchar_t text[1024];
  DWORD size = sizeof text;
  if (RegGetValueW(hive, path.c_str(), name, RRF_RT_REG_SZ, nullptr, text, &size) != ERROR_SUCCESS) return {};
  return text;
}

bool HasClassesKey(HKEY hive, const std::wstring& key) {
  HKEY opened = nullptr;
  const std::wstring path = L"Software\\Classes\\" + key;
  if (RegOpenKeyExW(hive, path.c_str(), 0, KEY_READ, &opened) != ERROR_SUCCESS) return false;
  RegCloseKey(opened);
  return true;
}

std::wstring Lower(std::wstring text) {
  for (wchar_t& c : text) c = towlower(c == L'/' ? L'\\' : c);
  return text;
}

std::wstring DllPath() {
  wchar_t path[MAX_PATH];
  GetModuleFileNameW(GetModuleHandleW(L"zvhxapi.dll"), path, MAX_PATH);
  return path;
}

// The keys of every interface of the type library.
std::vector<std::wstring> InterfaceKeys() {
  com::Ptr<ITypeLib> library;
  com::Check(LoadTypeLibEx(DllPath().c_str(), REGKIND_NONE, library.GetAddressOf()));
  std::vector<std::wstring> keys;
  for (UINT i = 0; i < library->GetTypeInfoCount(); ++i) {
    TYPEKIND kind{};
    library->GetTypeInfoType(i, &kind);
    if (kind != TKIND_INTERFACE && kind != TKIND_DISPATCH) continue;
    com::Ptr<ITypeInfo> info;
    library->GetTypeInfo(i, info.GetAddressOf());
    TYPEATTR* attributes = nullptr;
    info->GetTypeAttr(&attributes);
    keys.push_back(L"Interface\\" + com::GuidText(attributes->guid));
    info->ReleaseTypeAttr(attributes);
  }
  return keys;
}

// The keys that registration writes for one hive, the type library's aside.
std::vector<std::wstring> OwnKeys(HKEY hive) {
  std::vector<std::wstring> keys = {kClassKey, kAppIdKey, kAppIdOfDll, kProgId, kVersionIndependentProgId};
  const std::wstring interface_of_root = L"Interface\\" + com::GuidText(IID_IZVHXAPI);
  if (const auto proxy = ClassesValue(hive, interface_of_root + L"\\ProxyStubClsid32")) {
    keys.push_back(L"CLSID\\" + *proxy);
  }
  keys.push_back(interface_of_root);
  keys.push_back(L"Interface\\" + com::GuidText(IID_ITarget47));
  return keys;
}

// What one registration must have written below the hive.
void ExpectRegisteredIn(HKEY hive) {
  EXPECT_EQ(L"ZVHXAPI Class", ClassesValue(hive, kClassKey));
  EXPECT_EQ(Lower(DllPath()), Lower(ClassesValue(hive, kClassKey + std::wstring(L"\\InprocServer32")).value_or(L"")));
  EXPECT_EQ(L"Free", ClassesValue(hive, kClassKey + std::wstring(L"\\InprocServer32"), L"ThreadingModel"));
  EXPECT_EQ(kProgId, ClassesValue(hive, kClassKey + std::wstring(L"\\ProgID")));
  EXPECT_EQ(kVersionIndependentProgId, ClassesValue(hive, kClassKey + std::wstring(L"\\VersionIndependentProgID")));
  EXPECT_EQ(L"{10C640A2-BD89-4744-A404-08AFE956AD73}", ClassesValue(hive, kClassKey + std::wstring(L"\\TypeLib")));
  EXPECT_TRUE(HasClassesKey(hive, kClassKey + std::wstring(L"\\Programmable")));
  EXPECT_EQ(L"{02A9F11D-8848-4387-8573-DFE2A61EED96}", ClassesValue(hive, kProgId + std::wstring(L"\\CLSID")));
  EXPECT_EQ(kProgId, ClassesValue(hive, kVersionIndependentProgId + std::wstring(L"\\CurVer")));
  EXPECT_EQ(L"ZVHXAPIx86", ClassesValue(hive, kAppIdKey));
  EXPECT_EQ(L"{6B1E4C27-90D2-4F5E-A83B-1D52E70C94AF}", ClassesValue(hive, kAppIdOfDll, L"AppID"));

  const auto proxy = ClassesValue(hive, L"Interface\\" + com::GuidText(IID_ITarget47) + L"\\ProxyStubClsid32");
  ASSERT_TRUE(proxy);
  const std::wstring proxy_server = L"CLSID\\" + *proxy + L"\\InprocServer32";
  EXPECT_EQ(Lower(DllPath()), Lower(ClassesValue(hive, proxy_server).value_or(L"")));
  EXPECT_EQ(*proxy, ClassesValue(hive, L"Interface\\" + com::GuidText(IID_IZVHXAPI) + L"\\ProxyStubClsid32"));
}

TEST(RegistrationTest, ForTheMachineWritesEveryKeyAndUnregisteringLeavesNone) {
  const Apartment apartment;
  RegisterLibrary();
  ExpectRegisteredIn(HKEY_LOCAL_MACHINE);
  const std::vector<std::wstring> keys = OwnKeys(HKEY_LOCAL_MACHINE);
  EXPECT_TRUE(HasClassesKey(HKEY_LOCAL_MACHINE, kLibraryKey));
  // Every interface is marshalled, by the proxy/stub or by the type library.
  for (const std::wstring& key : InterfaceKeys()) {
    EXPECT_TRUE(ClassesValue(HKEY_LOCAL_MACHINE, key + L"\\ProxyStubClsid32")) << key;
  }

  EXPECT_EQ(S_OK, LibraryUnregisterServer());
  for (const std::wstring& key : keys) EXPECT_FALSE(HasClassesKey(HKEY_LOCAL_MACHINE, key)) << key;
  for (const std::wstring& key : InterfaceKeys()) EXPECT_FALSE(HasClassesKey(HKEY_LOCAL_MACHINE, key)) << key;
  EXPECT_FALSE(HasClassesKey(HKEY_LOCAL_MACHINE, kLibraryKey));
  EXPECT_TRUE(HasClassesKey(HKEY_LOCAL_MACHINE, L"AppID")) << "shared with other servers";
  EXPECT_EQ(S_OK, LibraryUnregisterServer()) << "what is gone is no failure";

  EXPECT_EQ(S_OK, LibraryInstall(TRUE, L"user ")) << "not the word alone: for the machine";
  ExpectRegisteredIn(HKEY_LOCAL_MACHINE);
  EXPECT_EQ(S_OK, LibraryCanUnloadNow());
}

TEST(RegistrationTest, ForTheUserWritesBelowTheUsersClassesAndRemovesOnlyThose) {
  const Apartment apartment;
  RegisterLibrary();
  EXPECT_EQ(S_OK, LibraryInstall(TRUE, L"UsEr"));
  ExpectRegisteredIn(HKEY_CURRENT_USER);
  const std::vector<std::wstring> keys = OwnKeys(HKEY_CURRENT_USER);

  EXPECT_EQ(S_OK, LibraryInstall(FALSE, L"user"));
  for (const std::wstring& key : keys) EXPECT_FALSE(HasClassesKey(HKEY_CURRENT_USER, key)) << key;
  // The machine's own registration stays. (Under Wine the type library goes to the machine in either case.)
  EXPECT_EQ(L"Free",
            ClassesValue(HKEY_LOCAL_MACHINE, kClassKey + std::wstring(L"\\InprocServer32"), L"ThreadingModel"));
  EXPECT_EQ(L"ZVHXAPIx86", ClassesValue(HKEY_LOCAL_MACHINE, kAppIdKey));
  EXPECT_EQ(S_OK, LibraryCanUnloadNow());
}

TEST(ClassObjectTest, ServesOnlyItsClass) {
  const Apartment apartment;
  RegisterLibrary();
  void* object = &object;
  EXPECT_EQ(CLASS_E_CLASSNOTAVAILABLE, LibraryGetClassObject(GUID_NULL, IID_IClassFactory, &object));
  EXPECT_EQ(nullptr, object);
  EXPECT_EQ(E_POINTER, LibraryGetClassObject(CLSID_ZVHXAPI, IID_IClassFactory, nullptr));
  EXPECT_EQ(S_OK, LibraryCanUnloadNow());
}

// Where no server runs and none can be found: an empty search path and an empty current directory.
class NoServerTest : public testing::Test {
 protected:
  NoServerTest() {
    fs::create_directory(folder);
    fs::current_path(folder);
    SetEnvironmentVariableW(L"PATH", L"");
  }
  ~NoServerTest() override {
    SetEnvironmentVariableW(L"PATH", path.c_str());
    fs::current_path(directory);
    fs::remove(folder);
  }

  const std::wstring path = _wgetenv(L"PATH");
  const fs::path directory = fs::current_path();
  const fs::path folder = fs::temp_directory_path() / (L"hexvane_api_" + std::to_wstring(GetCurrentProcessId()));
  Apartment apartment;
};

TEST_F(NoServerTest, CreationFailsWithTheReasonAndLeavesNoObjectAndNoThread) {
  RegisterLibrary();
  const size_t threads = ThreadCount();
  IZVHXAPI* root = nullptr;
  EXPECT_THAT(CoCreateInstance(CLSID_ZVHXAPI, nullptr, CLSCTX_INPROC_SERVER, IID_PPV_ARGS(&root)),
              Is(HXAPI_SERVER_INITIALIZATION_FAILURE));
  EXPECT_EQ(nullptr, root);
  EXPECT_EQ(L"HX API was unable to run the zorvan-hx.exe server process.", TakeErrorText());
  EXPECT_EQ(S_OK, LibraryCanUnloadNow());
  const auto deadline = qv::DeadlineAfter(kTestPatience);
  while (ThreadCount() != threads && std::chrono::steady_clock::now() < deadline) std::this_thread::yield();
  EXPECT_EQ(threads, ThreadCount());
}

// Holds an aggregated root object and answers for it.
class Outer : public com::Object<IUnknown> {
 public:
  STDMETHODIMP QueryInterface(REFIID iid, void** object) override {
    return iid == IID_IUnknown ? Object::QueryInterface(iid, object) : inner->QueryInterface(iid, object);
  }
  com::Ptr<IUnknown> inner;
};

TEST(AggregationTest, TheRootMayBeAggregatedOnlyAsItsUnknown) {
  const Apartment apartment;
  StandInServer server;
  RegisterLibrary();
  auto outer = com::Make<Outer>();
  void* refused = &refused;
  EXPECT_EQ(CLASS_E_NOAGGREGATION,
            CoCreateInstance(CLSID_ZVHXAPI, outer.Get(), CLSCTX_INPROC_SERVER, IID_IZVHXAPI, &refused));
  EXPECT_EQ(nullptr, refused);
  EXPECT_EQ(S_OK, LibraryCanUnloadNow());

  ASSERT_EQ(S_OK, CoCreateInstance(CLSID_ZVHXAPI, outer.Get(), CLSCTX_INPROC_SERVER, IID_IUnknown,
                                   reinterpret_cast<void**>(outer->inner.GetAddressOf())));
  {
    const auto api = com::Query<IZVHXAPI12>(outer.Get());
    EXPECT_EQ(outer.Get(), com::Query<IUnknown>(api.Get()).Get());
    EXPECT_EQ(S_OK, com::Query<IZVHXAPI>(api.Get())->CheckCompatibility(21));
    server.Expect(0x30531B14, kNoTarget).Reply(Bytes().U32(0));
    com::Variant pids;
    EXPECT_EQ(S_OK, com::Query<IZVHXAPI8>(api.Get())->GetClientPids(pids.Receive()));
  }
  outer.Reset();
  server.WaitForNoClients();
  EXPECT_EQ(S_OK, LibraryCanUnloadNow());
}

// A client in a single-threaded apartment gets proxies, and everything it does goes through them.
TEST(ApartmentTest, ASingleThreadedClientWorksThroughTheProxies) {
  StandInServer server;
  std::thread([&] {
    const Apartment sta(COINIT_APARTMENTTHREADED);
    const com::Ptr<IZVHXAPI> root = CreateRoot();
    EXPECT_TRUE(com::Query<IClientSecurity>(root.Get())) << "a proxy";
    EXPECT_EQ(S_OK, root->CheckCompatibility(21));

    server.Expect(0x2C3903B5, kNoTarget, Bytes().WString(L"ZV").WString(L"devkit-7")).Reply(Bytes().U32(7));
    com::Ptr<ITarget> target;
    ASSERT_EQ(S_OK, root->AddTarget(Text(L"devkit-7").get(), target.GetAddressOf()));
    unsigned int handle = 0;
    EXPECT_EQ(S_OK, target->get_Handle(&handle));
    EXPECT_EQ(7u, handle);

    server.Expect(0x1D81ED4F, 7).Fail(HXAPI_SERVER_INVALID_TARGET, L"No such kit");
    EXPECT_THAT(target->PowerOn(), Is(HXAPI_SERVER_INVALID_TARGET));

    server.Expect(0x46F23B68, kNoTarget).Reply(Bytes().U32(2).U32(7).U32(8));
    com::Variant targets;
    ASSERT_EQ(S_OK, root->get_Targets(targets.Receive()));
    ASSERT_EQ(VT_ARRAY | VT_VARIANT, targets.get().vt);
    const com::ArrayView elements(targets.get(), VT_VARIANT);
    ASSERT_EQ(2u, elements.elements<VARIANT>().size());
    const auto second = com::Query<ITarget>(elements.elements<VARIANT>()[1].pdispVal);
    EXPECT_EQ(S_OK, second->get_Handle(&handle));
    EXPECT_EQ(8u, handle);

    com::Ptr<ISetting> setting;
    ASSERT_EQ(S_OK, target->AllocSetting(setting.GetAddressOf()));
    EXPECT_EQ(S_OK, setting->put_Key(0x51));
    EXPECT_EQ(S_OK, setting->put_Marked(VARIANT_TRUE));
    // An array of VARIANTs, as scripts make them. (Wine loses the element type of a marshalled VT_DISPATCH array.)
    com::SafeArray array(VT_VARIANT, 1);
    array.elements<VARIANT>()[0] = com::Variant(com::Query<IDispatch>(setting.Get())).Detach();
    const com::Variant settings(std::move(array));
    const Bytes record = Bytes().U32(0x51).U32(SETTING_TYPE_INTEGER).U32(0).U32(0).U32(0).U32(1).I32(0);
    server.Expect(0x181DF862, 7, Bytes().U32(1) + record)
        .Reply(Bytes().U32(1).U32(0x51).U32(SETTING_TYPE_INTEGER).U32(4).U32(2).U32(0).U32(1).I32(-9));
    EXPECT_EQ(S_OK, target->SetSettings(settings.get(), VARIANT_FALSE));
    com::Variant value;
    EXPECT_EQ(S_OK, setting->get_Value(value.Receive()));
    EXPECT_EQ(VT_I4, value.get().vt);
    EXPECT_EQ(-9, value.get().lVal);
  }).join();
  // The root is gone. (DllCanUnloadNow says no more: Wine keeps a reference to the class object that it hosted.)
  server.WaitForNoClients();
}

}  // namespace
