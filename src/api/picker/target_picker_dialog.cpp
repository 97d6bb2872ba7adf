#include "api/picker/target_picker_dialog.h"

#include <cstdio>

#include "api/picker/picker_resources.h"
#include "boundary/conversions.h"
#include "boundary/method.h"
#include "com/bstr.h"
#include "com/this_module.h"
#include "com/variant.h"

namespace {

constexpr qv::DialogResizer::Rule kResizeRules[] = {
    {IDOK, qv::DialogResizer::kMoveX | qv::DialogResizer::kMoveY},
    {IDCANCEL, qv::DialogResizer::kMoveX | qv::DialogResizer::kMoveY},
    {IDC_PICKER_TARGETS, qv::DialogResizer::kSizeX | qv::DialogResizer::kSizeY},
    {IDC_PICKER_PROMPT, qv::DialogResizer::kSizeX},
    {IDC_PICKER_SET_DEFAULT, qv::DialogResizer::kSizeX | qv::DialogResizer::kMoveY},
};

constexpr int kDefaultColumnWidth = 50;

// A string of this module in the thread's language.
std::wstring LoadText(int id) {
  const wchar_t* text = nullptr;
  // With no room given, the resource's own text comes back; it has no terminating NUL.
  const int length = LoadStringW(com::ThisModule(), id, reinterpret_cast<wchar_t*>(&text), 0);
  if (length <= 0 || !text) com::ThrowLastError();
  return std::wstring(text, length);
}

// Each byte as two lowercase hex digits, joined by "-": 00-0a-ff-10-20-3b.
std::wstring FormatMacAddress(const std::vector<uint8_t>& address) {
  std::wstring text;
  for (const uint8_t byte : address) {
    wchar_t digits[3];
    std::swprintf(digits, 3, L"%02x", byte);
    if (!text.empty()) text += L'-';
    text += digits;
  }
  return text;
}

// What names the target in its row: its host name, or its MAC address when it has none. A property that cannot be
// read counts as empty.
std::wstring RowText(ITarget& target) {
  com::Bstr host;
  if (SUCCEEDED(target.get_HostName(host.Receive()))) {
    std::wstring text = qv::Text(host.get());
    if (!text.empty()) return text;
  }
  com::Variant address;
  if (FAILED(target.get_MacAddress(address.Receive()))) return {};
  std::vector<uint8_t> bytes;
  try {
    qv::VariantToBytes(address.get(), bytes);
  } catch (const com::Error&) {
    return {};
  }
  return FormatMacAddress(bytes);
}

bool IsDefault(ITarget& target) {
  VARIANT_BOOL is_default = VARIANT_FALSE;
  return SUCCEEDED(target.get_Default(&is_default)) && qv::IsTrue(is_default);
}

}  // namespace

CHXZVTargetPickerDlg::CHXZVTargetPickerDlg(std::vector<com::Ptr<ITarget>> targets) : targets_(std::move(targets)) {
  INITCOMMONCONTROLSEX classes = {sizeof classes, ICC_LISTVIEW_CLASSES};
  InitCommonControlsEx(&classes);
}

com::Ptr<ITarget> CHXZVTargetPickerDlg::Run(HWND owner) {
  chosen_row_ = -1;
  if (RunModal(IDD_TARGET_PICKER, owner) != IDOK) return nullptr;
  return targets_.at(chosen_row_);
}

bool CHXZVTargetPickerDlg::OnMessage(UINT message, WPARAM wparam, LPARAM lparam, LRESULT& result) {
  switch (message) {
    case WM_INITDIALOG:
      OnInitDialog();
      result = FALSE;  // The focus is set.
      return true;
    case WM_COMMAND:
      if (LOWORD(wparam) == IDOK) {
        AcceptSelection();
        return true;
      }
      if (LOWORD(wparam) == IDCANCEL) {
        End(IDCANCEL);
        return true;
      }
      return false;
    case WM_NOTIFY: {
      const auto& header = *reinterpret_cast<const NMHDR*>(lparam);
      if (header.idFrom != IDC_PICKER_TARGETS) return false;
      if (header.code == LVN_ITEMCHANGING) {
        result = OnItemChanging(*reinterpret_cast<const NMLISTVIEW*>(lparam)) ? FALSE : TRUE;
        return true;
      }
      if (header.code == NM_DBLCLK) {
        AcceptSelection();
        return true;
      }
      return false;
    }
    default:
      return resizer_.OnMessage(message, wparam, lparam);
  }
}

void CHXZVTargetPickerDlg::OnInitDialog() {
  resizer_.Attach(window(), kResizeRules);
  list_ = qv::CheckListView(Item(IDC_PICKER_TARGETS));
  set_default_ = Item(IDC_PICKER_SET_DEFAULT);
  InitColumns();
  FillTargetList();
  SetFocus(list_.window());
}

void CHXZVTargetPickerDlg::InitColumns() {
  list_.AddColumn(0, LoadText(IDS_PICKER_DEFAULT_COLUMN));
  list_.AddColumn(1, LoadText(IDS_PICKER_TARGET_COLUMN));
  list_.SetColumnWidth(0, kDefaultColumnWidth);
  list_.SetColumnWidth(1, list_.ClientWidth() - GetSystemMetrics(SM_CXVSCROLL) - kDefaultColumnWidth);
}

void CHXZVTargetPickerDlg::FillTargetList() {
  struct Filling {
    CHXZVTargetPickerDlg& dialog;
    explicit Filling(CHXZVTargetPickerDlg& filled) : dialog(filled) {
      dialog.filling_ = true;
      dialog.list_.SetRedraw(false);
    }
    ~Filling() {
      dialog.filling_ = false;
      dialog.list_.SetRedraw(true);
    }
  } filling(*this);

  list_.DeleteAllRows();
  for (int row = 0; row < static_cast<int>(targets_.size()); ++row) {
    ITarget& target = *targets_[row].Get();
    list_.InsertRow(row, L"");
    list_.SetText(row, 1, RowText(target));
    const bool is_default = IsDefault(target);
    list_.SetChecked(row, is_default);
    if (is_default) list_.Select(row);
  }
}

// The boxes only show which target is the default: the user cannot tick or clear them.
bool CHXZVTargetPickerDlg::OnItemChanging(const NMLISTVIEW& change) const {
  return filling_ || !qv::CheckListView::ChangesCheck(change);
}

void CHXZVTargetPickerDlg::AcceptSelection() {
  const int row = list_.FirstSelected();
  if (row < 0 || row >= static_cast<int>(targets_.size())) return;
  chosen_row_ = row;
  if (SendMessageW(set_default_, BM_GETCHECK, 0, 0) == BST_CHECKED) {
    // Picking the target is what the caller asked for; whether it could also become the default is not theirs.
    targets_[row]->put_Default(VARIANT_TRUE);
  }
  End(IDOK);
}
