#include "api/target.h"
#include "api/target/spawn.h"
#include "api/values/target_values.h"
#include "boundary/conversions.h"
#include "boundary/host_paths.h"
#include "link/paths.h"
#include "link/text.h"
#include "messages/responses/applications.h"
#include "messages/responses/snapshots.h"
#include "objects/process/process.h"
#include "objects/process/process_values.h"

using qv::ArgvArguments;
using qv::Spawn;
using qv::SplitArguments;

namespace {

// The folder that a program found on the host runs in when the client names none: the one that its path names. A bare
// name names none, and the folder stays empty, as for a program that is not on the host.
std::wstring DefaultWorkingDirectory(const std::wstring& path) {
  if (path.find_last_of(L"\\/") == std::wstring::npos || !FileExists(path.c_str())) return {};
  return ParentDirectory(path);
}

// Loads an executable on the target; the new process goes to `ppIProcess`. The path goes as the client wrote it, for
// the device decides where it is; the working folder and the mapping file are host paths unless they already are
// target ones.
template <class LinkOf>
void Load(const LinkOf& link_of, eDevice efs, BSTR bstrPath, unsigned int uFlags, unsigned int uStackSize,
          std::vector<std::wstring> arguments, BSTR bstrWorkingDir, BSTR bstrPathMappingFile, IProcess** ppIProcess) {
  qv::RequirePointer(ppIProcess);
  const qv::Link kit = link_of();
  qv::RequirePointers(bstrWorkingDir, bstrPath);
  qv::RequireText(bstrPath);
  const std::wstring path = qv::Text(bstrPath);
  std::wstring working = qv::Text(bstrWorkingDir);
  if (working.empty()) working = DefaultWorkingDirectory(path);
  if (!working.empty() && !working.starts_with(L"/host/")) working = qv::MapHostPath(working);
  const auto answer =
      kit.Call(qv::CLoadProcessRequest{qv::DevicePathPrefix(efs), path, uFlags, uStackSize, std::move(arguments),
                                       std::move(working), qv::MapOptionalHostPath(qv::Text(bstrPathMappingFile))});
  // The process runs on the target whether or not its object can be made.
  com::Check(qv::OutNew<CHXZVProcess>(ppIProcess, qv::ProcessId{answer.pid}, kit.target(), kit.api()));
}

}  // namespace

STDMETHODIMP CHXZVTarget::LoadProcess(eDevice efs, BSTR bstrPath, unsigned int uFlags, unsigned int uStackSize,
                                      BSTR bstrArgs, BSTR bstrWorkingDir, IProcess** ppIProcess) {
  return LoadProcessEx(efs, bstrPath, uFlags, uStackSize, bstrArgs, bstrWorkingDir, nullptr, ppIProcess);
}

STDMETHODIMP CHXZVTarget::LoadProcessArgv(eDevice efs, BSTR bstrPath, unsigned int uFlags, unsigned int uStackSize,
                                          VARIANT varArgs, BSTR bstrWorkingDir, IProcess** ppIProcess) {
  return LoadProcessExArgv(efs, bstrPath, uFlags, uStackSize, varArgs, bstrWorkingDir, nullptr, ppIProcess);
}

// The argument text is looked at first, before the target's link.
STDMETHODIMP CHXZVTarget::LoadProcessEx(eDevice efs, BSTR bstrPath, unsigned int uFlags, unsigned int uStackSize,
                                        BSTR bstrArgs, BSTR bstrWorkingDir, BSTR bstrPathMappingFile,
                                        IProcess** ppIProcess) {
  return qv::Guarded([&] {
    qv::RequirePointer(bstrArgs);
    Load([this] { return Kit(); }, efs, bstrPath, uFlags, uStackSize, SplitArguments(bstrArgs), bstrWorkingDir,
         bstrPathMappingFile, ppIProcess);
  });
}

STDMETHODIMP CHXZVTarget::LoadProcessExArgv(eDevice efs, BSTR bstrPath, unsigned int uFlags, unsigned int uStackSize,
                                            VARIANT varArgs, BSTR bstrWorkingDir, BSTR bstrPathMappingFile,
                                            IProcess** ppIProcess) {
  return qv::Guarded([&] {
    Load([this] { return Kit(); }, efs, bstrPath, uFlags, uStackSize, ArgvArguments(varArgs), bstrWorkingDir,
         bstrPathMappingFile, ppIProcess);
  });
}

STDMETHODIMP CHXZVTarget::AppSpawn(BSTR bstrTitleId, unsigned int uFlags, unsigned int* pContextId) {
  return qv::Guarded([&] { Spawn(Kit(), bstrTitleId, uFlags, {}, nullptr, DEVICE_HOST, 0, pContextId); });
}

STDMETHODIMP CHXZVTarget::AppSpawnEx(BSTR bstrTitleId, unsigned int uFlags, BSTR bstrArgs, unsigned int* pContextId) {
  return ApplicationSpawn(bstrTitleId, uFlags, bstrArgs, nullptr, pContextId);
}

STDMETHODIMP CHXZVTarget::AppSpawnExArgv(BSTR bstrTitleId, unsigned int uFlags, VARIANT varArgs,
                                         unsigned int* pContextId) {
  return ApplicationSpawnArgv(bstrTitleId, uFlags, varArgs, nullptr, pContextId);
}

