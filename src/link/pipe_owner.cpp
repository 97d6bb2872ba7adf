#include "link/pipe_owner.h"

#include <cstddef>

#include "com/handle.h"

namespace qv {
namespace {

// Room for a small structure and the one SID that it refers to.
struct alignas(void*) SidBuffer {
  std::byte bytes[64 + SECURITY_MAX_SID_SIZE];
};

com::Handle OpenEffectiveToken() {
  HANDLE token = nullptr;
  if (OpenThreadToken(GetCurrentThread(), TOKEN_QUERY, TRUE, &token) ||
      OpenProcessToken(GetCurrentProcess(), TOKEN_QUERY, &token)) {
    return com::Handle(token);
  }
  return {};
}

// For TokenUser and TokenOwner, whose structures both begin with the pointer to their SID.
bool TokenNames(HANDLE token, TOKEN_INFORMATION_CLASS role, PSID sid) {
  SidBuffer buffer;
  DWORD size = 0;
  return GetTokenInformation(token, role, &buffer, sizeof buffer, &size) &&
         EqualSid(reinterpret_cast<const TOKEN_OWNER*>(&buffer)->Owner, sid);
}

}  // namespace

bool HasTrustedOwner(HANDLE pipe) {
  SidBuffer descriptor;
  DWORD size = 0;
  PSID owner = nullptr;
  BOOL defaulted = FALSE;
  if (!GetKernelObjectSecurity(pipe, OWNER_SECURITY_INFORMATION, &descriptor, sizeof descriptor, &size) ||
      !GetSecurityDescriptorOwner(&descriptor, &owner, &defaulted)) {
    return false;
  }
  if (!owner || IsWellKnownSid(owner, WinBuiltinAdministratorsSid) || IsWellKnownSid(owner, WinLocalSystemSid)) {
    return true;
  }
  const com::Handle token = OpenEffectiveToken();
  return token && (TokenNames(token.get(), TokenUser, owner) || TokenNames(token.get(), TokenOwner, owner));
}

}  // namespace qv
