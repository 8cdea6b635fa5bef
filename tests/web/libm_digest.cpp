// Digests of the maths a battle's outcome depends on, for one build's C library and compiler:
// built with this machine's c++ and with emscripten's em++, the two outputs must match
// (tests/web/libm_test.mjs). One FNV-1a digest a line:
//   quarter K   cosf and sinf of every float within SPAN ulps of the quarter turn K (-8 to 8):
//               the float K * 90 * (pi / 180) the game hands Box2D, and the neighbours Box2D's
//               sweeps and normalising come to;
//   scale-log2  log2f of every screen side 1 to 16384 over the layouts' 1920 and 1080;
//   scale-exp2  the canvas scale of every screen size (exp2f of the mix, as CanvasScaler does);
//   own-sine    engine::portableSin over every 256th float in [-128, 128] (the camera's shake).
// Usage: libm_digest SPAN
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "engine/portable_sine.h"

namespace {

std::uint32_t bitsOf(float f) {
  std::uint32_t u;
  std::memcpy(&u, &f, sizeof u);
  return u;
}

float floatOf(std::uint32_t u) {
  float f;
  std::memcpy(&f, &u, sizeof f);
  return f;
}

struct Digest {
  std::uint64_t value = 1469598103934665603ull;
  void add(float f) { value = (value ^ bitsOf(f)) * 1099511628211ull; }
};

void print(const char* name, const Digest& d) {
  std::printf("%s %016llx\n", name, static_cast<unsigned long long>(d.value));
}

// Opaque to the optimiser: the library call happens at run time, not folded by the compiler.
float opaque(float f) {
  volatile float v = f;
  return v;
}

}  // namespace

int main(int argc, char** argv) {
  const long span = argc > 1 ? std::atol(argv[1]) : 1024;
  const float degreesToRadians = 3.14159265358979323846f / 180.0f;
  for (int k = -8; k <= 8; ++k) {
    const float turn = static_cast<float>(k * 90) * degreesToRadians;
    Digest d;
    for (long i = -span; i <= span; ++i) {
      // Around 0: the floats from -span to +span ulps of zero; elsewhere neighbours by bits.
      const float x = turn == 0
                          ? (i < 0 ? -floatOf(static_cast<std::uint32_t>(-i)) : floatOf(static_cast<std::uint32_t>(i)))
                          : floatOf(bitsOf(turn) + static_cast<std::uint32_t>(i));
      d.add(std::cos(opaque(x)));
      d.add(std::sin(opaque(x)));
    }
    char name[32];
    std::snprintf(name, sizeof name, "quarter %d", k);
    print(name, d);
  }

  static float logWidth[16385], logHeight[16385];
  Digest logs, scales;
  for (int side = 1; side <= 16384; ++side) {
    logWidth[side] = std::log2(opaque(static_cast<float>(side) / 1920.0f));
    logHeight[side] = std::log2(opaque(static_cast<float>(side) / 1080.0f));
    logs.add(logWidth[side]);
    logs.add(logHeight[side]);
  }
  for (int w = 1; w <= 16384; ++w) {
    Digest row;
    for (int h = 1; h <= 16384; ++h) row.add(std::exp2(opaque(logWidth[w] + (logHeight[h] - logWidth[w]) * 1.0f)));
    scales.add(floatOf(static_cast<std::uint32_t>(row.value ^ (row.value >> 32))));
  }
  print("scale-log2", logs);
  print("scale-exp2", scales);

  Digest own;
  for (std::uint32_t b = bitsOf(128.0f); b > 0; b -= 256) {
    own.add(engine::portableSin(opaque(floatOf(b))));
    own.add(engine::portableSin(opaque(-floatOf(b))));
  }
  print("own-sine", own);
  return 0;
}
