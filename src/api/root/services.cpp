#include "api/root.h"
#include "api/target.h"
#include "api/values/common_values.h"
#include "boundary/conversions.h"
#include "com/bstr.h"
#include "messages/responses/distributed_copy.h"
#include "messages/responses/file_system.h"
#include "messages/responses/server.h"

STDMETHODIMP CHXZVAPI::StartPacketLogging(BSTR bstrFilename) {
  return qv::Guarded([&] {
    const qv::Link server = Server();
    qv::RequireText(bstrFilename);
    server.Call(qv::CStartPacketLoggingRequest{qv::Text(bstrFilename)});
  });
}

STDMETHODIMP CHXZVAPI::StartMultiFilePacketLogging(BSTR bstrFile1, BSTR bstrFile2, UINT64 uSize) {
  return qv::Guarded([&] {
    const qv::Link server = Server();
    qv::RequireText(bstrFile1);
    qv::RequireText(bstrFile2);
    server.Call(qv::CStartMultiFilePacketLoggingRequest{qv::Text(bstrFile1), qv::Text(bstrFile2), uSize});
  });
}

STDMETHODIMP CHXZVAPI::StopPacketLogging() { return Command(qv::CStopPacketLoggingRequest{}); }

STDMETHODIMP CHXZVAPI::StartKFS(char chDriveLetter, unsigned int uOptions) {
  return Command(qv::CStartFileSystemDriverRequest{static_cast<uint8_t>(chDriveLetter), uOptions});
}

STDMETHODIMP CHXZVAPI::StopKFS() { return Command(qv::CStopFileSystemDriverRequest{}); }

STDMETHODIMP CHXZVAPI::GetKFSDrive(unsigned int* puOptions, char* pchDriveLetter) {
  return qv::Guarded([&] {
    const qv::Link server = Server();
    qv::RequirePointer(pchDriveLetter);
    qv::RequirePointer(puOptions);
    *pchDriveLetter = 0;
    const auto drive = server.Call(qv::CGetFileSystemDriveRequest{});
    *pchDriveLetter = static_cast<char>(drive.DriveLetter);
    *puOptions = drive.Options;
  });
}

STDMETHODIMP CHXZVAPI::FileSystemDriverVersion(unsigned int* pMajor, unsigned int* pMinor, unsigned int* pPatch,
                                               unsigned int* pBuild, unsigned int* pDriver, BSTR* pDriverName) {
  return qv::Guarded([&] {
    const qv::Link server = UngatedServer();
    for (unsigned int* out : {pMajor, pMinor, pPatch, pBuild, pDriver}) qv::RequirePointer(out);
    qv::RequirePointer(pDriverName);
    const auto version = server.Call(qv::CGetFileSystemDriverVersionRequest{});
    const BSTR name = qv::AllocBstr(version.DriverName);
    *pMajor = version.MajorVersion;
    *pMinor = version.MinorVersion;
    *pPatch = version.PatchVersion;
    *pBuild = version.BuildVersion;
    *pDriver = version.DriverVersion;
    *pDriverName = name;
  });
}

STDMETHODIMP CHXZVAPI::SetLoggingLevel(eLoggingLevel uLogLevel) {
  return qv::Guarded([&] {
    const qv::Link server = Server();
    if (static_cast<int32_t>(uLogLevel) > LOG_LEVEL_MAX) com::Throw(E_INVALIDARG);
    server.Call(qv::CSetLoggingLevelRequest{uLogLevel});
  });
}

STDMETHODIMP CHXZVAPI::GetLoggingLevel(eLoggingLevel* puLogLevel) {
  return Query(puLogLevel, qv::CGetLoggingLevelRequest{}, &qv::CGetLoggingLevelResponse::LoggingLevel);
}

STDMETHODIMP CHXZVAPI::EnableHostExec(VARIANT_BOOL bEnable) {
  return Command(qv::CEnableHostExecRequest{qv::IsTrue(bEnable)});
}

STDMETHODIMP CHXZVAPI::HostExecEnabled(VARIANT_BOOL* pbEnabled) {
  return Query(pbEnabled, qv::CHostExecEnabledRequest{}, &qv::CHostExecEnabledResponse::Enabled);
}

STDMETHODIMP CHXZVAPI::EnableDistributedCopy(VARIANT_BOOL bEnable) {
  return Command(qv::CEnableDCIRequest{qv::IsTrue(bEnable)});
}

STDMETHODIMP CHXZVAPI::DistributedCopyEnabled(VARIANT_BOOL* pbEnabled) {
  return Query(pbEnabled, qv::CDCIEnabledRequest{}, &qv::CDCIEnabledResponse::Enabled);
}

STDMETHODIMP CHXZVAPI::SetNetworkManagerLogging(unsigned int uFlags, unsigned int uLevel) {
  return Command(qv::CSetNetworkManagerLoggingRequest{uFlags, uLevel});
}

STDMETHODIMP CHXZVAPI::GetNetworkManagerLogging(unsigned int* puFlags, unsigned int* puLevel) {
  return qv::Guarded([&] {
    const qv::Link server = Server();
    qv::RequirePointer(puFlags);
    qv::RequirePointer(puLevel);
    const auto logging = server.Call(qv::CGetNetworkManagerLoggingRequest{});
    *puFlags = logging.LoggingFlags;
    *puLevel = logging.LoggingLevel;
  });
}

STDMETHODIMP CHXZVAPI::StartNetworkManagerPacketLogging(BSTR bstrFile1, BSTR bstrFile2, UINT64 uSize) {
  return qv::Guarded([&] {
    const qv::Link server = Server();
    qv::RequireText(bstrFile1);
    qv::RequirePointer(bstrFile2);
    if (uSize > 0xFFFFFFFF) com::Throw(E_INVALIDARG);
    server.Call(qv::CStartNetMngrPacketLoggingRequest{qv::Text(bstrFile1), qv::Text(bstrFile2), uSize});
  });
}

STDMETHODIMP CHXZVAPI::StopNetworkManagerPacketLogging() { return Command(qv::CStopNetMngrPacketLoggingRequest{}); }

STDMETHODIMP CHXZVAPI::get_NetworkManagerInfo(VARIANT* pInfo) {
  return qv::Guarded(
      [&] { qv::NameValuePairsToVariant(UngatedServer().Call(qv::CGetNetworkManagerInfoRequest{}).Info, pInfo); });
}

STDMETHODIMP CHXZVAPI::GetClientPids(VARIANT* parrClients) {
  return qv::Guarded(
      [&] { qv::UInt32VectorToVariant(Server().Call(qv::CGetClientPidsRequest{}).ClientPids, parrClients); });
}

STDMETHODIMP CHXZVAPI::ConvertFSDPathToTargetAndPath(BSTR bstrHostPath, BSTR* pbstrTargetPath, ITarget** ppITargets) {
  return qv::Guarded([&] {
    const qv::Link server = Server();
    qv::RequirePointer(pbstrTargetPath);
    qv::RequireText(bstrHostPath);
    const auto found = server.Call(qv::CFsdFolderToTargetAndPathRequest{qv::Text(bstrHostPath)});
    // Made before the target, so that no failure can leave the client a target that it does not know it holds.
    com::Bstr path(found.Path);
    com::Check(CreateTargetObject(ppITargets, found.Target, ApiOf(server)));
    *pbstrTargetPath = path.Detach();
  });
}
