/*
 * Fetches the list of a process's synchronization primitives by process id and returns it to the
 * caller as an array in a VARIANT.
 */
#include "objects/sync/sync_primitives.h"
#include "messages/responses/snapshots.h"
#include "objects/process/process.h"

STDMETHODIMP CHXZVProcess::get_SyncPrimitives(VARIANT* pSyncPrimitiveInfo) {
  return qv::Guarded([&] {
    const auto response = Kit().Call(qv::CGetSyncPrimInfoListRequest{process_id_, {}, {}});
    qv::RequirePointer(pSyncPrimitiveInfo);
    qv::BuildSyncPrimitiveArray(response.SyncPrimInfo, pSyncPrimitiveInfo);
  });
}
