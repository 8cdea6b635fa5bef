#include "stop_signals.h"

namespace app {

// The browser has no signals and no processes: nothing to hold off.
StopSignals::StopSignals() = default;
StopSignals::~StopSignals() = default;
int StopSignals::caught() const { return 0; }
void StopSignals::endByCaughtSignal() {}
bool StopSignals::prepareChild(int) { return true; }

}  // namespace app
