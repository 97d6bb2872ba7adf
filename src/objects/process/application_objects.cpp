#include "messages/responses/snapshots.h"
#include "objects/app_objects/app_objects.h"
#include "objects/process/process.h"

STDMETHODIMP CHXZVProcess::get_ApplicationObjectInfo(IAppObjectInfo** ppAppObjectInfo) {
  return ApplicationObjects(APP_OBJ_TYPE_FIBER | APP_OBJ_TYPE_ULT, ppAppObjectInfo);
}

STDMETHODIMP CHXZVProcess::ApplicationObjects(unsigned int uFlags, IAppObjectInfo** ppAppObjectInfo) {
  return qv::Guarded([&] {
    auto response = Kit().Call(qv::CGetAppObjectInfoRequest{process_id_, uFlags});
    qv::RequirePointer(ppAppObjectInfo);
    return qv::OutNew<CHXZVAppObjectInfo>(
        ppAppObjectInfo, qv::AppObjects{std::move(response.FiberInfoList), std::move(response.UltRuntimeInfoList),
                                        std::move(response.JobManagerInfoList), response.Flags});
  });
}
