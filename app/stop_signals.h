#pragma once
// SIGINT and SIGTERM held off while a long run of several processes works (the balance report), so
// that it cleans up first (its workers ended, its temporary folder removed) and then ends by the
// signal as it would have. Desktop only: the browser has neither signals nor processes.

namespace app {

class StopSignals {
 public:
  /// From now on SIGINT and SIGTERM only record that they came (and interrupt a waiting call).
  StopSignals();
  /// The handlers that were there before come back.
  ~StopSignals();
  StopSignals(const StopSignals&) = delete;
  StopSignals& operator=(const StopSignals&) = delete;

  /// The signal that came since, or 0.
  int caught() const;
  /// Ends the process by the caught signal, with its default handling (the exit status says
  /// so); returns when none came.
  void endByCaughtSignal();
  /// In a forked child: both signals handled by default again, and the child killed when the
  /// process that made it dies (also by SIGKILL, which nothing can catch). False when that
  /// process is already gone or a stop came in between: the child should end at once.
  static bool prepareChild(int parent);
};

}  // namespace app
