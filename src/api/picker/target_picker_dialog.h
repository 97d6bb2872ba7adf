// The modal dialog in which a user picks one of the server's targets, and may make it the default target.
#pragma once

#include <windows.h>

#include <vector>

#include "api/picker/check_list_view.h"
#include "api/picker/dialog_resizer.h"
#include "api/picker/modal_dialog.h"
#include "com/ptr.h"
#include "idl/target.h"

class CHXZVTargetPickerDlg : private qv::ModalDialog {
 public:
  // One row for each target, in this order.
  explicit CHXZVTargetPickerDlg(std::vector<com::Ptr<ITarget>> targets);

  // Runs the dialog on the calling thread, owned by `owner` (which may be null), and returns the target of the row that
  // the user accepted, or null when the user cancelled. While it runs, each row reads its target's host name, address
  // and default state, and accepting with the default box ticked makes the chosen target the default; the outcome of
  // that is not the caller's. Throws com::Error when the dialog cannot open, or fails while it is open.
  com::Ptr<ITarget> Run(HWND owner);

 private:
  bool OnMessage(UINT message, WPARAM wparam, LPARAM lparam, LRESULT& result) override;
  void OnInitDialog();
  void InitColumns();
  void FillTargetList();
  bool OnItemChanging(const NMLISTVIEW& change) const;
  void AcceptSelection();

  std::vector<com::Ptr<ITarget>> targets_;
  qv::DialogResizer resizer_;
  qv::CheckListView list_;
  HWND set_default_ = nullptr;
  // While set, the dialog itself ticks and clears the rows' boxes; otherwise no one may.
  bool filling_ = false;
  int chosen_row_ = -1;
};
