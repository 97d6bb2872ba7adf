#include <algorithm>

#include "api/root.h"
#include "api/target.h"
#include "api/target_workers.h"
#include "boundary/conversions.h"
#include "boundary/host_paths.h"
#include "link/host_address.h"
#include "messages/responses/connection.h"
#include "messages/responses/distributed_copy.h"
#include "messages/responses/packages.h"
#include "messages/responses/target_info.h"
#include "messages/responses/updates.h"

namespace {

constexpr unsigned int kMostRetries = 5;
// Where a distributed copy puts what the targets then install.
constexpr wchar_t kPackageFolder[] = L"/user/temp/";
constexpr wchar_t kUpdateFolder[] = L"/update/";
// Older system software on a target reached only by USB cannot take an update that the server copied.
constexpr uint32_t kFirstSdkForCopiedUpdates = 4;

// `field` of the target's answer, or zero when the question fails: what the server copies does not depend on it.
template <class Request, class Field>
Field AskOrZero(const qv::Link& kit, const Request& request, Field qv::ResponseOf<Request>::*field) {
  qv::ResponseOf<Request> response;
  return SUCCEEDED(kit.api()->ExecuteRequest(kit.target(), request, response)) ? response.*field : Field{};
}

// What the server needs to know of each target to copy to all of them at once, in the order of their addresses. A
// target that cannot be named or found fails the whole list, before anything is copied.
std::vector<qv::DistributedCopyTarget> BuildDistributedCopyTargets(const std::vector<com::Ptr<ITarget>>& targets,
                                                                   const qv::Link& server) {
  if (targets.empty()) com::Throw(E_INVALIDARG);
  std::vector<qv::DistributedCopyTarget> records;
  records.reserve(targets.size());
  for (const com::Ptr<ITarget>& target : targets) {
    qv::DistributedCopyTarget& record = records.emplace_back();
    com::Bstr host;
    com::Check(target->get_HostName(host.Receive()));
    com::Check(target->get_Handle(&record.Handle));
    com::Variant mac;
    if (SUCCEEDED(target->get_MacAddress(mac.Receive()))) qv::VariantToBytes(mac.get(), record.MacAddress);

    sockaddr_in address{};
    std::error_code error;
    if (!qv::ResolveHostAddress(qv::Text(host.get()), 0, address, error)) {
      com::Throw(qv::SystemErrorToHResult(error, HXAPI_SYSTEM_ERRNO_UNKNOWN));
    }
    record.Address = address.sin_addr.s_addr;

    const qv::Link kit(server.api(), record.Handle);
    record.ToolType = AskOrZero(kit, qv::CGetCachedToolTypeRequest{}, &qv::CGetCachedToolTypeResponse::ToolType);
    const uint32_t comms =
        AskOrZero(kit, qv::CGetTargetCommsStatusRequest{}, &qv::CGetTargetCommsStatusResponse::Status);
    record.IsUsbOnly = (comms & USB_CONNECTED) != 0 && (comms & LAN_CONNECTED) == 0;
    record.SdkVersionMajor = AskOrZero(kit, qv::CGetSdkVersionRequest{}, &qv::CGetSdkVersionResponse::Major);
  }
  std::sort(records.begin(), records.end(),
            [](const auto& left, const auto& right) { return ntohl(left.Address) < ntohl(right.Address); });
  return records;
}

// The checks that every copy makes before it looks at the targets.
void CheckCopy(BSTR source, BSTR destination, unsigned int retries) {
  qv::RequireText(source);
  qv::RequirePointer(destination);
  if (SysStringLen(destination) == 0 || retries > kMostRetries) com::Throw(E_INVALIDARG);
}

// Sends a copy request, which the server runs on its own; the client follows it by its id.
template <class Request>
void StartCopy(const qv::Link& server, Request request, unsigned int* pId) {
  const auto started = server.Call(request);
  if (pId) *pId = started.CopyId;
}

// The source is a host path for the server to read, so it is sent as the client gave it.
void FileCopyImpl(const qv::Link& server, const VARIANT& arrTargets, BSTR source, BSTR destination,
                  unsigned int retries, bool force, bool new_notifications, unsigned int* pId) {
  CheckCopy(source, destination, retries);
  auto targets = BuildDistributedCopyTargets(qv::VariantToInterfaceVector<ITarget>(arrTargets), server);
  StartCopy(server,
            qv::CDistributedFileCopyRequest{std::move(targets), qv::Text(source), qv::Text(destination), retries + 1,
                                            force, new_notifications},
            pId);
}

void DirectoryCopyImpl(const qv::Link& server, const VARIANT& arrTargets, BSTR source, BSTR destination, bool skip,
                       bool recursive, unsigned int retries, bool force, bool new_notifications, unsigned int* pId) {
  CheckCopy(source, destination, retries);
  auto targets = BuildDistributedCopyTargets(qv::VariantToInterfaceVector<ITarget>(arrTargets), server);
  StartCopy(server,
            qv::CDistributedDirCopyRequest{std::move(targets), qv::Text(source), qv::Text(destination), recursive,
                                           false, skip, retries + 1, force, new_notifications},
            pId);
}

// A synchronisation always takes the whole tree.
void SyncDirectoryImpl(const qv::Link& server, const VARIANT& arrTargets, BSTR source, BSTR destination, bool skip,
                       unsigned int retries, bool force, bool new_notifications, unsigned int* pId) {
  CheckCopy(source, destination, retries);
  auto targets = BuildDistributedCopyTargets(qv::VariantToInterfaceVector<ITarget>(arrTargets), server);
  StartCopy(server,
            qv::CDistributedDirCopyRequest{std::move(targets), qv::Text(source), qv::Text(destination), true, true,
                                           skip, retries + 1, force, new_notifications},
            pId);
}

// Where the targets find the package: the server's copy of it when distributed copy is on, otherwise the host file.
// Returns the path and the phase offset that the progress events of the install start from.
std::pair<std::wstring, uint32_t> PlacePackage(const qv::Link& server, const std::vector<com::Ptr<ITarget>>& targets,
                                               BSTR bstrPackageFile) {
  const std::wstring package = qv::Text(bstrPackageFile);
  if (!server.Call(qv::CDCIEnabledRequest{}).Enabled) return {qv::MapHostPath(package), 0};
  std::wstring copied = kPackageFolder + std::wstring(qv::LastPathElement(package));
  server.Call(qv::CPackageFileCopyRequest{BuildDistributedCopyTargets(targets, server), package, copied, false});
  return {std::move(copied), 1};
}

// Ends with the first failure of a worker that left its target without an answer.
template <class Request>
void InstallOnEachTarget(const qv::Link& server, const std::vector<com::Ptr<ITarget>>& targets,
                         const Request& request) {
  com::Check(qv::SendToEachTarget(server.api(), targets, request));
}

}  // namespace

