// The peer toolkit's side of bench/startup/PaintProbe.cpp: Qt 5's QToolBox with 8 pages in a
// 166 x 316 widget, on the offscreen platform, grabbed once to a PNG file (argv[1]); `--empty`
// exits at once, printing how many shared objects a program linked to Qt Widgets maps.
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QToolBox>
#include <cstdlib>

#include "EmptyRun.h"

int main(int argc, char** argv) {
  // Linked, not only named: the widgets library is in the process as in the deck's program.
  if (RanEmpty(argc, argv)) return QApplication::instance() != nullptr ? 1 : 0;
  if (argc != 2) return 2;
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
  QApplication app(argc, argv);
  QWidget form;
  form.resize(166, 316);
  auto* box = new QToolBox(&form);
  box->setGeometry(8, 8, 150, 300);
  for (int i = 0; i < 8; ++i)
    box->addItem(new QLabel(QString("Page %1").arg(i + 1)), QString("Group%1").arg(i + 1));
  form.show();
  return form.grab().save(argv[2 - 1], "PNG") ? 0 : 1;
}
