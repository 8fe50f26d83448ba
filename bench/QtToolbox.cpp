// The peer toolkit's page switch beside the deck's: Qt 5's QToolBox with 8 pages, 150 x 300, on
// the offscreen platform; setCurrentIndex then grab(), in the same process as the deck's runs.
// Built only where Qt 5 is installed (a dependency of the benchmark alone).
#ifdef DECKBENCH_HAVE_QT
#include <benchmark/benchmark.h>

#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QToolBox>
#include <cstdlib>
#include <memory>

namespace deckbench {
namespace {

QApplication& Qt() {
  static int argc = 1;
  static char name[] = "deckbench";
  static char* argv[] = {name, nullptr};
  static QApplication* app = [] {
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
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

BENCHMARK(QToolBoxSwitch)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace deckbench
#endif
