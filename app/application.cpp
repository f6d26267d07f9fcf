#include "app/application.h"

#include "resources/resources.h"

namespace app {

Application::Application(host::Host& host, const ViewCatalogue& views, history::DrawHistory history,
                         HistorySaver saveHistory)
    : host_(host), manager_(host), state_(views, std::move(history), std::move(saveHistory)) {
  // The desktop's close button ends the program from any window, as "Exit Program" would; an
  // entry being made is discarded.
  manager_.setQuitRequestHandler([this] {
    manager_.quit();
    if (MainWindow* window = mainWindow())
      window->close();
  });
}

bool Application::start() {
  if (!host_.acquireInstanceLock(InstanceLockName))
    return false;
  host_.setIcon(resources::icon());
  main_ = manager_.create<MainWindow>(state_).handle();
  return true;
}

int Application::run() {
  if (start())
    manager_.run();
  return 0;
}

MainWindow* Application::mainWindow() const {
  return static_cast<MainWindow*>(manager_.find(main_));
}

}  // namespace app
