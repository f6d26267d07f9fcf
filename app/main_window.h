#pragma once

#include "app/button_spec.h"
#include "app/program_state.h"
#include "platform/ui/push_button.h"
#include "platform/ui/window.h"
#include "platform/ui/window_manager.h"

namespace app {

// The main window, and the base of every view window: all of them share its one response table,
// whose handlers run in whichever window receives the command and decide by ViewState what to
// do. A view overrides paint and, where it has them, the operations of the internal commands.
class MainWindow : public ui::Window {
 public:
  // The main window: its eleven buttons, menu "menum", the start-up state.
  MainWindow(ui::WindowManager& manager, ProgramState& state);

  ProgramState& state() const { return state_; }

  void paint(gfx::DeviceContext& dc) override;
  bool onCommand(int id, ui::Window* control) override;
  void onDestroy() override;

  // The operations of the internal commands 11115..11118, run in the open view.
  virtual void CalendarRefresh() {}
  virtual void PlotPatterns() {}
  virtual void DrawSkippingTable() {}
  virtual void EntryToggle() {}

 protected:
  // A view window: opened by `opener` (its owner), with the title and menu of `code`, these
  // buttons, and ViewState set to `code`. The main window's own start-up steps do not run.
  MainWindow(ui::WindowManager& manager, MainWindow& opener, ViewState code,
             const ButtonSpecs& buttons);

  // "Exit" of a result window (1017): back to its date-selection window.
  void ExitResultWindow(int id);

 private:
  struct Response;
  static const Response* findResponse(int id, bool fromControl);
  void createButtons(const ButtonSpecs& buttons);

  // Window switching.
  void OpenView(int id);
  void ExitProgram(int id);
  void ExitView(int id);
  void OpenResultWindow(int id);
  // Shared controls.
  void ChooseNumber(int id);
  void NumberDown(int id);
  void NumberUp(int id);
  void ChooseDrawsToTest(int id);
  void ChooseSpan(int id);
  void Redraw();
  // The random set.
  void NewRandomSet(int id);
  // Dialogs.
  void ShowAbout(int id);
  void ShowHelp(int id);
  // Internal commands.
  void RunInternalCommand(int id);

  ProgramState& state_;
  // The picture "BITMAP_1"; only the main window has one.
  const gfx::Bitmap* picture_ = nullptr;
};

}  // namespace app
