// The grid as a table for screen readers on Windows (MSAA): WM_GETOBJECT
// gets this object, which answers for the grid and for its data cells. As
// on Linux, the table has one column whose rows are the data cells in the
// grid's reading order (simple elements, child id = reading index + 1; the
// headers are no children but each cell's description, its place), named as
// the Linux build names them. The rest (parent, window frame, navigation
// away from the window itself) is Windows' standard object's where there is
// one.
#include "widgets/win32/accessible_p.h"

#include "widgets/stringgrid.h"
#include "widgets/win32/msaa_p.h"

namespace widgets::detail {

namespace {

class GridAccessible final : public AccessibleBase {
 public:
  GridAccessible(const TStringGrid& grid, HWND window, std::shared_ptr<const AccessibleTie> tie,
                 IAccessible* standard)
      : grid_(grid), window_(window), tie_(std::move(tie)), standard_(standard) {}
  ~GridAccessible() override {
    if (standard_ != nullptr) standard_->Release();
  }

  // ---- IAccessible ----
  HRESULT STDMETHODCALLTYPE get_accParent(IDispatch** parent) override {
    if (!tie_->Connected()) return CO_E_OBJNOTCONNECTED;
    if (standard_ != nullptr) return standard_->get_accParent(parent);
    *parent = nullptr;
    return S_FALSE;
  }
  HRESULT STDMETHODCALLTYPE get_accChildCount(long* count) override {
    if (!tie_->Connected()) return CO_E_OBJNOTCONNECTED;
    *count = AccessibleDataCellCount(grid_);
    return S_OK;
  }
  // The cells are simple elements: no object of their own.
  HRESULT STDMETHODCALLTYPE get_accChild(VARIANT child, IDispatch** object) override {
    if (!tie_->Connected()) return CO_E_OBJNOTCONNECTED;
    *object = nullptr;
    return IsCell(child) ? S_FALSE : E_INVALIDARG;
  }
  HRESULT STDMETHODCALLTYPE get_accName(VARIANT child, BSTR* name) override {
    if (!tie_->Connected()) return CO_E_OBJNOTCONNECTED;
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
    if (!tie_->Connected()) return CO_E_OBJNOTCONNECTED;
    *value = nullptr;
    return IsSelf(child) || IsCell(child) ? S_FALSE : E_INVALIDARG;
  }
  HRESULT STDMETHODCALLTYPE get_accDescription(VARIANT child, BSTR* description) override {
    if (!tie_->Connected()) return CO_E_OBJNOTCONNECTED;
    *description = nullptr;
    if (IsSelf(child)) return S_FALSE;
    int col = 0;
    int row = 0;
    if (!CellOf(child, col, row)) return E_INVALIDARG;
    *description = NewBstr(AccessibleCellPlace(grid_, col, row));
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE get_accRole(VARIANT child, VARIANT* role) override {
    if (!tie_->Connected()) return CO_E_OBJNOTCONNECTED;
    role->vt = VT_EMPTY;
    if (!IsSelf(child) && !IsCell(child)) return E_INVALIDARG;
    role->vt = VT_I4;
    role->lVal = IsSelf(child) ? ROLE_SYSTEM_TABLE : ROLE_SYSTEM_CELL;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE get_accState(VARIANT child, VARIANT* state) override {
    if (!tie_->Connected()) return CO_E_OBJNOTCONNECTED;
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
    state->lVal = STATE_SYSTEM_READONLY | STATE_SYSTEM_SELECTABLE | STATE_SYSTEM_FOCUSABLE;
    if (!IsWindowVisible(window_)) state->lVal |= STATE_SYSTEM_INVISIBLE;
    if (col == grid_.Col() && row == grid_.Row()) {
      state->lVal |= STATE_SYSTEM_SELECTED;
      if (GetFocus() == window_) state->lVal |= STATE_SYSTEM_FOCUSED;
    }
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE get_accKeyboardShortcut(VARIANT, BSTR* shortcut) override {
    if (!tie_->Connected()) return CO_E_OBJNOTCONNECTED;
    *shortcut = nullptr;
    return S_FALSE;
  }
  HRESULT STDMETHODCALLTYPE get_accFocus(VARIANT* focus) override {
    if (!tie_->Connected()) return CO_E_OBJNOTCONNECTED;
    if (GetFocus() != window_) {
      focus->vt = VT_EMPTY;
      return S_FALSE;
    }
    focus->vt = VT_I4;
    focus->lVal = CurrentChild();
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE get_accSelection(VARIANT* selection) override {
    if (!tie_->Connected()) return CO_E_OBJNOTCONNECTED;
    selection->vt = VT_I4;
    selection->lVal = CurrentChild();
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE get_accDefaultAction(VARIANT, BSTR* action) override {
    if (!tie_->Connected()) return CO_E_OBJNOTCONNECTED;
    *action = nullptr;
    return S_FALSE;
  }
  // Selecting a data cell moves the current cell there, as a click does
  // (the select-cell event first).
  HRESULT STDMETHODCALLTYPE accSelect(long flags, VARIANT child) override {
    if (!tie_->Connected()) return CO_E_OBJNOTCONNECTED;
    int col = 0;
    int row = 0;
    if (!CellOf(child, col, row)) return E_INVALIDARG;
    if ((flags & (SELFLAG_TAKESELECTION | SELFLAG_TAKEFOCUS)) == 0) return S_FALSE;
    const LPARAM cell = MAKELPARAM(col, row);
    SendMessageW(window_, kSelectCellMessage, 0, cell);
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE accLocation(long* left, long* top, long* width, long* height,
                                        VARIANT child) override {
    if (!tie_->Connected()) return CO_E_OBJNOTCONNECTED;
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
  // One column: next and down lead to the following cell in reading order,
  // previous and up to the one before; nothing lies left or right.
  HRESULT STDMETHODCALLTYPE accNavigate(long direction, VARIANT start, VARIANT* end) override {
    if (!tie_->Connected()) return CO_E_OBJNOTCONNECTED;
    return NavigateChildren(direction, start, AccessibleDataCellCount(grid_), /*sideways=*/false,
                            standard_, end);
  }
  // Over a header there is no cell: the grid itself lies there.
  HRESULT STDMETHODCALLTYPE accHitTest(long x, long y, VARIANT* child) override {
    if (!tie_->Connected()) return CO_E_OBJNOTCONNECTED;
    POINT at{x, y};
    ScreenToClient(window_, &at);
    int col = -1;
    int row = -1;
    grid_.MouseToCell(at.x, at.y, col, row);
    const int index = AccessibleReadingIndex(grid_, col, row);
    if (index < 0) {
      if (standard_ != nullptr) return standard_->accHitTest(x, y, child);
      child->vt = VT_EMPTY;
      return S_FALSE;
    }
    child->vt = VT_I4;
    child->lVal = index + 1;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE accDoDefaultAction(VARIANT) override { return DISP_E_MEMBERNOTFOUND; }

 private:
  bool IsCell(const VARIANT& child) const {
    int col = 0;
    int row = 0;
    return CellOf(child, col, row);
  }
  // The data cell of a child id, false when it names none.
  bool CellOf(const VARIANT& child, int& col, int& row) const {
    if (child.vt != VT_I4 || child.lVal < 1) return false;
    return AccessibleCellAtReadingIndex(grid_, static_cast<int>(child.lVal - 1), col, row);
  }
  long CurrentChild() const { return AccessibleReadingIndex(grid_, grid_.Col(), grid_.Row()) + 1; }

  const TStringGrid& grid_;  // only while tie_ is connected
  HWND window_;
  std::shared_ptr<const AccessibleTie> tie_;
  IAccessible* standard_;
};

}  // namespace

IAccessible* NewGridAccessible(const TStringGrid& grid, HWND window,
                               std::shared_ptr<const AccessibleTie> tie) {
  if (!StartMsaa()) return nullptr;
  return new GridAccessible(grid, window, std::move(tie), StandardAccessible(window));
}

LRESULT GridAccessibleObject(const TStringGrid& grid, HWND window,
                             std::shared_ptr<const AccessibleTie> tie, WPARAM flags) {
  IAccessible* object = NewGridAccessible(grid, window, std::move(tie));
  return object != nullptr ? AnswerWithObject(object, flags) : 0;
}

}  // namespace widgets::detail
