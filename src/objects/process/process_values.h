// The value objects of a process: what the server reported about it, its modules, sockets, breakpoints, memory regions
// and open files, and the applications of a target. Each holds a copy of its record, made when the object is made, and
// never refreshes it. Getters return their codes without error information, except those of the module object.
#pragma once

#include <memory>

#include "boundary/linked.h"
#include "boundary/out.h"
#include "boundary/snapshot.h"
#include "com/object.h"
#include "idl/process.h"
#include "link/private_api.h"
#include "link/wire/memory_records.h"
#include "link/wire/package_records.h"
#include "link/wire/process_records.h"
#include "objects/identity.h"

class CHXZVStopReason : public com::Object<IStopReason>, public qv::Snapshot<qv::StopReason> {
 public:
  using Snapshot::Snapshot;
  STDMETHODIMP get_Code(eStopNotificationReason* pVal) override { return qv::Out(pVal, record().code); }
  STDMETHODIMP get_StopId(UINT64* pVal) override { return qv::Out(pVal, record().id); }
};

class CHXZVExceptionHandlingFrame : public com::Object<IExceptionHandlingFrame>,
                                    public qv::Snapshot<qv::ExceptionHandlingFrame> {
 public:
  using Snapshot::Snapshot;
  STDMETHODIMP get_HeaderAddress(UINT64* pVal) override { return qv::Out(pVal, record().HeaderAddress); }
  STDMETHODIMP get_HeaderSize(unsigned int* pVal) override { return qv::Out(pVal, record().HeaderSize); }
  STDMETHODIMP get_FrameAddress(UINT64* pVal) override { return qv::Out(pVal, record().FrameAddress); }
  STDMETHODIMP get_FrameSize(unsigned int* pVal) override { return qv::Out(pVal, record().FrameSize); }
};

// A process as a snapshot reported it. Its own requests, and the process objects that it makes, go to the target that
// it was made for.
class CHXZVProcessInfo : public com::Object<IProcessInfo, IProcessInfo2, IProcessInfo3, IProcessInfo4, IProcessInfo5,
                                            IProcessInfo6, IProcessInfo7, ISupportErrorInfo>,
                         public qv::Snapshot<qv::ProcessInfo>,
                         public qv::Linked<qv::CHXPrivateAPI> {
 public:
  CHXZVProcessInfo(qv::ProcessInfo record, uint32_t handle, std::shared_ptr<qv::CHXPrivateAPI> api)
      : Snapshot(std::move(record)), Linked(handle, std::move(api)) {}

  STDMETHODIMP get_Id(unsigned int* pVal) override { return qv::Out(pVal, record().ProcessID); }
  STDMETHODIMP get_Name(BSTR* pVal) override { return qv::Out(pVal, record().Name); }
  STDMETHODIMP get_Path(BSTR* pVal) override { return qv::Out(pVal, record().ProcessPathname); }
  STDMETHODIMP get_Attributes(eProcessAttr* pVal) override { return qv::Out(pVal, record().Attributes); }
  STDMETHODIMP get_Entry(UINT64* pVal) override { return qv::Out(pVal, record().Entry); }
  STDMETHODIMP get_StopReason(IStopReason** pVal) override;
  STDMETHODIMP get_ProcessInterface(IProcess** pVal) override;
  STDMETHODIMP get_ParentProcessId(unsigned int* pVal) override { return qv::Out(pVal, record().ParentPID); }
  STDMETHODIMP get_Fingerprint(BSTR* pVal) override { return qv::Out(pVal, record().Fingerprint); }
  STDMETHODIMP get_ExceptionHandlingFrame(IExceptionHandlingFrame** pVal) override;
  STDMETHODIMP get_Affinity(unsigned int* pVal) override { return qv::Out(pVal, record().Affinity); }
  STDMETHODIMP get_ApplicationId(int* pVal) override { return qv::Out(pVal, record().AppId); }
  STDMETHODIMP get_MainThreadId(unsigned int* pVal) override { return qv::Out(pVal, record().MainThrId); }
  STDMETHODIMP get_ProcessTime(UINT64* pVal) override { return qv::Out(pVal, record().ProcessTime); }
  // Asks the target; the process id is not part of the question. Failures leave error information.
  STDMETHODIMP GetCallstackSignature(UINT64* pVal) override;
  STDMETHODIMP get_CurrentRTCSeconds(UINT64* pVal) override { return qv::Out(pVal, record().CurrentRTCSeconds); }
  STDMETHODIMP get_CurrentRTCNanoseconds(UINT64* pVal) override {
    return qv::Out(pVal, record().CurrentRTCNanoseconds);
  }
  STDMETHODIMP get_CurrentPTC(UINT64* pVal) override { return qv::Out(pVal, record().CurrentPTCMicroSeconds); }

  STDMETHODIMP InterfaceSupportsErrorInfo(REFIID iid) override {
    return iid == __uuidof(IProcessInfo6) ? S_OK : S_FALSE;
  }
};

