#pragma once

#include <windows.h>

namespace qv {

// Whether the pipe has no owner, or belongs to this user, this token's default owner, Administrators or the system.
// False too when that cannot be found out. The server's pipe name is predictable and passcodes travel on the link, so
// a pipe that another user put there first must not be spoken to.
bool HasTrustedOwner(HANDLE pipe);

}  // namespace qv
