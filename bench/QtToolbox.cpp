// The peer toolkit beside the deck, on the offscreen platform, in the same process as the deck's
// runs: Qt 5's QToolBox with 8 pages, 150 x 300, setCurrentIndex then grab(); and a shown
// QToolBox of that size built with N addItem calls, then grab().
// Built only where Qt 5 is installed (a dependency of the benchmark alone).
#ifdef DECKBENCH_HAVE_QT
#include <benchmark/benchmark.h>

#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QToolBox>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>

namespace deckbench {
namespace {

// The offscreen platform warns once per page that it cannot pass size hints on: 4096 lines of
// noise in the building benchmark. Other messages go out as Qt prints them.
void QuietSizeHints(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (message.contains("propagateSizeHints")) return;
  std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
}

QApplication& Qt() {
  static int argc = 1;
  static char name[] = "deckbench";
  static char* argv[] = {name, nullptr};
  static QApplication* app = [] {
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    qInstallMessageHandler(&QuietSizeHints);
    return new QApplication(argc, argv);
  }();
  return *app;
}

void QToolBoxSwitch(benchmark::State& state) {
  Qt();
  auto box = std::make_unique<QToolBox>();
  for (int i = 0; i < 8; ++i)
    box->addItem(new QLabel(QString("Page %1").arg(i + 1)), QString("Group%1").arg(i + 1));
  box->resize(150, 300);
  box->show();
  QApplication::processEvents();
  int next = 1;
  for (auto _ : state) {
    box->setCurrentIndex(next);
    benchmark::DoNotOptimize(box->grab().cacheKey());
    next = 1 - next;
  }
}

void QToolBoxBuild(benchmark::State& state) {
  Qt();
  const int n = static_cast<int>(state.range(0));
  for (auto _ : state) {
    auto box = std::make_unique<QToolBox>();
    box->resize(150, 300);
    box->show();
    QApplication::processEvents();
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < n; ++i)
      box->addItem(new QLabel(QString("Page %1").arg(i + 1)), QString("Group%1").arg(i + 1));
    benchmark::DoNotOptimize(box->grab().cacheKey());
    state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
  }
}

BENCHMARK(QToolBoxSwitch)->Unit(benchmark::kMicrosecond);
BENCHMARK(QToolBoxBuild)->Arg(512)->Arg(4096)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace deckbench
#endif
