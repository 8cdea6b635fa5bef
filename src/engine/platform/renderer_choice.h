#pragma once
// Which renderer a window gets, decided before any graphics driver is loaded into the process.
//
// On a machine without a graphics chip, OpenGL is Mesa drawing on the processor (llvmpipe): it
// loads libLLVM and the DRI driver and starts a thread per core, only to draw several times
// slower than SDL's own software renderer. So the facts that tell such a machine are read
// first, cheaply, without touching OpenGL:
//
//   - SDL_RENDER_DRIVER (or SDL's render-driver hint) names a driver: SDL takes that one, as
//     asked; nothing else is looked at;
//   - the environment asks Mesa for software (LIBGL_ALWAYS_SOFTWARE other than 0, or
//     GALLIUM_DRIVER of llvmpipe, softpipe or swr): software;
//   - on Linux (not Android), no graphics device node (/dev/dri/card*, /dev/dri/renderD*,
//     /dev/nvidia0): nothing but the processor can draw: software;
//   - on X11, a server that offers no direct rendering (neither DRI2, DRI3 nor NVIDIA's GLX,
//     as Xvfb and VNC servers): OpenGL would run on the processor: software;
//   - otherwise: accelerated, as SDL picks it.
//
// Where the facts cannot be read (another platform, no X display), they count for the GPU.

#include <optional>
#include <string>

struct SDL_Window;

namespace engine {

/// What decides the choice, as probeGraphics() reads it.
struct GraphicsFacts {
  std::string driverHint;               // the render driver asked for; empty: none
  std::string softwareGl;               // the environment variable asking for software GL ("NAME=value"); empty: none
  std::optional<bool> graphicsDevice;   // a graphics device node exists; unset where there are none to look at
  std::optional<bool> directRendering;  // X11: the server offers direct rendering; unset elsewhere
};

struct RendererChoice {
  bool software = false;  // SDL's software renderer straight away; false: accelerated (or the hinted driver)
  bool asked = false;     // the driver was named: SDL's choice is kept whatever it turns out to be
  std::string reason;     // why, for the log: "no graphics device under /dev/dri"
};

/// The choice for these facts (the rules above, in that order).
RendererChoice chooseRenderer(const GraphicsFacts& facts);

/// Reads the facts for a window: the hint, the environment, the device nodes and the X server's
/// extensions. Loads no graphics driver; asks the X server through the connection SDL has open.
GraphicsFacts probeGraphics(SDL_Window* window);

}  // namespace engine
