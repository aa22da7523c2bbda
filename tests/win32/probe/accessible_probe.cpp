// What a screen reader on Windows reads of the running Charthos window,
// asked through MSAA as screen readers ask (AccessibleObjectFromWindow on
// the grid's window). Prints UTF-8 lines to standard output:
//   table <name> role=<role> children=<count>
//   <child id> <name> role=<role> state=<hex> description=<description>
//                                                     (for each child id given)
//   focus <child id|none>
//   selection <child id|none>
// With --navigate, prints where each direction leads from a child (0: the
// table itself), one line each: <direction> <child id|none>; directions are
// next, previous, up, down, left, right, first, last.
// With --hit, prints what lies at the centre of a child's rectangle moved
// by whole widths and heights of it (-1 0: the cell to the left):
//   hit <child id|self|object|none>
// With --select, selects a child as a screen reader does (accSelect, taking
// the focus and the selection) and prints "selected" or "refused <hex>".
// With --events, prints "listening" once it listens, then the WinEvents the
// grid raises, one line each, <focus|selection|unselection|reorder> <child
// id>, until <count> have come (or 10 s have passed without them).
// Exits with 1 when the window or its grid is not there.
// With --message-box, prints instead the text of the message box titled
// "Charthos" (the default error box), as a screen reader reads it.
//
// With --status-bar, --menu or --submenu, prints instead the status bar, the
// open popup menu or its open submenu and their children:
//   <statusbar|menu> <name> role=<role> children=<count>
//   <child id> <name> role=<role> state=<hex> [key=<shortcut>]
//
// Usage: accessible_probe.exe [<child id> ...]
//        accessible_probe.exe --navigate <child id> <direction> [<direction> ...]
//        accessible_probe.exe --hit <child id> <widths right> <heights down>
//        accessible_probe.exe --select <child id>
//        accessible_probe.exe --events <count>
//        accessible_probe.exe --status-bar | --menu | --submenu
//        accessible_probe.exe --message-box
//        accessible_probe.exe --query-end-session   (prints the window's answer)
#include "platform/windowsheaders.h"
// After windows.h, which they need.
#include <commctrl.h>
#include <ole2.h>
#include <oleacc.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace {

// IAccessible's interface id, spelled here: MinGW-w64's import library of
// oleacc gives kIAccessibleId the address of an import thunk, not the id.
constexpr GUID kIAccessibleId = {
    0x618736e0, 0x3c3d, 0x11cf, {0x81, 0x0c, 0x00, 0xaa, 0x00, 0x38, 0x9b, 0x71}};

void Print(const std::wstring& line) {
  const std::wstring text = line + L"\n";
  const int size = WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()),
                                       nullptr, 0, nullptr, nullptr);
  std::string utf8(static_cast<std::size_t>(size), '\0');
  WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), utf8.data(), size,
                      nullptr, nullptr);
  DWORD written = 0;
  WriteFile(GetStdHandle(STD_OUTPUT_HANDLE), utf8.data(), static_cast<DWORD>(utf8.size()), &written,
            nullptr);
}

VARIANT Child(long id) {
  VARIANT child;
  VariantInit(&child);
  child.vt = VT_I4;
  child.lVal = id;
  return child;
}

// The text of one of a child's BSTR properties (name, description, key),
// `absent` when the object gives none.
std::wstring TextOf(IAccessible* object, long id,
                    HRESULT (STDMETHODCALLTYPE IAccessible::*get)(VARIANT, BSTR*),
                    const wchar_t* absent) {
  BSTR value = nullptr;
  if ((object->*get)(Child(id), &value) != S_OK || value == nullptr) return absent;
  std::wstring text(value, SysStringLen(value));
  SysFreeString(value);
  return text;
}

std::wstring Name(IAccessible* object, long id) {
  return TextOf(object, id, &IAccessible::get_accName, L"<none>");
}

std::wstring Description(IAccessible* object, long id) {
  return TextOf(object, id, &IAccessible::get_accDescription, L"<none>");
}

