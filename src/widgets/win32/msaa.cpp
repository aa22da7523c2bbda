/*
 * Resolves the COM and MSAA functions from their DLLs on first use, starts COM once, and wraps the
 * calls the backend's accessible objects make. The wrappers call the resolved functions directly,
 * so they need StartMsaa to have returned true first. Descriptions are kept by window in a map
 * checked against each window's class and parent, and reach IAccPropServices only once oleacc.dll
 * is loaded. AccessibleBase gives every object its reference count, QueryInterface and the
 * IAccessible parts they share, among them moving between numbered children.
 */
#include "widgets/win32/msaa_p.h"

#include <map>

namespace widgets::detail {

namespace {

// The COM and MSAA functions, from DLLs loaded when a screen reader first
// asks: a start without one loads none of them.
struct LateMsaa {
  // Each pointer is resolved when Msaa() first builds the struct; complete() counts a nullptr one
  // as missing.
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

// A function-local static, so nothing is resolved before the first call.
const LateMsaa& Msaa() {
  static const LateMsaa functions;
  return functions;
}

}  // namespace

// COM carries the objects to the screen reader's process.
bool StartMsaa() {
  if (!Msaa().complete()) return false;
  // CoInitialize runs at most once, on the thread of the first call that finds every function;
  // later calls repeat its result, with S_FALSE counting as success.
  static const bool comStarted = SUCCEEDED(Msaa().coInitialize(nullptr));
  return comStarted;
}

IAccessible* StandardAccessible(HWND window) {
  IAccessible* standard = nullptr;
  if (FAILED(Msaa().createStdAccessibleObject(window, OBJID_CLIENT, kIAccessibleId,
                                              reinterpret_cast<void**>(&standard)))) {
    return nullptr;
  }
  return standard;
}

// LresultFromObject keeps its own reference, so the caller's is released whatever the result; an
// error, being negative, becomes 0, the answer for no object.
LRESULT AnswerWithObject(IAccessible* object, WPARAM flags) {
  const LRESULT result = Msaa().lresultFromObject(kIAccessibleId, flags, object);
  object->Release();
  return result > 0 ? result : 0;
}

// Sized by length, so embedded nulls survive; the caller owns the BSTR.
BSTR NewBstr(const std::string& utf8) {
  const std::wstring wide = Utf8ToWide(utf8);
  return Msaa().sysAllocStringLen(wide.data(), static_cast<UINT>(wide.size()));
}

namespace {

// Spelled here for the reason kIAccessibleId is (msaa_p.h).
constexpr GUID kAccPropServicesClass = {
    0xb5f8350b, 0x0548, 0x48b1, {0xa6, 0xee, 0x88, 0xbd, 0x00, 0xb4, 0xa5, 0xe7}};
constexpr GUID kIAccPropServicesId = {
    0x6e26e776, 0x04f0, 0x495d, {0x80, 0xe4, 0x33, 0x30, 0x35, 0x2e, 0x31, 0x69}};
constexpr GUID kDescriptionProperty = {
    0x4d48dfe4, 0xbd3f, 0x491f, {0xa6, 0x48, 0x49, 0x2d, 0x6f, 0x20, 0xc5, 0x88}};

// The descriptions given, by window; a window that is gone (or whose handle
// was reused) is told apart by its class and parent.
struct GivenDescription {
  std::wstring className;
  HWND parent;
  std::string text;
};
// Keyed by handle; entries of destroyed windows stay until the next SetAccessibleDescription
// prunes them.
std::map<HWND, GivenDescription>& GivenDescriptions() {
  static std::map<HWND, GivenDescription> given;
  return given;
}

std::wstring ClassOf(HWND window) {
  wchar_t name[64] = L"";
  GetClassNameW(window, name, 64);
  return name;
}

}  // namespace

// Empty when nothing was given, when the window is gone, or when its handle now names a window of
// another class or parent.
std::string AccessibleDescription(HWND window) {
  const auto found = GivenDescriptions().find(window);
  if (found == GivenDescriptions().end() || !IsWindow(window) ||
      found->second.className != ClassOf(window) || found->second.parent != GetParent(window)) {
    return {};
  }
  return found->second.text;
}

// Only while COM is loaded, that is once a screen reader asked for an object:
// without one, nobody would hear the description.
void SetAccessibleDescription(HWND window, const std::string& utf8) {
  auto& given = GivenDescriptions();
  for (auto it = given.begin(); it != given.end();) {
    it = IsWindow(it->first) ? std::next(it) : given.erase(it);
  }
  // Recorded before any COM check, so tests read it even without a screen reader.
  given[window] = {ClassOf(window), GetParent(window), utf8};
  // GetModuleHandleW loads nothing, so a program no screen reader has asked stays without
  // oleacc.dll.
  if (GetModuleHandleW(L"oleacc.dll") == nullptr || !StartMsaa()) return;
  static const auto coCreateInstance =
      Late<HRESULT(WINAPI*)(REFCLSID, LPUNKNOWN, DWORD, REFIID, LPVOID*)>(L"ole32.dll",
                                                                          "CoCreateInstance");
  if (coCreateInstance == nullptr) return;
  IAccPropServices* services = nullptr;
  if (FAILED(coCreateInstance(kAccPropServicesClass, nullptr, CLSCTX_INPROC_SERVER,
                              kIAccPropServicesId, reinterpret_cast<void**>(&services)))) {
    return;
  }
  const std::wstring text = Utf8ToWide(utf8);
  // The event goes out only when the property took, so screen readers reread the description.
  if (SUCCEEDED(services->SetHwndPropStr(window, static_cast<DWORD>(OBJID_CLIENT), CHILDID_SELF,
                                         kDescriptionProperty, text.c_str()))) {
    NotifyWinEvent(EVENT_OBJECT_DESCRIPTIONCHANGE, window, OBJID_CLIENT, CHILDID_SELF);
  }
  services->Release();
}

// All three ids get the same IAccessible pointer, which is also an IDispatch and an IUnknown; each
// success adds a reference.
HRESULT STDMETHODCALLTYPE AccessibleBase::QueryInterface(REFIID id, void** object) {
  if (object == nullptr) return E_POINTER;
  if (id == IID_IUnknown || id == IID_IDispatch || id == kIAccessibleId) {
    *object = static_cast<IAccessible*>(this);
    AddRef();
    return S_OK;
  }
  *object = nullptr;
  return E_NOINTERFACE;
}

// references_ starts at 1, the creator's; `left` is returned from a local because `this` may
// already be deleted.
ULONG STDMETHODCALLTYPE AccessibleBase::Release() {
  const ULONG left = --references_;
  if (left == 0) delete this;
  return left;
}

HRESULT STDMETHODCALLTYPE AccessibleBase::GetTypeInfoCount(UINT* count) {
  *count = 0;
  return S_OK;
}

// With count 3, child 3 moving NAVDIR_NEXT gives target 4 and S_FALSE; with count 0,
// NAVDIR_FIRSTCHILD gives 1 and S_FALSE too.
HRESULT AccessibleBase::NavigateChildren(long direction, const VARIANT& start, long count,
                                         bool sideways, IAccessible* standard, VARIANT* end) {
  // Cleared first, so every failing return leaves end empty; the standard object fills it itself.
  end->vt = VT_EMPTY;
  long target = 0;
  if (IsSelf(start)) {
    if (direction == NAVDIR_FIRSTCHILD)
      target = 1;
    else if (direction == NAVDIR_LASTCHILD)
      target = count;
    else
      return standard != nullptr ? standard->accNavigate(direction, start, end) : S_FALSE;
  } else if (start.vt != VT_I4 || start.lVal < 1 || start.lVal > count) {
    return E_INVALIDARG;
  } else if (direction == NAVDIR_NEXT || direction == NAVDIR_DOWN ||
             (sideways && direction == NAVDIR_RIGHT)) {
    target = start.lVal + 1;
  } else if (direction == NAVDIR_PREVIOUS || direction == NAVDIR_UP ||
             (sideways && direction == NAVDIR_LEFT)) {
    target = start.lVal - 1;
  } else if (direction == NAVDIR_LEFT || direction == NAVDIR_RIGHT) {
    // Left or right without `sideways`: no child lies that way, which is S_FALSE rather than an
    // error.
    return S_FALSE;
  } else {
    return E_INVALIDARG;
  }
  if (target < 1 || target > count) return S_FALSE;
  end->vt = VT_I4;
  end->lVal = target;
  return S_OK;
}

HRESULT STDMETHODCALLTYPE AccessibleBase::get_accHelp(VARIANT, BSTR* help) {
  *help = nullptr;
  return S_FALSE;
}

HRESULT STDMETHODCALLTYPE AccessibleBase::get_accHelpTopic(BSTR* file, VARIANT, long* topic) {
  *file = nullptr;
  *topic = 0;
  return S_FALSE;
}

}  // namespace widgets::detail
