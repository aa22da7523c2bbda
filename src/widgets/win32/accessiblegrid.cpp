// The grid as a table for screen readers on Windows (MSAA): WM_GETOBJECT
// gets this object, which answers for the grid and for its cells (simple
// elements, child id = AccessibleCellIndex + 1) with the names the Linux
// build reads too, and leaves the rest (parent, window frame, default
// navigation of the window itself) to Windows' standard object where there
// is one.
#include "widgets/win32/accessible_p.h"

// After windows.h (accessible_p.h): the COM and MSAA headers need it.
#include <ole2.h>
#include <oleacc.h>

#include "platform/ansi.h"
#include "widgets/stringgrid.h"

namespace widgets::detail {

namespace {

// IAccessible's interface id, spelled here: MinGW-w64's import library of
// oleacc gives IID_IAccessible the address of an import thunk, not the id.
constexpr GUID kIAccessibleId = {
    0x618736e0, 0x3c3d, 0x11cf, {0x81, 0x0c, 0x00, 0xaa, 0x00, 0x38, 0x9b, 0x71}};

// The COM and MSAA functions, from DLLs loaded when a screen reader first
// asks: a start without one loads none of them.
struct LateMsaa {
  HRESULT(WINAPI* coInitialize)
  (LPVOID) = Late<HRESULT(WINAPI*)(LPVOID)>(L"ole32.dll", "CoInitialize");
  HRESULT(WINAPI* createStdAccessibleObject)
  (HWND, LONG, REFIID,
   void**) = Late<HRESULT(WINAPI*)(HWND, LONG, REFIID, void**)>(L"oleacc.dll",
                                                                "CreateStdAccessibleObject");
  LRESULT(WINAPI* lresultFromObject)
  (REFIID, WPARAM,
   LPUNKNOWN) = Late<LRESULT(WINAPI*)(REFIID, WPARAM, LPUNKNOWN)>(L"oleacc.dll",
                                                                  "LresultFromObject");
  BSTR(WINAPI* sysAllocStringLen)
  (const OLECHAR*, UINT) = Late<BSTR(WINAPI*)(const OLECHAR*, UINT)>(L"oleaut32.dll",
                                                                     "SysAllocStringLen");
  bool complete() const {
    return coInitialize != nullptr && createStdAccessibleObject != nullptr &&
           lresultFromObject != nullptr && sysAllocStringLen != nullptr;
  }
};

const LateMsaa& Msaa() {
  static const LateMsaa functions;
  return functions;
}

BSTR NewBstr(const std::string& utf8) {
  const std::wstring wide = Utf8ToWide(utf8);
  return Msaa().sysAllocStringLen(wide.data(), static_cast<UINT>(wide.size()));
}

class GridAccessible final : public IAccessible {
 public:
  GridAccessible(const TStringGrid& grid, HWND window, IAccessible* standard)
      : grid_(grid), window_(window), standard_(standard) {}
  GridAccessible(const GridAccessible&) = delete;
  GridAccessible& operator=(const GridAccessible&) = delete;

  // ---- IUnknown ----
  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID id, void** object) override {
    if (object == nullptr) return E_POINTER;
    if (id == IID_IUnknown || id == IID_IDispatch || id == kIAccessibleId) {
      *object = static_cast<IAccessible*>(this);
      AddRef();
      return S_OK;
    }
    *object = nullptr;
    return E_NOINTERFACE;
  }
  ULONG STDMETHODCALLTYPE AddRef() override { return ++references_; }
  ULONG STDMETHODCALLTYPE Release() override {
    const ULONG left = --references_;
    if (left == 0) {
      if (standard_ != nullptr) standard_->Release();
      delete this;
    }
    return left;
  }

  // ---- IDispatch: screen readers call the interface, not through Invoke ----
  HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override {
    *count = 0;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override {
    return E_NOTIMPL;
  }
  HRESULT STDMETHODCALLTYPE Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*,
                                   UINT*) override {
    return E_NOTIMPL;
  }