long Role(IAccessible* object, long id) {
  VARIANT role;
  VariantInit(&role);
  object->get_accRole(Child(id), &role);
  return role.vt == VT_I4 ? role.lVal : -1;
}

long State(IAccessible* object, long id) {
  VARIANT state;
  VariantInit(&state);
  object->get_accState(Child(id), &state);
  return state.vt == VT_I4 ? state.lVal : -1;
}

std::wstring Hex(long value) {
  wchar_t text[16];
  wsprintfW(text, L"%lx", value);
  return text;
}

std::wstring Shortcut(IAccessible* object, long id) {
  return TextOf(object, id, &IAccessible::get_accKeyboardShortcut, L"");
}

// Prints an object and each of its children, one line each:
//   <what> <name> role=<role> children=<count>
//   <index> <name> role=<role> state=<hex> [key=<shortcut>]
int PrintObjectAndChildren(HWND window, const wchar_t* what) {
  IAccessible* object = nullptr;
  if (window == nullptr ||
      FAILED(AccessibleObjectFromWindow(window, static_cast<DWORD>(OBJID_CLIENT), kIAccessibleId,
                                        reinterpret_cast<void**>(&object)))) {
    Print(std::wstring(L"no ") + what);
    return 1;
  }
  long children = 0;
  object->get_accChildCount(&children);
  Print(std::wstring(what) + L" " + Name(object, CHILDID_SELF) + L" role=" +
        std::to_wstring(Role(object, CHILDID_SELF)) + L" children=" + std::to_wstring(children));
  for (long id = 1; id <= children; ++id) {
    const std::wstring shortcut = Shortcut(object, id);
    Print(std::to_wstring(id) + L" " + Name(object, id) + L" role=" +
          std::to_wstring(Role(object, id)) + L" state=" + Hex(State(object, id)) +
          (shortcut.empty() ? L"" : L" key=" + shortcut));
  }
  object->Release();
  return 0;
}

// The open popup menu's window, or its open submenu's: the menu windows
// shown, topmost first, end with the menu and start with its submenu.
HWND OpenMenu(bool submenu) {
  std::vector<HWND> shown;
  for (HWND window = FindWindowExW(nullptr, nullptr, L"#32768", nullptr); window != nullptr;
       window = FindWindowExW(nullptr, window, L"#32768", nullptr)) {
    if (IsWindowVisible(window)) shown.push_back(window);
  }
  if (shown.empty() || (submenu && shown.size() < 2)) return nullptr;
  return submenu ? shown.front() : shown.back();
}

// A child id, or VT_EMPTY's "none".
std::wstring ChildIdText(const VARIANT& child) {
  return child.vt == VT_I4 ? std::to_wstring(child.lVal) : std::wstring(L"none");
}

// The table, the children asked for, and its focused and selected child.
void PrintTable(IAccessible* table, int count, wchar_t** ids) {
  long children = 0;
  table->get_accChildCount(&children);
  Print(L"table " + Name(table, CHILDID_SELF) + L" role=" +
        std::to_wstring(Role(table, CHILDID_SELF)) + L" children=" + std::to_wstring(children));
  for (int i = 0; i < count; ++i) {
    const long id = std::wcstol(ids[i], nullptr, 10);
    Print(std::to_wstring(id) + L" " + Name(table, id) + L" role=" +
          std::to_wstring(Role(table, id)) + L" state=" + Hex(State(table, id)) + L" description=" +
          Description(table, id));
  }
  VARIANT focus;
  VariantInit(&focus);
  table->get_accFocus(&focus);
  Print(L"focus " + ChildIdText(focus));
  VARIANT selection;
  VariantInit(&selection);
  table->get_accSelection(&selection);
  Print(L"selection " + ChildIdText(selection));
}