STDMETHODIMP CHXZVAPI::FileCopy(VARIANT arrTargets, BSTR bstrHostSourcePath, BSTR bstrTargetDestination,
                                unsigned int uRetries, unsigned int* pId) {
  return qv::Guarded([&] {
    FileCopyImpl(Server(), arrTargets, bstrHostSourcePath, bstrTargetDestination, uRetries, true, false, pId);
  });
}

STDMETHODIMP CHXZVAPI::FileCopyEx(VARIANT arrTargets, BSTR bstrHostSourcePath, BSTR bstrTargetDestination,
                                  unsigned int uRetries, VARIANT_BOOL bForceOverwrite, unsigned int* pId) {
  return qv::Guarded([&] {
    FileCopyImpl(Server(), arrTargets, bstrHostSourcePath, bstrTargetDestination, uRetries, qv::IsTrue(bForceOverwrite),
                 true, pId);
  });
}

STDMETHODIMP CHXZVAPI::DirectoryCopy(VARIANT arrTargets, BSTR bstrHostSourcePath, BSTR bstrTargetDestination,
                                     VARIANT_BOOL bSkip, VARIANT_BOOL bRecursive, unsigned int uRetries,
                                     unsigned int* pId) {
  return qv::Guarded([&] {
    DirectoryCopyImpl(Server(), arrTargets, bstrHostSourcePath, bstrTargetDestination, qv::IsTrue(bSkip),
                      qv::IsTrue(bRecursive), uRetries, true, false, pId);
  });
}

STDMETHODIMP CHXZVAPI::DirectoryCopyEx(VARIANT arrTargets, BSTR bstrHostSourcePath, BSTR bstrTargetDestination,
                                       VARIANT_BOOL bSkip, VARIANT_BOOL bRecursive, unsigned int uRetries,
                                       VARIANT_BOOL bForceOverwrite, unsigned int* pId) {
  return qv::Guarded([&] {
    DirectoryCopyImpl(Server(), arrTargets, bstrHostSourcePath, bstrTargetDestination, qv::IsTrue(bSkip),
                      qv::IsTrue(bRecursive), uRetries, qv::IsTrue(bForceOverwrite), true, pId);
  });
}

STDMETHODIMP CHXZVAPI::SyncDirectory(VARIANT arrTargets, BSTR bstrHostSourcePath, BSTR bstrTargetDestination,
                                     VARIANT_BOOL bSkip, unsigned int uRetries, unsigned int* pId) {
  return qv::Guarded([&] {
    SyncDirectoryImpl(Server(), arrTargets, bstrHostSourcePath, bstrTargetDestination, qv::IsTrue(bSkip), uRetries,
                      true, false, pId);
  });
}

