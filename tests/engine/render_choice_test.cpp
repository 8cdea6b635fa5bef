// The renderer a window gets: software straight away where nothing but the processor can draw,
// accelerated where a graphics device is, the driver asked for whenever one is named.
#include <gtest/gtest.h>

#include <SDL_hints.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "engine/platform/renderer_choice.h"

namespace {

using engine::GraphicsFacts;

TEST(RenderChoice, SoftwareOnlyWhereNothingButTheProcessorDraws) {
  struct Case {
    const char* what;
    GraphicsFacts facts;
    bool software;
    const char* reasonHas;
  };
  // The facts are, in order, the driver named, the software switch found, whether there is a
  // device node, and whether the X server renders directly. An empty optional means not known and
  // does not lead to software by itself; a definite false or a software switch does, unless a
  // driver is named.
  const Case cases[] = {
      {"a device and direct rendering", {"", "", true, true}, false, "graphics device"},
      {"a device, not on X11", {"", "", true, std::nullopt}, false, "graphics device"},
      {"nothing known (another platform)", {"", "", std::nullopt, std::nullopt}, false, "graphics device"},
      {"no device node", {"", "", false, true}, true, "/dev/dri"},
      {"no device node, not on X11", {"", "", false, std::nullopt}, true, "/dev/dri"},
      {"an X server without direct rendering (Xvfb)", {"", "", true, false}, true, "X server"},
      {"the environment asks for software GL",
       {"", "LIBGL_ALWAYS_SOFTWARE=1", true, true},
       true,
       "LIBGL_ALWAYS_SOFTWARE=1"},
      {"a driver named wins over no device", {"opengl", "", false, false}, false, "SDL_RENDER_DRIVER=opengl"},
      {"a driver named wins over the environment",
       {"software", "GALLIUM_DRIVER=llvmpipe", true, true},
       false,
       "SDL_RENDER_DRIVER=software"},
  };
  for (const Case& c : cases) {
    const engine::RendererChoice choice = engine::chooseRenderer(c.facts);
    EXPECT_EQ(choice.software, c.software) << c.what;
    // A named driver is reported through asked, and software stays false even when the driver
    // named is "software" itself.
    EXPECT_EQ(choice.asked, !c.facts.driverHint.empty()) << c.what;
    EXPECT_NE(choice.reason.find(c.reasonHas), std::string::npos) << c.what << ": " << choice.reason;
  }
}

// The environment as the probe reads it; each case starts from none of the variables set.
TEST(RenderChoice, TheProbeReadsTheHintAndMesasSoftwareSwitches) {
  struct Case {
    const char* name;
    const char* value;
    std::string driverHint;
    std::string softwareGl;
  };
  // A switch that counts comes back as name=value. For LIBGL_ALWAYS_SOFTWARE both "0" and an empty
  // value mean off; for GALLIUM_DRIVER it is the driver's name that matters, so radeonsi leaves
  // the field empty.
  const Case cases[] = {
      {"LIBGL_ALWAYS_SOFTWARE", "1", "", "LIBGL_ALWAYS_SOFTWARE=1"},
      {"LIBGL_ALWAYS_SOFTWARE", "true", "", "LIBGL_ALWAYS_SOFTWARE=true"},
      {"LIBGL_ALWAYS_SOFTWARE", "0", "", ""},
      {"LIBGL_ALWAYS_SOFTWARE", "", "", ""},
      {"GALLIUM_DRIVER", "llvmpipe", "", "GALLIUM_DRIVER=llvmpipe"},
      {"GALLIUM_DRIVER", "softpipe", "", "GALLIUM_DRIVER=softpipe"},
      {"GALLIUM_DRIVER", "radeonsi", "", ""},
      {"SDL_RENDER_DRIVER", "opengles2", "opengles2", ""},
  };
  const char* names[] = {"LIBGL_ALWAYS_SOFTWARE", "GALLIUM_DRIVER", "SDL_RENDER_DRIVER"};
  for (const Case& c : cases) {
    // The environment belongs to the whole process, so a variable left by the row before would
    // show up in this row's facts.
    for (const char* n : names) unsetenv(n);
    setenv(c.name, c.value, 1);
    const GraphicsFacts facts = engine::probeGraphics(nullptr);
    EXPECT_EQ(facts.driverHint, c.driverHint) << c.name << "=" << c.value;
    EXPECT_EQ(facts.softwareGl, c.softwareGl) << c.name << "=" << c.value;
    EXPECT_FALSE(facts.directRendering.has_value()) << "no window, no X server asked";
  }
  // The last row leaves its variable set, and tests that run later in the same process would see
  // it.
  for (const char* n : names) unsetenv(n);
}

}  // namespace
