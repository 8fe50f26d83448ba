// The child process of the start-up benchmarks (bench/Startup.cpp): shows a form with a deck,
// waits in the message loop (where the accessibility layer decides whether to start) and ends
// 20 ms after it began waiting. A program of its own, without the benchmark's libraries, so the
// start-up is that of an application of the library.
#include <groupdeck/deck/GroupDeck.h>
#include <signal.h>
#include <sys/time.h>
#include <unistd.h>
#include <vcl/Forms.h>

using namespace vcl;

int main() {
  auto* form = new TForm(nullptr);
  form->SetBounds(0, 0, 400, 300);
  auto* deck = new groupdeck::TGroupDeck(form);
  deck->SetParent(form);
  deck->SetBounds(0, 0, 400, 300);
  for (int i = 0; i < 8; ++i) deck->AddGroup();
  form->Show();
  Application->ProcessMessages();
  // The loop never returns while nothing arrives; a timer ends the process instead.
  signal(SIGALRM, [](int) { _exit(0); });
  itimerval timer{};
  timer.it_value.tv_usec = 20000;
  setitimer(ITIMER_REAL, &timer, nullptr);
  Application->SetMainForm(form);
  Application->Run();
  return 1;
}
