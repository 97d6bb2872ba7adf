// Members that are still to come. Each answers E_NOTIMPL until its theme is built.

#include "api/target.h"

STDMETHODIMP CHXZVTarget::GetProtocolInfo(eProtocols, VARIANT*) { return E_NOTIMPL; }
STDMETHODIMP CHXZVTarget::QueryProtocolInUse(unsigned int, VARIANT*) { return E_NOTIMPL; }
STDMETHODIMP CHXZVTarget::SetProtocolInUse(unsigned int, BSTR, VARIANT*) { return E_NOTIMPL; }
STDMETHODIMP CHXZVTarget::ClearProtocolInUse(unsigned int) { return E_NOTIMPL; }
STDMETHODIMP CHXZVTarget::ProtocolRegistrationInfo(unsigned int, unsigned int*, BSTR*) { return E_NOTIMPL; }
STDMETHODIMP CHXZVTarget::OpenGenericProtocol(unsigned int, IEventGenericProtocol*, IGenericProtocol**) {
  return E_NOTIMPL;
}
STDMETHODIMP CHXZVTarget::ProtocolRegistrationList(unsigned int, VARIANT*, VARIANT*) { return E_NOTIMPL; }
STDMETHODIMP CHXZVTarget::ProtocolRegistrationInfoList(VARIANT*) { return E_NOTIMPL; }
STDMETHODIMP CHXZVTarget::AdviseControllerEvents(IEventController*) { return E_NOTIMPL; }
STDMETHODIMP CHXZVTarget::UnadviseControllerEvents(IEventController*) { return E_NOTIMPL; }
STDMETHODIMP CHXZVTarget::AdviseDebugEvents(IEventDebug*) { return E_NOTIMPL; }
STDMETHODIMP CHXZVTarget::UnadviseDebugEvents(IEventDebug*) { return E_NOTIMPL; }
STDMETHODIMP CHXZVTarget::get_ProcessInfoSnapshot(VARIANT*) { return E_NOTIMPL; }
STDMETHODIMP CHXZVTarget::get_ControllerInterface(IController**) { return E_NOTIMPL; }
STDMETHODIMP CHXZVTarget::GetSoftwareInfo(VARIANT, VARIANT*) { return E_NOTIMPL; }
STDMETHODIMP CHXZVTarget::get_MemoryRanges(VARIANT*) { return E_NOTIMPL; }
STDMETHODIMP CHXZVTarget::get_MonoVmInfo(VARIANT*) { return E_NOTIMPL; }
STDMETHODIMP CHXZVTarget::get_MonoVmLog(BSTR*) { return E_NOTIMPL; }
STDMETHODIMP CHXZVTarget::GetDeviceInfo(VARIANT*) { return E_NOTIMPL; }
STDMETHODIMP CHXZVTarget::get_RealTimeClock(FILETIME*) { return E_NOTIMPL; }
STDMETHODIMP CHXZVTarget::GetSystemClockFrequencies(UINT64*, UINT64*) { return E_NOTIMPL; }
STDMETHODIMP CHXZVTarget::GetVideoOutputDisplayMode(UINT64*) { return E_NOTIMPL; }
STDMETHODIMP CHXZVTarget::GetHMDVersionInfo(UINT64*, UINT64*, UINT64*) { return E_NOTIMPL; }
STDMETHODIMP CHXZVTarget::GetTitleSafeAreaInfo(float*) { return E_NOTIMPL; }
STDMETHODIMP CHXZVTarget::GetSystemClockFrequenciesEx(UINT64*, UINT64*, UINT64*) { return E_NOTIMPL; }
STDMETHODIMP CHXZVTarget::GetTargetSystemTime(UINT64*) { return E_NOTIMPL; }
STDMETHODIMP CHXZVTarget::GetSystemClockTimestamps(UINT64*, UINT64*, UINT64*) { return E_NOTIMPL; }
STDMETHODIMP CHXZVTarget::CachedConsoleOutput(unsigned int*, VARIANT*) { return E_NOTIMPL; }
STDMETHODIMP CHXZVTarget::ClearConsoleCache() { return E_NOTIMPL; }
STDMETHODIMP CHXZVTarget::get_ConsoleCacheIndex(unsigned int*) { return E_NOTIMPL; }
STDMETHODIMP CHXZVTarget::get_ConsoleCacheSize(unsigned int*) { return E_NOTIMPL; }
STDMETHODIMP CHXZVTarget::put_ConsoleCacheSize(unsigned int) { return E_NOTIMPL; }
STDMETHODIMP CHXZVTarget::SendConsoleInput(eConsoleOutputPort, eConsoleOutputCategory, unsigned int, BSTR) {
  return E_NOTIMPL;
}
STDMETHODIMP CHXZVTarget::SendConsoleInputWithEcho(eConsoleOutputPort, eConsoleOutputCategory, unsigned int, BSTR) {
  return E_NOTIMPL;
}
STDMETHODIMP CHXZVTarget::UpdateKernel(BSTR, BSTR) { return E_NOTIMPL; }
STDMETHODIMP CHXZVTarget::SetDebugAgentLogging(unsigned int, unsigned int) { return E_NOTIMPL; }
STDMETHODIMP CHXZVTarget::GetDebugAgentLogging(unsigned int*, unsigned int*) { return E_NOTIMPL; }
STDMETHODIMP CHXZVTarget::SetDistributedCopyLogging(unsigned int, unsigned int) { return E_NOTIMPL; }
STDMETHODIMP CHXZVTarget::GetDistributedCopyLogging(unsigned int*, unsigned int*) { return E_NOTIMPL; }
STDMETHODIMP CHXZVTarget::UpdateCPFirmware(BSTR) { return E_NOTIMPL; }
STDMETHODIMP CHXZVTarget::GetNetworkInterfaceInfo(unsigned int, INetworkInterface**) { return E_NOTIMPL; }
STDMETHODIMP CHXZVTarget::GetNetworkResolverInfo(unsigned int*, unsigned int*) { return E_NOTIMPL; }
STDMETHODIMP CHXZVTarget::GetNetworkSystemInfo(unsigned int*, unsigned int*, unsigned int*, unsigned int*) {
  return E_NOTIMPL;
}
STDMETHODIMP CHXZVTarget::GetNetworkEmulationParams(unsigned short, BandwidthControlParam*) { return E_NOTIMPL; }
STDMETHODIMP CHXZVTarget::SetNetworkEmulationParams(BandwidthControlParam) { return E_NOTIMPL; }
STDMETHODIMP CHXZVTarget::SetNetworkEmulationParamsFromOption(unsigned short) { return E_NOTIMPL; }
STDMETHODIMP CHXZVTarget::SetNetworkEmulationParamsFromFile(BSTR) { return E_NOTIMPL; }
STDMETHODIMP CHXZVTarget::ConvertBandwidthControlParamsToYaml(BandwidthControlParam, BSTR*) { return E_NOTIMPL; }
STDMETHODIMP CHXZVTarget::InstallPackage(BSTR, BSTR) { return E_NOTIMPL; }
STDMETHODIMP CHXZVTarget::UninstallPackage(BSTR, BSTR) { return E_NOTIMPL; }
STDMETHODIMP CHXZVTarget::StartPackageInstall(BSTR, BSTR) { return E_NOTIMPL; }
STDMETHODIMP CHXZVTarget::GetInstalledPackages(VARIANT*, VARIANT*) { return E_NOTIMPL; }
STDMETHODIMP CHXZVTarget::InstallPackageEx(BSTR, BSTR, eInstallOption) { return E_NOTIMPL; }
STDMETHODIMP CHXZVTarget::UninstallPackageEx(BSTR, BSTR, ePackageType, BSTR) { return E_NOTIMPL; }
STDMETHODIMP CHXZVTarget::GetInstalledTitleInfo(BSTR, VARIANT*) { return E_NOTIMPL; }
STDMETHODIMP CHXZVTarget::GetInstalledEntitlements(VARIANT*) { return E_NOTIMPL; }
STDMETHODIMP CHXZVTarget::ControlEntitlement(eEntitlementOperation, BSTR) { return E_NOTIMPL; }
STDMETHODIMP CHXZVTarget::HasManifest(VARIANT_BOOL*) { return E_NOTIMPL; }
STDMETHODIMP CHXZVTarget::SetCurrentSlotOfTitle(BSTR, unsigned int) { return E_NOTIMPL; }
STDMETHODIMP CHXZVTarget::GetInstalledPackagesByTitle(BSTR, VARIANT*) { return E_NOTIMPL; }
STDMETHODIMP CHXZVTarget::InstallPackageEx2(BSTR, BSTR, unsigned int, unsigned int) { return E_NOTIMPL; }
STDMETHODIMP CHXZVTarget::UninstallPackageEx2(BSTR, BSTR, ePackageType, BSTR, unsigned int, unsigned int) {
  return E_NOTIMPL;
}
STDMETHODIMP CHXZVTarget::MakePackageLink(BSTR, unsigned int, unsigned int) { return E_NOTIMPL; }
STDMETHODIMP CHXZVTarget::MoveTitle(BSTR, eStorageType) { return E_NOTIMPL; }
STDMETHODIMP CHXZVTarget::InstallNextChunk(BSTR, unsigned int, unsigned int*) { return E_NOTIMPL; }
STDMETHODIMP CHXZVTarget::WriteChunkStatus(BSTR, BSTR) { return E_NOTIMPL; }
STDMETHODIMP CHXZVTarget::GetChunkstreamStatus(IChunkstreamStatus**) { return E_NOTIMPL; }
STDMETHODIMP CHXZVTarget::GetChunkstreamFileErrors(VARIANT*) { return E_NOTIMPL; }
STDMETHODIMP CHXZVTarget::GetOLNState(BSTR, eOLNState*) { return E_NOTIMPL; }
STDMETHODIMP CHXZVTarget::InitiateChunkstreamDownload(BSTR, BSTR, int) { return E_NOTIMPL; }
STDMETHODIMP CHXZVTarget::RestoreChunkStatus(BSTR, BSTR) { return E_NOTIMPL; }
STDMETHODIMP CHXZVTarget::ExtractUserFile(BSTR, BSTR) { return E_NOTIMPL; }
STDMETHODIMP CHXZVTarget::GetUserFileList(VARIANT*, VARIANT*) { return E_NOTIMPL; }
STDMETHODIMP CHXZVTarget::ExportSaveData(BSTR, BSTR, VARIANT) { return E_NOTIMPL; }
STDMETHODIMP CHXZVTarget::ImportSaveData(BSTR, VARIANT) { return E_NOTIMPL; }
STDMETHODIMP CHXZVTarget::GetSaveDataList(VARIANT*, VARIANT*) { return E_NOTIMPL; }
STDMETHODIMP CHXZVTarget::MountAppData(eMountType, BSTR, BSTR) { return E_NOTIMPL; }
STDMETHODIMP CHXZVTarget::UnmountAppData(eMountType, BSTR) { return E_NOTIMPL; }
STDMETHODIMP CHXZVTarget::get_FileServingRoot(BSTR*) { return E_NOTIMPL; }
STDMETHODIMP CHXZVTarget::put_FileServingRoot(BSTR) { return E_NOTIMPL; }
STDMETHODIMP CHXZVTarget::get_CaseSensitiveFileServing(VARIANT_BOOL*) { return E_NOTIMPL; }
STDMETHODIMP CHXZVTarget::put_CaseSensitiveFileServing(VARIANT_BOOL) { return E_NOTIMPL; }
STDMETHODIMP CHXZVTarget::GetFSDFolderName(BSTR*) { return E_NOTIMPL; }
STDMETHODIMP CHXZVTarget::ConvertFSDPathToTargetPath(BSTR, BSTR*) { return E_NOTIMPL; }
STDMETHODIMP CHXZVTarget::GetCompressedMemory(UINT64, unsigned int, unsigned int, VARIANT_BOOL, VARIANT*) {
  return E_NOTIMPL;
}
STDMETHODIMP CHXZVTarget::CoreFileUserData(unsigned int*, eStopNotificationReason*, VARIANT*) { return E_NOTIMPL; }
STDMETHODIMP CHXZVTarget::GetCoreDumpType(unsigned int*) { return E_NOTIMPL; }
STDMETHODIMP CHXZVTarget::HasMissingMemoryDumps(VARIANT*, VARIANT_BOOL*) { return E_NOTIMPL; }
STDMETHODIMP CHXZVTarget::GenerateSystemCoredump(unsigned int) { return E_NOTIMPL; }
STDMETHODIMP CHXZVTarget::GetCompressionAttribute(BSTR, VARIANT_BOOL*) { return E_NOTIMPL; }
STDMETHODIMP CHXZVTarget::SetCompressionAttribute(BSTR, VARIANT_BOOL) { return E_NOTIMPL; }
STDMETHODIMP CHXZVTarget::StructuredCoreFileUserData(VARIANT_BOOL, unsigned int*, eStopNotificationReason*, VARIANT*) {
  return E_NOTIMPL;
}
STDMETHODIMP CHXZVTarget::StructuredCoreFileUserDataAsJSON(VARIANT_BOOL, unsigned int*, eStopNotificationReason*,
                                                           BSTR*) {
  return E_NOTIMPL;
}
STDMETHODIMP CHXZVTarget::GetCorefileApplicationInfo(ICorefileApplicationInfo**) { return E_NOTIMPL; }
STDMETHODIMP CHXZVTarget::TraceCreate(unsigned int, ITrace**) { return E_NOTIMPL; }
STDMETHODIMP CHXZVTarget::IBSTraceCreate(unsigned int, ITrace**) { return E_NOTIMPL; }
STDMETHODIMP CHXZVTarget::TraceReset() { return E_NOTIMPL; }
STDMETHODIMP CHXZVTarget::WriteTracePacket(BSTR) { return E_NOTIMPL; }
STDMETHODIMP CHXZVTarget::AllocEventViewFilter(IEventViewerFilterRule**) { return E_NOTIMPL; }
STDMETHODIMP CHXZVTarget::GetEventViewerFilter(VARIANT*) { return E_NOTIMPL; }
STDMETHODIMP CHXZVTarget::SetEventViewerFilter(VARIANT) { return E_NOTIMPL; }
STDMETHODIMP CHXZVTarget::GetEventViewerXML() { return E_NOTIMPL; }
STDMETHODIMP CHXZVTarget::PerfCounterOpen(IPMCConfig**) { return E_NOTIMPL; }
STDMETHODIMP CHXZVTarget::StartPassThruTrace(unsigned int, UINT64, unsigned int, BSTR) { return E_NOTIMPL; }
STDMETHODIMP CHXZVTarget::StopPassThruTrace() { return E_NOTIMPL; }
STDMETHODIMP CHXZVTarget::GetTraceSizes(UINT64*, UINT64*) { return E_NOTIMPL; }
STDMETHODIMP CHXZVTarget::SPMTraceCreate(ISPMTrace**) { return E_NOTIMPL; }
STDMETHODIMP CHXZVTarget::ScreenShot(eScreenShotMode, ScreenShotData*, VARIANT*) { return E_NOTIMPL; }
STDMETHODIMP CHXZVTarget::GetBlurayInfo(IBlurayDiscInfo**, IBlurayDiscInfo**) { return E_NOTIMPL; }
STDMETHODIMP CHXZVTarget::GetDiscMap(int, VARIANT*, VARIANT*, VARIANT*, VARIANT*) { return E_NOTIMPL; }
STDMETHODIMP CHXZVTarget::MountBluray(eBlurayMountType, eBlurayMountFlags, BSTR, BSTR) { return E_NOTIMPL; }
STDMETHODIMP CHXZVTarget::UnmountBluray(eBlurayUnmountFlags) { return E_NOTIMPL; }
STDMETHODIMP CHXZVTarget::BlurayMountStatus(eBlurayMountType*, eBlurayMountStatus*, VARIANT*, VARIANT*) {
  return E_NOTIMPL;
}
STDMETHODIMP CHXZVTarget::MountISOAndSpawnApp(eBlurayMountType, BSTR, BSTR, BSTR, unsigned int, unsigned int, BSTR,
                                              BSTR, eDevice, unsigned int*) {
  return E_NOTIMPL;
}
STDMETHODIMP CHXZVTarget::MountISOAndSpawnAppArgv(eBlurayMountType, BSTR, BSTR, BSTR, unsigned int, unsigned int,
                                                  VARIANT, BSTR, eDevice, unsigned int*) {
  return E_NOTIMPL;
}
STDMETHODIMP CHXZVTarget::ScreenShotJxr(eScreenShotMode, eScreenShotType, VARIANT*) { return E_NOTIMPL; }
STDMETHODIMP CHXZVTarget::LoadProcess(eDevice, BSTR, unsigned int, unsigned int, BSTR, BSTR, IProcess**) {
  return E_NOTIMPL;
}
STDMETHODIMP CHXZVTarget::LoadProcessArgv(eDevice, BSTR, unsigned int, unsigned int, VARIANT, BSTR, IProcess**) {
  return E_NOTIMPL;
}
STDMETHODIMP CHXZVTarget::GetThreadNames(VARIANT*, VARIANT*) { return E_NOTIMPL; }
STDMETHODIMP CHXZVTarget::AppSpawn(BSTR, unsigned int, unsigned int*) { return E_NOTIMPL; }
STDMETHODIMP CHXZVTarget::AppKill(BSTR, unsigned int*) { return E_NOTIMPL; }
STDMETHODIMP CHXZVTarget::AppSuspend(int, unsigned int*) { return E_NOTIMPL; }
STDMETHODIMP CHXZVTarget::AppResume(int, unsigned int*) { return E_NOTIMPL; }
STDMETHODIMP CHXZVTarget::AppList(VARIANT*) { return E_NOTIMPL; }
STDMETHODIMP CHXZVTarget::LoadProcessEx(eDevice, BSTR, unsigned int, unsigned int, BSTR, BSTR, BSTR, IProcess**) {
  return E_NOTIMPL;
}
STDMETHODIMP CHXZVTarget::LoadProcessExArgv(eDevice, BSTR, unsigned int, unsigned int, VARIANT, BSTR, BSTR,
                                            IProcess**) {
  return E_NOTIMPL;
}
STDMETHODIMP CHXZVTarget::AppSpawnEx(BSTR, unsigned int, BSTR, unsigned int*) { return E_NOTIMPL; }
STDMETHODIMP CHXZVTarget::AppSpawnExArgv(BSTR, unsigned int, VARIANT, unsigned int*) { return E_NOTIMPL; }
STDMETHODIMP CHXZVTarget::ApplicationSpawn(BSTR, unsigned int, BSTR, BSTR, unsigned int*) { return E_NOTIMPL; }
STDMETHODIMP CHXZVTarget::ApplicationSpawnArgv(BSTR, unsigned int, VARIANT, BSTR, unsigned int*) { return E_NOTIMPL; }
STDMETHODIMP CHXZVTarget::SpawnApplication(BSTR, unsigned int, unsigned int, BSTR, BSTR, unsigned int*) {
  return E_NOTIMPL;
}
STDMETHODIMP CHXZVTarget::SpawnApplicationArgv(BSTR, unsigned int, unsigned int, VARIANT, BSTR, unsigned int*) {
  return E_NOTIMPL;
}
STDMETHODIMP CHXZVTarget::SpawnApplicationEx(BSTR, unsigned int, unsigned int, BSTR, BSTR, eDevice, unsigned int*) {
  return E_NOTIMPL;
}
STDMETHODIMP CHXZVTarget::SpawnApplicationArgvEx(BSTR, unsigned int, unsigned int, VARIANT, BSTR, eDevice,
                                                 unsigned int*) {
  return E_NOTIMPL;
}
