#include "api/target.h"
#include "boundary/conversions.h"
#include "boundary/host_paths.h"
#include "messages/responses/distributed_copy.h"
#include "messages/responses/target_info.h"
#include "messages/responses/updates.h"

namespace {

// How the server's distributed copy knows this kit: by its address, its MAC address and its handle. A kit whose MAC
// address cannot be read is named without it; one whose address cannot be found is not named at all.
qv::DistributedCopyTarget CopyTargetOf(CHXZVTarget& target) {
  sockaddr_in address{};
  com::Check(qv::GetTargetIPv4Address(&target, &address));
  qv::DistributedCopyTarget record;
  record.Address = address.sin_addr.s_addr;
  com::Variant mac;
  if (SUCCEEDED(target.get_MacAddress(mac.Receive()))) {
    try {
      qv::VariantToBytes(mac.get(), record.MacAddress);
    } catch (const com::Error& error) {
      throw qv::Silent{error.code()};
    }
  }
  record.Handle = target.handle();
  return record;
}

}  // namespace

STDMETHODIMP CHXZVTarget::SetDebugAgentLogging(unsigned int uFlags, unsigned int uLevel) {
  return Command(qv::CSetDebugAgentLoggingRequest{uFlags, uLevel});
}

STDMETHODIMP CHXZVTarget::GetDebugAgentLogging(unsigned int* puFlags, unsigned int* puLevel) {
  return qv::Guarded([&] {
    const qv::Link kit = Kit();
    qv::RequirePointers(puFlags, puLevel);
    const auto logging = kit.Call(qv::CGetDebugAgentLoggingRequest{});
    *puFlags = logging.LoggingFlags;
    *puLevel = logging.LoggingLevel;
  });
}

// The path is the target's own, and goes as it is.
STDMETHODIMP CHXZVTarget::UpdateCPFirmware(BSTR bstrPath) {
  return qv::Guarded([&] {
    const qv::Link kit = Kit();
    qv::RequireText(bstrPath);
    kit.Call(qv::CUpdateCpFirmwareRequest{qv::Text(bstrPath)});
  });
}

STDMETHODIMP CHXZVTarget::SetDistributedCopyLogging(unsigned int uFlags, unsigned int uLevel) {
  return qv::Guarded([&] {
    const qv::Link server = Kit().ToServer();
    server.Call(qv::CSetDistributedCopyLoggingRequest{CopyTargetOf(*this), uFlags, uLevel});
  });
}

STDMETHODIMP CHXZVTarget::GetDistributedCopyLogging(unsigned int* puFlags, unsigned int* puLevel) {
  return qv::Guarded([&] {
    const qv::Link server = Kit().ToServer();
    qv::RequirePointers(puFlags, puLevel);
    const auto logging = server.Call(qv::CGetDistributedCopyLoggingRequest{CopyTargetOf(*this)});
    *puFlags = logging.LoggingFlags;
    *puLevel = logging.LoggingLevel;
  });
}

// Both files are the host's, and the kit reads them through the server's host file serving. Progress and errors of the
// update come as target events; the call returns once the server has taken it on.
STDMETHODIMP CHXZVTarget::UpdateKernel(BSTR bstrPathToFwb, BSTR bstrPathToUpdater) {
  return qv::Guarded([&] {
    const qv::Link kit = Kit();
    qv::RequireText(bstrPathToFwb);
    kit.Call(qv::CUpdateKernelRequest{qv::MapHostPath(qv::Text(bstrPathToFwb)),
                                      qv::MapOptionalHostPath(qv::Text(bstrPathToUpdater)), true});
  });
}
