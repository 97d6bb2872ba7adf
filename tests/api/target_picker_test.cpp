// The target picker: a real modal dialog, driven on the caller's thread while it waits for input.

#include <commctrl.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <span>
#include <tuple>
#include <vector>

#include "api_fixture.h"

namespace {

constexpr uint32_t kGetTargetList = 0x46F23B68;     // Answered with a u32 count and the handles.
constexpr uint32_t kGetHostName = 0x305385C4;       // Answered with a wide string.
constexpr uint32_t kGetMacAddress = 0x6245DA5C;     // Answered with a u32 count and the bytes.
constexpr uint32_t kSetDefaultTarget = 0x1C98A45D;  // The handle as its field.

constexpr int kList = 202;
constexpr int kPrompt = 203;
constexpr int kSetDefault = 204;

// A target as the server describes it while the picker fills its rows. No value means that reading it fails.
struct Kit {
  uint32_t handle;
  std::optional<std::wstring> host;
  std::optional<Bytes> mac = std::nullopt;
};

// The owner window of a picker, on the test's thread. Each time the picker waits for input, it runs the next step,
// with the picker's window. When no step is left and the picker is still open, the test fails and the picker is
// cancelled, so that a test never waits for a user.
class PickerScript {
 public:
  using Step = std::function<void(HWND picker)>;

  explicit PickerScript(std::vector<Step> steps) : steps_(std::move(steps)) {
    static const ATOM kClass = [] {
      WNDCLASSW kind = {};
      kind.lpfnWndProc = Procedure;
      kind.hInstance = GetModuleHandleW(nullptr);
      kind.lpszClassName = L"PickerScript";
      return RegisterClassW(&kind);
    }();
    window_ = CreateWindowExW(0, MAKEINTATOM(kClass), L"Owner", WS_OVERLAPPEDWINDOW, 0, 0, 200, 100, nullptr, nullptr,
                              GetModuleHandleW(nullptr), this);
    if (!window_) com::ThrowLastError();
  }
  ~PickerScript() { DestroyWindow(window_); }

  UINT64 owner() const { return reinterpret_cast<UINT64>(window_); }
  bool finished() const { return next_ == steps_.size(); }

 private:
  static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
    if (message == WM_NCCREATE) {
      SetWindowLongPtrW(window, GWLP_USERDATA,
                        reinterpret_cast<LONG_PTR>(reinterpret_cast<CREATESTRUCTW*>(lparam)->lpCreateParams));
    }
    auto* const script = reinterpret_cast<PickerScript*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (message == WM_ENTERIDLE && wparam == MSGF_DIALOGBOX && script) {
      const HWND picker = reinterpret_cast<HWND>(lparam);
      EXPECT_EQ(window, GetWindow(picker, GW_OWNER));
      if (script->finished()) {
        ADD_FAILURE() << "The picker stayed open";
        PostMessageW(picker, WM_COMMAND, IDCANCEL, 0);
      } else {
        script->steps_[script->next_++](picker);
        // The picker waits for a message once it has sent this one: a step that posts none must not stall it.
        PostMessageW(picker, WM_NULL, 0, 0);
      }
      return 0;
    }
    return DefWindowProcW(window, message, wparam, lparam);
  }

  HWND window_ = nullptr;
  std::vector<Step> steps_;
  size_t next_ = 0;
};

HWND List(HWND picker) { return GetDlgItem(picker, kList); }

std::wstring WindowText(HWND window) {
  std::wstring text(GetWindowTextLengthW(window) + 1, L'\0');
  text.resize(GetWindowTextW(window, text.data(), static_cast<int>(text.size())));
  return text;
}

int RowCount(HWND picker) { return static_cast<int>(SendMessageW(List(picker), LVM_GETITEMCOUNT, 0, 0)); }

std::vector<std::wstring> RowTexts(HWND picker) {
  std::vector<std::wstring> texts;
  for (int row = 0; row < RowCount(picker); ++row) {
    wchar_t text[64] = {};
    LVITEMW item = {};
    item.iSubItem = 1;
    item.pszText = text;
    item.cchTextMax = std::size(text);
    SendMessageW(List(picker), LVM_GETITEMTEXTW, row, reinterpret_cast<LPARAM>(&item));
    texts.emplace_back(text);
  }
  return texts;
}

