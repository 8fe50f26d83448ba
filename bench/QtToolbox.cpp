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
#ifdef DECKBENCH_HAVE_QTUITOOLS
#include <QtCore/QBuffer>
#include <QtUiTools/QUiLoader>
#endif
#include <cstdlib>
#include <memory>

#include "Scene.h"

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

#ifdef DECKBENCH_HAVE_QTUITOOLS
// The generated form of bench/FormsFiles.cpp as Qt Designer's .ui: a tool box of `pages` pages,
// each with a push button.
QByteArray UiFile(int pages) {
  QByteArray ui =
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<ui version=\"4.0\">\n <class>BenchForm</class>\n"
      " <widget class=\"QWidget\" name=\"BenchForm\">\n"
      "  <property name=\"geometry\"><rect><x>0</x><y>0</y><width>400</width><height>400</height></rect>"
      "</property>\n  <widget class=\"QToolBox\" name=\"Deck1\">\n"
      "   <property name=\"geometry\"><rect><x>8</x><y>8</y><width>150</width><height>300</height></rect>"
      "</property>\n   <property name=\"currentIndex\"><number>0</number></property>\n";
  for (int i = 0; i < pages; ++i) {
    const QByteArray n = QByteArray::number(i);
    ui += "   <widget class=\"QWidget\" name=\"page" + n +
          "\">\n    <attribute name=\"label\"><string>Group" + n +
          "</string></attribute>\n    <widget class=\"QPushButton\" name=\"Button" + n +
          "\">\n     <property name=\"geometry\"><rect><x>8</x><y>8</y><width>75</width><height>25</height>"
          "</rect></property>\n     <property name=\"text\"><string>Button " +
          n + "</string></property>\n    </widget>\n   </widget>\n";
  }
  return ui + "  </widget>\n </widget>\n</ui>\n";
}

// Reading the .ui into live widgets, showing them and one grab(); freeing them is not timed.
void QUiLoaderReadShow(benchmark::State& state) {
  Qt();
  const QByteArray ui = UiFile(static_cast<int>(state.range(0)));
  QUiLoader loader;
  for (auto _ : state) {
    QBuffer buffer;
    buffer.setData(ui);
    buffer.open(QIODevice::ReadOnly);
    std::unique_ptr<QWidget> form(loader.load(&buffer));
    form->show();
    QApplication::processEvents();
    benchmark::DoNotOptimize(form->grab().cacheKey());
    state.PauseTiming();
    form.reset();
    QApplication::processEvents();
    state.ResumeTiming();
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * ui.size()));
}

BENCHMARK(QUiLoaderReadShow)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
const bool kPaired = (PairWithReference("BM_FormsReadShow/1000", "QUiLoaderReadShow/1000"),
                      PairWithReference("BM_FormsReadShow/10000", "QUiLoaderReadShow/10000"), true);
#endif

}  // namespace
}  // namespace deckbench
#endif
