// About and the help commands: each shows its dialog modally over the window whose menu sent it.
#include <utility>

#include "app/main_window.h"
#include "platform/ui/dialog.h"
#include "resources/resources.h"

namespace app {

namespace {

void showDialog(ui::Window& owner, std::string_view name) {
  if (const ui::DialogTemplate* dialog = resources::findDialog(name))
    ui::runDialog(owner.manager(), owner, *dialog);
}

std::string_view helpDialogOf(int command) {
  static const std::pair<int, std::string_view> dialogs[] = {
      {109, "DIALOG_1"},   {110, "DIALOG_2"},   {111, "DIALOG_3"},   {112, "DIALOG_4"},
      {113, "DIALOG_5"},   {1131, "DIALOG_5a"}, {1132, "DIALOG_5b"}, {114, "DIALOG_6"},
      {115, "DIALOG_7"},   {1151, "DIALOG_7a"}, {1152, "DIALOG_7b"}, {116, "DIALOG_8"},
      {1161, "DIALOG_8a"}, {1162, "DIALOG_8b"}, {117, "DIALOG_9"},   {118, "DIALOG_0"},
  };
  for (const auto& [id, name] : dialogs)
    if (id == command)
      return name;
  return {};
}

}  // namespace

void MainWindow::ShowAbout(int) {
  showDialog(*this, "About");
}

void MainWindow::ShowHelp(int id) {
  showDialog(*this, helpDialogOf(id));
}

}  // namespace app