// For each row: 'x' ticked or '-' clear, then 's' selected or '-'.
std::vector<std::string> RowStates(HWND picker) {
  std::vector<std::string> states;
  for (int row = 0; row < RowCount(picker); ++row) {
    const auto state = SendMessageW(List(picker), LVM_GETITEMSTATE, row, LVIS_STATEIMAGEMASK | LVIS_SELECTED);
    states.push_back(
        {(state & LVIS_STATEIMAGEMASK) == INDEXTOSTATEIMAGEMASK(2) ? 'x' : '-', state & LVIS_SELECTED ? 's' : '-'});
  }
  return states;
}

std::wstring ColumnTitle(HWND picker, int column) {
  wchar_t text[64] = {};
  LVCOLUMNW header = {};
  header.mask = LVCF_TEXT;
  header.pszText = text;
  header.cchTextMax = std::size(text);
  SendMessageW(List(picker), LVM_GETCOLUMNW, column, reinterpret_cast<LPARAM>(&header));
  return text;
}

int ColumnWidth(HWND picker, int column) {
  return static_cast<int>(SendMessageW(List(picker), LVM_GETCOLUMNWIDTH, column, 0));
}

// A point on the row's text, or on its check box, in the list's client coordinates.
LPARAM PointOnRow(HWND picker, int row, bool on_check_box = false) {
  RECT bounds = {};
  bounds.left = LVIR_BOUNDS;
  SendMessageW(List(picker), LVM_GETITEMRECT, row, reinterpret_cast<LPARAM>(&bounds));
  LVHITTESTINFO hit = {};
  hit.pt = {on_check_box ? bounds.left + 8 : bounds.left + 80, (bounds.top + bounds.bottom) / 2};
  SendMessageW(List(picker), LVM_SUBITEMHITTEST, 0, reinterpret_cast<LPARAM>(&hit));
  EXPECT_EQ(row, hit.iItem);
  EXPECT_EQ(on_check_box ? LVHT_ONITEMSTATEICON : LVHT_ONITEMLABEL, hit.flags & LVHT_ONITEM) << row;
  return MAKELPARAM(hit.pt.x, hit.pt.y);
}

// As a mouse would: the messages are posted, and the list handles them once the step has returned.
void Click(HWND picker, int row, bool on_check_box = false) {
  const LPARAM point = PointOnRow(picker, row, on_check_box);
  PostMessageW(List(picker), WM_LBUTTONDOWN, MK_LBUTTON, point);
  PostMessageW(List(picker), WM_LBUTTONUP, 0, point);
}

void DoubleClick(HWND picker, int row) {
  Click(picker, row);
  const LPARAM point = PointOnRow(picker, row);
  PostMessageW(List(picker), WM_LBUTTONDBLCLK, MK_LBUTTON, point);
  PostMessageW(List(picker), WM_LBUTTONUP, 0, point);
}

void Press(HWND picker, int button) { SendMessageW(GetDlgItem(picker, button), BM_CLICK, 0, 0); }

using Edges = std::array<LONG, 4>;  // Left, top, right, bottom.

// Where a control stands, in the picker's client coordinates.
Edges PlaceOf(HWND picker, int id) {
  RECT rect = {};
  GetWindowRect(GetDlgItem(picker, id), &rect);
  MapWindowPoints(HWND_DESKTOP, picker, reinterpret_cast<POINT*>(&rect), 2);
  return {rect.left, rect.top, rect.right, rect.bottom};
}

