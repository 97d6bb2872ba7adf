#include <mutex>

#include "api/root.h"
#include "boundary/conversions.h"
#include "boundary/out.h"
#include "link/error_catalogue.h"
#include "messages/responses/server.h"

namespace {

constexpr unsigned int kLibraryVersion[] = {5, 0, 0, 10};

}  // namespace

HRESULT CHXZVAPI::FinalConstruct() {
  return qv::Guarded([&] {
    if (api_.load()) return;
    auto api = std::make_shared<qv::CHXZVPrivateAPI>();
    api_.store(api);
    com::Check(qv::TransportStatusToHResult(api->Connect()));
  });
}

CHXZVAPI::~CHXZVAPI() { Dispose(); }

std::shared_ptr<qv::CHXZVPrivateAPI> CHXZVAPI::Api() const {
  auto api = api_.load();
  if (!api) com::Throw(E_UNEXPECTED);
  return api;
}

std::shared_ptr<qv::CHXZVPrivateAPI> CHXZVAPI::ApiOf(const qv::Link& server) {
  return std::static_pointer_cast<qv::CHXZVPrivateAPI>(server.api());
}

qv::Link CHXZVAPI::UngatedServer() const { return qv::Link(Api(), qv::kNoTarget); }

qv::Link CHXZVAPI::Server() const {
  auto server = UngatedServer();
  if (!compatible_) com::Throw(HXAPI_INCOMPATIBLE_CLIENT);
  return server;
}

STDMETHODIMP CHXZVAPI::CheckCompatibility(unsigned int uExpectedVersion) {
  return qv::Guarded([&] {
    Api();
    if (uExpectedVersion < kClientBuild) com::Throw(HXAPI_INCOMPATIBLE_CLIENT_TOO_OLD);
    if (uExpectedVersion > kClientBuild) com::Throw(HXAPI_INCOMPATIBLE_CLIENT_TOO_NEW);
    compatible_ = true;
  });
}

STDMETHODIMP CHXZVAPI::Version(unsigned int* pMajor, unsigned int* pMinor, unsigned int* pPatch, unsigned int* pBuild) {
  return qv::Guarded([&] {
    for (unsigned int* out : {pMajor, pMinor, pPatch, pBuild}) qv::RequirePointer(out);
    *pMajor = kLibraryVersion[0];
    *pMinor = kLibraryVersion[1];
    *pPatch = kLibraryVersion[2];
    *pBuild = kLibraryVersion[3];
  });
}

STDMETHODIMP CHXZVAPI::ServerVersion(unsigned int* pMajor, unsigned int* pMinor, unsigned int* pPatch,
                                     unsigned int* pBuild) {
  return qv::Guarded([&] {
    for (unsigned int* out : {pMajor, pMinor, pPatch, pBuild}) qv::RequirePointer(out);
    const auto version = UngatedServer().Call(qv::CGetServerVersionRequest{});
    *pMajor = version.MajorVersion;
    *pMinor = version.MinorVersion;
    *pPatch = version.PatchVersion;
    *pBuild = version.BuildVersion;
  });
}

STDMETHODIMP CHXZVAPI::GetErrorDescription(int hr, BSTR* pVal) {
  return qv::Guarded([&] {
    qv::RequirePointer(pVal);
    std::optional<std::wstring> message = qv::GetErrorDescription(hr);
    if (!message) com::Throw(E_INVALIDARG);
    qv::ExpandEnvironmentInPlace(*message);
    return qv::Out(pVal, *message);
  });
}

STDMETHODIMP CHXZVAPI::Dispose() {
  return qv::Guarded([&] {
    const auto api = api_.exchange(nullptr);
    if (!api) return;
    // Also on a broken link, or the sinks would keep the private API object and its thread alive for ever.
    api->RemoveAllEventClients();
    if (api->IsConnected()) com::Check(qv::TransportStatusToHResult(api->Disconnect()));
  });
}
