// Keeps the controls of a resizable dialog in place as the dialog's size changes: each control moves or grows by as
// much as the dialog's client area has grown since Attach, along the axes that its rule names.
#pragma once

#include <windows.h>

#include <span>
#include <vector>

namespace qv {

class DialogResizer {
 public:
  enum Anchors : unsigned {
    kMoveX = 1,
    kMoveY = 2,
    kSizeX = 4,
    kSizeY = 8,
  };
  struct Rule {
    int id;
    unsigned anchors;
  };

  // Call from WM_INITDIALOG. The dialog's present size becomes its smallest; where the controls stand now is where
  // they stand at that size. Adds a size grip in the bottom right corner and clips the children when the dialog draws.
  // Throws com::Error when a control of the rules is missing or the grip cannot be made.
  void Attach(HWND dialog, std::span<const Rule> rules);

  // Handles WM_SIZE and WM_GETMINMAXINFO once attached, and returns false for every other message.
  bool OnMessage(UINT message, WPARAM wparam, LPARAM lparam);

 private:
  struct Placement {
    HWND control;
    unsigned anchors;
    RECT initial;  // In the dialog's client coordinates.
  };

  void Arrange(int width, int height) const;

  HWND dialog_ = nullptr;
  SIZE initial_client_ = {};
  SIZE minimum_ = {};  // Of the whole window.
  std::vector<Placement> placements_;
};

}  // namespace qv
