// The component layer's Win32 backend driven as a user and a screen reader
// drive it: Windows' own messages sent to the controls' windows, and what
// the windows and the components show read back. The rules are the ones the
// Qt backend's tests check; here they are checked through the other toolkit.
#include "platform/windowsheaders.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "widgets/application.h"
#include "widgets/form.h"
#include "widgets/statusbar.h"
#include "widgets/stringgrid.h"
#include "widgets/win32/control_p.h"
#include "widgets/win32/msaa_p.h"

namespace widgets {
namespace {

// ---- The driver: what a user and a screen reader do to a control ----

HWND WindowOf(const TControl& control) { return detail::ControlWidget::Of(control).Handle(); }

TPoint CentreOf(const TStringGrid& grid, int col, int row) {
  const TRect cell = grid.CellRect(col, row);
  return {(cell.Left + cell.Right) / 2, (cell.Top + cell.Bottom) / 2};
}

void PressLeft(const TStringGrid& grid, TPoint at) {
  SendMessageW(WindowOf(grid), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(at.X, at.Y));
}
void MoveMouse(const TStringGrid& grid, TPoint at, bool leftHeld) {
  SendMessageW(WindowOf(grid), WM_MOUSEMOVE, leftHeld ? MK_LBUTTON : 0, MAKELPARAM(at.X, at.Y));
}
void ReleaseLeft(const TStringGrid& grid, TPoint at) {
  SendMessageW(WindowOf(grid), WM_LBUTTONUP, 0, MAKELPARAM(at.X, at.Y));
}
void PressKey(const TStringGrid& grid, Word key) {
  SendMessageW(WindowOf(grid), WM_KEYDOWN, key, 0);
}

std::wstring PanelText(const TStatusBar& bar, int index) {
  const auto length =
      LOWORD(SendMessageW(WindowOf(bar), SB_GETTEXTLENGTHW, static_cast<WPARAM>(index), 0));
  std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
  SendMessageW(WindowOf(bar), SB_GETTEXTW, static_cast<WPARAM>(index),
               reinterpret_cast<LPARAM>(text.data()));
  text.resize(length);
  return text;
}

SIZE ClientSizeOf(HWND window) {
  RECT client{};
  GetClientRect(window, &client);
  return {client.right, client.bottom};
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
    static int argc = 0;
    static TApplication application(argc, nullptr);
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

// ---- The grid: mouse selection, on data cells only ----

struct MouseCase {
  const char* name;
  std::vector<TPoint> pressMoveRelease;  // cells: the press, the moves, the release
  bool leftHeld;                         // during the moves
  TPoint expected;                       // Col, Row after
};
void PrintTo(const MouseCase& c, std::ostream* os) { *os << c.name; }

class Win32GridMouse : public Win32Window, public testing::WithParamInterface<MouseCase> {};

TEST_P(Win32GridMouse, SelectsTheDataCellsItReaches) {
  const MouseCase& c = GetParam();
  const auto& cells = c.pressMoveRelease;
  PressLeft(*grid_, CentreOf(*grid_, cells.front().X, cells.front().Y));
  for (std::size_t i = 1; i + 1 < cells.size(); ++i)
    MoveMouse(*grid_, CentreOf(*grid_, cells[i].X, cells[i].Y), c.leftHeld);
  ReleaseLeft(*grid_, CentreOf(*grid_, cells.back().X, cells.back().Y));
  EXPECT_EQ(grid_->Col(), c.expected.X);
  EXPECT_EQ(grid_->Row(), c.expected.Y);
}

INSTANTIATE_TEST_SUITE_P(
    Presses, Win32GridMouse,
    testing::Values(
        MouseCase{"PressOnADataCell", {{3, 2}, {3, 2}}, true, {3, 2}},
        MouseCase{"PressOnAHeaderSelectsNothing", {{0, 3}, {0, 3}}, true, {1, 1}},
        MouseCase{"DragSelectsWhereItEnds", {{2, 2}, {3, 2}, {4, 4}, {4, 4}}, true, {4, 4}},
        MouseCase{
            "DragOverAHeaderKeepsTheLastDataCell", {{2, 2}, {3, 3}, {0, 3}, {0, 3}}, true, {3, 3}},
        MouseCase{"MoveWithoutTheButtonSelectsNothing", {{2, 2}, {4, 4}, {4, 4}}, false, {2, 2}},
        MouseCase{"DragFromAHeaderSelectsNothing", {{0, 2}, {3, 3}, {3, 3}}, true, {1, 1}}),
    [](const auto& info) { return std::string(info.param.name); });

// The second press of a double-click moves nothing and is heard as one.
TEST_F(Win32Window, TheSecondPressOfADoubleClickIsFlagged) {
  std::vector<TShiftState> presses;
  grid_->OnMouseDown = [&](TMouseButton, TShiftState shift, int, int) { presses.push_back(shift); };
  const TPoint at = CentreOf(*grid_, 3, 2);
  PressLeft(*grid_, at);
  ReleaseLeft(*grid_, at);
  SendMessageW(WindowOf(*grid_), WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(at.X, at.Y));
  ReleaseLeft(*grid_, at);
  ASSERT_EQ(presses.size(), 2u);
  EXPECT_EQ(presses[0] & ssDouble, 0u);
  EXPECT_NE(presses[1] & ssDouble, 0u);
  EXPECT_EQ(grid_->Col(), 3);
  EXPECT_EQ(grid_->Row(), 2);
}

TEST_F(Win32Window, GridKeysMoveThroughTheSharedKeyPath) {
  PressKey(*grid_, KeyCode(VirtualKey::kRight));
  EXPECT_EQ(grid_->Col(), 2);
  PressKey(*grid_, KeyCode(VirtualKey::kEnd));
  EXPECT_EQ(grid_->Col(), grid_->ColCount() - 1);
  PressKey(*grid_, KeyCode(VirtualKey::kPageDown));
  EXPECT_EQ(grid_->Row(), grid_->RowCount() - 1);
  int heard = 0;
  grid_->OnKeyDown = [&heard](Word& key, TShiftState) {
    ++heard;
    key = 0;  // cancels the grid's own handling
  };
  PressKey(*grid_, KeyCode(VirtualKey::kHome));
  EXPECT_EQ(heard, 1);
  EXPECT_EQ(grid_->Col(), grid_->ColCount() - 1);
}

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

TEST_F(Win32Window, StatusBarPanelsEndWhereTheWidthsAddUpAndTheLastReachesTheEnd) {
  bar_->SetPanelWidth(0, 80);
  bar_->SetPanelWidth(1, 60);
  int edges[3] = {};
  ASSERT_EQ(SendMessageW(WindowOf(*bar_), SB_GETPARTS, 3, reinterpret_cast<LPARAM>(edges)), 3);
  EXPECT_EQ(edges[0], 80);
  EXPECT_EQ(edges[1], 140);
  EXPECT_EQ(edges[2], -1);
}

TEST_F(Win32Window, StatusBarHeightRearrangesTheForm) {
  bar_->SetHeight(30);
  EXPECT_EQ(bar_->Height(), 30);
  RECT barFrame{};
  GetWindowRect(WindowOf(*bar_), &barFrame);
  EXPECT_EQ(barFrame.bottom - barFrame.top, 30);
  RECT gridFrame{};
  GetWindowRect(WindowOf(*grid_), &gridFrame);
  EXPECT_EQ(gridFrame.bottom - gridFrame.top, 200 - 30);
}

// ---- The form: caption and client size, before and after the show ----

TEST_F(Win32Window, FormShowsItsCaptionAndClientSize) {
  wchar_t caption[64] = {};
  GetWindowTextW(detail::FormHandle(*form_), caption, 64);
  EXPECT_STREQ(caption, L"Components");
  EXPECT_EQ(ClientSizeOf(detail::FormHandle(*form_)).cx, 400);
  EXPECT_EQ(ClientSizeOf(detail::FormHandle(*form_)).cy, 200);
  form_->SetClientWidth(320);
  EXPECT_EQ(ClientSizeOf(detail::FormHandle(*form_)).cx, 320);
  EXPECT_EQ(form_->ClientWidth(), 320);
  // The controls follow at once: the grid fills the width.
  EXPECT_EQ(ClientSizeOf(WindowOf(*grid_)).cx + 2 * grid_->FrameWidth(), 320);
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

}  // namespace
}  // namespace widgets
