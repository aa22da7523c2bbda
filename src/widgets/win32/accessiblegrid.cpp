// The grid as a table for screen readers on Windows (MSAA): WM_GETOBJECT
// gets this object, which answers for the grid and for its cells (simple
// elements, child id = AccessibleCellIndex + 1) with the names the Linux
// build reads too, and leaves the rest (parent, window frame, default
// navigation of the window itself) to Windows' standard object where there
// is one.
#include "widgets/win32/accessible_p.h"

#include "platform/ansi.h"
#include "widgets/stringgrid.h"
#include "widgets/win32/msaa_p.h"

namespace widgets::detail {

namespace {

class GridAccessible final : public AccessibleBase {
 public:
  GridAccessible(const TStringGrid& grid, HWND window, IAccessible* standard)
      : grid_(grid), window_(window), standard_(standard) {}
  ~GridAccessible() override {
    if (standard_ != nullptr) standard_->Release();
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

 private:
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
};

}  // namespace

LRESULT GridAccessibleObject(const TStringGrid& grid, HWND window, WPARAM flags) {
  if (!StartMsaa()) return 0;
  return AnswerWithObject(new GridAccessible(grid, window, StandardAccessible(window)), flags);
}

}  // namespace widgets::detail