  // ---- IAccessible ----
  HRESULT STDMETHODCALLTYPE get_accParent(IDispatch** parent) override {
    if (standard_ != nullptr) return standard_->get_accParent(parent);
    *parent = nullptr;
    return S_FALSE;
  }
  HRESULT STDMETHODCALLTYPE get_accChildCount(long* count) override {
    *count = grid_.ColCount() * grid_.RowCount();
    return S_OK;
  }
  // The cells are simple elements: no object of their own.
  HRESULT STDMETHODCALLTYPE get_accChild(VARIANT child, IDispatch** object) override {
    *object = nullptr;
    return IsCell(child) ? S_FALSE : E_INVALIDARG;
  }
  HRESULT STDMETHODCALLTYPE get_accName(VARIANT child, BSTR* name) override {
    *name = nullptr;
    if (IsSelf(child)) {
      *name = NewBstr(AccessibleGridName(window_));
      return S_OK;
    }
    int col = 0;
    int row = 0;
    if (!CellOf(child, col, row)) return E_INVALIDARG;
    *name = NewBstr(AccessibleCellName(grid_, col, row));
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE get_accValue(VARIANT child, BSTR* value) override {
    *value = nullptr;
    return IsSelf(child) || IsCell(child) ? S_FALSE : E_INVALIDARG;
  }
  HRESULT STDMETHODCALLTYPE get_accDescription(VARIANT child, BSTR* description) override {
    *description = nullptr;
    return IsSelf(child) || IsCell(child) ? S_FALSE : E_INVALIDARG;
  }
  HRESULT STDMETHODCALLTYPE get_accRole(VARIANT child, VARIANT* role) override {
    role->vt = VT_I4;
    if (IsSelf(child)) {
      role->lVal = ROLE_SYSTEM_TABLE;
      return S_OK;
    }
    int col = 0;
    int row = 0;
    if (!CellOf(child, col, row)) return E_INVALIDARG;
    role->lVal = row < grid_.FixedRows()   ? ROLE_SYSTEM_COLUMNHEADER
                 : col < grid_.FixedCols() ? ROLE_SYSTEM_ROWHEADER
                                           : ROLE_SYSTEM_CELL;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE get_accState(VARIANT child, VARIANT* state) override {
    if (IsSelf(child)) {
      if (standard_ != nullptr) return standard_->get_accState(child, state);
      state->vt = VT_I4;
      state->lVal = STATE_SYSTEM_FOCUSABLE | (GetFocus() == window_ ? STATE_SYSTEM_FOCUSED : 0) |
                    (IsWindowVisible(window_) ? 0 : STATE_SYSTEM_INVISIBLE);
      return S_OK;
    }
    int col = 0;
    int row = 0;
    if (!CellOf(child, col, row)) return E_INVALIDARG;
    state->vt = VT_I4;
    state->lVal = STATE_SYSTEM_READONLY;
    if (!IsWindowVisible(window_)) state->lVal |= STATE_SYSTEM_INVISIBLE;
    if (col < grid_.FixedCols() || row < grid_.FixedRows()) return S_OK;
    state->lVal |= STATE_SYSTEM_SELECTABLE | STATE_SYSTEM_FOCUSABLE;
    if (col == grid_.Col() && row == grid_.Row()) {
      state->lVal |= STATE_SYSTEM_SELECTED;
      if (GetFocus() == window_) state->lVal |= STATE_SYSTEM_FOCUSED;
    }
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE get_accHelp(VARIANT, BSTR* help) override {
    *help = nullptr;
    return S_FALSE;
  }
  HRESULT STDMETHODCALLTYPE get_accHelpTopic(BSTR* file, VARIANT, long* topic) override {
    *file = nullptr;
    *topic = 0;
    return S_FALSE;
  }
  HRESULT STDMETHODCALLTYPE get_accKeyboardShortcut(VARIANT, BSTR* shortcut) override {
    *shortcut = nullptr;
    return S_FALSE;
  }
  HRESULT STDMETHODCALLTYPE get_accFocus(VARIANT* focus) override {
    if (GetFocus() != window_) {
      focus->vt = VT_EMPTY;
      return S_FALSE;
    }
    focus->vt = VT_I4;
    focus->lVal = CurrentChild();
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE get_accSelection(VARIANT* selection) override {
    selection->vt = VT_I4;
    selection->lVal = CurrentChild();
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE get_accDefaultAction(VARIANT, BSTR* action) override {
    *action = nullptr;
    return S_FALSE;
  }
  // Selecting a data cell moves the current cell there, as a click does
  // (the select-cell event first).
  HRESULT STDMETHODCALLTYPE accSelect(long flags, VARIANT child) override {
    int col = 0;
    int row = 0;
    if (!CellOf(child, col, row)) return E_INVALIDARG;
    if (col < grid_.FixedCols() || row < grid_.FixedRows()) return S_FALSE;
    if ((flags & (SELFLAG_TAKESELECTION | SELFLAG_TAKEFOCUS)) == 0) return S_FALSE;
    const LPARAM cell = MAKELPARAM(col, row);
    SendMessageW(window_, WM_APP + 2, 0, cell);
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE accLocation(long* left, long* top, long* width, long* height,
                                        VARIANT child) override {
    if (IsSelf(child)) {
      if (standard_ != nullptr) return standard_->accLocation(left, top, width, height, child);
      RECT client{};
      GetClientRect(window_, &client);
      POINT origin{0, 0};
      ClientToScreen(window_, &origin);
      *left = origin.x;
      *top = origin.y;
      *width = client.right;
      *height = client.bottom;
      return S_OK;
    }
    int col = 0;
    int row = 0;
    if (!CellOf(child, col, row)) return E_INVALIDARG;
    const TRect cell = grid_.CellRect(col, row);
    const TPoint origin = grid_.ClientToScreen(TPoint{cell.Left, cell.Top});
    *left = origin.X;
    *top = origin.Y;
    *width = cell.Width();
    *height = cell.Height();
    return S_OK;
  }
  // Reading order: the next cell is the one to the right, then the next row's.
  HRESULT STDMETHODCALLTYPE accNavigate(long direction, VARIANT start, VARIANT* end) override {
    end->vt = VT_EMPTY;
    long count = 0;
    get_accChildCount(&count);
    long target = 0;
    if (IsSelf(start)) {
      if (direction == NAVDIR_FIRSTCHILD)
        target = 1;
      else if (direction == NAVDIR_LASTCHILD)
        target = count;
      else if (standard_ != nullptr)
        return standard_->accNavigate(direction, start, end);
      else
        return S_FALSE;
    } else if (IsCell(start)) {
      const long id = start.lVal;
      const long cols = grid_.ColCount();
      switch (direction) {
        case NAVDIR_NEXT:
        case NAVDIR_RIGHT: target = id % cols != 0 ? id + 1 : 0; break;
        case NAVDIR_PREVIOUS:
        case NAVDIR_LEFT: target = (id - 1) % cols != 0 ? id - 1 : 0; break;
        case NAVDIR_DOWN: target = id + cols <= count ? id + cols : 0; break;
        case NAVDIR_UP: target = id - cols >= 1 ? id - cols : 0; break;
        default: return E_INVALIDARG;
      }
    } else {
      return E_INVALIDARG;
    }
    if (target < 1 || target > count) return S_FALSE;
    end->vt = VT_I4;
    end->lVal = target;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE accHitTest(long x, long y, VARIANT* child) override {
    POINT at{x, y};
    ScreenToClient(window_, &at);
    int col = -1;
    int row = -1;
    grid_.MouseToCell(at.x, at.y, col, row);
    if (col < 0) {
      if (standard_ != nullptr) return standard_->accHitTest(x, y, child);
      child->vt = VT_EMPTY;
      return S_FALSE;
    }
    child->vt = VT_I4;
    child->lVal = AccessibleCellIndex(col, row, grid_.ColCount()) + 1;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE accDoDefaultAction(VARIANT) override { return DISP_E_MEMBERNOTFOUND; }
  HRESULT STDMETHODCALLTYPE put_accName(VARIANT, BSTR) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE put_accValue(VARIANT, BSTR) override { return E_NOTIMPL; }

 private:
  static bool IsSelf(const VARIANT& child) {
    return child.vt == VT_I4 && child.lVal == CHILDID_SELF;
  }
  bool IsCell(const VARIANT& child) const {
    int col = 0;
    int row = 0;
    return CellOf(child, col, row);
  }
  bool CellOf(const VARIANT& child, int& col, int& row) const {
    if (child.vt != VT_I4 || child.lVal < 1) return false;
    const long index = child.lVal - 1;
    if (index >= static_cast<long>(grid_.ColCount()) * grid_.RowCount()) return false;
    col = static_cast<int>(index % grid_.ColCount());
    row = static_cast<int>(index / grid_.ColCount());
    return true;
  }
  long CurrentChild() const {
    return AccessibleCellIndex(grid_.Col(), grid_.Row(), grid_.ColCount()) + 1;
  }

  const TStringGrid& grid_;
  HWND window_;
  IAccessible* standard_;
  ULONG references_ = 1;
};

}  // namespace

LRESULT GridAccessibleObject(const TStringGrid& grid, HWND window, WPARAM flags) {
  // COM carries the object to the screen reader's process; started only
  // when one first asks, so that a start without one never loads it.
  if (!Msaa().complete()) return 0;
  static const bool comStarted = SUCCEEDED(Msaa().coInitialize(nullptr));
  if (!comStarted) return 0;
  // Windows' standard object answers for the window itself where it can
  // (its parent, frame and navigation); without one, this object does.
  IAccessible* standard = nullptr;
  if (FAILED(Msaa().createStdAccessibleObject(window, OBJID_CLIENT, kIAccessibleId,
                                              reinterpret_cast<void**>(&standard)))) {
    standard = nullptr;
  }
  auto* accessible = new GridAccessible(grid, window, standard);
  const LRESULT result = Msaa().lresultFromObject(kIAccessibleId, flags, accessible);
  accessible->Release();
  return result > 0 ? result : 0;
}

}  // namespace widgets::detail
