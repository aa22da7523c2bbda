#pragma once
// Internal to the Win32 backend: what its accessible objects share. COM and
// MSAA come from DLLs loaded when a screen reader first asks (WM_GETOBJECT),
// so that a start without one loads none of them; AccessibleBase answers
// IUnknown and IDispatch and the parts of IAccessible no object here uses.

#include "widgets/win32/windows_p.h"

// After windows.h (windows_p.h): the COM and MSAA headers need it.
#include <ole2.h>
#include <oleacc.h>

#include <string>

namespace widgets::detail {

// IAccessible's interface id, spelled here: MinGW-w64's import library of
// oleacc gives IID_IAccessible the address of an import thunk, not the id.
inline constexpr GUID kIAccessibleId = {
    0x618736e0, 0x3c3d, 0x11cf, {0x81, 0x0c, 0x00, 0xaa, 0x00, 0x38, 0x9b, 0x71}};

// Loads COM and MSAA and starts COM on this thread, once; false when they
// are not there.
bool StartMsaa();
// Windows' standard object for a window's client area, or nullptr.
IAccessible* StandardAccessible(HWND window);
// The answer to WM_GETOBJECT carrying `object` (0 when it cannot be made);
// releases the caller's reference.
LRESULT AnswerWithObject(IAccessible* object, WPARAM flags);
// Gives `window` the description a screen reader reads with it (and tells
// of the change); nothing reaches MSAA when no screen reader has asked for
// an object.
void SetAccessibleDescription(HWND window, const std::string& utf8);
// The description last given to `window` while it lives (empty for none),
// whether or not a screen reader took it (Wine's IAccPropServices keeps
// none): what the window's tests read.
std::string AccessibleDescription(HWND window);
// A new BSTR of a UTF-8 text.
BSTR NewBstr(const std::string& utf8);

class AccessibleBase : public IAccessible {
 public:
  AccessibleBase() = default;
  AccessibleBase(const AccessibleBase&) = delete;
  AccessibleBase& operator=(const AccessibleBase&) = delete;
  virtual ~AccessibleBase() = default;

  // ---- IUnknown ----
  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID id, void** object) override;
  ULONG STDMETHODCALLTYPE AddRef() override { return ++references_; }
  ULONG STDMETHODCALLTYPE Release() override;

  // ---- IDispatch: screen readers call the interface, not through Invoke ----
  HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override;
  HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override {
    return E_NOTIMPL;
  }
  HRESULT STDMETHODCALLTYPE Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*,
                                   UINT*) override {
    return E_NOTIMPL;
  }

  // ---- IAccessible: what none of the objects has ----
  HRESULT STDMETHODCALLTYPE get_accHelp(VARIANT, BSTR* help) override;
  HRESULT STDMETHODCALLTYPE get_accHelpTopic(BSTR* file, VARIANT, long* topic) override;
  HRESULT STDMETHODCALLTYPE put_accName(VARIANT, BSTR) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE put_accValue(VARIANT, BSTR) override { return E_NOTIMPL; }

 protected:
  static bool IsSelf(const VARIANT& child) {
    return child.vt == VT_I4 && child.lVal == CHILDID_SELF;
  }
  // accNavigate among `count` simple children read one after the other
  // (child ids 1 to count): from the object itself to its first or last
  // child; from a child to the next one (NAVDIR_NEXT, NAVDIR_DOWN, and
  // NAVDIR_RIGHT when `sideways`) or the previous one (likewise). S_FALSE
  // where no child lies that way; every other move of the object itself is
  // the standard object's (nullptr: none) to answer.
  static HRESULT NavigateChildren(long direction, const VARIANT& start, long count, bool sideways,
                                  IAccessible* standard, VARIANT* end);

 private:
  ULONG references_ = 1;
};

}  // namespace widgets::detail
