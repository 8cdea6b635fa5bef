#include "stop_signals.h"

#include <signal.h>
#include <sys/prctl.h>
#include <unistd.h>

namespace app {

namespace {

volatile sig_atomic_t caughtSignal = 0;
struct sigaction oldInterrupt {};
struct sigaction oldTerminate {};

void record(int signal) { caughtSignal = signal; }

}  // namespace

StopSignals::StopSignals() {
  caughtSignal = 0;
  struct sigaction action {};
  action.sa_handler = record;
  sigemptyset(&action.sa_mask);
  action.sa_flags = 0;  // no SA_RESTART: a waiting waitpid returns to look
  sigaction(SIGINT, &action, &oldInterrupt);
  sigaction(SIGTERM, &action, &oldTerminate);
}

StopSignals::~StopSignals() {
  sigaction(SIGINT, &oldInterrupt, nullptr);
  sigaction(SIGTERM, &oldTerminate, nullptr);
}

int StopSignals::caught() const { return caughtSignal; }

void StopSignals::endByCaughtSignal() {
  const int signal = caughtSignal;
  if (signal == 0) return;
  struct sigaction byDefault {};
  byDefault.sa_handler = SIG_DFL;
  sigemptyset(&byDefault.sa_mask);
  sigaction(signal, &byDefault, nullptr);
  ::raise(signal);
}

bool StopSignals::prepareChild(int parent) {
  ::signal(SIGINT, SIG_DFL);
  ::signal(SIGTERM, SIG_DFL);
  ::prctl(PR_SET_PDEATHSIG, SIGKILL);
  // The parent may have died between the fork and the line above (then no signal would come),
  // or a stop may have come before the handlers were reset.
  return ::getppid() == parent && caughtSignal == 0;
}

}  // namespace app