// A process and its threads as they stopped. The objects it makes go to the target that the record names.
class CHXZVStopNotificationInfo : public com::Object<IStopNotification>, public qv::Snapshot<qv::StopNotificationInfo> {
 public:
  CHXZVStopNotificationInfo(qv::StopNotificationInfo record, std::shared_ptr<qv::CHXPrivateAPI> api)
      : Snapshot(std::move(record)), api_(std::move(api)) {}

  STDMETHODIMP get_ThreadId(unsigned int* pVal) override { return qv::Out(pVal, record().ThreadId); }
  STDMETHODIMP get_ProcessInfo(IProcessInfo** pVal) override;
  STDMETHODIMP get_Threads(VARIANT* pVal) override;

 private:
  const std::shared_ptr<qv::CHXPrivateAPI> api_;
};

class CHXZVSegmentInfo : public com::Object<ISegmentInfo>, public qv::Snapshot<qv::SegmentInfo> {
 public:
  using Snapshot::Snapshot;
  STDMETHODIMP get_BaseAddress(UINT64* pVal) override { return qv::Out(pVal, record().BaseAddress); }
  STDMETHODIMP get_Size(UINT64* pVal) override { return qv::Out(pVal, record().Size); }
  STDMETHODIMP get_Attributes(eSegmentAttr* pVal) override { return qv::Out(pVal, record().Attributes); }
};

// A module of a process. Every failure of its members leaves error information.
class CHXZVModuleInfo : public com::ReportingObject<IModule>,
                        public qv::Snapshot<qv::ModuleInfo>,
                        public qv::Linked<qv::CHXPrivateAPI> {
 public:
  CHXZVModuleInfo(qv::ModuleInfo record, qv::ProcessId process_id, uint32_t handle,
                  std::shared_ptr<qv::CHXPrivateAPI> api)
      : Snapshot(std::move(record)), Linked(handle, std::move(api)), process_id_(qv::ValueOf(process_id)) {}

  STDMETHODIMP get_Id(UINT64* pVal) override { return Get(pVal, record().ID); }
  STDMETHODIMP get_Version(unsigned int* pVal) override { return Get(pVal, record().ModuleVersion); }
  STDMETHODIMP get_Type(eModuleTypes* pVal) override { return Get(pVal, record().Type); }
  STDMETHODIMP get_StartEntryAddress(UINT64* pVal) override { return Get(pVal, record().StartEntryAddress); }
  STDMETHODIMP get_ReferenceCount(unsigned int* pVal) override { return Get(pVal, record().ReferenceCount); }
  STDMETHODIMP get_StopEntryAddress(UINT64* pVal) override { return Get(pVal, record().StopEntryAddress); }
  STDMETHODIMP get_Name(BSTR* pVal) override { return Get(pVal, record().ModuleName); }
  STDMETHODIMP get_Status(eModuleStatus* pVal) override { return Get(pVal, record().Status); }
  STDMETHODIMP get_SDKVersion(unsigned int* pVal) override { return Get(pVal, record().SdkVersion); }
  STDMETHODIMP get_Segments(VARIANT* pVal) override;
  STDMETHODIMP get_Fingerprint(BSTR* pVal) override { return Get(pVal, record().Fingerprint); }
  STDMETHODIMP get_ExceptionHandlingFrame(IExceptionHandlingFrame** pVal) override;
  STDMETHODIMP get_Flags(eModuleFlags* pVal) override { return Get(pVal, record().Flags); }
  STDMETHODIMP get_RequiredModules(VARIANT* pVal) override { return Get(pVal, record().RequiredModules); }
  STDMETHODIMP get_OriginalFile(BSTR* pVal) override { return Get(pVal, record().OriginalFile); }
  // Asks the target for the module's metadata.
  STDMETHODIMP get_MetaData(VARIANT* pData) override;
  STDMETHODIMP get_TlsIndex(unsigned int* pVal) override { return Get(pVal, record().TlsIndex); }
  STDMETHODIMP get_LoadPath(BSTR* pVal) override { return Get(pVal, record().LoadPath); }

 private:
  template <class T, class V>
  static HRESULT Get(T* out, const V& value) {
    return qv::ReportError(qv::Out(out, value));
  }

  const uint32_t process_id_;
};

