// What only the Win32 backend has, checked beside the component tests it
// runs with every backend (tests/widgets/components): the texts the common
// status bar is given, accessible objects that outlive their control, and
// announcements as a screen reader meets them through MSAA.
#include "platform/windowsheaders.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "widgets/announce.h"
#include "widgets/application.h"
#include "widgets/form.h"
#include "widgets/statusbar.h"
#include "widgets/stringgrid.h"
#include "widgets/win32/control_p.h"
#include "widgets/win32/msaa_p.h"

namespace widgets {
namespace {

// ---- What the Win32 windows are given, read as a screen reader and the
// common controls read it ----

HWND WindowOf(const TControl& control) { return detail::ControlWidget::Of(control).Handle(); }

std::wstring PanelText(const TStatusBar& bar, int index) {
  const auto length =
      LOWORD(SendMessageW(WindowOf(bar), SB_GETTEXTLENGTHW, static_cast<WPARAM>(index), 0));
  std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
  SendMessageW(WindowOf(bar), SB_GETTEXTW, static_cast<WPARAM>(index),
               reinterpret_cast<LPARAM>(text.data()));
  text.resize(length);
  return text;
}

// The control's client object as a screen reader gets it (WM_GETOBJECT);
// null when MSAA is not there.
IAccessible* ClientObject(HWND window) {
  const LRESULT answer =
      SendMessageW(window, WM_GETOBJECT, 0, static_cast<LPARAM>(static_cast<LONG>(OBJID_CLIENT)));
  if (answer <= 0) return nullptr;
  IAccessible* object = nullptr;
  if (FAILED(ObjectFromLresult(answer, detail::kIAccessibleId, 0,
                               reinterpret_cast<void**>(&object)))) {
    return nullptr;
  }
  return object;
}

VARIANT Child(long id) {
  VARIANT child{};
  child.vt = VT_I4;
  child.lVal = id;
  return child;
}

// ---- A window of a grid above a status bar of three panels ----

// One form for the suite: Wine takes a while to show a window; each test
// gets the form at its size again with a new grid and status bar.
class Win32Window : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    form_ = new TForm();
    form_->SetCaption("Components");
  }
  static void TearDownTestSuite() {
    delete form_;
    form_ = nullptr;
  }

  void SetUp() override {
    form_->SetClientWidth(400);
    form_->SetClientHeight(200);
    grid_ = new TStringGrid(form_);
    bar_ = new TStatusBar(form_, 3);
    form_->SetClientControls(grid_, bar_);
    form_->Show();
  }
  void TearDown() override {
    delete grid_;
    delete bar_;
  }

  static TForm* form_;
  TStringGrid* grid_ = nullptr;  // the form's, deleted here (or by the test)
  TStatusBar* bar_ = nullptr;    // likewise
};

TForm* Win32Window::form_ = nullptr;

// ---- The status bar: what the common control is given ----

TEST_F(Win32Window, StatusBarShowsTextsWithTheirAlignment) {
  bar_->SetPanelText(1, "1B");
  EXPECT_EQ(PanelText(*bar_, 1), L"1B");
  bar_->SetPanelAlignment(1, TAlignment::taCenter);
  EXPECT_EQ(PanelText(*bar_, 1), L"\t1B");
  bar_->SetPanelAlignment(1, TAlignment::taRightJustify);
  EXPECT_EQ(PanelText(*bar_, 1), L"\t\t1B");
  bar_->SetPanelText(2, "&");
  EXPECT_EQ(PanelText(*bar_, 2), L"&");
}

// What waits for the event loop runs once the messages before it are dealt
// with, each once, in order, while the window is visible.
TEST_F(Win32Window, RunLaterRunsOnceTheMessagesWaitingNowAreDone) {
  std::vector<int> ran;
  bool visible = false;
  form_->RunLater([&] {
    ran.push_back(1);
    visible = IsWindowVisible(detail::FormHandle(*form_)) != FALSE;
  });
  form_->RunLater([&] { ran.push_back(2); });
  EXPECT_TRUE(ran.empty()) << "ran at once";
  MSG message;
  while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&message);
  EXPECT_EQ(ran, (std::vector<int>{1, 2}));
  EXPECT_TRUE(visible);
}

// ---- Accessible objects outliving their control ----

TEST_F(Win32Window, AGridObjectAnswersUntilItsGridGoesThenFails) {
  IAccessible* object = ClientObject(WindowOf(*grid_));
  ASSERT_NE(object, nullptr) << "no MSAA";
  long count = 0;
  EXPECT_EQ(object->get_accChildCount(&count), S_OK);
  EXPECT_EQ(count, (grid_->ColCount() - 1) * (grid_->RowCount() - 1));
  VARIANT role{};
  EXPECT_EQ(object->get_accRole(Child(count + 1), &role), E_INVALIDARG);
  EXPECT_EQ(role.vt, VT_EMPTY) << "no role is given for a child that is not there";

  delete grid_;
  grid_ = nullptr;
  EXPECT_EQ(object->get_accChildCount(&count), CO_E_OBJNOTCONNECTED);
  BSTR name = nullptr;
  EXPECT_EQ(object->get_accName(Child(1), &name), CO_E_OBJNOTCONNECTED);
  EXPECT_EQ(object->accSelect(SELFLAG_TAKESELECTION, Child(1)), CO_E_OBJNOTCONNECTED);
  object->Release();
}