STDMETHODIMP CHXZVAPI::SyncDirectoryEx(VARIANT arrTargets, BSTR bstrHostSourcePath, BSTR bstrTargetDestination,
                                       VARIANT_BOOL bSkip, unsigned int uRetries, VARIANT_BOOL bForceOverwrite,
                                       unsigned int* pId) {
  return qv::Guarded([&] {
    SyncDirectoryImpl(Server(), arrTargets, bstrHostSourcePath, bstrTargetDestination, qv::IsTrue(bSkip), uRetries,
                      qv::IsTrue(bForceOverwrite), true, pId);
  });
}

STDMETHODIMP CHXZVAPI::CopyInProgress(VARIANT_BOOL* pb) {
  return Query(pb, qv::CDistributedCopyInProgressRequest{}, &qv::CDistributedCopyInProgressResponse::InProgress);
}

STDMETHODIMP CHXZVAPI::CancelCopy(unsigned int uId) { return Command(qv::CCancelDistributedCopyRequest{uId}); }

STDMETHODIMP CHXZVAPI::GetDistributedCopyTargetsById(unsigned int uCopyId, VARIANT* parrTargets) {
  return qv::Guarded([&] {
    const qv::Link server = Server();
    const auto copy = server.Call(qv::CGetDistributedCopyTargetsByIdRequest{uCopyId});
    qv::TargetsToVariant(copy.TargetList, parrTargets, ApiOf(server));
  });
}

// The installs and updates of many targets return once every target has answered; what each answer says reaches the
// client as events. `pId` is never written.

STDMETHODIMP CHXZVAPI::InstallPackage(VARIANT arrTargets, BSTR bstrPackageFile, BSTR bstrInstaller,
                                      eInstallOption nOption, unsigned int*) {
  return qv::Guarded([&] {
    const qv::Link server = Server();
    qv::RequireText(bstrPackageFile);
    const auto targets = qv::VariantToInterfaceVector<ITarget>(arrTargets);
    auto [package, phase] = PlacePackage(server, targets, bstrPackageFile);
    InstallOnEachTarget(server, targets,
                        qv::CInstallPackageRequest{std::move(package), qv::MapOptionalHostPath(qv::Text(bstrInstaller)),
                                                   nOption, phase});
  });
}

STDMETHODIMP CHXZVAPI::InstallPackageEx(VARIANT arrTargets, BSTR bstrPackageFile, BSTR bstrInstaller,
                                        unsigned int nSlotId, unsigned int nFlags, unsigned int*) {
  return qv::Guarded([&] {
    const qv::Link server = Server();
    qv::RequireText(bstrPackageFile);
    const auto targets = qv::VariantToInterfaceVector<ITarget>(arrTargets);
    auto [package, phase] = PlacePackage(server, targets, bstrPackageFile);
    InstallOnEachTarget(
        server, targets,
        qv::CInstallPackageExRequest{std::move(package), qv::MapOptionalHostPath(qv::Text(bstrInstaller)), nFlags,
                                     nSlotId, phase});
  });
}

// The update file goes through the server's copy only when every target can take it from there.
STDMETHODIMP CHXZVAPI::UpdateKernel(VARIANT arrTargets, BSTR bstrPathToFwb, BSTR bstrPathToUpdater, unsigned int*) {
  return qv::Guarded([&] {
    const qv::Link server = Server();
    qv::RequireText(bstrPathToFwb);
    const auto targets = qv::VariantToInterfaceVector<ITarget>(arrTargets);
    const std::wstring fwb = qv::Text(bstrPathToFwb);
    const std::wstring updater = qv::MapOptionalHostPath(qv::Text(bstrPathToUpdater));
    const auto from_host = [&] {
      InstallOnEachTarget(server, targets, qv::CUpdateKernelRequest{qv::MapHostPath(fwb), updater, true});
    };
    if (!server.Call(qv::CDCIEnabledRequest{}).Enabled) return from_host();

    std::wstring copied = kUpdateFolder + std::wstring(qv::LastPathElement(fwb));
    auto records = BuildDistributedCopyTargets(targets, server);
    if (std::any_of(records.begin(), records.end(), [](const qv::DistributedCopyTarget& record) {
          return record.IsUsbOnly && record.SdkVersionMajor < kFirstSdkForCopiedUpdates;
        })) {
      return from_host();
    }
    server.Call(qv::CKernelFileCopyRequest{std::move(records), fwb, copied, 0});
    InstallOnEachTarget(server, targets, qv::CUpdateKernelRequest{std::move(copied), updater, false});
  });
}
