// Every notification. A file that needs only a few includes their own headers.
#pragma once

#include "messages/notifications/chunkstream.h"
#include "messages/notifications/console.h"
#include "messages/notifications/controller.h"
#include "messages/notifications/debug.h"
#include "messages/notifications/file_copy.h"
#include "messages/notifications/generic_protocol.h"
#include "messages/notifications/process_lock.h"
#include "messages/notifications/server.h"
#include "messages/notifications/target.h"
#include "messages/notifications/unrouted.h"
#include "messages/notifications/viewer.h"
