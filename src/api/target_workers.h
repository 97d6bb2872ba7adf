// One request sent to many targets at once, each from a thread of its own, for the installs and updates of the root.
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "com/ptr.h"
#include "idl/target.h"
#include "link/private_api.h"
#include "link/response.h"
#include "link/transport_status.h"

namespace qv {

// Runs `work(index)` for every index below `count`, each on a new thread, all at the same time, and returns only when
// every one has ended. The result is the first failure in index order, an exception counting as its code; S_OK when
// none failed. When a thread cannot be started, those already running are still waited for, and the result is the
// system error, mapped to an HXAPI_SYSTEM_ERRNO_ code.
HRESULT RunOnThreads(size_t count, const std::function<HRESULT(size_t)>& work);

// Sends a copy of `request` to each target's handle over `api`, all at the same time, and waits for every answer.
// What the server answers is not a failure here: its outcome reaches the client as events. The result is the first
// failure, in the order of the targets, that means nothing reached the server or came back from it: a handle that
// cannot be read, a failure of the link, or the library's own. Each worker holds its own share of `api` and its own
// reference to its target.
template <class Request>
HRESULT SendToEachTarget(const std::shared_ptr<CHXPrivateAPI>& api, const std::vector<com::Ptr<ITarget>>& targets,
                         const Request& request) {
  return RunOnThreads(targets.size(), [api, targets, request](size_t index) {
    const std::shared_ptr<CHXPrivateAPI> link = api;
    const com::Ptr<ITarget> target = targets[index];
    unsigned int handle = 0;
    if (const HRESULT hr = target->get_Handle(&handle); FAILED(hr)) return hr;
    const Request own = request;
    ResponseOf<Request> response;
    const eTransportStatus status = link->SendAndWait(handle, own, response);
    return status == TRANSPORT_OK ? S_OK : TransportStatusToHResult(status);
  });
}

}  // namespace qv
