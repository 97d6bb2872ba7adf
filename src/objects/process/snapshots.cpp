#include "messages/responses/snapshots.h"
#include "messages/responses/breakpoints.h"
#include "objects/process/process.h"
#include "objects/process/process_values.h"
#include "objects/thread/thread_values.h"

// Each list property asks first and looks at its out pointer only when it builds the answer's array.

STDMETHODIMP CHXZVProcess::get_SoftwareBreakpoints(VARIANT* pVal) {
  return qv::Guarded([&] {
    const auto answer = Kit().Call(qv::CGetSoftwareBreakPointListRequest{process_id_});
    return qv::OutArray<CHXZVSoftwareBreakpointInfo>(pVal, answer.SoftwareBreakPointList);
  });
}

STDMETHODIMP CHXZVProcess::get_ThreadInfoSnapshot(VARIANT* pVal) {
  return qv::Guarded([&] {
    const qv::Link kit = Kit();
    const auto answer = kit.Call(qv::CGetThreadInfoSnapshotRequest{process_id_});
    return qv::OutArray<CHXZVThreadInfo>(pVal, answer.ThreadInfoList, qv::ProcessId{process_id_}, handle(), kit.api());
  });
}

STDMETHODIMP CHXZVProcess::get_Modules(VARIANT* pVal) {
  return qv::Guarded([&] {
    const qv::Link kit = Kit();
    const auto answer = kit.Call(qv::CGetModuleInfoListRequest{process_id_});
    return qv::OutArray<CHXZVModuleInfo>(pVal, answer.ModuleInfoList, qv::ProcessId{process_id_}, handle(), kit.api());
  });
}

STDMETHODIMP CHXZVProcess::get_HardwareBreakpoints(VARIANT* pVal) {
  return qv::Guarded([&] {
    const auto answer = Kit().Call(qv::CGetHardwareBreakPointListRequest{process_id_});
    return qv::OutArray<CHXZVHardwareBreakpointInfo>(pVal, answer.HardwareBreakPointList);
  });
}

STDMETHODIMP CHXZVProcess::get_SocketInfo(VARIANT* pVal) {
  return qv::Guarded([&] {
    const auto answer = Kit().Call(qv::CGetSocketInfoRequest{process_id_});
    return qv::OutArray<CHXZVSocketInfo>(pVal, answer.SocketInfoList);
  });
}

STDMETHODIMP CHXZVProcess::get_VirtualMemoryInfo(VARIANT* pVal) {
  return qv::Guarded([&] {
    const auto answer = Kit().Call(qv::CGetVmemInfoRequest{process_id_});
    return qv::OutArray<CHXZVVirtualMemory>(pVal, answer.VmemInfoList);
  });
}

STDMETHODIMP CHXZVProcess::get_Files(VARIANT* pVal) {
  return qv::Guarded([&] {
    const auto answer = Kit().Call(qv::CGetFilesRequest{process_id_});
    return qv::OutArray<CHXZVFile>(pVal, answer.FileList);
  });
}
