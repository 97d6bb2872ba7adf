#include "api/picker/modal_dialog.h"

#include "com/error.h"
#include "com/this_module.h"

namespace qv {

INT_PTR ModalDialog::RunModal(int id, HWND owner) {
  window_ = nullptr;
  ended_ = false;
  failure_ = nullptr;
  SetLastError(ERROR_SUCCESS);
  DialogBoxParamW(com::ThisModule(), MAKEINTRESOURCEW(id), owner, Procedure, reinterpret_cast<LPARAM>(this));
  // Read before anything else can change the thread's last error.
  const DWORD error = GetLastError();
  window_ = nullptr;
  if (failure_) std::rethrow_exception(failure_);
  // The dialog manager's own results cannot be told from ours: -1 and 0 are failures, but a dialog may end with
  // either. Only End says that the dialog ran to its end.
  if (!ended_) com::Throw(error == ERROR_SUCCESS ? E_FAIL : HRESULT_FROM_WIN32(error));
  return result_;
}

void ModalDialog::End(INT_PTR result) {
  ended_ = true;
  result_ = result;
  EndDialog(window_, result);
}

HWND ModalDialog::Item(int id) const {
  const HWND item = GetDlgItem(window_, id);
  if (!item) com::ThrowLastError();
  return item;
}

INT_PTR CALLBACK ModalDialog::Procedure(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  if (message == WM_INITDIALOG) {
    SetWindowLongPtrW(window, DWLP_USER, lparam);
    reinterpret_cast<ModalDialog*>(lparam)->window_ = window;
  }
  // Messages that come before WM_INITDIALOG (the font, the first sizes) find no dialog yet, and so do those of a
  // dialog that is ending after a failure.
  auto* const dialog = reinterpret_cast<ModalDialog*>(GetWindowLongPtrW(window, DWLP_USER));
  if (!dialog || dialog->failure_) return FALSE;
  LRESULT result = 0;
  try {
    if (!dialog->OnMessage(message, wparam, lparam, result)) return FALSE;
  } catch (...) {
    // No exception may pass through the dialog manager's frames.
    dialog->failure_ = std::current_exception();
    EndDialog(window, -1);
    return message == WM_INITDIALOG ? FALSE : TRUE;
  }
  if (message == WM_INITDIALOG) return static_cast<INT_PTR>(result);
  SetWindowLongPtrW(window, DWLP_MSGRESULT, result);
  return TRUE;
}

}  // namespace qv
