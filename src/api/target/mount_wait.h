// A mount of a disc or disc image that blocks until the target reports its end.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "events/private_api.h"
#include "idl/enums_content.h"

namespace qv {

// Asks the target to mount, then waits without a time limit for its end: success at 100 percent of the last phase,
// the error event's result otherwise (E_UNEXPECTED for a result that is not a failure). Any mount event of the target
// counts, whichever mount it is for. The wait also ends when nothing can answer any more: HXAPI_WAIT_ERROR when the
// link breaks or the root is disposed, HXAPI_NOT_CONNECTED when the target disconnects, is forced off or powered off,
// or is deleted. Every failure is thrown: a refused mount request with the server's text, the others without. Must not
// be called on the notification thread, which alone could end the wait.
void MountBlurayAndWait(const std::shared_ptr<CHXZVPrivateAPI>& api, uint32_t target, eBlurayMountType type,
                        const std::wstring& path, const std::wstring& title);

}  // namespace qv