TEST_F(Win32Window, AStatusBarObjectAnswersUntilItsBarGoesThenFails) {
  IAccessible* object = ClientObject(WindowOf(*bar_));
  ASSERT_NE(object, nullptr) << "no MSAA";
  long count = 0;
  EXPECT_EQ(object->get_accChildCount(&count), S_OK);
  EXPECT_EQ(count, 3);

  delete bar_;
  bar_ = nullptr;
  EXPECT_EQ(object->get_accChildCount(&count), CO_E_OBJNOTCONNECTED);
  BSTR name = nullptr;
  EXPECT_EQ(object->get_accName(Child(1), &name), CO_E_OBJNOTCONNECTED);
  object->Release();
}

// ---- Announcements as a screen reader meets them ----

// The events a screen reader's hook hears from this process.
struct HeardEvent {
  DWORD event;
  HWND window;
  LONG object;
  LONG child;
};
std::vector<HeardEvent>* heardEvents = nullptr;

void CALLBACK HearEvent(HWINEVENTHOOK, DWORD event, HWND window, LONG object, LONG child, DWORD,
                        DWORD) {
  if (heardEvents != nullptr) heardEvents->push_back({event, window, object, child});
}

// The name a screen reader reads for the object an event came from.
std::wstring NameOfEventObject(const HeardEvent& heard) {
  IAccessible* object = nullptr;
  VARIANT child{};
  if (FAILED(AccessibleObjectFromEvent(heard.window, static_cast<DWORD>(heard.object),
                                       static_cast<DWORD>(heard.child), &object, &child)) ||
      object == nullptr) {
    return L"(no object)";
  }
  BSTR name = nullptr;
  std::wstring text = L"(no name)";
  if (SUCCEEDED(object->get_accName(child, &name)) && name != nullptr) {
    text.assign(name, SysStringLen(name));
    SysFreeString(name);
  }
  object->Release();
  return text;
}

// What Windows' wording allows: a screen reader speaks an alert of an object
// whose name is the words, after hearing the name change.
TEST_F(Win32Window, AnAnnouncementReachesAScreenReaderAsAnAlertOfANamedObject) {
  std::vector<HeardEvent> heard;
  heardEvents = &heard;
  const HWINEVENTHOOK hook =
      SetWinEventHook(EVENT_SYSTEM_ALERT, EVENT_OBJECT_NAMECHANGE, nullptr, &HearEvent,
                      GetCurrentProcessId(), 0, WINEVENT_OUTOFCONTEXT);
  ASSERT_NE(hook, nullptr);
  const auto alertHeard = [&heard] {
    for (const HeardEvent& e : heard)
      if (e.event == EVENT_SYSTEM_ALERT) return true;
    return false;
  };

  Announce(*form_, core::Utf8Text("Copied 1B"));
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  while (!alertHeard() && std::chrono::steady_clock::now() < deadline) {
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&message);
    MsgWaitForMultipleObjects(0, nullptr, FALSE, 20, QS_ALLINPUT);
  }
  UnhookWinEvent(hook);
  heardEvents = nullptr;

  EXPECT_EQ(LastAnnouncement(*form_), "Copied 1B");
  std::vector<DWORD> order;
  HWND announcer = nullptr;
  for (const HeardEvent& e : heard) {
    if (e.event != EVENT_SYSTEM_ALERT && e.event != EVENT_OBJECT_NAMECHANGE) continue;
    if (e.object != OBJID_CLIENT) continue;
    order.push_back(e.event);
    if (e.event == EVENT_SYSTEM_ALERT) {
      announcer = e.window;
      EXPECT_EQ(NameOfEventObject(e), L"Copied 1B");
    }
  }
  EXPECT_EQ(order, (std::vector<DWORD>{EVENT_OBJECT_NAMECHANGE, EVENT_SYSTEM_ALERT}));
  ASSERT_NE(announcer, nullptr);
  EXPECT_EQ(GetAncestor(announcer, GA_ROOT), detail::FormHandle(*form_)) << "over the form";
  RECT shown{};
  GetWindowRect(announcer, &shown);
  EXPECT_TRUE(IsRectEmpty(&shown)) << "nothing shows on the screen";
  EXPECT_NE(GetFocus(), announcer) << "the focus stays where it was";
}

}  // namespace
}  // namespace widgets
