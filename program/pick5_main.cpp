// pick5: the desktop program.
#include <exception>
#include <iostream>

#include "app/application.h"
#include "history/history_file.h"
#include "platform/host/instance_lock.h"
#include "platform/host/sdl_host.h"
#include "program/history_savers.h"
#include "views/view_catalogue.h"

int main() {
  try {
    // A second instance ends before it opens a window or touches the history file; the
    // application takes the lock for good once the host is up.
    if (!host::InstanceLock().acquire(app::InstanceLockName))
      return 0;
    const history::HistoryFile file(history::defaultHistoryFilePath());
    history::LoadedHistory loaded = file.load();
    if (!loaded.message.empty())
      std::cerr << loaded.message << "\n";
    host::SdlHost host;
    app::Application application(host, views::viewCatalogue(), std::move(loaded.history),
                                 program::fileSaver(file));
    return application.run();
  } catch (const std::exception& e) {
    std::cerr << "pick5: " << e.what() << "\n";
    return 1;
  }
}
