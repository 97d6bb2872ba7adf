#include "api/picker/check_list_view.h"

#include "com/error.h"

namespace qv {
namespace {

// The room between a column's title and its edges.
constexpr int kColumnMargin = 15;

}  // namespace

CheckListView::CheckListView(HWND control) : control_(control) {
  constexpr DWORD kStyles = LVS_EX_CHECKBOXES | LVS_EX_FULLROWSELECT;
  SendMessageW(control_, LVM_SETEXTENDEDLISTVIEWSTYLE, kStyles, kStyles);
}

void CheckListView::AddColumn(int index, const std::wstring& title) {
  const auto width = SendMessageW(control_, LVM_GETSTRINGWIDTHW, 0, reinterpret_cast<LPARAM>(title.c_str()));
  LVCOLUMNW column = {};
  column.mask = LVCF_FMT | LVCF_WIDTH | LVCF_TEXT | LVCF_SUBITEM;
  column.fmt = LVCFMT_LEFT;
  column.cx = static_cast<int>(width) + kColumnMargin;
  column.pszText = const_cast<wchar_t*>(title.c_str());
  column.iSubItem = index;
  if (SendMessageW(control_, LVM_INSERTCOLUMNW, index, reinterpret_cast<LPARAM>(&column)) != index) com::Throw(E_FAIL);
}

void CheckListView::SetColumnWidth(int index, int width) {
  SendMessageW(control_, LVM_SETCOLUMNWIDTH, index, MAKELPARAM(width, 0));
}

int CheckListView::ClientWidth() const {
  RECT client = {};
  GetClientRect(control_, &client);
  return client.right - client.left;
}

void CheckListView::SetRedraw(bool redraw) {
  SendMessageW(control_, WM_SETREDRAW, redraw, 0);
  if (redraw) InvalidateRect(control_, nullptr, TRUE);
}

void CheckListView::DeleteAllRows() { SendMessageW(control_, LVM_DELETEALLITEMS, 0, 0); }

void CheckListView::InsertRow(int index, const std::wstring& text) {
  LVITEMW item = {};
  item.mask = LVIF_TEXT;
  item.iItem = index;
  item.pszText = const_cast<wchar_t*>(text.c_str());
  if (SendMessageW(control_, LVM_INSERTITEMW, 0, reinterpret_cast<LPARAM>(&item)) != index) com::Throw(E_FAIL);
}

void CheckListView::SetText(int row, int column, const std::wstring& text) {
  LVITEMW item = {};
  item.iSubItem = column;
  item.pszText = const_cast<wchar_t*>(text.c_str());
  if (!SendMessageW(control_, LVM_SETITEMTEXTW, row, reinterpret_cast<LPARAM>(&item))) com::Throw(E_FAIL);
}

void CheckListView::SetChecked(int row, bool checked) {
  LVITEMW item = {};
  item.stateMask = LVIS_STATEIMAGEMASK;
  item.state = INDEXTOSTATEIMAGEMASK(checked ? 2 : 1);
  SendMessageW(control_, LVM_SETITEMSTATE, row, reinterpret_cast<LPARAM>(&item));
}

void CheckListView::Select(int row) {
  LVITEMW item = {};
  item.stateMask = LVIS_SELECTED | LVIS_FOCUSED;
  item.state = LVIS_SELECTED | LVIS_FOCUSED;
  SendMessageW(control_, LVM_SETITEMSTATE, row, reinterpret_cast<LPARAM>(&item));
  SendMessageW(control_, LVM_ENSUREVISIBLE, row, FALSE);
}

int CheckListView::FirstSelected() const {
  return static_cast<int>(SendMessageW(control_, LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_SELECTED));
}

bool CheckListView::ChangesCheck(const NMLISTVIEW& change) {
  return (change.uChanged & LVIF_STATE) && ((change.uNewState ^ change.uOldState) & LVIS_STATEIMAGEMASK);
}

}  // namespace qv
