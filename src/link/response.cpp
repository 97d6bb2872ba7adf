#include "link/response.h"

#include <typeinfo>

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

bool PayloadResponse::TakeFrom(std::shared_ptr<CResponse> received) {
  CResponse* other = received.get();
  if (!other || typeid(*other) != typeid(*this)) return false;
  if (other != this) Fields().SwapValues(static_cast<PayloadResponse*>(other)->Fields());
  return true;
}

std::wstring PayloadResponse::ToText() const { return Fields().ToText(); }

bool PayloadResponse::Read(CIPCChannel& channel) {
  return CResponse::Read(channel) && (Result != 0 || Fields().Read(channel));
}

bool PayloadResponse::Write(CIPCChannel& channel) const {
  return CResponse::Write(channel) && Result == 0 && Fields().Write(channel);
}

void FileSystemResponse::ListFields(wire::FieldList& fields) { fields(nullptr, FsStatus); }

}  // namespace qv
