// An object with simple children for screen readers (MSAA): the status bar
// with its panels, a popup menu with its items. Windows' standard object
// answers for the window itself where it can (parent, navigation away).
#include "widgets/win32/accessible_p.h"
#include "widgets/win32/msaa_p.h"

namespace widgets::detail {

namespace {

class ListAccessible final : public AccessibleBase {
 public:
  ListAccessible(std::unique_ptr<AccessibleList> list, HWND window, IAccessible* standard)
      : list_(std::move(list)), window_(window), standard_(standard) {}
  ~ListAccessible() override {
    if (standard_ != nullptr) standard_->Release();
  }

  HRESULT STDMETHODCALLTYPE get_accParent(IDispatch** parent) override {
    *parent = nullptr;
    if (!IsWindow(window_)) return E_FAIL;
    return standard_ != nullptr ? standard_->get_accParent(parent) : S_FALSE;
  }
  HRESULT STDMETHODCALLTYPE get_accChildCount(long* count) override {
    *count = 0;
    if (!IsWindow(window_)) return E_FAIL;
    *count = list_->Count();
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE get_accChild(VARIANT child, IDispatch** object) override {
    *object = nullptr;
    return Index(child) >= 0 ? S_FALSE : E_INVALIDARG;
  }
  HRESULT STDMETHODCALLTYPE get_accName(VARIANT child, BSTR* name) override {
    *name = nullptr;
    if (!IsWindow(window_)) return E_FAIL;
    if (IsSelf(child)) {
      const std::string text = list_->Name();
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
    *value = nullptr;
    return IsSelf(child) || Index(child) >= 0 ? S_FALSE : E_INVALIDARG;
  }
  HRESULT STDMETHODCALLTYPE get_accDescription(VARIANT child, BSTR* description) override {
    *description = nullptr;
    return IsSelf(child) || Index(child) >= 0 ? S_FALSE : E_INVALIDARG;
  }
  HRESULT STDMETHODCALLTYPE get_accRole(VARIANT child, VARIANT* role) override {
    role->vt = VT_EMPTY;
    if (!IsWindow(window_)) return E_FAIL;
    const int index = Index(child);
    if (!IsSelf(child) && index < 0) return E_INVALIDARG;
    role->vt = VT_I4;
    role->lVal = IsSelf(child) ? list_->Role() : list_->ChildRole(index);
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE get_accState(VARIANT child, VARIANT* state) override {
    state->vt = VT_EMPTY;
    if (!IsWindow(window_)) return E_FAIL;
    if (IsSelf(child)) {
      if (standard_ != nullptr) return standard_->get_accState(child, state);
      state->vt = VT_I4;
      state->lVal = IsWindowVisible(window_) ? 0 : STATE_SYSTEM_INVISIBLE;
      return S_OK;
    }
    const int index = Index(child);
    if (index < 0) return E_INVALIDARG;
    state->vt = VT_I4;
    state->lVal =
        list_->ChildState(index) | (IsWindowVisible(window_) ? 0 : STATE_SYSTEM_INVISIBLE);
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE get_accKeyboardShortcut(VARIANT child, BSTR* shortcut) override {
    *shortcut = nullptr;
    if (!IsWindow(window_)) return E_FAIL;
    const int index = Index(child);
    if (IsSelf(child)) return S_FALSE;
    if (index < 0) return E_INVALIDARG;
    const std::string text = list_->ChildShortcut(index);
    if (text.empty()) return S_FALSE;
    *shortcut = NewBstr(text);
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE get_accFocus(VARIANT* focus) override {
    focus->vt = VT_EMPTY;
    return S_FALSE;
  }
  HRESULT STDMETHODCALLTYPE get_accSelection(VARIANT* selection) override {
    selection->vt = VT_EMPTY;
    return S_FALSE;
  }
  HRESULT STDMETHODCALLTYPE get_accDefaultAction(VARIANT, BSTR* action) override {
    *action = nullptr;
    return S_FALSE;
  }
  HRESULT STDMETHODCALLTYPE accSelect(long, VARIANT) override { return S_FALSE; }
  HRESULT STDMETHODCALLTYPE accLocation(long* left, long* top, long* width, long* height,
                                        VARIANT child) override {
    if (!IsWindow(window_)) return E_FAIL;
    RECT rect{};
    if (IsSelf(child)) {
      GetWindowRect(window_, &rect);
    } else {
      const int index = Index(child);
      if (index < 0) return E_INVALIDARG;
      rect = list_->ChildRect(index);
    }
    *left = rect.left;
    *top = rect.top;
    *width = rect.right - rect.left;
    *height = rect.bottom - rect.top;
    return S_OK;
  }
  // The children lie in one line: every direction steps along it.
  HRESULT STDMETHODCALLTYPE accNavigate(long direction, VARIANT start, VARIANT* end) override {
    end->vt = VT_EMPTY;
    if (!IsWindow(window_)) return E_FAIL;
    return NavigateChildren(direction, start, list_->Count(), /*sideways=*/true, standard_, end);
  }
  HRESULT STDMETHODCALLTYPE accHitTest(long x, long y, VARIANT* child) override {
    child->vt = VT_EMPTY;
    if (!IsWindow(window_)) return E_FAIL;
    const POINT at{x, y};
    for (int i = 0; i < list_->Count(); ++i) {
      const RECT rect = list_->ChildRect(i);
      if (PtInRect(&rect, at)) {
        child->vt = VT_I4;
        child->lVal = i + 1;
        return S_OK;
      }
    }
    return standard_ != nullptr ? standard_->accHitTest(x, y, child) : S_FALSE;
  }
  HRESULT STDMETHODCALLTYPE accDoDefaultAction(VARIANT) override { return DISP_E_MEMBERNOTFOUND; }

 private:
  // The child index of a child id, -1 when it names no child.
  int Index(const VARIANT& child) const {
    if (child.vt != VT_I4 || child.lVal < 1 || !IsWindow(window_)) return -1;
    return child.lVal <= list_->Count() ? static_cast<int>(child.lVal - 1) : -1;
  }

  std::unique_ptr<AccessibleList> list_;
  HWND window_;
  IAccessible* standard_;
};

}  // namespace

LRESULT ListAccessibleObject(std::unique_ptr<AccessibleList> list, HWND window, WPARAM flags) {
  if (!StartMsaa()) return 0;
  return AnswerWithObject(new ListAccessible(std::move(list), window, StandardAccessible(window)),
                          flags);
}

}  // namespace widgets::detail
