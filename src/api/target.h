// The target object: one development kit, or one loaded core dump, as the server's handle for it. It keeps no state of
// the target: every property and action is a request to the server. Several objects may stand for one target.
#pragma once

#include <memory>
#include <vector>

#include "boundary/linked.h"
#include "com/object.h"
#include "events/private_api.h"
#include "idl/target.h"

class CHXZVTarget
    : public com::ReportingObject<
          ITarget, ITarget2, ITarget3, ITarget4, ITarget5, ITarget6, ITarget7, ITarget8, ITarget9, ITarget10, ITarget11,
          ITarget12, ITarget13, ITarget14, ITarget15, ITarget16, ITarget17, ITarget18, ITarget19, ITarget20, ITarget21,
          ITarget22, ITarget23, ITarget24, ITarget25, ITarget26, ITarget27, ITarget28, ITarget29, ITarget30, ITarget31,
          ITarget32, ITarget33, ITarget34, ITarget35, ITarget36, ITarget37, ITarget38, ITarget39, ITarget40, ITarget41,
          ITarget42, ITarget43, ITarget44, ITarget45, ITarget46, ITarget47>,
      public qv::Linked<qv::CHXZVPrivateAPI> {
 public:
  using Linked::Linked;

  // ---- Connection, power, busy state and commands (target/core.cpp)
  STDMETHODIMP get_Handle(unsigned int* pVal) override;
  STDMETHODIMP Connect() override;
  STDMETHODIMP Disconnect() override;
  STDMETHODIMP ForceDisconnect() override;
  STDMETHODIMP ConnectForNotifications() override;
  STDMETHODIMP DisconnectFromNotifications() override;
  STDMETHODIMP RequestConnection() override;
  STDMETHODIMP ReleaseConnection() override;
  STDMETHODIMP PowerOn() override;
  STDMETHODIMP PowerOff() override;
  STDMETHODIMP Reboot() override;
  STDMETHODIMP ForcePowerOff() override;
  STDMETHODIMP Suspend() override;
  STDMETHODIMP get_PowerStatus(ePowerStatus* pStatus) override;
  STDMETHODIMP get_ConnectionState(eConnectionState* peConnectionState) override;
  STDMETHODIMP get_ConnectionInfo(BSTR* pVal) override;
  STDMETHODIMP get_IsBusy(VARIANT_BOOL* pbBusy) override;
  STDMETHODIMP CancelCurrentCommand() override;
  STDMETHODIMP CancelMyCommands() override;
  STDMETHODIMP Delete() override;
  STDMETHODIMP Standby() override;
  STDMETHODIMP PowerState(ePowerState* pPowerState) override;
  STDMETHODIMP CachedPowerState(ePowerState* pPowerState) override;
  STDMETHODIMP CachedIsUsbConnected(VARIANT_BOOL* pbUsbConnected) override;
  STDMETHODIMP DisplayPowerState(eDisplayPowerState* pPowerState) override;
  STDMETHODIMP CachedDisplayPowerState(eDisplayPowerState* pPowerState) override;

  // ---- Protocols (target/protocols.cpp)
  STDMETHODIMP GetProtocolInfo(eProtocols Protocol, VARIANT* pInfo) override;
  STDMETHODIMP QueryProtocolInUse(unsigned int uProtocol, VARIANT* parrOtherApps) override;
  STDMETHODIMP SetProtocolInUse(unsigned int uProtocol, BSTR bstrAppDescription, VARIANT* parrOtherApps) override;
  STDMETHODIMP ClearProtocolInUse(unsigned int uProtocol) override;
  STDMETHODIMP ProtocolRegistrationInfo(unsigned int uProtocol, unsigned int* puRegisteredTime,
                                        BSTR* pbstrConnectionInfo) override;
  STDMETHODIMP OpenGenericProtocol(unsigned int uProtocolNumber, IEventGenericProtocol* pEventSink,
                                   IGenericProtocol** ppConnection) override;
  STDMETHODIMP ProtocolRegistrationList(unsigned int uProtocol, VARIANT* parrConnectionInfo,
                                        VARIANT* parrRegisteredTime) override;
  STDMETHODIMP ProtocolRegistrationInfoList(VARIANT* parrRegistrationInfo) override;

  // ---- Event subscriptions (target/subscriptions.cpp)
  STDMETHODIMP AdviseCacheUpdateEvents(IEventCacheUpdate* pEventSink) override;
  STDMETHODIMP UnadviseCacheUpdateEvents(IEventCacheUpdate* pEventSink) override;
  STDMETHODIMP AdviseConsoleOutputEvents(IEventConsoleOutput* pEventSink) override;
  STDMETHODIMP UnadviseConsoleOutputEvents(IEventConsoleOutput* pEventSink) override;
  STDMETHODIMP AdviseControllerEvents(IEventController* pEventSink) override;
  STDMETHODIMP UnadviseControllerEvents(IEventController* pEventSink) override;
  STDMETHODIMP AdviseDebugEvents(IEventDebug* pEventSink) override;
  STDMETHODIMP UnadviseDebugEvents(IEventDebug* pEventSink) override;
  STDMETHODIMP AdviseTargetEvents(IEventTarget* pTargetEventSink) override;
  STDMETHODIMP UnadviseTargetEvents(IEventTarget* pTargetEventSink) override;
  STDMETHODIMP AdviseEventViewerEvents(IEventViewer* pEventSink) override;
  STDMETHODIMP UnadviseEventViewerEvents(IEventViewer* pEventSink) override;
  STDMETHODIMP UnadviseGenericProtocolEvents(IEventGenericProtocol* pEventSink) override;
  STDMETHODIMP AdviseChunkstreamEvents(IEventChunkstream* pEventSink) override;
  STDMETHODIMP UnadviseChunkstreamEvents(IEventChunkstream* pEventSink) override;
  STDMETHODIMP AdviseProcessLockEvents(IEventProcessLock* pEventSink) override;
  STDMETHODIMP UnadviseProcessLockEvents(IEventProcessLock* pEventSink) override;
  STDMETHODIMP AdviseHighFreqFileCopyEvents(IEventHighFreqFileCopy* pEventSink) override;
  STDMETHODIMP UnadviseHighFreqFileCopyEvents(IEventHighFreqFileCopy* pEventSink) override;
  STDMETHODIMP AdviseLowFreqFileCopyEvents(IEventLowFreqFileCopy* pEventSink) override;
  STDMETHODIMP UnadviseLowFreqFileCopyEvents(IEventLowFreqFileCopy* pEventSink) override;

  // ---- Settings (target/settings.cpp)
  STDMETHODIMP AllocSetting(ISetting** ppSetting) override;
  STDMETHODIMP GetSettings(VARIANT* pSettings, VARIANT_BOOL bForce) override;
  STDMETHODIMP GetDefaultSettings(VARIANT* pSettings, VARIANT_BOOL bForce) override;
  STDMETHODIMP SetSettings(VARIANT Settings, VARIANT_BOOL bForce) override;
  STDMETHODIMP GetSettingsLayout(BSTR bstrPath) override;
  STDMETHODIMP GetSettingsXml(BSTR bstrPath) override;

  // ---- Identity and cached information (target/identity.cpp)
  STDMETHODIMP get_Name(BSTR* pVal) override;
  STDMETHODIMP put_Name(BSTR newVal) override;
  STDMETHODIMP get_CachedName(BSTR* pVal) override;
  STDMETHODIMP get_HostName(BSTR* pVal) override;
  STDMETHODIMP get_MacAddress(VARIANT* pVal) override;
  STDMETHODIMP put_MacAddress(VARIANT newVal) override;
  STDMETHODIMP put_SubnetMask(unsigned int newVal) override;
  STDMETHODIMP get_Default(VARIANT_BOOL* pbDefault) override;
  STDMETHODIMP put_Default(VARIANT_BOOL newVal) override;
  STDMETHODIMP get_TargetInfo(VARIANT* pInfo) override;
  STDMETHODIMP get_Configuration(IConfiguration** ppIConfiguration) override;
  STDMETHODIMP SDKVersion(unsigned int* pMajor, unsigned int* pMinor, unsigned int* pBuild) override;
  STDMETHODIMP get_ControllerInterface(IController** ppController) override;
  STDMETHODIMP GetToolTypeString(BSTR* bstrToolType) override;
  STDMETHODIMP GetCachedToolTypeString(BSTR* bstrToolType) override;
  STDMETHODIMP get_CachedSubnetMask(unsigned int* pVal) override;
  STDMETHODIMP GetToolType(eToolType* pToolType) override;
  STDMETHODIMP IsUsbConnected(VARIANT_BOOL* pbUsbConnected) override;
  STDMETHODIMP GetCommsStatus(unsigned int* uStatus) override;
  STDMETHODIMP SetHostName(BSTR bstrName, VARIANT_BOOL bForce) override;

  // ---- System information (target/system_info.cpp)
  STDMETHODIMP GetSoftwareInfo(VARIANT arrKeys, VARIANT* pSettings) override;
  STDMETHODIMP get_MemoryRanges(VARIANT* pRanges) override;
  STDMETHODIMP get_MonoVmInfo(VARIANT* pVal) override;
  STDMETHODIMP get_MonoVmLog(BSTR* bstrLog) override;
  STDMETHODIMP GetDeviceInfo(VARIANT* pDevices) override;
  STDMETHODIMP get_RealTimeClock(FILETIME* pFileTime) override;
  STDMETHODIMP GetSystemClockFrequencies(UINT64* puCPU, UINT64* puTSC) override;
  STDMETHODIMP GetVideoOutputDisplayMode(UINT64* pDisplayMode) override;
  STDMETHODIMP GetHMDVersionInfo(UINT64* pFirmwareVersion, UINT64* pHardwareVersion,
                                 UINT64* pReqdFirmwareVersion) override;
  STDMETHODIMP GetTitleSafeAreaInfo(float* pRatio) override;
  STDMETHODIMP GetSystemClockFrequenciesEx(UINT64* puCPU, UINT64* puTSC, UINT64* puNCLK) override;
  STDMETHODIMP GetTargetSystemTime(UINT64* pTimestamp) override;
  STDMETHODIMP GetSystemClockTimestamps(UINT64* puTSCValue, UINT64* puTSCFreq, UINT64* puMonotonicClk) override;

  // ---- Console output cache and console input (target/console.cpp)
  STDMETHODIMP CachedConsoleOutput(unsigned int* puIndex, VARIANT* pOutput) override;
  STDMETHODIMP ClearConsoleCache() override;
  STDMETHODIMP get_ConsoleCacheIndex(unsigned int* puValue) override;
  STDMETHODIMP get_ConsoleCacheSize(unsigned int* puValue) override;
  STDMETHODIMP put_ConsoleCacheSize(unsigned int newVal) override;
  STDMETHODIMP SendConsoleInput(eConsoleOutputPort Port, eConsoleOutputCategory Category, unsigned int pId,
                                BSTR bstrInputText) override;
  STDMETHODIMP SendConsoleInputWithEcho(eConsoleOutputPort Port, eConsoleOutputCategory Category, unsigned int pId,
                                        BSTR bstrInputText) override;

  // ---- Logging switches and system updates (target/logging_and_updates.cpp)
  STDMETHODIMP UpdateKernel(BSTR bstrPathToFwb, BSTR bstrPathToUpdater) override;
  STDMETHODIMP SetDebugAgentLogging(unsigned int uFlags, unsigned int uLevel) override;
  STDMETHODIMP GetDebugAgentLogging(unsigned int* puFlags, unsigned int* puLevel) override;
  STDMETHODIMP SetDistributedCopyLogging(unsigned int uFlags, unsigned int uLevel) override;
  STDMETHODIMP GetDistributedCopyLogging(unsigned int* puFlags, unsigned int* puLevel) override;
  STDMETHODIMP UpdateCPFirmware(BSTR bstrPath) override;

  // ---- Network information and emulation (target/network.cpp)
  STDMETHODIMP GetNetworkInterfaceInfo(unsigned int uInterface, INetworkInterface** ppInterface) override;
  STDMETHODIMP GetNetworkResolverInfo(unsigned int* pPrimary, unsigned int* pSecondary) override;
  STDMETHODIMP GetNetworkSystemInfo(unsigned int* pLibnetMemFreeMin, unsigned int* pLibnetMemFreeSize,
                                    unsigned int* pKernelMemFreeMin, unsigned int* pKernelMemFreeSize) override;
  STDMETHODIMP GetNetworkEmulationParams(unsigned short uOption, BandwidthControlParam* pParam) override;
  STDMETHODIMP SetNetworkEmulationParams(BandwidthControlParam Params) override;
  STDMETHODIMP SetNetworkEmulationParamsFromOption(unsigned short uOption) override;
  STDMETHODIMP SetNetworkEmulationParamsFromFile(BSTR bstrFile) override;
  STDMETHODIMP ConvertBandwidthControlParamsToYaml(BandwidthControlParam param, BSTR* pString) override;

  // ---- Packages, titles and entitlements (target/packages.cpp)
  STDMETHODIMP InstallPackage(BSTR bstrPackageFile, BSTR bstrInstaller) override;
  STDMETHODIMP UninstallPackage(BSTR bstrTitleId, BSTR bstrUninstaller) override;
  STDMETHODIMP StartPackageInstall(BSTR bstrPackageFile, BSTR bstrInstaller) override;
  STDMETHODIMP GetInstalledPackages(VARIANT* pTitleIds, VARIANT* pTitleNames) override;
  STDMETHODIMP InstallPackageEx(BSTR bstrPackageFile, BSTR bstrInstaller, eInstallOption nOption) override;
  STDMETHODIMP UninstallPackageEx(BSTR bstrTitleId, BSTR bstrUninstaller, ePackageType eType,
                                  BSTR bstrContentId) override;
  STDMETHODIMP GetInstalledTitleInfo(BSTR bstrTitleId, VARIANT* pITitleInfo) override;
  STDMETHODIMP GetInstalledEntitlements(VARIANT* pIEntitlementInfo) override;
  STDMETHODIMP ControlEntitlement(eEntitlementOperation Operation, BSTR bstrContentId) override;
  STDMETHODIMP HasManifest(VARIANT_BOOL* pbHasManifest) override;
  STDMETHODIMP SetCurrentSlotOfTitle(BSTR bstrTitleId, unsigned int uSlotId) override;
  STDMETHODIMP GetInstalledPackagesByTitle(BSTR bstrTitleId, VARIANT* pSlotInfo) override;
  STDMETHODIMP InstallPackageEx2(BSTR bstrPackageFile, BSTR bstrInstaller, unsigned int nSlotId,
                                 unsigned int nFlags) override;
  STDMETHODIMP UninstallPackageEx2(BSTR bstrTitleId, BSTR bstrUninstaller, ePackageType eType, BSTR bstrContentId,
                                   unsigned int nSlotId, unsigned int nFlags) override;
  STDMETHODIMP MakePackageLink(BSTR bstrTitleId, unsigned int nSrcSlotId, unsigned int nEmptySlotId) override;
  STDMETHODIMP MoveTitle(BSTR bstrTitleId, eStorageType Destination) override;

  // ---- Chunked installs and online-service state (target/chunkstream.cpp)
  STDMETHODIMP InstallNextChunk(BSTR bstrTitleId, unsigned int uNumChunks, unsigned int* puNumChunks) override;
  STDMETHODIMP WriteChunkStatus(BSTR bstrTitleId, BSTR bstrFilename) override;
  STDMETHODIMP GetChunkstreamStatus(IChunkstreamStatus** ppStatus) override;
  STDMETHODIMP GetChunkstreamFileErrors(VARIANT* pFileErrors) override;
  STDMETHODIMP GetOLNState(BSTR bstrUser, eOLNState* pState) override;
  STDMETHODIMP InitiateChunkstreamDownload(BSTR bstrUrl, BSTR bstrContentId, int nScenarioId) override;
  STDMETHODIMP RestoreChunkStatus(BSTR bstrTitleId, BSTR bstrFilename) override;

  // ---- Save data, application data and user files (target/save_data.cpp)
  STDMETHODIMP ExtractUserFile(BSTR bstrPath, BSTR bstrOutput) override;
  STDMETHODIMP GetUserFileList(VARIANT* pFileSizes, VARIANT* pPaths) override;
  STDMETHODIMP ExportSaveData(BSTR bstrTitleId, BSTR bstrPath, VARIANT varDirectories) override;
  STDMETHODIMP ImportSaveData(BSTR bstrPath, VARIANT varDirectories) override;
  STDMETHODIMP GetSaveDataList(VARIANT* parrTitleIds, VARIANT* parrDirectories) override;
  STDMETHODIMP MountAppData(eMountType nType, BSTR bstrTitleId, BSTR bstrPasscode) override;
  STDMETHODIMP UnmountAppData(eMountType nType, BSTR bstrTitleId) override;

  // ---- Host file serving (target/file_serving.cpp)
  STDMETHODIMP get_FileServingRoot(BSTR* bstrPath) override;
  STDMETHODIMP put_FileServingRoot(BSTR newVal) override;
  STDMETHODIMP get_CaseSensitiveFileServing(VARIANT_BOOL* pbCaseSensitive) override;
  STDMETHODIMP put_CaseSensitiveFileServing(VARIANT_BOOL newVal) override;
  STDMETHODIMP GetFSDFolderName(BSTR* pbstrFolderName) override;
  STDMETHODIMP ConvertFSDPathToTargetPath(BSTR bstrHostPath, BSTR* pbstrTargetPath) override;

  // ---- Core dumps and their user data (target/core_dumps.cpp)
  STDMETHODIMP GetCompressedMemory(UINT64 nAddress, unsigned int nByteCount, unsigned int nCompression,
                                   VARIANT_BOOL bDecompress, VARIANT* pBuffer) override;
  STDMETHODIMP CoreFileUserData(unsigned int* pRuntime, eStopNotificationReason* pStopReason, VARIANT* pValue) override;
  STDMETHODIMP GetCoreDumpType(unsigned int* puCoreDumpType) override;
  STDMETHODIMP HasMissingMemoryDumps(VARIANT* parrNames, VARIANT_BOOL* pbValue) override;
  STDMETHODIMP GenerateSystemCoredump(unsigned int uReserved) override;
  STDMETHODIMP GetCompressionAttribute(BSTR bstrTargetPath, VARIANT_BOOL* pbAutoDecompress) override;
  STDMETHODIMP SetCompressionAttribute(BSTR bstrTargetPath, VARIANT_BOOL bAutoDecompress) override;
  STDMETHODIMP StructuredCoreFileUserData(VARIANT_BOOL bForce, unsigned int* pRuntime,
                                          eStopNotificationReason* pStopReason, VARIANT* pValue) override;
  STDMETHODIMP StructuredCoreFileUserDataAsJSON(VARIANT_BOOL bForce, unsigned int* pRuntime,
                                                eStopNotificationReason* pStopReason, BSTR* pValue) override;
  STDMETHODIMP GetCorefileApplicationInfo(ICorefileApplicationInfo** ppInfo) override;

  // ---- Traces, performance counters and the event viewer (target/traces.cpp)
  STDMETHODIMP TraceCreate(unsigned int nSize, ITrace** ppTrace) override;
  STDMETHODIMP IBSTraceCreate(unsigned int nSize, ITrace** ppTrace) override;
  STDMETHODIMP TraceReset() override;
  STDMETHODIMP WriteTracePacket(BSTR bstrMessage) override;
  STDMETHODIMP AllocEventViewFilter(IEventViewerFilterRule** ppRule) override;
  STDMETHODIMP GetEventViewerFilter(VARIANT* parrFilterRules) override;
  STDMETHODIMP SetEventViewerFilter(VARIANT arrFilterRules) override;
  STDMETHODIMP GetEventViewerXML() override;
  STDMETHODIMP PerfCounterOpen(IPMCConfig** ppInterface) override;
  STDMETHODIMP StartPassThruTrace(unsigned int uMode, UINT64 uPassThruOption, unsigned int uTraceBufferSize,
                                  BSTR bstrOutputFile) override;
  STDMETHODIMP StopPassThruTrace() override;
  STDMETHODIMP GetTraceSizes(UINT64* puTotal, UINT64* puAvailable) override;
  STDMETHODIMP SPMTraceCreate(ISPMTrace** ppTrace) override;

  // ---- Disc images and screenshots (target/media.cpp)
  STDMETHODIMP ScreenShot(eScreenShotMode eMode, ScreenShotData* pData, VARIANT* pBuffer) override;
  STDMETHODIMP GetBlurayInfo(IBlurayDiscInfo** ppLayer0, IBlurayDiscInfo** ppLayer1) override;
  STDMETHODIMP GetDiscMap(int nAppId, VARIANT* parrMain, VARIANT* parrPatch, VARIANT* parrMainStoragePos,
                          VARIANT* parrPatchStoragePos) override;
  STDMETHODIMP MountBluray(eBlurayMountType nType, eBlurayMountFlags nFlags, BSTR bstrPath, BSTR bstrTitleId) override;
  STDMETHODIMP UnmountBluray(eBlurayUnmountFlags nFlags) override;
  STDMETHODIMP BlurayMountStatus(eBlurayMountType* pMountType, eBlurayMountStatus* pMountStatus, VARIANT* pTitleIds,
                                 VARIANT* pTitleNames) override;
  STDMETHODIMP MountISOAndSpawnApp(eBlurayMountType nType, BSTR bstrPlayDisk, BSTR bstrDataDisk, BSTR bstrTitleId,
                                   unsigned int uFlags, unsigned int uMountFlags, BSTR bstrArgs, BSTR bstrMainElf,
                                   eDevice efs, unsigned int* pContextId) override;
  STDMETHODIMP MountISOAndSpawnAppArgv(eBlurayMountType nType, BSTR bstrPlayDisk, BSTR bstrDataDisk, BSTR bstrTitleId,
                                       unsigned int uFlags, unsigned int uMountFlags, VARIANT varArgs, BSTR bstrMainElf,
                                       eDevice efs, unsigned int* pContextId) override;
  STDMETHODIMP ScreenShotJxr(eScreenShotMode eMode, eScreenShotType eType, VARIANT* pData) override;

  // ---- Processes and applications (target/processes.cpp)
  STDMETHODIMP LoadProcess(eDevice efs, BSTR bstrPath, unsigned int uFlags, unsigned int uStackSize, BSTR bstrArgs,
                           BSTR bstrWorkingDir, IProcess** ppIProcess) override;
  STDMETHODIMP LoadProcessArgv(eDevice efs, BSTR bstrPath, unsigned int uFlags, unsigned int uStackSize,
                               VARIANT varArgs, BSTR bstrWorkingDir, IProcess** ppIProcess) override;
  STDMETHODIMP get_ProcessInfoSnapshot(VARIANT* pIProcessInfo) override;
  STDMETHODIMP GetThreadNames(VARIANT* pPidTids, VARIANT* pNames) override;
  STDMETHODIMP AppSpawn(BSTR bstrTitleId, unsigned int uFlags, unsigned int* pContextId) override;
  STDMETHODIMP AppKill(BSTR bstrTitleId, unsigned int* pContextId) override;
  STDMETHODIMP AppSuspend(int nAppId, unsigned int* pContextId) override;
  STDMETHODIMP AppResume(int nAppId, unsigned int* pContextId) override;
  STDMETHODIMP AppList(VARIANT* parrInfo) override;
  STDMETHODIMP LoadProcessEx(eDevice efs, BSTR bstrPath, unsigned int uFlags, unsigned int uStackSize, BSTR bstrArgs,
                             BSTR bstrWorkingDir, BSTR bstrPathMappingFile, IProcess** ppIProcess) override;
  STDMETHODIMP LoadProcessExArgv(eDevice efs, BSTR bstrPath, unsigned int uFlags, unsigned int uStackSize,
                                 VARIANT varArgs, BSTR bstrWorkingDir, BSTR bstrPathMappingFile,
                                 IProcess** ppIProcess) override;
  STDMETHODIMP AppSpawnEx(BSTR bstrTitleId, unsigned int uFlags, BSTR bstrArgs, unsigned int* pContextId) override;
  STDMETHODIMP AppSpawnExArgv(BSTR bstrTitleId, unsigned int uFlags, VARIANT varArgs,
                              unsigned int* pContextId) override;
  STDMETHODIMP ApplicationSpawn(BSTR bstrTitleId, unsigned int uFlags, BSTR bstrArgs, BSTR bstrMainElf,
                                unsigned int* pContextId) override;
  STDMETHODIMP ApplicationSpawnArgv(BSTR bstrTitleId, unsigned int uFlags, VARIANT varArgs, BSTR bstrMainElf,
                                    unsigned int* pContextId) override;
  STDMETHODIMP SpawnApplication(BSTR bstrTitleId, unsigned int uFlags, unsigned int uMountFlags, BSTR bstrArgs,
                                BSTR bstrMainElf, unsigned int* pContextId) override;
  STDMETHODIMP SpawnApplicationArgv(BSTR bstrTitleId, unsigned int uFlags, unsigned int uMountFlags, VARIANT varArgs,
                                    BSTR bstrMainElf, unsigned int* pContextId) override;
  STDMETHODIMP SpawnApplicationEx(BSTR bstrTitleId, unsigned int uFlags, unsigned int uMountFlags, BSTR bstrArgs,
                                  BSTR bstrMainElf, eDevice efs, unsigned int* pContextId) override;
  STDMETHODIMP SpawnApplicationArgvEx(BSTR bstrTitleId, unsigned int uFlags, unsigned int uMountFlags, VARIANT varArgs,
                                      BSTR bstrMainElf, eDevice efs, unsigned int* pContextId) override;

  // ---- Process locks (target/process_locks.cpp)
  STDMETHODIMP RequestProcessLock(unsigned int uProcessId, BSTR bstrRequester, BSTR* pbstrOwner, BSTR* pbstrMessage,
                                  VARIANT_BOOL* pbAcquired) override;
  STDMETHODIMP ReleaseProcessLock(unsigned int uProcessId) override;
  STDMETHODIMP IsProcessLocked(unsigned int uProcessId, BSTR* bstrOwner, VARIANT_BOOL* pbOwned) override;
  STDMETHODIMP TransferProcessLock(unsigned int uProcessId, VARIANT_BOOL bAllow, BSTR bstrMessage) override;
  STDMETHODIMP ReclaimProcessLock(unsigned int uProcessId, VARIANT_BOOL bReclaim) override;
};

// A new target object for the handle, as ITarget or as IDispatch.
HRESULT CreateTargetObject(ITarget** out, uint32_t handle, std::shared_ptr<qv::CHXZVPrivateAPI> api);
HRESULT CreateTargetDispatch(IDispatch** out, uint32_t handle, std::shared_ptr<qv::CHXZVPrivateAPI> api);

namespace qv {

// An array of new target objects, one for each handle.
void TargetsToVariant(const std::vector<uint32_t>& handles, VARIANT* out, const std::shared_ptr<CHXZVPrivateAPI>& api);

}  // namespace qv
