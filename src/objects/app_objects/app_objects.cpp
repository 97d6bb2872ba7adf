#include "objects/app_objects/app_objects.h"

STDMETHODIMP CHXZVJobManagerSectionInfo::get_SectionItemInfo(VARIANT* pVal) {
  return com::Catch([&] {
    qv::MakeObjectArray(pVal, record().SectionItemInfoList, [](const qv::JobManagerSectionItem& item) {
      com::Ptr<IDispatch> object;
      if (item.DispatchOption) {
        object = com::Query<IDispatch>(com::Make<CHXZVJobManagerDispatchInfo>(*item.DispatchOption).Get());
      } else if (item.BarrierOption) {
        object = com::Query<IDispatch>(com::Make<CHXZVJobManagerBarrierInfo>().Get());
      } else if (item.WaitOption) {
        object = com::Query<IDispatch>(com::Make<CHXZVJobManagerWaitInfo>(*item.WaitOption).Get());
      } else {
        com::Throw(E_UNEXPECTED);
      }
      return object;
    });
  });
}