class CHXZVSocketInfo : public com::Object<ISocketInfo>, public qv::Snapshot<qv::SocketInfo> {
 public:
  using Snapshot::Snapshot;
  // The name ends at its first NUL.
  STDMETHODIMP get_Name(BSTR* pVal) override { return qv::Out(pVal, qv::UpToNul(record().Name)); }
  STDMETHODIMP get_ProcessId(unsigned int* pVal) override { return qv::Out(pVal, record().ProcessId); }
  STDMETHODIMP get_SocketId(unsigned int* pVal) override { return qv::Out(pVal, record().SocketId); }
  STDMETHODIMP get_SocketType(unsigned int* pVal) override { return qv::Out(pVal, record().SocketType); }
  STDMETHODIMP get_Policy(unsigned int* pVal) override { return qv::Out(pVal, record().Policy); }
  STDMETHODIMP get_Priority(unsigned int* pVal) override { return qv::Out(pVal, record().Priority); }
  STDMETHODIMP get_RecvQueueLength(int* pVal) override { return qv::Out(pVal, record().RecvQueueLength); }
  STDMETHODIMP get_SendQueueLength(int* pVal) override { return qv::Out(pVal, record().SendQueueLength); }
  STDMETHODIMP get_LocalAddr(unsigned int* pVal) override { return qv::Out(pVal, record().LocalAddr); }
  STDMETHODIMP get_RemoteAddr(unsigned int* pVal) override { return qv::Out(pVal, record().RemoteAddr); }
  STDMETHODIMP get_LocalPort(unsigned short* pVal) override { return qv::Out(pVal, record().LocalPort); }
  STDMETHODIMP get_RemotePort(unsigned short* pVal) override { return qv::Out(pVal, record().RemotePort); }
  STDMETHODIMP get_LocalVPort(unsigned short* pVal) override { return qv::Out(pVal, record().LocalVPort); }
  STDMETHODIMP get_RemoteVPort(unsigned short* pVal) override { return qv::Out(pVal, record().RemoteVPort); }
  STDMETHODIMP get_State(int* pVal) override { return qv::Out(pVal, record().State); }
  STDMETHODIMP get_Flags(int* pVal) override { return qv::Out(pVal, record().Flags); }
  STDMETHODIMP get_CurrentUploadSpeed(int* pVal) override { return qv::Out(pVal, record().CurrentUploadSpeed); }
  STDMETHODIMP get_CurrentDownloadSpeed(int* pVal) override { return qv::Out(pVal, record().CurrentDownloadSpeed); }
  STDMETHODIMP get_MaximumUploadSpeed(int* pVal) override { return qv::Out(pVal, record().MaxUploadSpeed); }
  STDMETHODIMP get_MaximumDownloadSpeed(int* pVal) override { return qv::Out(pVal, record().MaxDownloadSpeed); }
  STDMETHODIMP get_BandwidthControlledUploadSpeed(int* pVal) override {
    return qv::Out(pVal, record().BandwidthControlledUploadSpeed);
  }
  STDMETHODIMP get_BandwidthControlledDownloadSpeed(int* pVal) override {
    return qv::Out(pVal, record().BandwidthControlledDownloadSpeed);
  }
  STDMETHODIMP get_RecvBufferSize(int* pVal) override { return qv::Out(pVal, record().RecvBufferSize); }
  STDMETHODIMP get_SendBufferSize(int* pVal) override { return qv::Out(pVal, record().SendBuferSize); }
};

class CHXZVSoftwareBreakpointInfo : public com::Object<ISoftwareBreakpoint>,
                                    public qv::Snapshot<qv::SoftwareBreakpointInfo> {
 public:
  using Snapshot::Snapshot;
  STDMETHODIMP get_Id(unsigned int* pVal) override { return qv::Out(pVal, record().ID); }
  STDMETHODIMP get_ThreadId(unsigned int* pVal) override { return qv::Out(pVal, record().ThreadID); }
  STDMETHODIMP get_Address(UINT64* pVal) override { return qv::Out(pVal, record().Address); }
  STDMETHODIMP get_Attributes(eSoftwareBreakPtAttr* pVal) override { return qv::Out(pVal, record().Attribute); }
  STDMETHODIMP get_HitCount(unsigned int* pVal) override { return qv::Out(pVal, record().HitCount); }
  // The byte code is kept but not offered.
  STDMETHODIMP get_DIFByteCode(VARIANT*) override { return E_NOTIMPL; }
};

