// What the window does on the user's key path and at start-up, measured on
// the offscreen platform: publishing a code (the nine copy captions, the ten
// "Copy as" captions and the five panels), a rebuild for each view option, a
// full repaint, one arrow-key move, and start-up to the end of the first
// show. The "Bare" benchmarks do the comparable work with plain Qt widgets of
// the same size, as a floor.

#include <stdlib.h>

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QStatusBar>
#include <QTableWidget>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "platform/paths.h"
#include "ui/charthosmain.h"
#include "widgets/application.h"
#include "widgets/qt/control_p.h"

namespace {

std::unique_ptr<ui::TCharthosMain> StartWindow() {
  auto window = std::make_unique<ui::TCharthosMain>();
  window->OnCloseQuery = nullptr;  // benchmarks write no settings
  window->Show();
  QApplication::processEvents();
  return window;
}

void BM_ShowCodeInfo(benchmark::State& state) {
  auto window = StartWindow();
  int code = 0;
  for (auto _ : state) {
    window->ShowCodeInfo(code % 16, (code / 16) % 8);
    ++code;
  }
}
BENCHMARK(BM_ShowCodeInfo);

// The "Copy as" captions alone, over all 256 codes (the upper half through
// the code page of the window font).
void BM_ShowLiterals(benchmark::State& state) {
  auto window = StartWindow();
  int code = 0;
  for (auto _ : state) {
    window->ShowLiterals(code % 256);
    ++code;
  }
}
BENCHMARK(BM_ShowLiterals);

// The same nineteen captions and five panel texts written into plain Qt
// widgets.
void BM_ShowCodeInfoBare(benchmark::State& state) {
  QMenu menu;
  for (int i = 0; i < 19; ++i) menu.addAction(QString());
  QStatusBar bar;
  QLabel* labels[5];
  for (auto*& label : labels) {
    label = new QLabel;
    bar.addWidget(label);
  }
  int code = 0;
  for (auto _ : state) {
    const QString hex = QString::number(code % 128, 16).toUpper();
    for (QAction* action : menu.actions()) action->setText("&H) " + hex);
    for (QLabel* label : labels) label->setText(" " + hex);
    ++code;
  }
}
BENCHMARK(BM_ShowCodeInfoBare);

void BM_Rebuild(benchmark::State& state) {
  auto window = StartWindow();
  widgets::TMenuItem* items[] = {window->VerticalCmd, window->EightBitsCmd, window->RawCodeCmd};
  widgets::TMenuItem* item = items[state.range(0)];
  for (auto _ : state) {
    item->Click();
    QApplication::processEvents();
  }
}
BENCHMARK(BM_Rebuild)->ArgName("option")->Arg(0)->Arg(1)->Arg(2);

void BM_FullRepaint(benchmark::State& state) {
  auto window = StartWindow();
  QWidget& shown = widgets::detail::QtWidget(*window);
  QImage image(shown.size(), QImage::Format_ARGB32_Premultiplied);
  for (auto _ : state) {
    shown.render(&image);
  }
}
BENCHMARK(BM_FullRepaint);

// A plain table of the same size and texts.
void BM_FullRepaintBare(benchmark::State& state) {
  auto window = StartWindow();
  QTableWidget bare(9, 17);
  for (int row = 0; row < 9; ++row) {
    for (int col = 0; col < 17; ++col) {
      const std::string text = window->StringGrid1->Cells(col, row);
      bare.setItem(row, col, new QTableWidgetItem(QString::fromLatin1(text.data(), text.size())));
    }
  }
  bare.resize(widgets::detail::QtWidget(*window).size());
  bare.show();
  QImage image(bare.size(), QImage::Format_ARGB32_Premultiplied);
  for (auto _ : state) {
    bare.render(&image);
  }
}
BENCHMARK(BM_FullRepaintBare);

// One arrow-key move and the repaint it causes.
void BM_ArrowKeyMove(benchmark::State& state) {
  auto window = StartWindow();
  for (auto _ : state) {
    QTest::keyClick(&widgets::detail::QtWidget(*window->StringGrid1), Qt::Key_Right);
    QApplication::processEvents();
  }
}
BENCHMARK(BM_ArrowKeyMove);

// The same move in a lead byte's chart (83 in code page 932): each cell a
// pair published with its name and literal forms. As quick as the byte
// chart's move above is the goal.
void BM_ArrowKeyMoveLeadChart(benchmark::State& state) {
  auto window = StartWindow();
  window->GoToPair({0x83, 0x40});
  for (auto _ : state) {
    QTest::keyClick(&widgets::detail::QtWidget(*window->StringGrid1), Qt::Key_Right);
    QApplication::processEvents();
  }
  if (!window->ShowsLeadChart()) state.SkipWithError("no lead byte's chart");
}
BENCHMARK(BM_ArrowKeyMoveLeadChart);

// Publishing a pair alone, over a lead byte's codes.
void BM_ShowPairInfo(benchmark::State& state) {
  auto window = StartWindow();
  unsigned trail = 0;
  for (auto _ : state) {
    window->ShowPairInfo({0x88, static_cast<std::uint8_t>(0x40 + trail % 0xBD)});
    ++trail;
  }
}
BENCHMARK(BM_ShowPairInfo);

void BM_Startup(benchmark::State& state) {
  for (auto _ : state) {
    auto window = StartWindow();
    benchmark::DoNotOptimize(window.get());
  }
}
BENCHMARK(BM_Startup);

void BM_StartupBare(benchmark::State& state) {
  for (auto _ : state) {
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    layout->addWidget(new QWidget);
    layout->addWidget(new QStatusBar);
    window.setFixedSize(633, 196);
    window.show();
    QApplication::processEvents();
  }
}
BENCHMARK(BM_StartupBare);

}  // namespace

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  widgets::TApplication application(argc, argv);
  // Settings and name files in a scratch folder, so that a run reads none.
  char folder[] = "/tmp/charthos-bench-XXXXXX";
  platform::SetExecutablePathForTesting(std::string(mkdtemp(folder)) + "/charthos");
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
