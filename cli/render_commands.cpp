#include "cli/render_commands.h"

#include <iostream>
#include <memory>

#include "cli/cli_error.h"
#include "cli/program_inspection.h"
#include "history/shipped_history.h"
#include "platform/gfx/png_writer.h"
#include "platform/host/local_time.h"
#include "program/headless_session.h"

namespace {

struct RenderArguments {
  std::vector<int> presses;
  std::vector<int> menus;
  std::vector<std::string> clicks;
  std::vector<std::string> keys;
  std::string time;
  std::string out;
  bool client = false;
};

void addActionOptions(CLI::App& command, RenderArguments& args) {
  command.add_option("--press", args.presses, "press a button of the active window (control id)");
  command.add_option("--menu", args.menus, "choose an item of the active window's menu (id)");
  command.add_option("--click", args.clicks, "left click at client coordinates X,Y");
  command.add_option("--key", args.keys,
                     "press a key: Enter, Esc, Space, Tab, Shift+Tab, Left, Right, Up, Down, Alt, "
                     "F10, Backspace or one character");
  command.add_option("--time", args.time, "fix the time of day, HH:MM:SS.CC");
}

// Reads `count` decimal digits of text at `at` into value; false when they are not all digits.
bool readDigits(const std::string& text, std::size_t at, std::size_t count, int& value) {
  if (count == 0 || at + count > text.size())
    return false;
  value = 0;
  for (std::size_t i = at; i < at + count; ++i) {
    if (text[i] < '0' || text[i] > '9')
      return false;
    value = value * 10 + (text[i] - '0');
  }
  return true;
}

host::TimeOfDay parseTime(const std::string& text) {
  host::TimeOfDay t;
  const bool ok = text.size() == 11 && text[2] == ':' && text[5] == ':' && text[8] == '.' &&
                  readDigits(text, 0, 2, t.hours) && readDigits(text, 3, 2, t.minutes) &&
                  readDigits(text, 6, 2, t.seconds) && readDigits(text, 9, 2, t.hundredths) &&
                  t.hours < 24 && t.minutes < 60 && t.seconds < 60;
  if (!ok)
    throw CliError("--time " + text + ": expected HH:MM:SS.CC");
  return t;
}

gfx::Point parsePoint(const std::string& text) {
  const std::size_t comma = text.find(',');
  gfx::Point p;
  const bool ok = comma != std::string::npos && comma <= 4 && text.size() - comma - 1 <= 4 &&
                  readDigits(text, 0, comma, p.x) &&
                  readDigits(text, comma + 1, text.size() - comma - 1, p.y);
  if (!ok)
    throw CliError("--click " + text + ": expected X,Y");
  return p;
}

// The actions in the order they were given on the command line.
std::vector<program::Action> actionsInOrder(const CLI::App& command, const RenderArguments& args) {
  std::vector<program::Action> actions;
  std::size_t press = 0, menu = 0, click = 0, key = 0;
  for (const CLI::Option* option : command.parse_order()) {
    const std::string name = option->get_name();
    if (name == "--press")
      actions.push_back(program::Action::press(args.presses.at(press++)));
    if (name == "--menu")
      actions.push_back(program::Action::menu(args.menus.at(menu++)));
    if (name == "--click")
      actions.push_back(program::Action::click(parsePoint(args.clicks.at(click++))));
    if (name == "--key")
      actions.push_back(program::Action::key(args.keys.at(key++)));
  }
  return actions;
}

// Runs the program through the actions and calls atEnd in the state they leave; atEnd returns an
// error text, or empty.
void runSession(const CliOptions& options, const CLI::App& command, const RenderArguments& args,
                const std::function<std::string(program::HeadlessSession&)>& atEnd) {
  const host::TimeOfDay time = args.time.empty() ? host::localTimeOfDayNow() : parseTime(args.time);
  const std::vector<program::Action> actions = actionsInOrder(command, args);
  // As in pick5, an entry saved in the window is written to the saved history; with --builtin
  // nothing is written.
  history::DrawHistory start = history::shippedHistory();
  app::HistorySaver saver = program::readOnlySaver();
  if (!options.builtin) {
    const history::HistoryFile file = cliHistoryFile();
    start = loadSavedHistory(file);
    saver = program::fileSaver(file);
  }
  program::HeadlessSession session(std::move(start), time, std::move(saver));
  std::string endError;
  const std::string error = session.run(actions, [&] { endError = atEnd(session); });
  if (!error.empty())
    throw CliError(error);
  if (!endError.empty())
    throw CliError(endError);
}

}  // namespace

void registerRenderCommands(CLI::App& app, const CliOptions& options) {
  auto args = std::make_shared<RenderArguments>();

  CLI::App* render = app.add_subcommand(
      "render", "Write a PNG of the screen after a series of actions in the program");
  addActionOptions(*render, *args);
  render->add_option("--out", args->out, "the PNG file to write")->required();
  render->add_flag("--client", args->client, "write only the active window's client area");
  render->callback([&options, render, args] {
    runSession(options, *render, *args, [&](program::HeadlessSession& session) {
      const gfx::Bitmap image = args->client ? session.activeClientArea() : session.screen();
      return gfx::writePng(image, args->out) ? std::string() : "cannot write " + args->out;
    });
  });

  CLI::App* inspect = app.add_subcommand(
      "inspect", "Print the program's state as JSON after a series of actions in the program");
  addActionOptions(*inspect, *args);
  inspect->callback([&options, inspect, args] {
    runSession(options, *inspect, *args, [](program::HeadlessSession& session) {
      std::cout << inspectProgram(session.application()).dump(2) << "\n";
      return std::string();
    });
  });
}
