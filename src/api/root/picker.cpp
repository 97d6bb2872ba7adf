#include "api/picker/target_picker_dialog.h"
#include "api/root.h"
#include "boundary/conversions.h"

STDMETHODIMP CHXZVAPI::ShowTargetPicker(UINT64 hParent, ITarget** ppTarget) {
  return qv::Guarded([&] {
    Server();
    qv::RequirePointer(ppTarget);
    com::Variant targets;
    // Its own failure is reported again, without the server's text.
    com::Check(get_Targets(targets.Receive()));
    CHXZVTargetPickerDlg dialog(qv::VariantToInterfaceVector<ITarget>(targets.get()));
    com::Ptr<ITarget> chosen = dialog.Run(reinterpret_cast<HWND>(static_cast<uintptr_t>(hParent)));
    const HRESULT hr = chosen ? S_OK : S_FALSE;
    *ppTarget = chosen.Detach();
    return hr;
  });
}