int PrintNavigation(IAccessible* table, long start, int count, wchar_t** directions) {
  struct Direction {
    const wchar_t* name;
    long value;
  };
  constexpr Direction kDirections[] = {
      {L"next", NAVDIR_NEXT},        {L"previous", NAVDIR_PREVIOUS}, {L"up", NAVDIR_UP},
      {L"down", NAVDIR_DOWN},        {L"left", NAVDIR_LEFT},         {L"right", NAVDIR_RIGHT},
      {L"first", NAVDIR_FIRSTCHILD}, {L"last", NAVDIR_LASTCHILD}};
  for (int i = 0; i < count; ++i) {
    const Direction* direction = nullptr;
    for (const Direction& known : kDirections) {
      if (lstrcmpW(directions[i], known.name) == 0) direction = &known;
    }
    if (direction == nullptr) {
      Print(std::wstring(L"unknown direction ") + directions[i]);
      return 1;
    }
    VARIANT end;
    VariantInit(&end);
    table->accNavigate(direction->value, Child(start), &end);
    Print(std::wstring(direction->name) + L" " + ChildIdText(end));
    VariantClear(&end);
  }
  return 0;
}

// What accHitTest finds at the centre of child `id` moved by `across`
// widths and `down` heights of the child.
int PrintHit(IAccessible* table, long id, long across, long down) {
  long left = 0;
  long top = 0;
  long width = 0;
  long height = 0;
  if (table->accLocation(&left, &top, &width, &height, Child(id)) != S_OK || width <= 0) {
    Print(L"no location of " + std::to_wstring(id));
    return 1;
  }
  VARIANT found;
  VariantInit(&found);
  table->accHitTest(left + width / 2 + across * width, top + height / 2 + down * height, &found);
  std::wstring what = L"none";
  if (found.vt == VT_I4)
    what = found.lVal == CHILDID_SELF ? std::wstring(L"self") : std::to_wstring(found.lVal);
  else if (found.vt == VT_DISPATCH)
    what = L"object";
  VariantClear(&found);
  Print(L"hit " + what);
  return 0;
}

int Select(IAccessible* table, long id) {
  const HRESULT answer = table->accSelect(SELFLAG_TAKEFOCUS | SELFLAG_TAKESELECTION, Child(id));
  Print(answer == S_OK ? std::wstring(L"selected") : L"refused " + Hex(answer));
  return answer == S_OK ? 0 : 1;
}

HWND eventsGrid = nullptr;
int eventsSeen = 0;

void CALLBACK OnWinEvent(HWINEVENTHOOK, DWORD event, HWND window, LONG object, LONG child, DWORD,
                         DWORD) {
  if (window != eventsGrid || object != OBJID_CLIENT) return;
  const wchar_t* name = event == EVENT_OBJECT_FOCUS             ? L"focus"
                        : event == EVENT_OBJECT_SELECTION       ? L"selection"
                        : event == EVENT_OBJECT_SELECTIONREMOVE ? L"unselection"
                        : event == EVENT_OBJECT_REORDER         ? L"reorder"
                                                                : nullptr;
  if (name == nullptr) return;
  Print(std::wstring(name) + L" " + std::to_wstring(child));
  ++eventsSeen;
}

// Listens, as a screen reader does (out of context), for the grid's events.
int PrintEvents(HWND grid, int count) {
  DWORD process = 0;
  GetWindowThreadProcessId(grid, &process);
  eventsGrid = grid;
  HWINEVENTHOOK hook = SetWinEventHook(EVENT_OBJECT_REORDER, EVENT_OBJECT_SELECTIONREMOVE, nullptr,
                                       OnWinEvent, process, 0, WINEVENT_OUTOFCONTEXT);
  if (hook == nullptr) {
    Print(L"no hook");
    return 1;
  }
  Print(L"listening");
  const DWORD end = GetTickCount() + 10000;
  while (eventsSeen < count && GetTickCount() < end) {
    MsgWaitForMultipleObjects(0, nullptr, FALSE, 100, QS_ALLINPUT);
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&message);
  }
  UnhookWinEvent(hook);
  return eventsSeen >= count ? 0 : 1;
}

}  // namespace

