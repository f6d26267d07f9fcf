#include "cli/render_commands.h"

#include <iostream>
#include <memory>
#include <regex>

#include "app/headless_session.h"
#include "cli/cli_error.h"
#include "cli/program_inspection.h"
#include "platform/gfx/png_writer.h"
#include "platform/host/local_time.h"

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

host::TimeOfDay parseTime(const std::string& text) {
  static const std::regex pattern(R"(([01]\d|2[0-3]):([0-5]\d):([0-5]\d)\.(\d\d))");
  std::smatch m;
  if (!std::regex_match(text, m, pattern))
    throw CliError("--time " + text + ": expected HH:MM:SS.CC");
  return {std::stoi(m[1]), std::stoi(m[2]), std::stoi(m[3]), std::stoi(m[4])};
}

gfx::Point parsePoint(const std::string& text) {
  static const std::regex pattern(R"((\d{1,4}),(\d{1,4}))");
  std::smatch m;
  if (!std::regex_match(text, m, pattern))
    throw CliError("--click " + text + ": expected X,Y");
  return {std::stoi(m[1]), std::stoi(m[2])};
}

// The actions in the order they were given on the command line.
std::vector<app::Action> actionsInOrder(const CLI::App& command, const RenderArguments& args) {
  std::vector<app::Action> actions;
  std::size_t press = 0, menu = 0, click = 0, key = 0;
  for (const CLI::Option* option : command.parse_order()) {
    const std::string name = option->get_name();
    if (name == "--press")
      actions.push_back(app::Action::press(args.presses.at(press++)));
    if (name == "--menu")
      actions.push_back(app::Action::menu(args.menus.at(menu++)));
    if (name == "--click")
      actions.push_back(app::Action::click(parsePoint(args.clicks.at(click++))));
    if (name == "--key")
      actions.push_back(app::Action::key(args.keys.at(key++)));
  }
  return actions;
}

// Runs the program through the actions and calls atEnd in the state they leave; atEnd returns an
// error text, or empty.
void runSession(const CliOptions& options, const CLI::App& command, const RenderArguments& args,
                const std::function<std::string(app::HeadlessSession&)>& atEnd) {
  const host::TimeOfDay time = args.time.empty() ? host::localTimeOfDayNow() : parseTime(args.time);
  const std::vector<app::Action> actions = actionsInOrder(command, args);
  app::HeadlessSession session(loadHistoryForCli(options), time);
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
    runSession(options, *render, *args, [&](app::HeadlessSession& session) {
      const gfx::Bitmap image = args->client ? session.activeClientArea() : session.screen();
      return gfx::writePng(image, args->out) ? std::string() : "cannot write " + args->out;
    });
  });

  CLI::App* inspect = app.add_subcommand(
      "inspect", "Print the program's state as JSON after a series of actions in the program");
  addActionOptions(*inspect, *args);
  inspect->callback([&options, inspect, args] {
    runSession(options, *inspect, *args, [](app::HeadlessSession& session) {
      std::cout << inspectProgram(session.application()).dump(2) << "\n";
      return std::string();
    });
  });
}
