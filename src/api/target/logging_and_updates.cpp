#include "api/target.h"
#include "messages/responses/target_info.h"
#include "messages/responses/updates.h"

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
