#include "engine/platform/controller_vibration.h"

#include <SDL.h>

namespace engine {

void ControllerVibration::vibrate() {
  ++count_;
  if (!SDL_WasInit(SDL_INIT_GAMECONTROLLER)) return;
  for (int i = 0, n = SDL_NumJoysticks(); i < n; ++i) {
    if (!SDL_IsGameController(i)) continue;
    // Only a controller that is open already; opening one here would leak it.
    if (SDL_GameController* controller = SDL_GameControllerFromInstanceID(SDL_JoystickGetDeviceInstanceID(i))) {
      SDL_GameControllerRumble(controller, kRumbleStrength, kRumbleStrength, kRumbleMilliseconds);
      return;
    }
  }
}

}  // namespace engine
