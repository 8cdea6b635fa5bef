#pragma once
// Keeps a windowed game at about 60 frames a second when the display does not. With working
// vsync the present waits for the display and nothing more is needed; without vsync, or where
// vsync is claimed but presents come back at once (a virtual X server, a hidden window), the
// rest of each frame is waited out instead of drawing frames nobody sees. A frame that was not
// presented (nothing on screen changed) is always waited out.
//
// Pure arithmetic on a clock the caller reads, so it is tested without waiting:
//   double wait = pacer.frameDone(secondsNow(), presented);
//   if (wait > 0) SDL_Delay(static_cast<Uint32>(wait * 1000));

namespace engine {

class FramePacer {
 public:
  static constexpr double kFrameSeconds = 1.0 / 60;
  /// Presented frames in a row, each clearly shorter than the display's refresh, after which
  /// claimed vsync is no longer trusted.
  static constexpr int kFastFramesToDistrust = 30;
  /// A frame is "clearly shorter" below this share of the refresh period.
  static constexpr double kFastShare = 0.75;

  /// `vsync`: whether the renderer says presents wait for the display; `refreshHz`: the
  /// display's refresh rate (0 when unknown: taken as 60).
  explicit FramePacer(bool vsync, double refreshHz = 60)
      : pacing_(!vsync), fastFrame_(kFastShare / (refreshHz > 0 ? refreshHz : 60)) {}

  /// Called once a frame, after presenting it or deciding not to, with the time now in seconds;
  /// returns how long to wait before the next frame starts (0 when the frame is already late).
  double frameDone(double now, bool presented = true);
  /// True once frames are paced by waiting rather than by the display.
  bool pacing() const { return pacing_; }

 private:
  bool pacing_;
  double fastFrame_;
  bool started_ = false;
  int fastFrames_ = 0;
  double frameStart_ = 0;  // when the frame now ending began
};

}  // namespace engine
