// A modal dialog made from a template of this module, for a class that handles its messages. No framework: the
// dialog manager of Windows runs it, and this class only routes its messages and carries failures out of them.
#pragma once

#include <windows.h>

#include <exception>

namespace qv {

class ModalDialog {
 public:
  ModalDialog() = default;
  ModalDialog(const ModalDialog&) = delete;
  ModalDialog& operator=(const ModalDialog&) = delete;
  virtual ~ModalDialog() = default;

 protected:
  // Shows the dialog of template `id`, owned by `owner` (which may be null), and runs its message loop on the calling
  // thread until a handler calls End. Returns the result given to End. Throws com::Error when the dialog does not
  // open, or closes without End (its owner was destroyed); rethrows what a handler threw, once the dialog has closed.
  INT_PTR RunModal(int id, HWND owner);

  // Closes the dialog once its handler returns.
  void End(INT_PTR result);

  // The dialog's window; null outside RunModal.
  HWND window() const { return window_; }
  // One of its controls. Throws com::Error when there is none with the id.
  HWND Item(int id) const;

  // Handles one message, and returns false to leave it to the dialog manager. `result` is what the message returns;
  // for WM_INITDIALOG, false when the handler has set the focus itself. A handler may throw: the dialog then closes.
  virtual bool OnMessage(UINT message, WPARAM wparam, LPARAM lparam, LRESULT& result) = 0;

 private:
  static INT_PTR CALLBACK Procedure(HWND window, UINT message, WPARAM wparam, LPARAM lparam);

  HWND window_ = nullptr;
  bool ended_ = false;
  INT_PTR result_ = 0;
  std::exception_ptr failure_;
};

}  // namespace qv