// The picker as it stands, as a bitmap file, for a person to look at.
void SaveScreenshot(HWND picker, const char* path) {
  RedrawWindow(picker, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
  RECT frame = {};
  GetWindowRect(picker, &frame);
  const int width = frame.right - frame.left;
  const int height = frame.bottom - frame.top;
  BITMAPINFOHEADER info = {};
  info.biSize = sizeof info;
  info.biWidth = width;
  info.biHeight = -height;  // From the top down.
  info.biPlanes = 1;
  info.biBitCount = 32;
  void* pixels = nullptr;
  const HDC screen = GetDC(nullptr);
  const HDC memory = CreateCompatibleDC(screen);
  const HBITMAP bitmap =
      CreateDIBSection(screen, reinterpret_cast<BITMAPINFO*>(&info), DIB_RGB_COLORS, &pixels, nullptr, 0);
  const HGDIOBJ previous = SelectObject(memory, bitmap);
  BitBlt(memory, 0, 0, width, height, screen, frame.left, frame.top, SRCCOPY);
  GdiFlush();
  const DWORD size = static_cast<DWORD>(width) * height * 4;
  BITMAPFILEHEADER file = {};
  file.bfType = 0x4D42;
  file.bfOffBits = sizeof file + sizeof info;
  file.bfSize = file.bfOffBits + size;
  std::ofstream(path, std::ios::binary)
      .write(reinterpret_cast<const char*>(&file), sizeof file)
      .write(reinterpret_cast<const char*>(&info), sizeof info)
      .write(static_cast<const char*>(pixels), size);
  SelectObject(memory, previous);
  DeleteObject(bitmap);
  DeleteDC(memory);
  ReleaseDC(nullptr, screen);
}

class TargetPickerTest : public ApiTest {
 protected:
  // The requests of a picker that opens with the kits, in order, while `default_handle` is the default target.
  void ExpectRows(const std::vector<Kit>& kits, uint32_t default_handle) {
    Bytes handles = Bytes().U32(static_cast<uint32_t>(kits.size()));
    for (const Kit& kit : kits) handles.U32(kit.handle);
    server.Expect(kGetTargetList, kNoTarget).Reply(handles);
    for (const Kit& kit : kits) {
      auto& host = server.Expect(kGetHostName, kit.handle);
      kit.host ? host.Reply(Bytes().WString(*kit.host)) : host.Fail(HXAPI_SERVER_INVALID_TARGET);
      if (!kit.host || kit.host->empty()) {
        auto& mac = server.Expect(kGetMacAddress, kit.handle);
        kit.mac ? mac.Reply(Bytes().Blob(*kit.mac)) : mac.Fail(HXAPI_SERVER_INVALID_TARGET);
      }
      server.Expect(kGetDefaultTarget, kNoTarget).Reply(Bytes().U32(default_handle));
    }
  }

  // Runs the picker with the script, and gives its result and the handle of the target it returned.
  std::pair<HRESULT, std::optional<unsigned int>> Pick(std::vector<PickerScript::Step> steps) {
    PickerScript script(std::move(steps));
    com::Ptr<ITarget> picked;
    // Not null, so that a picker that leaves it as it was shows.
    *picked.GetAddressOf() = reinterpret_cast<ITarget*>(this);
    const HRESULT hr = root->ShowTargetPicker(script.owner(), picked.GetAddressOf());
    EXPECT_TRUE(script.finished()) << "The picker closed early";
    if (picked.Get() == reinterpret_cast<ITarget*>(this)) {
      *picked.GetAddressOf() = nullptr;
      ADD_FAILURE() << "The target was left as it was";
      return {hr, std::nullopt};
    }
    if (!picked) return {hr, std::nullopt};
    unsigned int handle = 0;
    EXPECT_EQ(S_OK, picked->get_Handle(&handle));
    return {hr, handle};
  }

  const std::vector<Kit> two_kits = {{3, L"kit-a"}, {8, L"kit-b"}};
};

TEST_F(TargetPickerTest, OpensWithEveryTargetAndTheDefaultSelected) {
  ExpectRows({{3, L"kit-a"}, {8, L"", Hex("00 0A FF 10 20 3B")}, {12, std::nullopt}, {21, L"", std::nullopt}}, 8);
  const auto [hr, picked] = Pick({
      [](HWND picker) {
        EXPECT_EQ(L"Target Picker", WindowText(picker));
        EXPECT_EQ(L"Select the target to use for this action.", WindowText(GetDlgItem(picker, kPrompt)));
        EXPECT_EQ(L"Set selection as default target", WindowText(GetDlgItem(picker, kSetDefault)));
        EXPECT_EQ(BST_UNCHECKED, SendMessageW(GetDlgItem(picker, kSetDefault), BM_GETCHECK, 0, 0));
        EXPECT_EQ(L"Default", ColumnTitle(picker, 0));
        EXPECT_EQ(L"Target", ColumnTitle(picker, 1));
        RECT client = {};
        GetClientRect(List(picker), &client);
        EXPECT_EQ(50, ColumnWidth(picker, 0));
        EXPECT_EQ(client.right - GetSystemMetrics(SM_CXVSCROLL) - 50, ColumnWidth(picker, 1));
        // A target without a host name shows its address; one whose name and address cannot be read shows nothing.
        EXPECT_THAT(RowTexts(picker), testing::ElementsAre(L"kit-a", L"00-0a-ff-10-20-3b", L"", L""));
        EXPECT_THAT(RowStates(picker), testing::ElementsAre("--", "xs", "--", "--"));
        EXPECT_EQ(List(picker), GetFocus());
        if (const char* path = std::getenv("HEXVANE_PICKER_SCREENSHOT")) SaveScreenshot(picker, path);
      },
      // The default is selected, so OK at once picks it.
      [](HWND picker) { Press(picker, IDOK); },
  });
  EXPECT_EQ(S_OK, hr);
  EXPECT_EQ(8u, picked);
}

TEST_F(TargetPickerTest, SetAsDefaultMakesTheChosenTargetTheDefaultWhileThePickerIsOpen) {
  // Whether the target could become the default does not change what was picked.
  for (const bool refused : {false, true}) {
    SCOPED_TRACE(refused);
    ExpectRows(two_kits, 3);
    HWND open_picker = nullptr;
    auto& set_default = server.Expect(kSetDefaultTarget, kNoTarget, Bytes().U32(8)).Do([&](const auto&) {
      EXPECT_TRUE(IsWindowVisible(open_picker));
    });
    refused ? set_default.Fail(HXAPI_SERVER_INVALID_TARGET, L"Busy") : set_default.Reply();
    const auto [hr, picked] = Pick({
        [&](HWND picker) {
          open_picker = picker;
          Click(picker, 1);
        },
        [](HWND picker) {
          EXPECT_THAT(RowStates(picker), testing::ElementsAre("x-", "-s"));
          Press(picker, kSetDefault);
          Press(picker, IDOK);
        },
    });
    EXPECT_EQ(S_OK, hr);
    EXPECT_EQ(8u, picked);
  }
}

TEST_F(TargetPickerTest, DoubleClickPicksTheRow) {
  ExpectRows(two_kits, 3);
  const auto [hr, picked] = Pick({[](HWND picker) { DoubleClick(picker, 1); }});
  EXPECT_EQ(S_OK, hr);
  EXPECT_EQ(8u, picked);
}

TEST_F(TargetPickerTest, CancelGivesSFalseAndNoTargetAndChangesNoDefault) {
  const std::pair<const char*, PickerScript::Step> kWays[] = {
      {"Cancel", [](HWND picker) { Press(picker, IDCANCEL); }},
      {"close box", [](HWND picker) { PostMessageW(picker, WM_SYSCOMMAND, SC_CLOSE, 0); }},
      {"Escape", [](HWND picker) { PostMessageW(List(picker), WM_KEYDOWN, VK_ESCAPE, 0); }},
  };
  for (const auto& [way, cancel] : kWays) {
    SCOPED_TRACE(way);
    ExpectRows(two_kits, 3);
    const auto [hr, picked] = Pick({
        [](HWND picker) {
          Click(picker, 1);
          Press(picker, kSetDefault);
        },
        cancel,
    });
    EXPECT_EQ(S_FALSE, hr);
    EXPECT_EQ(std::nullopt, picked);
  }
}

TEST_F(TargetPickerTest, TheUserCannotTickOrClearTheDefaultBoxes) {
  ExpectRows(two_kits, 3);
  const PickerScript::Step kAttempts[] = {
      [](HWND picker) { Click(picker, 0, true); },
      [](HWND picker) { Click(picker, 1, true); },
      // On the focused row, the default's.
      [](HWND picker) { PostMessageW(List(picker), WM_KEYDOWN, VK_SPACE, 0); },
  };
  const auto boxes = [](HWND picker) {
    std::string ticks;
    for (const std::string& state : RowStates(picker)) ticks += state[0];
    return ticks;
  };
  std::vector<PickerScript::Step> steps;
  for (const auto& attempt : kAttempts) {
    steps.push_back([&](HWND picker) {
      EXPECT_EQ("x-", boxes(picker));
      attempt(picker);
    });
  }
  steps.push_back([&](HWND picker) {
    EXPECT_EQ("x-", boxes(picker));
    Press(picker, IDCANCEL);
  });
  EXPECT_EQ(S_FALSE, Pick(std::move(steps)).first);
}

TEST_F(TargetPickerTest, WithNoRowSelectedOnlyCancelCloses) {
  const std::vector<Kit> kNoKits;
  for (const auto* kits : {&kNoKits, &two_kits}) {
    SCOPED_TRACE(kits->size());
    // No target is the default, so no row is selected.
    ExpectRows(*kits, 99);
    const auto [hr, picked] = Pick({
        [](HWND picker) { Press(picker, IDOK); },
        [](HWND picker) {
          EXPECT_TRUE(IsWindowVisible(picker));
          EXPECT_EQ(-1, SendMessageW(List(picker), LVM_GETNEXTITEM, -1, LVNI_SELECTED));
          // Below the rows, if there are any.
          PostMessageW(List(picker), WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(100, 110));
        },
        [](HWND picker) {
          EXPECT_TRUE(IsWindowVisible(picker));
          Press(picker, IDCANCEL);
        },
    });
    EXPECT_EQ(S_FALSE, hr);
  }
}

TEST_F(TargetPickerTest, ResizesItsControlsAndNotBelowItsFirstSize) {
  ExpectRows(two_kits, 3);
  const int kControls[] = {IDOK, IDCANCEL, kList, kPrompt, kSetDefault};
  RECT frame = {};
  std::vector<Edges> first;
  const auto moved = [](Edges edges, int left, int top, int right, int bottom) {
    return Edges{edges[0] + left, edges[1] + top, edges[2] + right, edges[3] + bottom};
  };
  const auto [hr, picked] = Pick({
      [&](HWND picker) {
        GetWindowRect(picker, &frame);
        for (const int id : kControls) first.push_back(PlaceOf(picker, id));
        SetWindowPos(picker, nullptr, 0, 0, frame.right - frame.left + 120, frame.bottom - frame.top + 80,
                     SWP_NOMOVE | SWP_NOZORDER);
        const Edges expected[] = {
            moved(first[0], 120, 80, 120, 80),  // OK
            moved(first[1], 120, 80, 120, 80),  // Cancel
            moved(first[2], 0, 0, 120, 80),     // the list
            moved(first[3], 0, 0, 120, 0),      // the prompt
            moved(first[4], 0, 80, 120, 80),    // the default box
        };
        for (size_t i = 0; i < std::size(kControls); ++i) {
          EXPECT_EQ(expected[i], PlaceOf(picker, kControls[i])) << kControls[i];
        }
        // The size grip stays in the corner.
        RECT client = {};
        GetClientRect(picker, &client);
        POINT corner = {client.right - 2, client.bottom - 2};
        const HWND grip = ChildWindowFromPoint(picker, corner);
        wchar_t kind[32] = {};
        GetClassNameW(grip, kind, std::size(kind));
        EXPECT_EQ(0, _wcsicmp(L"ScrollBar", kind));
        EXPECT_TRUE(GetWindowLongW(grip, GWL_STYLE) & SBS_SIZEGRIP);
      },
      [&](HWND picker) {
        SetWindowPos(picker, nullptr, 0, 0, frame.right - frame.left - 60, frame.bottom - frame.top - 40,
                     SWP_NOMOVE | SWP_NOZORDER);
        RECT now = {};
        GetWindowRect(picker, &now);
        EXPECT_EQ(frame.right - frame.left, now.right - now.left);
        EXPECT_EQ(frame.bottom - frame.top, now.bottom - now.top);
        for (size_t i = 0; i < std::size(kControls); ++i) {
          EXPECT_EQ(first[i], PlaceOf(picker, kControls[i])) << kControls[i];
        }
        Press(picker, IDCANCEL);
      },
  });
  EXPECT_EQ(S_FALSE, hr);
}

TEST_F(TargetPickerTest, APickerThatCannotOpenIsAReportedFailure) {
  server.Expect(kGetTargetList, kNoTarget).Reply(Bytes().U32(1).U32(3));
  ITarget* picked = reinterpret_cast<ITarget*>(this);
  // No such window.
  const HRESULT hr = root->ShowTargetPicker(0x7FFF0123, &picked);
  EXPECT_EQ(HRESULT_FROM_WIN32(ERROR_INVALID_WINDOW_HANDLE), hr);
  EXPECT_FALSE(TakeErrorText().empty());
  EXPECT_EQ(reinterpret_cast<ITarget*>(this), picked);
}

TEST_F(TargetPickerTest, RefusesBeforeItAsksAndReportsAFailedListWithoutTheServersText) {
  ITarget* picked = nullptr;
  EXPECT_EQ(E_POINTER, root->ShowTargetPicker(0, nullptr));

  server.Expect(kGetTargetList, kNoTarget).Fail(HXAPI_SERVER_INVALID_TARGET, L"No list");
  EXPECT_THAT(root->ShowTargetPicker(0, &picked), Is(HXAPI_SERVER_INVALID_TARGET));
  EXPECT_EQ(L"HXAPI_SERVER_INVALID_TARGET.", TakeErrorText());

  const com::Ptr<IZVHXAPI> unchecked = CreateRoot();
  EXPECT_THAT(unchecked->ShowTargetPicker(0, nullptr), Is(HXAPI_INCOMPATIBLE_CLIENT));
  EXPECT_EQ(S_OK, root->Dispose());
  EXPECT_EQ(E_UNEXPECTED, root->ShowTargetPicker(0, nullptr));
  EXPECT_EQ(nullptr, picked);
}

// A dialog template of the DLL, as the dialog manager reads it.
struct DialogControl {
  DWORD id, style, ex_style;
  std::array<short, 4> place;
  std::wstring kind, text;
  bool operator==(const DialogControl&) const = default;
};
void PrintTo(const DialogControl& control, std::ostream* out) {
  *out << "control " << control.id << std::hex << ", style " << control.style << ", extended " << control.ex_style
       << std::dec << ", at " << testing::PrintToString(control.place) << ", " << control.text.size() << " units";
}

struct DialogTemplate {
  DWORD style, ex_style;
  std::array<short, 4> place;
  WORD points;
  std::wstring caption, font;
  std::vector<DialogControl> controls;
};

HMODULE Dll() {
  static const HMODULE dll = LoadLibraryW(LibraryPath().c_str());
  return dll;
}

std::span<const WORD> Resource(const wchar_t* type, int id, LANGID language) {
  const HRSRC found = FindResourceExW(Dll(), type, MAKEINTRESOURCEW(id), language);
  if (!found) return {};
  return {static_cast<const WORD*>(LockResource(LoadResource(Dll(), found))), SizeofResource(Dll(), found) / 2};
}

DialogTemplate ReadTemplate(LANGID language) {
  const std::span<const WORD> words = Resource(RT_DIALOG, 201, language);
  if (words.empty()) {
    ADD_FAILURE() << "No dialog in language " << language;
    return {};
  }
  size_t at = 0;
  const auto word = [&] { return words[at++]; };
  const auto dword = [&] { return word() | DWORD{word()} << 16; };
  const auto place = [&] {
    std::array<short, 4> numbers;
    for (short& number : numbers) number = static_cast<short>(word());
    return numbers;
  };
  const auto text = [&] {
    std::wstring read;
    if (words[at] == 0xFFFF) {
      ++at;
      return L"#" + std::to_wstring(word());
    }
    while (const WORD unit = word()) read += static_cast<wchar_t>(unit);
    return read;
  };
  DialogTemplate dialog = {};
  EXPECT_EQ(1, word());
  EXPECT_EQ(0xFFFF, word());
  dword();  // The help id.
  dialog.ex_style = dword();
  dialog.style = dword();
  const WORD count = word();
  dialog.place = place();
  EXPECT_EQ(L"", text());  // No menu.
  EXPECT_EQ(L"", text());  // The dialog manager's own class.
  dialog.caption = text();
  dialog.points = word();
  at += 2;  // The weight, the italic flag and the character set.
  dialog.font = text();
  for (WORD i = 0; i < count; ++i) {
    at = (at + 1) & ~size_t{1};  // Each control starts on 4 bytes.
    DialogControl& control = dialog.controls.emplace_back();
    dword();  // The help id.
    control.ex_style = dword();
    control.style = dword();
    control.place = place();
    control.id = dword();
    control.kind = text();
    control.text = text();
    at += (word() + 1) / 2;  // The creation data.
  }
  return dialog;
}

std::wstring ReadString(int id, LANGID language) {
  const std::span<const WORD> words = Resource(RT_STRING, id / 16 + 1, language);
  size_t at = 0;
  for (int skipped = 0; skipped < id % 16 && at < words.size(); ++skipped) at += 1 + words[at];
  return at < words.size() ? std::wstring(reinterpret_cast<const wchar_t*>(&words[at + 1]), words[at]) : L"";
}

bool IsEnglish(const std::wstring& text) {
  return !text.empty() && std::all_of(text.begin(), text.end(), [](wchar_t unit) { return unit < 0x80; });
}

TEST_F(TargetPickerTest, ItsJapaneseDialogHasTheSameLayoutAndItsOwnTexts) {
  const DialogTemplate english = ReadTemplate(MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_US));
  const DialogTemplate japanese = ReadTemplate(MAKELANGID(LANG_JAPANESE, SUBLANG_DEFAULT));
  EXPECT_EQ(0x80CC0048u, english.style);
  EXPECT_EQ(std::make_tuple(english.style, english.ex_style, english.place, english.points, english.font),
            std::make_tuple(japanese.style, japanese.ex_style, japanese.place, japanese.points, japanese.font));
  EXPECT_TRUE(IsEnglish(english.caption));
  EXPECT_FALSE(IsEnglish(japanese.caption));

  ASSERT_EQ(5u, english.controls.size());
  // A report of single rows, whose column headers do not sort.
  EXPECT_EQ(0x5081880Du, english.controls[2].style);
  ASSERT_EQ(english.controls.size(), japanese.controls.size());
  for (size_t i = 0; i < english.controls.size(); ++i) {
    DialogControl expected = english.controls[i];
    SCOPED_TRACE(expected.id);
    const bool is_button = expected.id == IDOK || expected.id == IDCANCEL;
    if (!is_button && !expected.text.empty()) {
      EXPECT_TRUE(IsEnglish(expected.text));
      EXPECT_FALSE(IsEnglish(japanese.controls[i].text));
      expected.text = japanese.controls[i].text;
    }
    EXPECT_EQ(expected, japanese.controls[i]);
  }
  EXPECT_EQ(L"OK", japanese.controls[0].text);
  EXPECT_EQ(L"Cancel", japanese.controls[1].text);

  for (const int id : {101, 102}) {
    EXPECT_TRUE(IsEnglish(ReadString(id, MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_US)))) << id;
    EXPECT_FALSE(IsEnglish(ReadString(id, MAKELANGID(LANG_JAPANESE, SUBLANG_DEFAULT)))) << id;
  }

  // A Japanese thread sees them. Windows chooses resources by the thread's UI language, Wine by its locale.
  const LANGID kJapanese = MAKELANGID(LANG_JAPANESE, SUBLANG_DEFAULT);
  SetThreadUILanguage(kJapanese);
  SetThreadLocale(MAKELCID(kJapanese, SORT_DEFAULT));
  ExpectRows(two_kits, 3);
  Pick({[&](HWND picker) {
    EXPECT_EQ(japanese.caption, WindowText(picker));
    EXPECT_EQ(japanese.controls[3].text, WindowText(GetDlgItem(picker, kPrompt)));
    EXPECT_EQ(japanese.controls[4].text, WindowText(GetDlgItem(picker, kSetDefault)));
    EXPECT_EQ(ReadString(101, kJapanese), ColumnTitle(picker, 0));
    EXPECT_EQ(ReadString(102, kJapanese), ColumnTitle(picker, 1));
    Press(picker, IDCANCEL);
  }});
}

}  // namespace
