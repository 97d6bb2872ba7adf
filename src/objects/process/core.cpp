#include "boundary/conversions.h"
#include "boundary/host_paths.h"
#include "messages/responses/console.h"
#include "messages/responses/core_dumps.h"
#include "messages/responses/media.h"
#include "messages/responses/process.h"
#include "messages/responses/target_info.h"
#include "objects/process/process.h"
#include "objects/process/process_values.h"
#include "objects/thread/thread_values.h"

STDMETHODIMP CHXZVProcess::get_Id(unsigned int* pVal) {
  return qv::Guarded([&] { return qv::Out(pVal, process_id_); });
}

STDMETHODIMP CHXZVProcess::Attach(unsigned int nFlags) {
  return Command(qv::CAttachProcessRequest{process_id_, static_cast<eAttachFlags>(nFlags)});
}

STDMETHODIMP CHXZVProcess::Detach(unsigned int nFlags) {
  return Command(qv::CDetachProcessRequest{process_id_, static_cast<eDetachFlags>(nFlags)});
}

STDMETHODIMP CHXZVProcess::Kill() { return Command(qv::CKillProcessRequest{process_id_}); }

STDMETHODIMP CHXZVProcess::CancelCoredump() { return Command(qv::CCancelCoredumpRequest{process_id_}); }

// The path is the host's: the target writes the dump through its view of the host's files.
STDMETHODIMP CHXZVProcess::TriggerCoredump(BSTR bstrPath, eCoreDumpType eDumpType) {
  return qv::Guarded([&] {
    const qv::Link kit = Kit();
    qv::RequireText(bstrPath);
    kit.Call(qv::CTriggerCoredumpRequest{process_id_, qv::MapHostPath(qv::Text(bstrPath)), eDumpType});
  });
}

STDMETHODIMP CHXZVProcess::DumpVRInfo() { return Command(qv::CDumpVRInfoRequest{process_id_}); }

// The outputs are written in order, and those written before a failure stay written.
STDMETHODIMP CHXZVProcess::Suspend(IProcessInfo** ppProcessInfo, VARIANT* pThreadInfo, VARIANT* pFailedThreads) {
  return qv::Guarded([&] {
    const qv::Link kit = Kit();
    qv::RequirePointer(ppProcessInfo);
    qv::RequirePointer(pThreadInfo);
    qv::RequirePointer(pFailedThreads);
    const auto answer = kit.Call(qv::CSuspendProcessRequest{process_id_});
    qv::UInt32VectorToVariant(answer.FailedToStopThreadList, pFailedThreads);
    com::Check(qv::OutNew<CHXZVProcessInfo>(ppProcessInfo, answer.processInfo, handle(), kit.api()));
    com::Check(
        qv::OutArray<CHXZVThreadInfo>(pThreadInfo, answer.threadInfo, qv::ProcessId{process_id_}, handle(), kit.api()));
  });
}

STDMETHODIMP CHXZVProcess::Resume(VARIANT pThreadIds, VARIANT* pFailedThreads) {
  return qv::Guarded([&] {
    const qv::Link kit = Kit();
    std::vector<uint32_t> threads;
    if (pThreadIds.vt != VT_EMPTY && pThreadIds.vt != VT_NULL) {
      const std::span<const uint32_t> ids = com::ArrayView(pThreadIds, VT_UI4).elements<uint32_t>();
      threads.assign(ids.begin(), ids.end());
    }
    const auto answer = kit.Call(qv::CResumeProcessRequest{process_id_, std::move(threads)});
    if (pFailedThreads) qv::UInt32VectorToVariant(answer.FailedToStartThreadList, pFailedThreads);
  });
}

STDMETHODIMP CHXZVProcess::SendConsoleInput(eConsoleOutputPort Port, BSTR bstrInputText) {
  return qv::Guarded([&] {
    const qv::Link kit = Kit();
    qv::RequireText(bstrInputText);
    kit.Call(qv::CSendConsoleInputRequest{Port, static_cast<eConsoleOutputCategory>(1), qv::Text(bstrInputText),
                                          process_id_});
  });
}

STDMETHODIMP CHXZVProcess::ReadGpuInfo(unsigned int uFlags, VARIANT* pBuffer) {
  return qv::Guarded([&] {
    const qv::Link kit = Kit();
    qv::RequirePointer(pBuffer);
    const auto answer = kit.Call(qv::CReadGpuInfoRequest{process_id_, static_cast<eGpuInfoUpdateFlag>(uFlags)});
    qv::BytesToVariant(answer.Info, pBuffer);
  });
}
