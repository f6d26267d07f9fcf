#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/host/host.h"
#include "platform/host/instance_lock.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Texture;

namespace host {

// The host on a real desktop: one fixed-size SDL window showing the screen scaled by a whole
// number (PICK5_SCALE, else the largest that fits the display), nearest neighbour. Waiting
// blocks in SDL_WaitEvent, so the idle program uses no CPU. The window is shown again from the
// last presented frame whenever the desktop uncovers or restores it, without asking the program.
// One SdlHost at a time: it owns SDL's video subsystem.
class SdlHost : public Host {
 public:
  // Throws std::runtime_error when SDL, the window or the renderer cannot be set up.
  SdlHost();
  ~SdlHost() override = default;
  SdlHost(const SdlHost&) = delete;
  SdlHost& operator=(const SdlHost&) = delete;

  InputEvent waitEvent() override;
  std::optional<InputEvent> pollEvent() override;
  // `screen` must be ScreenWidth x ScreenHeight; any other size throws std::invalid_argument.
  void present(const gfx::Bitmap& screen, std::string_view title) override;
  TimeOfDay timeOfDay() override;
  void setIcon(const gfx::Bitmap& icon) override;
  void minimize() override;
  bool acquireInstanceLock(std::string_view name) override { return lock_.acquire(name); }

  int scale() const { return scale_; }
  gfx::Size windowSize() const;
  std::string windowTitle() const;
  std::uint32_t windowId() const;

 private:
  // Starts SDL's video subsystem for the host's life.
  struct Video {
    Video();
    ~Video();
    Video(const Video&) = delete;
    Video& operator=(const Video&) = delete;
  };
  struct SdlDeleter {
    void operator()(SDL_Window* window) const;
    void operator()(SDL_Renderer* renderer) const;
    void operator()(SDL_Texture* texture) const;
  };

  void showTexture();

  // Declared in the order of creation, so they are destroyed in reverse.
  Video video_;
  int scale_ = 1;
  std::unique_ptr<SDL_Window, SdlDeleter> window_;
  std::unique_ptr<SDL_Renderer, SdlDeleter> renderer_;
  std::unique_ptr<SDL_Texture, SdlDeleter> texture_;
  std::string title_;
  InstanceLock lock_;
};

}  // namespace host
