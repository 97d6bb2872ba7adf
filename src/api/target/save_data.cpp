#include "api/target.h"
#include "boundary/conversions.h"
#include "boundary/host_paths.h"
#include "messages/responses/applications.h"
#include "messages/responses/chunkstream.h"
#include "messages/responses/core_dumps.h"

namespace {

// The directories of a client's list: none for an empty VARIANT, otherwise the strings of its array.
std::vector<std::wstring> Directories(const VARIANT& list) {
  std::vector<std::wstring> directories;
  if (list.vt != VT_EMPTY && list.vt != VT_NULL) qv::VariantToStringVector(list, directories);
  return directories;
}

}  // namespace

STDMETHODIMP CHXZVTarget::ExportSaveData(BSTR bstrTitleId, BSTR bstrPath, VARIANT varDirectories) {
  return qv::Guarded([&] {
    const qv::Link kit = Kit();
    qv::RequireText(bstrPath);
    qv::RequireText(bstrTitleId);
    std::wstring path = qv::MapHostPath(qv::Text(bstrPath));
    kit.Call(
        qv::CChunkstreamExportSaveDataRequest{qv::Text(bstrTitleId), std::move(path), Directories(varDirectories)});
  });
}

STDMETHODIMP CHXZVTarget::ImportSaveData(BSTR bstrPath, VARIANT varDirectories) {
  return qv::Guarded([&] {
    const qv::Link kit = Kit();
    qv::RequireText(bstrPath);
    std::wstring path = qv::MapHostPath(qv::Text(bstrPath));
    kit.Call(qv::CChunkstreamImportSaveDataRequest{std::move(path), Directories(varDirectories)});
  });
}

// A failure of the second list leaves the first one handed out.
STDMETHODIMP CHXZVTarget::GetSaveDataList(VARIANT* parrTitleIds, VARIANT* parrDirectories) {
  return qv::Guarded([&] {
    const auto saved = Kit().Call(qv::CChunkstreamGetSaveDataListRequest{});
    qv::CheckWithText(qv::Out(parrTitleIds, saved.TitleIds), saved);
    qv::CheckWithText(qv::Out(parrDirectories, saved.Directories), saved);
  });
}

// The passcode only passes through: the request's log text masks it, and no error information holds it.
STDMETHODIMP CHXZVTarget::MountAppData(eMountType nType, BSTR bstrTitleId, BSTR bstrPasscode) {
  return qv::Guarded([&] {
    const qv::Link kit = Kit();
    qv::RequireText(bstrTitleId);
    qv::RequireText(bstrPasscode);
    kit.Call(qv::CMountAppDataRequest{nType, qv::Text(bstrTitleId), qv::Utf8Text(bstrPasscode)});
  });
}

STDMETHODIMP CHXZVTarget::UnmountAppData(eMountType nType, BSTR bstrTitleId) {
  return qv::Guarded([&] {
    const qv::Link kit = Kit();
    qv::RequireText(bstrTitleId);
    kit.Call(qv::CUnmountAppDataRequest{nType, qv::Text(bstrTitleId)});
  });
}

// The output is a host path for the server to write to, so it is sent as the client gave it.
STDMETHODIMP CHXZVTarget::ExtractUserFile(BSTR bstrPath, BSTR bstrOutput) {
  return qv::Guarded([&] {
    const qv::Link kit = Kit();
    qv::RequirePointer(bstrPath);
    qv::RequireText(bstrOutput);
    kit.Call(qv::CExtractUserFileRequest{qv::Text(bstrPath), qv::Text(bstrOutput)});
  });
}

// The paths come first, though the sizes are the first parameter. A null pointer is found when its list is handed
// out, after the other may have been.
STDMETHODIMP CHXZVTarget::GetUserFileList(VARIANT* pFileSizes, VARIANT* pPaths) {
  return qv::Guarded([&] {
    const auto files = Kit().Call(qv::CGetCoredumpUserFileListRequest{});
    com::Check(qv::Out(pPaths, files.Paths));
    com::Check(qv::Out(pFileSizes, files.Sizes));
  });
}
