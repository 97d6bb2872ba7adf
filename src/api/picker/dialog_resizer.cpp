#include "api/picker/dialog_resizer.h"

#include "com/error.h"
#include "com/this_module.h"

namespace qv {
namespace {

RECT ClientRectOf(HWND control, HWND dialog) {
  RECT rect = {};
  GetWindowRect(control, &rect);
  MapWindowPoints(HWND_DESKTOP, dialog, reinterpret_cast<POINT*>(&rect), 2);
  return rect;
}

}  // namespace

void DialogResizer::Attach(HWND dialog, std::span<const Rule> rules) {
  RECT client = {};
  RECT window = {};
  if (!GetClientRect(dialog, &client) || !GetWindowRect(dialog, &window)) com::ThrowLastError();
  SetWindowLongPtrW(dialog, GWL_STYLE, GetWindowLongPtrW(dialog, GWL_STYLE) | WS_CLIPCHILDREN);

  std::vector<Placement> placements;
  for (const Rule& rule : rules) {
    const HWND control = GetDlgItem(dialog, rule.id);
    if (!control) com::ThrowLastError();
    placements.push_back({control, rule.anchors, ClientRectOf(control, dialog)});
  }
  // A child of the dialog, destroyed with it.
  const int grip_width = GetSystemMetrics(SM_CXVSCROLL);
  const int grip_height = GetSystemMetrics(SM_CYHSCROLL);
  const HWND grip = CreateWindowExW(
      0, L"SCROLLBAR", nullptr, WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | SBS_SIZEGRIP | SBS_SIZEBOXBOTTOMRIGHTALIGN,
      client.right - grip_width, client.bottom - grip_height, grip_width, grip_height, dialog, nullptr,
      com::ThisModule(), nullptr);
  if (!grip) com::ThrowLastError();
  placements.push_back({grip, kMoveX | kMoveY, ClientRectOf(grip, dialog)});

  placements_ = std::move(placements);
  initial_client_ = {client.right, client.bottom};
  minimum_ = {window.right - window.left, window.bottom - window.top};
  dialog_ = dialog;
}

bool DialogResizer::OnMessage(UINT message, WPARAM wparam, LPARAM lparam) {
  if (!dialog_) return false;
  switch (message) {
    case WM_SIZE:
      if (wparam != SIZE_MINIMIZED) Arrange(LOWORD(lparam), HIWORD(lparam));
      return true;
    case WM_GETMINMAXINFO: {
      auto* const limits = reinterpret_cast<MINMAXINFO*>(lparam);
      limits->ptMinTrackSize = {minimum_.cx, minimum_.cy};
      return true;
    }
    default:
      return false;
  }
}

void DialogResizer::Arrange(int width, int height) const {
  const int dx = width - initial_client_.cx;
  const int dy = height - initial_client_.cy;
  for (const Placement& placement : placements_) {
    RECT rect = placement.initial;
    if (placement.anchors & kMoveX) OffsetRect(&rect, dx, 0);
    if (placement.anchors & kMoveY) OffsetRect(&rect, 0, dy);
    if (placement.anchors & kSizeX) rect.right += dx;
    if (placement.anchors & kSizeY) rect.bottom += dy;
    SetWindowPos(placement.control, nullptr, rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top,
                 SWP_NOZORDER | SWP_NOACTIVATE);
  }
  InvalidateRect(dialog_, nullptr, TRUE);
}

}  // namespace qv
