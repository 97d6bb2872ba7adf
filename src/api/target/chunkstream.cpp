#include "messages/responses/chunkstream.h"
#include "api/target.h"
#include "api/values/package_values.h"
#include "boundary/host_paths.h"
#include "messages/responses/network.h"

STDMETHODIMP CHXZVTarget::InitiateChunkstreamDownload(BSTR bstrUrl, BSTR bstrContentId, int nScenarioId) {
  return qv::Guarded([&] {
    const qv::Link kit = Kit();
    kit.Call(qv::CInitiateChunkstreamDownloadRequest{qv::Text(bstrUrl), qv::Utf8Text(bstrContentId), nScenarioId});
  });
}

// Asking for no chunks is answered here, whatever the title.
STDMETHODIMP CHXZVTarget::InstallNextChunk(BSTR bstrTitleId, unsigned int uNumChunks, unsigned int* puNumChunks) {
  return qv::Guarded([&] {
    const qv::Link kit = Kit();
    qv::RequirePointer(puNumChunks);
    qv::RequirePointer(bstrTitleId);
    if (uNumChunks == 0) {
      *puNumChunks = 0;
      return;
    }
    *puNumChunks = kit.Call(qv::CInstallChunkstreamChunksRequest{qv::Text(bstrTitleId), uNumChunks}).NumChunks;
  });
}

STDMETHODIMP CHXZVTarget::GetChunkstreamStatus(IChunkstreamStatus** ppStatus) {
  return qv::Guarded([&] {
    const auto status = Kit().Call(qv::CGetChunkstreamStatusRequest{});
    return qv::OutNew<CHXZVChunkstreamStatus>(ppStatus, status.Status);
  });
}

STDMETHODIMP CHXZVTarget::GetChunkstreamFileErrors(VARIANT* pFileErrors) {
  return qv::Guarded([&] {
    const auto errors = Kit().Call(qv::CGetChunkstreamFileErrorsRequest{});
    return qv::OutArray<CHXZVChunkstreamFileError>(pFileErrors, errors.FileErrors);
  });
}

// Writing takes an empty title id, which restoring refuses.
STDMETHODIMP CHXZVTarget::WriteChunkStatus(BSTR bstrTitleId, BSTR bstrFilename) {
  return qv::Guarded([&] {
    const qv::Link kit = Kit();
    qv::RequirePointer(bstrTitleId);
    qv::RequireText(bstrFilename);
    kit.Call(qv::CWriteChunkstreamChunkStatusRequest{qv::Text(bstrTitleId), qv::MapHostPath(qv::Text(bstrFilename))});
  });
}

STDMETHODIMP CHXZVTarget::RestoreChunkStatus(BSTR bstrTitleId, BSTR bstrFilename) {
  return qv::Guarded([&] {
    const qv::Link kit = Kit();
    qv::RequireText(bstrTitleId);
    qv::RequireText(bstrFilename);
    kit.Call(qv::CRestoreChunkstreamChunkStatusRequest{qv::Text(bstrTitleId), qv::MapHostPath(qv::Text(bstrFilename))});
  });
}

STDMETHODIMP CHXZVTarget::GetOLNState(BSTR bstrUser, eOLNState* pState) {
  return qv::Guarded([&] {
    const qv::Link kit = Kit();
    qv::RequirePointer(pState);
    qv::RequireText(bstrUser);
    return qv::Out(pState, kit.Call(qv::CGetOLNStateRequest{qv::Utf8Text(bstrUser)}).State);
  });
}