STDMETHODIMP CHXZVTarget::ApplicationSpawn(BSTR bstrTitleId, unsigned int uFlags, BSTR bstrArgs, BSTR bstrMainElf,
                                           unsigned int* pContextId) {
  return SpawnApplicationEx(bstrTitleId, uFlags, 0, bstrArgs, bstrMainElf, DEVICE_HOST, pContextId);
}

STDMETHODIMP CHXZVTarget::ApplicationSpawnArgv(BSTR bstrTitleId, unsigned int uFlags, VARIANT varArgs, BSTR bstrMainElf,
                                               unsigned int* pContextId) {
  return SpawnApplicationArgvEx(bstrTitleId, uFlags, 0, varArgs, bstrMainElf, DEVICE_HOST, pContextId);
}

STDMETHODIMP CHXZVTarget::SpawnApplication(BSTR bstrTitleId, unsigned int uFlags, unsigned int uMountFlags,
                                           BSTR bstrArgs, BSTR bstrMainElf, unsigned int* pContextId) {
  return SpawnApplicationEx(bstrTitleId, uFlags, uMountFlags, bstrArgs, bstrMainElf, DEVICE_HOST, pContextId);
}

STDMETHODIMP CHXZVTarget::SpawnApplicationArgv(BSTR bstrTitleId, unsigned int uFlags, unsigned int uMountFlags,
                                               VARIANT varArgs, BSTR bstrMainElf, unsigned int* pContextId) {
  return SpawnApplicationArgvEx(bstrTitleId, uFlags, uMountFlags, varArgs, bstrMainElf, DEVICE_HOST, pContextId);
}

STDMETHODIMP CHXZVTarget::SpawnApplicationEx(BSTR bstrTitleId, unsigned int uFlags, unsigned int uMountFlags,
                                             BSTR bstrArgs, BSTR bstrMainElf, eDevice efs, unsigned int* pContextId) {
  return qv::Guarded([&] {
    qv::RequirePointer(bstrArgs);
    std::vector<std::wstring> arguments = SplitArguments(bstrArgs);
    Spawn(Kit(), bstrTitleId, uFlags, std::move(arguments), bstrMainElf, efs, uMountFlags, pContextId);
  });
}

STDMETHODIMP CHXZVTarget::SpawnApplicationArgvEx(BSTR bstrTitleId, unsigned int uFlags, unsigned int uMountFlags,
                                                 VARIANT varArgs, BSTR bstrMainElf, eDevice efs,
                                                 unsigned int* pContextId) {
  return qv::Guarded([&] {
    std::vector<std::wstring> arguments = ArgvArguments(varArgs);
    Spawn(Kit(), bstrTitleId, uFlags, std::move(arguments), bstrMainElf, efs, uMountFlags, pContextId);
  });
}

STDMETHODIMP CHXZVTarget::AppKill(BSTR bstrTitleId, unsigned int* pContextId) {
  return Query(pContextId, qv::CAppKillRequest{qv::Text(bstrTitleId)}, &qv::CAppKillResponse::ContextId);
}

STDMETHODIMP CHXZVTarget::AppSuspend(int nAppId, unsigned int* pContextId) {
  return Query(pContextId, qv::CAppSuspendRequest{nAppId}, &qv::CAppSuspendResponse::ContextId);
}

STDMETHODIMP CHXZVTarget::AppResume(int nAppId, unsigned int* pContextId) {
  return Query(pContextId, qv::CAppResumeRequest{nAppId}, &qv::CAppResumeResponse::ContextId);
}

STDMETHODIMP CHXZVTarget::AppList(VARIANT* parrInfo) {
  return qv::Guarded([&] {
    const qv::Link kit = Kit();
    qv::RequirePointer(parrInfo);
    const auto answer = kit.Call(qv::CAppListRequest{});
    return qv::OutArray<CHXZVApplicationInfo>(parrInfo, answer.Applications, handle(), kit.api());
  });
}

// The out pointer is looked at only when the answer has come.
STDMETHODIMP CHXZVTarget::get_ProcessInfoSnapshot(VARIANT* pIProcessInfo) {
  return qv::Guarded([&] {
    const qv::Link kit = Kit();
    const auto answer = kit.Call(qv::CGetProcessInfoSnapshotRequest{});
    return qv::OutArray<CHXZVProcessInfo>(pIProcessInfo, answer.ProcessInfoList, handle(), kit.api());
  });
}

// The names are made only when the ids have been handed out; both keep the answer's order.
STDMETHODIMP CHXZVTarget::GetThreadNames(VARIANT* pPidTids, VARIANT* pNames) {
  return qv::Guarded([&] {
    const auto answer = Kit().Call(qv::CThreadNamesRequest{});
    com::Check(qv::OutArray<CHXPIDTID>(pPidTids, answer.PidTidList));
    std::vector<std::wstring> names(answer.Names.size());
    for (size_t i = 0; i < names.size(); ++i) {
      const std::string& name = answer.Names[i];
      if (!MultiByteToWide(name.data(), static_cast<uint32_t>(name.size()), CP_UTF8, names[i])) {
        com::Throw(E_FAIL);
      }
    }
    qv::StringVectorToVariant(names, pNames);
  });
}
