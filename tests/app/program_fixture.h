#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "history/draw_history.h"
#include "history/shipped_history.h"
#include "platform/ui/dialog.h"
#include "program/headless_session.h"

namespace app_test {

using app::ViewState;
using program::Action;

// A fresh program over a headless host, on the shipped history.
class ProgramTest : public ::testing::Test {
 protected:
  program::HeadlessSession session{history::shippedHistory()};

  // Runs the actions and fails the test on an action that cannot apply.
  void run(const std::vector<Action>& actions, const std::function<void()>& atEnd = {}) {
    const std::string error = session.run(actions, atEnd);
    ASSERT_EQ(error, "") << "actions stopped";
  }
  app::ProgramState& state() { return session.state(); }
  ui::Window* active() { return session.manager().activeWindow(); }
  ui::Dialog* dialog() { return dynamic_cast<ui::Dialog*>(active()); }
  ui::Window& mainWindow() { return *session.application().mainWindow(); }
  bool grayed(ui::Window& window, int id) { return window.menu()->isGrayed(id); }
};

}  // namespace app_test
