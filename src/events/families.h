// The twelve event families. A family is a sink interface that clients register for one target (the Server family for
// the server itself), the request that subscribes this connection to the family's notifications for that target, and
// the request that ends the subscription.
#pragma once

#include "idl/chunkstream_events.h"
#include "idl/console_events.h"
#include "idl/controller_events.h"
#include "idl/debug_events.h"
#include "idl/file_copy_events.h"
#include "idl/generic_protocol_events.h"
#include "idl/process_lock_events.h"
#include "idl/server_events.h"
#include "idl/target_events.h"
#include "idl/viewer_events.h"
#include "messages/responses/subscriptions.h"

namespace qv {

// `SinkInterface` is the first version of the family's sink; later versions are separate interfaces of the same sink
// object. With `kOneSinkPerTarget` a target accepts a single sink of the family, whichever it is.
template <class SinkInterface, class SubscribeRequest, class CancelRequest, bool kOneSinkPerTargetValue = false>
struct EventFamily {
  using Sink = SinkInterface;
  using Subscribe = SubscribeRequest;
  using Cancel = CancelRequest;
  static constexpr bool kOneSinkPerTarget = kOneSinkPerTargetValue;
};

// clang-format off
struct CacheUpdateEvents
    : EventFamily<IEventCacheUpdate, CRequestCacheUpdateEventsRequest, CCancelCacheUpdateEventsRequest> {};
struct ConsoleOutputEvents
    : EventFamily<IEventConsoleOutput, CRequestConsoleOutputEventsRequest, CCancelConsoleOutputEventsRequest> {};
struct ControllerEvents
    : EventFamily<IEventController, CRequestControllerEventsRequest, CCancelControllerEventsRequest> {};
struct DebugEvents
    : EventFamily<IEventDebug, CRequestDebugEventsRequest, CCancelDebugEventsRequest> {};
struct GenericProtocolEvents
    : EventFamily<IEventGenericProtocol, CRequestGenericProtocolEventsRequest, CCancelGenericProtocolEventsRequest> {};
struct HighFreqFileCopyEvents
    : EventFamily<IEventHighFreqFileCopy, CRequestHighFreqFileCopyEventsRequest,
                  CCancelHighFreqFileCopyEventsRequest> {};
struct LowFreqFileCopyEvents
    : EventFamily<IEventLowFreqFileCopy, CRequestLowFreqFileCopyEventsRequest, CCancelLowFreqFileCopyEventsRequest> {};
struct ChunkstreamEvents
    : EventFamily<IEventChunkstream, CRequestChunkstreamEventsRequest, CCancelChunkstreamEventsRequest> {};
struct ProcessLockEvents
    : EventFamily<IEventProcessLock, CRequestProcessLockEventsRequest, CCancelProcessLockEventsRequest, true> {};
// Registered under the handle that addresses the server.
struct ServerEvents
    : EventFamily<IEventServer, CRequestServerEventsRequest, CCancelServerEventsRequest> {};
struct TargetEvents
    : EventFamily<IEventTarget, CRequestTargetEventsRequest, CCancelTargetEventsRequest> {};
struct ViewerEvents
    : EventFamily<IEventViewer, CRequestViewerEventsRequest, CCancelViewerEventsRequest> {};
// clang-format on

}  // namespace qv
