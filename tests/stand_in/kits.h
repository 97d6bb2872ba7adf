// The two kits that the stand-in executable simulates, for the demonstrations. They answer the few commands that the
// examples use, and refuse every other one with HXAPI_SERVER_NOT_IMPLEMENTED.
#pragma once

#include "support/pipe_server.h"

namespace stand_in {

// May be called on the threads of several clients at once.
void AnswerAsSimulatedKits(const Request& request);

}  // namespace stand_in
