// The process object: one process of a target, as its process id and the target's handle. It keeps no state of the
// process: every property and action is a request to the server.
#pragma once

#include <memory>

#include "boundary/linked.h"
#include "com/object.h"
#include "idl/process.h"
#include "objects/identity.h"

class CHXZVProcess : public com::ReportingObject<IProcess, IProcess2, IProcess3, IProcess4, IProcess5, IProcess6,
                                                 IProcess7, IProcess8, IProcess9, IProcess10>,
                     public qv::Linked<qv::CHXPrivateAPI> {
 public:
  CHXZVProcess(qv::ProcessId process_id, uint32_t handle, std::shared_ptr<qv::CHXPrivateAPI> api)
      : Linked(handle, std::move(api)), process_id_(qv::ValueOf(process_id)) {}

  // ---- Identity, execution control and core dumps (process/core.cpp)
  STDMETHODIMP get_Id(unsigned int* pVal) override;
  STDMETHODIMP Attach(unsigned int nFlags) override;
  STDMETHODIMP Detach(unsigned int nFlags) override;
  STDMETHODIMP Suspend(IProcessInfo** ppProcessInfo, VARIANT* pThreadInfo, VARIANT* pFailedThreads) override;
  STDMETHODIMP Resume(VARIANT pThreadIds, VARIANT* pFailedThreads) override;
  STDMETHODIMP Kill() override;
  STDMETHODIMP CancelCoredump() override;
  STDMETHODIMP TriggerCoredump(BSTR bstrPath, eCoreDumpType eDumpType) override;
  STDMETHODIMP SendConsoleInput(eConsoleOutputPort Port, BSTR bstrInputText) override;
  STDMETHODIMP ReadGpuInfo(unsigned int uFlags, VARIANT* pBuffer) override;
  STDMETHODIMP DumpVRInfo() override;

  // ---- Memory, pages and breakpoints (process/memory.cpp)
  STDMETHODIMP GetMemory(UINT64 nAddress, unsigned int nByteCount, unsigned int* pBadCount, VARIANT* pBuffer) override;
  STDMETHODIMP GetCompressedMemory(UINT64 nAddress, unsigned int nByteCount, unsigned int nCompression,
                                   VARIANT_BOOL bDecompress, VARIANT* pBuffer) override;
  STDMETHODIMP SetMemory(UINT64 nAddress, VARIANT Buffer, unsigned int* pWritten) override;
  STDMETHODIMP SetSoftwareBreakpoint(unsigned int nThreadId, UINT64 nAddress, eSoftwareBreakPtAttr eAttributes,
                                     unsigned int nHitCount, VARIANT pScriptDIFCodes, VARIANT* pOpcode,
                                     unsigned int* pBreakpointId) override;
  STDMETHODIMP ClearSoftwareBreakpoint(unsigned int nId) override;
  STDMETHODIMP AllocateExecutablePage(unsigned int uSize, UINT64* pAddress) override;
  STDMETHODIMP AllocateDataPage(unsigned int uSize, UINT64* pAddress) override;
  STDMETHODIMP SetHardwareBreakpoint(UINT64 nAddress, eHardwareBreakPtFlags eFlags, unsigned int nRegionSize,
                                     unsigned int* pBreakpointId) override;
  STDMETHODIMP ClearHardwareBreakpoint(unsigned int nId) override;
  STDMETHODIMP ScatteredReadMemory(SAFEARRAY* arrAddresses, SAFEARRAY** parrData) override;
  STDMETHODIMP ScatteredWriteMemory(SAFEARRAY* arrAddresses, VARIANT* parrResults) override;
  STDMETHODIMP DeallocateExecutablePage(UINT64 uAddress) override;
  STDMETHODIMP DeallocateDataPage(UINT64 uAddress) override;
  STDMETHODIMP DeallocateExecutablePageEx(UINT64 uAddress, unsigned int uFlags) override;
  STDMETHODIMP DeallocateDataPageEx(UINT64 uAddress, unsigned int uFlags) override;
  STDMETHODIMP AllocateExecutablePageEx(unsigned int uSize, unsigned int uFlags, BSTR bstrName,
                                        UINT64* pAddress) override;
  STDMETHODIMP AllocateDataPageEx(unsigned int uSize, unsigned int uFlags, BSTR bstrName, UINT64* pAddress) override;
  STDMETHODIMP AllocateExecutablePageEx2(unsigned int uSize, unsigned int uFlags, BSTR bstrName, UINT64 uStartAddress,
                                         UINT64 uEndAddress, UINT64* pAddress) override;
  STDMETHODIMP AllocateDataPageEx2(unsigned int uSize, unsigned int uFlags, BSTR bstrName, UINT64 uStartAddress,
                                   UINT64 uEndAddress, UINT64* pAddress) override;

  // ---- Snapshots of threads, modules, breakpoints, sockets, memory and files (process/snapshots.cpp)
  STDMETHODIMP get_SoftwareBreakpoints(VARIANT* pVal) override;
  STDMETHODIMP get_ThreadInfoSnapshot(VARIANT* pVal) override;
  STDMETHODIMP get_Modules(VARIANT* pVal) override;
  STDMETHODIMP get_HardwareBreakpoints(VARIANT* pVal) override;
  STDMETHODIMP get_SocketInfo(VARIANT* pVal) override;
  STDMETHODIMP get_VirtualMemoryInfo(VARIANT* pVal) override;
  STDMETHODIMP get_Files(VARIANT* pVal) override;

  // ---- Synchronisation primitives (process/sync_primitives.cpp)
  STDMETHODIMP get_SyncPrimitives(VARIANT* pSyncPrimitiveInfo) override;

  // ---- The application-object tree (process/application_objects.cpp)
  STDMETHODIMP get_ApplicationObjectInfo(IAppObjectInfo** ppAppObjectInfo) override;
  STDMETHODIMP ApplicationObjects(unsigned int uFlags, IAppObjectInfo** ppAppObjectInfo) override;

  // ---- Network emulation (process/network_emulation.cpp)
  STDMETHODIMP GetNetworkEmulationParams(unsigned int uPolicy, BandwidthControlParam* pParam) override;
  STDMETHODIMP SetNetworkEmulationParamsFromFile(unsigned int uPolicy, BSTR bstrFile) override;
  STDMETHODIMP SetNetworkEmulationParams(unsigned int uPolicy, BandwidthControlParam Params) override;
  STDMETHODIMP SetNetworkEmulationParamsFromOption(unsigned int uPolicy, unsigned short uOption) override;

 private:
  // The page allocations, executable or data by the request.
  template <class Request>
  HRESULT AllocatePage(unsigned int uSize, unsigned int uFlags, BSTR bstrName, UINT64 uStartAddress, UINT64 uEndAddress,
                       UINT64* pAddress);

  const uint32_t process_id_;
};
