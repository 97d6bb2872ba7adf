// A report-view list control whose rows carry check boxes, as a thin layer over its messages. It does not own the
// control's window. The calls that build the list throw com::Error when the control refuses them; the others cannot
// fail in a way that matters to a caller.
#pragma once

#include <commctrl.h>
#include <windows.h>

#include <string>

namespace qv {

class CheckListView {
 public:
  CheckListView() = default;
  // Gives the rows check boxes, and selects a row by clicking anywhere on it.
  explicit CheckListView(HWND control);

  HWND window() const { return control_; }

  // Appends a left-aligned column as wide as its title plus a margin.
  void AddColumn(int index, const std::wstring& title);
  void SetColumnWidth(int index, int width);
  int ClientWidth() const;

  // Stops or resumes drawing, so that a refill does not flicker.
  void SetRedraw(bool redraw);
  void DeleteAllRows();
  // Inserts a row at `index` with `text` in its first column.
  void InsertRow(int index, const std::wstring& text);
  void SetText(int row, int column, const std::wstring& text);
  void SetChecked(int row, bool checked);
  // Selects and focuses the row, and scrolls it into view.
  void Select(int row);
  // The first selected row, or -1.
  int FirstSelected() const;

  // Whether a change of a row's state would tick or clear its check box.
  static bool ChangesCheck(const NMLISTVIEW& change);

 private:
  HWND control_ = nullptr;
};

}  // namespace qv
