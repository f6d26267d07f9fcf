#include <benchmark/benchmark.h>

#include <cstdlib>
#include <exception>

#include "platform/host/sdl_host.h"

namespace {

// One iteration: upload a full 640 x 480 screen to the SDL host and show it.
void BM_SdlPresentFrame(benchmark::State& state) {
  ::setenv("SDL_VIDEODRIVER", "offscreen", 1);
  ::setenv("PICK5_SCALE", "1", 1);
  try {
    host::SdlHost sdlHost;
    gfx::Bitmap screen(host::ScreenWidth, host::ScreenHeight, gfx::colors::LightGray);
    for (int x = 0; x < host::ScreenWidth; ++x)
      screen.set(x, x % host::ScreenHeight, gfx::colors::Red);
    for (auto _ : state)
      sdlHost.present(screen, "Benchmark");
  } catch (const std::exception& error) {
    state.SkipWithError(error.what());
  }
}
BENCHMARK(BM_SdlPresentFrame);

}  // namespace
