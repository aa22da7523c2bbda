#include "widgets/win32/statusbar_p.h"

#include <vector>

#include "platform/ansi.h"
#include "widgets/form.h"
#include "widgets/shared/accessiblenames.h"
#include "widgets/win32/accessible_p.h"
#include "widgets/win32/msaa_p.h"

namespace widgets {

namespace detail {

namespace {

// The form arranges its controls itself: the bar neither places nor sizes
// itself (CCS_NOPARENTALIGN, CCS_NORESIZE), and a fixed window has no size grip.
HWND CreateStatusWindow(HWND parent, int height) {
  InitCommonControls();
  return CreateWindowExW(0, STATUSCLASSNAMEW, L"",
                         WS_CHILD | WS_VISIBLE | CCS_NOPARENTALIGN | CCS_NORESIZE | CCS_NODIVIDER,
                         0, 0, 0, height, parent, nullptr, Instance(), nullptr);
}

// The bar for screen readers: a status bar whose children are its panels,
// read as static texts, named as on Linux.
class PanelList final : public AccessibleList {
 public:
  PanelList(const TStatusBar& bar, HWND window) : bar_(bar), window_(window) {}

  long Role() const override { return ROLE_SYSTEM_STATUSBAR; }
  std::string Name() const override { return platform::AnsiToUtf8(bar_.AccessibleName()).Units(); }
  int Count() const override { return bar_.PanelCount(); }
  std::string ChildName(int index) const override { return AccessiblePanelName(bar_, index); }
  long ChildRole(int) const override { return ROLE_SYSTEM_STATICTEXT; }
  long ChildState(int) const override { return STATE_SYSTEM_READONLY; }
  std::string ChildShortcut(int) const override { return {}; }
  RECT ChildRect(int index) const override {
    RECT rect{};
    SendMessageW(window_, SB_GETRECT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&rect));
    MapWindowPoints(window_, nullptr, reinterpret_cast<POINT*>(&rect), 2);
    return rect;
  }

 private:
  const TStatusBar& bar_;
  HWND window_;
};

}  // namespace

StatusBarWidget::StatusBarWidget(TStatusBar& bar, HWND parent)
    : ControlWidget(bar, CreateStatusWindow(parent, bar.Height())), bar_(bar) {}

void StatusBarWidget::ApplyHeight() {
  SendMessageW(Handle(), SB_SETMINHEIGHT, static_cast<WPARAM>(bar_.Height()), 0);
  // The form arranges its controls anew.
  if (HWND parent = GetParent(Handle())) SendMessageW(parent, kArrangeControls, 0, 0);
}

void StatusBarWidget::ApplyFont() {
  SendMessageW(Handle(), WM_SETFONT, reinterpret_cast<WPARAM>(FontHandle(bar_.Font())), TRUE);
}

// The bar keeps the texts of its parts across a new division; only a part
// it did not have yet is given its text.
void StatusBarWidget::ApplyWidths() {
  std::vector<int> edges;
  for (int i = 0; i < bar_.PanelCount(); ++i) edges.push_back(bar_.PanelRightEdge(i));
  if (edges.empty()) return;
  const int parts = static_cast<int>(SendMessageW(Handle(), SB_GETPARTS, 0, 0));
  SendMessageW(Handle(), SB_SETPARTS, edges.size(), reinterpret_cast<LPARAM>(edges.data()));
  for (int i = parts; i < bar_.PanelCount(); ++i) ApplyText(i);
}

// The bar centres what follows one tab and right-aligns what follows two.
void StatusBarWidget::ApplyText(int index) {
  const TStatusBar::Panel& panel = bar_.panels_.at(TStatusBar::Index(index));
  std::wstring text = AnsiToWide(panel.text);
  if (panel.alignment == TAlignment::taCenter) text.insert(0, L"\t");
  if (panel.alignment == TAlignment::taRightJustify) text.insert(0, L"\t\t");
  SendMessageW(Handle(), SB_SETTEXTW, static_cast<WPARAM>(index),
               reinterpret_cast<LPARAM>(text.c_str()));
}

LRESULT StatusBarWidget::OnMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_GETOBJECT && static_cast<LONG>(lParam) == OBJID_CLIENT) {
    if (const LRESULT result = ListAccessibleObject(std::make_unique<PanelList>(bar_, Handle()),
                                                    Handle(), Tie(), wParam))
      return result;
  }
  return ControlWidget::OnMessage(message, wParam, lParam);
}

}  // namespace detail

TStatusBar::TStatusBar(TForm* owner, int panelCount)
    : TControl(owner, new detail::StatusBarWidget(*this, detail::ParentWindow(owner))),
      panels_(static_cast<std::size_t>(panelCount > 0 ? panelCount : 0)) {
  Widget().ApplyWidths();
  Widget().ApplyFont();
}

TStatusBar::~TStatusBar() = default;

detail::StatusBarWidget& TStatusBar::Widget() const { return detail::StatusBarWidget::Of(*this); }

void TStatusBar::ShowPanelText(int index) {
  Widget().ApplyText(index);
  NotifyWinEvent(EVENT_OBJECT_NAMECHANGE, Widget().Handle(), OBJID_CLIENT, index + 1);
}

void TStatusBar::ShowPanelAlignment(int index) { Widget().ApplyText(index); }

void TStatusBar::ShowPanelWidths() { Widget().ApplyWidths(); }

void TStatusBar::ShowFont() { Widget().ApplyFont(); }

void TStatusBar::ShowHeight() { Widget().ApplyHeight(); }

}  // namespace widgets
