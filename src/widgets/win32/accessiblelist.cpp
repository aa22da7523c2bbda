// An object with simple children for screen readers (MSAA): the status bar
// with its panels, a popup menu with its items. Windows' standard object
// answers for the window itself where it can (parent, navigation away).
#include "widgets/win32/accessible_p.h"
#include "widgets/win32/msaa_p.h"

namespace widgets::detail {

namespace {

// Answers screen-reader queries for one object and its simple children, whose child ids run from 1
// to list_->Count() and map to the list's indexes 0 to Count()-1. Every method except
// accDoDefaultAction first checks the tie and returns CO_E_OBJNOTCONNECTED once it is
// disconnected. standard_ may be null, and each method that defers to it has its own answer for
// that case.
class ListAccessible final : public AccessibleBase {
 public:
  // The object takes over the reference to `standard`, which the destructor releases.
  ListAccessible(std::unique_ptr<AccessibleList> list, HWND window,
                 std::shared_ptr<const AccessibleTie> tie, IAccessible* standard)
      : list_(std::move(list)), window_(window), tie_(std::move(tie)), standard_(standard) {}
  ~ListAccessible() override {
    // Releases the single reference held on the standard object. A null one was never obtained.
    if (standard_ != nullptr) standard_->Release();
  }

  HRESULT STDMETHODCALLTYPE get_accParent(IDispatch** parent) override {
    *parent = nullptr;
    if (!tie_->Connected()) return CO_E_OBJNOTCONNECTED;
    // Without a standard object the parent is unknown: S_FALSE with a null parent.
    return standard_ != nullptr ? standard_->get_accParent(parent) : S_FALSE;
  }
  HRESULT STDMETHODCALLTYPE get_accChildCount(long* count) override {
    *count = 0;
    if (!tie_->Connected()) return CO_E_OBJNOTCONNECTED;
    *count = list_->Count();
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE get_accChild(VARIANT child, IDispatch** object) override {
    if (!tie_->Connected()) return CO_E_OBJNOTCONNECTED;
    *object = nullptr;
    // A valid child id gets S_FALSE with a null object, because the children have no object of
    // their own and are asked about through this one with their id. CHILDID_SELF maps to index -1
    // and so gets E_INVALIDARG here.
    return Index(child) >= 0 ? S_FALSE : E_INVALIDARG;
  }
  HRESULT STDMETHODCALLTYPE get_accName(VARIANT child, BSTR* name) override {
    *name = nullptr;
    if (!tie_->Connected()) return CO_E_OBJNOTCONNECTED;
    if (IsSelf(child)) {
      const std::string text = list_->Name();
      // An empty name of the object itself is reported as S_FALSE with a null BSTR. A child's name
      // is returned even when it is empty.
      if (text.empty()) return S_FALSE;
      *name = NewBstr(text);
      return S_OK;
    }
    const int index = Index(child);
    if (index < 0) return E_INVALIDARG;
    *name = NewBstr(list_->ChildName(index));
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE get_accValue(VARIANT child, BSTR* value) override {
    if (!tie_->Connected()) return CO_E_OBJNOTCONNECTED;
    *value = nullptr;
    // No element has a value. Valid ids still get S_FALSE rather than an error.
    return IsSelf(child) || Index(child) >= 0 ? S_FALSE : E_INVALIDARG;
  }
  HRESULT STDMETHODCALLTYPE get_accDescription(VARIANT child, BSTR* description) override {
    if (!tie_->Connected()) return CO_E_OBJNOTCONNECTED;
    *description = nullptr;
    return IsSelf(child) || Index(child) >= 0 ? S_FALSE : E_INVALIDARG;
  }
  HRESULT STDMETHODCALLTYPE get_accRole(VARIANT child, VARIANT* role) override {
    role->vt = VT_EMPTY;
    if (!tie_->Connected()) return CO_E_OBJNOTCONNECTED;
    const int index = Index(child);
    if (!IsSelf(child) && index < 0) return E_INVALIDARG;
    role->vt = VT_I4;
    // With 5 children, child id 3 gives index 2 and so ChildRole(2).
    role->lVal = IsSelf(child) ? list_->Role() : list_->ChildRole(index);
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE get_accState(VARIANT child, VARIANT* state) override {
    state->vt = VT_EMPTY;
    if (!tie_->Connected()) return CO_E_OBJNOTCONNECTED;
    if (IsSelf(child)) {
      // The standard object knows the window's own state. Without it, only visibility is reported.
      if (standard_ != nullptr) return standard_->get_accState(child, state);
      state->vt = VT_I4;
      state->lVal = IsWindowVisible(window_) ? 0 : STATE_SYSTEM_INVISIBLE;
      return S_OK;
    }
    const int index = Index(child);
    if (index < 0) return E_INVALIDARG;
    state->vt = VT_I4;
    // A hidden window marks every child invisible, on top of the state the list gives.
    state->lVal =
        list_->ChildState(index) | (IsWindowVisible(window_) ? 0 : STATE_SYSTEM_INVISIBLE);
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE get_accKeyboardShortcut(VARIANT child, BSTR* shortcut) override {
    *shortcut = nullptr;
    if (!tie_->Connected()) return CO_E_OBJNOTCONNECTED;
    const int index = Index(child);
    // The object itself has no shortcut. Only a child's can be non-empty.
    if (IsSelf(child)) return S_FALSE;
    if (index < 0) return E_INVALIDARG;
    const std::string text = list_->ChildShortcut(index);
    if (text.empty()) return S_FALSE;
    *shortcut = NewBstr(text);
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE get_accFocus(VARIANT* focus) override {
    if (!tie_->Connected()) return CO_E_OBJNOTCONNECTED;
    focus->vt = VT_EMPTY;
    // No focus is tracked among the children: VT_EMPTY with S_FALSE.
    return S_FALSE;
  }
  HRESULT STDMETHODCALLTYPE get_accSelection(VARIANT* selection) override {
    if (!tie_->Connected()) return CO_E_OBJNOTCONNECTED;
    selection->vt = VT_EMPTY;
    return S_FALSE;
  }
  HRESULT STDMETHODCALLTYPE get_accDefaultAction(VARIANT, BSTR* action) override {
    if (!tie_->Connected()) return CO_E_OBJNOTCONNECTED;
    *action = nullptr;
    return S_FALSE;
  }
  HRESULT STDMETHODCALLTYPE accSelect(long, VARIANT) override {
    // Selecting is not supported and reports S_FALSE while connected.
    return tie_->Connected() ? S_FALSE : CO_E_OBJNOTCONNECTED;
  }
  HRESULT STDMETHODCALLTYPE accLocation(long* left, long* top, long* width, long* height,
                                        VARIANT child) override {
    if (!tie_->Connected()) return CO_E_OBJNOTCONNECTED;
    RECT rect{};
    if (IsSelf(child)) {
      // The object's own box is the whole window in screen coordinates. If GetWindowRect fails,
      // the rectangle stays all zero.
      GetWindowRect(window_, &rect);
    } else {
      const int index = Index(child);
      if (index < 0) return E_INVALIDARG;
      // ChildRect serves as screen coordinates, the same ones accHitTest compares its point with.
      rect = list_->ChildRect(index);
    }
    *left = rect.left;
    *top = rect.top;
    *width = rect.right - rect.left;
    *height = rect.bottom - rect.top;
    // For example, a rectangle {10, 20, 110, 40} gives left 10, top 20, width 100 and height 20.
    return S_OK;
  }
  // The children lie in one line: every direction steps along it.
  HRESULT STDMETHODCALLTYPE accNavigate(long direction, VARIANT start, VARIANT* end) override {
    end->vt = VT_EMPTY;
    if (!tie_->Connected()) return CO_E_OBJNOTCONNECTED;
    return NavigateChildren(direction, start, list_->Count(), /*sideways=*/true, standard_, end);
  }
  HRESULT STDMETHODCALLTYPE accHitTest(long x, long y, VARIANT* child) override {
    child->vt = VT_EMPTY;
    if (!tie_->Connected()) return CO_E_OBJNOTCONNECTED;
    const POINT at{x, y};
    // Children are tried in index order, and the first whose rectangle holds the point wins.
    // PtInRect leaves out the right and bottom edges.
    for (int i = 0; i < list_->Count(); ++i) {
      const RECT rect = list_->ChildRect(i);
      if (PtInRect(&rect, at)) {
        child->vt = VT_I4;
        // The child id is the index plus one: a point in child 0 reports id 1.
        child->lVal = i + 1;
        return S_OK;
      }
    }
    // A point in no child is left to the standard object. Without one the answer is S_FALSE with
    // VT_EMPTY.
    return standard_ != nullptr ? standard_->accHitTest(x, y, child) : S_FALSE;
  }
  // There is no default action. This answer comes even after the tie is disconnected.
  HRESULT STDMETHODCALLTYPE accDoDefaultAction(VARIANT) override { return DISP_E_MEMBERNOTFOUND; }

 private:
  // The child index of a child id, -1 when it names no child.
  int Index(const VARIANT& child) const {
    // Only VT_I4 ids of 1 or more can name a child. CHILDID_SELF (0) and negative ids give -1.
    if (child.vt != VT_I4 || child.lVal < 1) return -1;
    // With 3 children, id 3 gives index 2 and id 4 gives -1.
    return child.lVal <= list_->Count() ? static_cast<int>(child.lVal - 1) : -1;
  }

  // The list is owned here and answers every name, role, state and rectangle query.
  std::unique_ptr<AccessibleList> list_;
  HWND window_;
  // The tie is shared with the control and reports whether the control still exists.
  std::shared_ptr<const AccessibleTie> tie_;
  // The standard object is an owned reference, or null.
  IAccessible* standard_;
};

}  // namespace

IAccessible* NewListAccessible(std::unique_ptr<AccessibleList> list, HWND window,
                               std::shared_ptr<const AccessibleTie> tie) {
  // Returns null when StartMsaa fails, and then no object is made.
  if (!StartMsaa()) return nullptr;
  // StandardAccessible may give null, and the object then answers for the window by itself.
  return new ListAccessible(std::move(list), window, std::move(tie), StandardAccessible(window));
}

LRESULT ListAccessibleObject(std::unique_ptr<AccessibleList> list, HWND window,
                             std::shared_ptr<const AccessibleTie> tie, WPARAM flags) {
  IAccessible* object = NewListAccessible(std::move(list), window, std::move(tie));
  // When no object could be made the answer is 0. Otherwise AnswerWithObject hands the new object
  // over according to `flags`.
  return object != nullptr ? AnswerWithObject(object, flags) : 0;
}

}  // namespace widgets::detail