// The message box's text is its static control of id 0xFFFF.
int PrintMessageBox() {
  HWND box = FindWindowW(L"#32770", L"Charthos");
  if (box == nullptr) return 1;
  wchar_t text[1024] = L"";
  GetDlgItemTextW(box, 0xFFFF, text, 1024);
  Print(text);
  return 0;
}

// Asks the window, as Windows asks at log-off, whether the session may end.
int QueryEndSession() {
  HWND form = FindWindowW(L"CharthosForm", L"Charthos");
  if (form == nullptr) return 1;
  const LRESULT agreed = SendMessageW(form, WM_QUERYENDSESSION, 0, ENDSESSION_LOGOFF);
  Print(agreed != FALSE ? L"agreed" : L"refused");
  return 0;
}

int wmain(int argc, wchar_t** argv) {
  if (argc == 2 && lstrcmpW(argv[1], L"--message-box") == 0) return PrintMessageBox();
  if (argc == 2 && lstrcmpW(argv[1], L"--query-end-session") == 0) return QueryEndSession();
  CoInitialize(nullptr);
  HWND form = FindWindowW(L"CharthosForm", L"Charthos");
  if (argc == 2 && lstrcmpW(argv[1], L"--status-bar") == 0) {
    return PrintObjectAndChildren(
        form != nullptr ? FindWindowExW(form, nullptr, STATUSCLASSNAMEW, nullptr) : nullptr,
        L"statusbar");
  }
  if (argc == 2 && lstrcmpW(argv[1], L"--menu") == 0)
    return PrintObjectAndChildren(OpenMenu(false), L"menu");
  if (argc == 2 && lstrcmpW(argv[1], L"--submenu") == 0)
    return PrintObjectAndChildren(OpenMenu(true), L"menu");
  HWND grid = form != nullptr ? FindWindowExW(form, nullptr, L"CharthosGrid", nullptr) : nullptr;
  if (grid == nullptr) {
    Print(form == nullptr ? L"no window" : L"no grid");
    return 1;
  }
  if (argc == 3 && lstrcmpW(argv[1], L"--events") == 0)
    return PrintEvents(grid, static_cast<int>(std::wcstol(argv[2], nullptr, 10)));
  IAccessible* table = nullptr;
  const HRESULT found = AccessibleObjectFromWindow(
      grid, static_cast<DWORD>(OBJID_CLIENT), kIAccessibleId, reinterpret_cast<void**>(&table));
  if (FAILED(found)) {
    Print(L"no accessible object: " + Hex(static_cast<long>(found)));
    const LRESULT raw = SendMessageW(grid, WM_GETOBJECT, 0, static_cast<LPARAM>(OBJID_CLIENT));
    Print(L"WM_GETOBJECT: " + Hex(static_cast<long>(raw)));
    IAccessible* again = nullptr;
    Print(L"ObjectFromLresult: " + Hex(static_cast<long>(ObjectFromLresult(
                                       raw, kIAccessibleId, 0, reinterpret_cast<void**>(&again)))));
    return 1;
  }
  int result = 0;
  if (argc >= 3 && lstrcmpW(argv[1], L"--navigate") == 0)
    result = PrintNavigation(table, std::wcstol(argv[2], nullptr, 10), argc - 3, argv + 3);
  else if (argc == 5 && lstrcmpW(argv[1], L"--hit") == 0)
    result = PrintHit(table, std::wcstol(argv[2], nullptr, 10), std::wcstol(argv[3], nullptr, 10),
                      std::wcstol(argv[4], nullptr, 10));
  else if (argc == 3 && lstrcmpW(argv[1], L"--select") == 0)
    result = Select(table, std::wcstol(argv[2], nullptr, 10));
  else
    PrintTable(table, argc - 1, argv + 1);
  table->Release();
  CoUninitialize();
  return result;
}
