#include "api/target.h"
#include "boundary/conversions.h"
#include "messages/responses/file_system.h"

// The served root is a folder of the host, so it travels as the client wrote it.

STDMETHODIMP CHXZVTarget::get_FileServingRoot(BSTR* bstrPath) {
  return qv::Guarded([&] {
    qv::RequirePointer(bstrPath);
    return qv::Out(bstrPath, qv::UpToNul(Kit().Call(qv::CGetFileServingRootRequest{}).Root));
  });
}

STDMETHODIMP CHXZVTarget::put_FileServingRoot(BSTR newVal) {
  return qv::Guarded([&] {
    qv::RequirePointer(newVal);
    const qv::Link kit = Kit();
    qv::RequireText(newVal);
    kit.Call(qv::CSetFileServingRootRequest{qv::Text(newVal)});
  });
}

STDMETHODIMP CHXZVTarget::get_CaseSensitiveFileServing(VARIANT_BOOL* pbCaseSensitive) {
  return Query(pbCaseSensitive, qv::CGetCaseSensitiveFileServingRequest{},
               &qv::CGetCaseSensitiveFileServingResponse::CaseSensitive);
}

STDMETHODIMP CHXZVTarget::put_CaseSensitiveFileServing(VARIANT_BOOL newVal) {
  return Command(qv::CSetCaseSensitiveFileServingRequest{qv::IsTrue(newVal)});
}

// The file-system driver belongs to the server, which is told the target in a field.

STDMETHODIMP CHXZVTarget::GetFSDFolderName(BSTR* pbstrFolderName) {
  return qv::Guarded([&] {
    const qv::Link server = Kit().ToServer();
    qv::RequirePointer(pbstrFolderName);
    return qv::Out(pbstrFolderName, qv::UpToNul(server.Call(qv::CFSDFolderNameRequest{handle()}).FolderName));
  });
}

STDMETHODIMP CHXZVTarget::ConvertFSDPathToTargetPath(BSTR bstrHostPath, BSTR* pbstrTargetPath) {
  return qv::Guarded([&] {
    const qv::Link server = Kit().ToServer();
    qv::RequirePointer(pbstrTargetPath);
    qv::RequireText(bstrHostPath);
    const auto converted = server.Call(qv::CFsdFolderToTargetPathRequest{handle(), qv::Text(bstrHostPath)});
    return qv::Out(pbstrTargetPath, qv::UpToNul(converted.Path));
  });
}