class CHXZVHardwareBreakpointInfo : public com::Object<IHardwareBreakpoint>,
                                    public qv::Snapshot<qv::HardwareBreakpoint> {
 public:
  using Snapshot::Snapshot;
  STDMETHODIMP get_Id(unsigned int* pVal) override { return qv::Out(pVal, record().ID); }
  STDMETHODIMP get_Address(UINT64* pVal) override { return qv::Out(pVal, record().Address); }
  STDMETHODIMP get_Flags(eHardwareBreakPtFlags* pVal) override { return qv::Out(pVal, record().Flags); }
  STDMETHODIMP get_RegionSize(unsigned int* pVal) override { return qv::Out(pVal, record().RegionSize); }
};

class CHXZVVirtualMemory : public com::Object<IVirtualMemory>, public qv::Snapshot<qv::VmemInfo> {
 public:
  using Snapshot::Snapshot;
  STDMETHODIMP get_Name(BSTR* pVal) override { return qv::Out(pVal, record().name); }
  STDMETHODIMP get_StartAddress(UINT64* pVal) override { return qv::Out(pVal, record().startAddr); }
  STDMETHODIMP get_EndAddress(UINT64* pVal) override { return qv::Out(pVal, record().endAddr); }
  STDMETHODIMP get_Protection(unsigned int* pVal) override { return qv::Out(pVal, record().protection); }
  STDMETHODIMP get_Flags(unsigned int* pVal) override { return qv::Out(pVal, record().flags); }
  STDMETHODIMP get_Type(unsigned int* pVal) override { return qv::Out(pVal, record().memType); }
  STDMETHODIMP get_Offset(UINT64* pVal) override { return qv::Out(pVal, record().offset); }
  STDMETHODIMP get_ResidentSize(UINT64* pVal) override { return qv::Out(pVal, record().residentSize); }
};

class CHXZVFile : public com::Object<IFile>, public qv::Snapshot<qv::FileInfo> {
 public:
  using Snapshot::Snapshot;
  STDMETHODIMP get_Handle(unsigned int* pVal) override { return qv::Out(pVal, record().handle); }
  STDMETHODIMP get_Attributes(unsigned int* pVal) override { return qv::Out(pVal, record().attributes); }
  STDMETHODIMP get_Flags(unsigned int* pVal) override { return qv::Out(pVal, record().flags); }
  STDMETHODIMP get_Mode(unsigned int* pVal) override { return qv::Out(pVal, record().mode); }
  STDMETHODIMP get_FilePointer(UINT64* pVal) override { return qv::Out(pVal, record().filePointer); }
  STDMETHODIMP get_FileLength(UINT64* pVal) override { return qv::Out(pVal, record().fileSize); }
  STDMETHODIMP get_Path(BSTR* pVal) override { return qv::Out(pVal, record().path); }
};

// An application of a target. The process objects that it makes go to the target that it was made for.
class CHXZVApplicationInfo : public com::Object<IApplicationInfo>, public qv::Snapshot<qv::ApplicationInfo> {
 public:
  CHXZVApplicationInfo(qv::ApplicationInfo record, uint32_t handle, std::shared_ptr<qv::CHXPrivateAPI> api)
      : Snapshot(std::move(record)), handle_(handle), api_(std::move(api)) {}

  STDMETHODIMP get_ApplicationId(int* pVal) override { return qv::Out(pVal, record().AppId); }
  STDMETHODIMP get_State(eApplicationState* pVal) override { return qv::Out(pVal, record().AppState); }
  STDMETHODIMP get_TitleId(BSTR* pVal) override { return qv::Out(pVal, record().TitleId); }
  STDMETHODIMP get_Name(BSTR* pVal) override { return qv::Out(pVal, record().Name); }
  // One process object for each process id, in the record's order.
  STDMETHODIMP get_Processes(VARIANT* pVal) override;

 private:
  const uint32_t handle_;
  const std::shared_ptr<qv::CHXPrivateAPI> api_;
};
