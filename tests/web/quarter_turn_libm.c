/* cosf and sinf of every float within SPAN ulps of each quarter turn from -8 to 8 (the float
   k * 90 * (pi / 180) the game hands Box2D, and those its sweeps and normalising come to), one
   FNV-1a digest per quarter turn: "k digest" a line. Built once for this machine's C library and
   once with emscripten's, the two outputs must match (tests/web/libm_test.mjs).
   Usage: quarter_turn_libm SPAN */
#include <math.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

static uint32_t bits_of(float f) {
  uint32_t u;
  memcpy(&u, &f, sizeof u);
  return u;
}

static float float_of(uint32_t u) {
  float f;
  memcpy(&f, &u, sizeof f);
  return f;
}

int main(int argc, char** argv) {
  const long span = argc > 1 ? atol(argv[1]) : 1024;
  const float degrees_to_radians = 3.14159265358979323846f / 180.0f;
  for (int k = -8; k <= 8; ++k) {
    const float turn = (float)(k * 90) * degrees_to_radians;
    uint64_t digest = 1469598103934665603ull;
    for (long i = -span; i <= span; ++i) {
      /* Around 0: the floats from -span to +span ulps of zero; elsewhere neighbours by bits. */
      volatile float x = turn == 0 ? (i < 0 ? -float_of((uint32_t)-i) : float_of((uint32_t)i))
                                   : float_of(bits_of(turn) + (uint32_t)i);
      digest = (digest ^ bits_of(cosf(x))) * 1099511628211ull;
      digest = (digest ^ bits_of(sinf(x))) * 1099511628211ull;
    }
    printf("%d %016llx\n", k, (unsigned long long)digest);
  }
  return 0;
}
