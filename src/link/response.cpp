#include "link/response.h"

namespace qv {

bool CResponse::TakeFrom(std::shared_ptr<CResponse>) { return true; }

const wchar_t* CResponse::GetName() const { return L"UNKNOWN"; }

std::wstring CResponse::ToText() const { return L"EMPTY"; }

bool CResponse::Read(CIPCChannel& channel) {
  if (ReadField(channel, Result) && ReadField(channel, ErrorText) && ReadField(channel, RequestId)) return true;
  Result = 0;
  ErrorText.clear();
  RequestId = 0;
  return false;
}

bool CResponse::Write(CIPCChannel& channel) const {
  return WriteField(channel, Result) && WriteField(channel, ErrorText) && WriteField(channel, RequestId);
}

void CResponse::GetCommandId(uint32_t& id) const { id = 0; }

void CResponse::SwapEnvelope(CResponse& other) noexcept {
  std::swap(RequestId, other.RequestId);
  std::swap(Result, other.Result);
  ErrorText.swap(other.ErrorText);
}

bool FileSystemResponse::Read(CIPCChannel& channel) {
  return CResponse::Read(channel) && (Result != 0 || ReadField(channel, FsStatus));
}

bool FileSystemResponse::Write(CIPCChannel& channel) const {
  return CResponse::Write(channel) && Result == 0 && WriteField(channel, FsStatus);
}

}  // namespace qv
