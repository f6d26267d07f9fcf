#include "cli/render_commands.h"

#include <iostream>
#include <memory>
#include <optional>

#include "cli/cli_error.h"
#include "cli/cli_options.h"
#include "cli/cli_streams.h"
#include "cli/decimal_argument.h"
#include "cli/program_inspection.h"
#include "cli/text_arguments.h"
#include "history/calendar_day.h"
#include "history/shipped_history.h"
#include "packaging/manual/man_page.h"
#include "platform/base/shown_text.h"
#include "platform/gfx/png_writer.h"
#include "platform/ui/edit_text.h"
#include "program/chosen_file_writer.h"
#include "program/headless_session.h"
#include "program/ticket_keepers.h"

namespace {

struct RenderArguments {
  std::vector<std::string> presses;
  std::vector<std::string> menus;
  std::vector<std::string> clicks;
  std::vector<std::string> screenClicks;
  std::vector<std::string> keys;
  std::vector<std::string> typed;
  std::vector<std::string> waits;
  std::string clipboard;
  std::string today;
  int closeRequests = 0;
  std::string time;
  std::string out;
  bool client = false;
};

void addActionOptions(CLI::App& command, RenderArguments& args) {
  command
      .add_option("--press", args.presses,
                  "press a button of the active window (pick5-cli ids lists them)")
      ->type_name("ID");
  command
      .add_option("--menu", args.menus,
                  "choose an item of the active window's menu (pick5-cli ids lists them)")
      ->type_name("ID");
  command.add_option("--click", args.clicks, "left click at client coordinates")->type_name("X,Y");
  command
      .add_option("--screen-click", args.screenClicks,
                  "left click at screen coordinates (a frame, a menu bar, beside a dialog)")
      ->type_name("X,Y");
  command
      .add_option("--key", args.keys,
                  "press a key: Enter, Esc, Space, Tab, Shift+Tab, Left, Right, Up, Down, Alt, "
                  "F1, F10, Backspace, Alt+F4, Alt+ and a letter, or one character")
      ->type_name("KEY");
  command
      .add_option("--type", args.typed,
                  "type a text into the focused control (a line feed is Enter)")
      ->type_name("TEXT");
  command
      .add_option("--wait", args.waits,
                  "let so many seconds pass: a search under way runs for them (the program's "
                  "clock follows the real time then; it stands still otherwise)")
      ->type_name("SECONDS");
  command
      .add_option("--clipboard", args.clipboard,
                  "the file whose text the clipboard (and the primary selection) holds before the "
                  "first action, or - for standard input")
      ->type_name("FILE");
  command.add_option("--today", args.today, "fix today's date (default: the clock's)")
      ->type_name("YYYY-MM-DD");
  command.add_flag("--close-request", args.closeRequests,
                   "ask the program to close, as the window manager's close button does");
  command.add_option("--time", args.time, "fix the time of day (default: now)")
      ->type_name("HH:MM:SS.CC");
}

gfx::Point parsePoint(const std::string& option, const std::string& text) {
  if (const std::optional<gfx::Point> point = program::parseClientPoint(text))
    return *point;
  throw CliError(option + " " + base::shownValue(text) + ": expected X,Y");
}

// The actions in the order they were given on the command line.
std::vector<program::Action> actionsInOrder(const CLI::App& command, const RenderArguments& args) {
  std::vector<program::Action> actions;
  std::size_t press = 0, menu = 0, click = 0, screenClick = 0, key = 0, typed = 0, wait = 0;
  for (const CLI::Option* option : command.parse_order()) {
    const std::string name = option->get_name();
    if (name == "--press")
      actions.push_back(program::Action::press(decimalArgument(name, args.presses.at(press++))));
    if (name == "--menu")
      actions.push_back(program::Action::menu(decimalArgument(name, args.menus.at(menu++))));
    if (name == "--click")
      actions.push_back(program::Action::click(parsePoint(name, args.clicks.at(click++))));
    if (name == "--screen-click")
      actions.push_back(
          program::Action::screenClick(parsePoint(name, args.screenClicks.at(screenClick++))));
    if (name == "--key")
      actions.push_back(program::Action::key(args.keys.at(key++)));
    if (name == "--type")
      actions.push_back(program::Action::type(args.typed.at(typed++)));
    if (name == "--wait")
      actions.push_back(
          program::Action::wait(rangedArgument(name, args.waits.at(wait++), 0, 3600)));
    if (name == "--close-request")
      actions.push_back(program::Action::closeRequest());
  }
  return actions;
}

// Runs the program through the actions and calls atEnd in the state they leave.
void runSession(const CliOptions& options, const CLI::App& command, const RenderArguments& args,
                const std::function<void(program::HeadlessSession&)>& atEnd) {
  const host::TimeOfDay time = timeOfDayArgument(args.time);
  const std::vector<program::Action> actions = actionsInOrder(command, args);
  // As in pick5, an entry saved in the window is written to the saved history; with --builtin
  // the run sees the shipped history alone (no stored tickets or prize table: a picture is the
  // same on every machine) and nothing is written.
  history::DrawHistory start = history::shippedHistory();
  app::HistorySaver saver = program::readOnlySaver();
  if (!options.builtin) {
    const history::HistoryFile file = cliHistoryFile();
    start = loadSavedHistory(file);
    saver = program::fileSaver(file);
  }
  program::HeadlessSession session(std::move(start), time, std::move(saver));
  if (!options.builtin) {
    session.state().changeHistory = program::fileChanger(cliHistoryFile());
    session.state().tickets = program::fileTicketKeeper(
        history::TicketsFile(history::ticketsFilePath(cliHistoryFile().path())));
    session.state().readPrizeTable = [prizes = cliPrizeTableFile()] { return prizes.load(); };
  }
  session.state().writeFile = program::writeChosenFile;
  if (!args.today.empty()) {
    const std::optional<history::Day> today = history::parseIsoDay(args.today);
    if (!today)
      throw CliError("--today " + args.today + ": expected a date as YYYY-MM-DD");
    session.state().today = [day = *today] { return day; };
  }
  if (!args.clipboard.empty())
    session.host().setClipboardText(readInputFile(args.clipboard, ui::EditText::MaxSize));
  session.state().lotteryDays = setLotteryDays(options);
  const program::RunOutcome outcome = session.run(actions, [&] { atEnd(session); });
  if (outcome.succeeded())
    return;
  // An action the program cannot take is bad input; the program's own end ("Exit Program", a
  // close request) before the script's is a failed run.
  if (session.endedByItself())
    throw CliFailure(outcome.error());
  throw CliError(outcome.error());
}

}  // namespace

void registerRenderCommands(CLI::App& app, const CliOptions& options) {
  auto args = std::make_shared<RenderArguments>();

  CLI::App* render = app.add_subcommand(
      "render", "Write a PNG of the screen after a series of actions in the program");
  manual::setExamples(*render, {"pick5-cli render --press 1000 --press 721 --out chart.png",
                                "pick5-cli render --press 1003 --client --out - > overdue.png"});
  addActionOptions(*render, *args);
  render->add_option("--out", args->out, "the PNG file to write, or - for standard output")
      ->type_name("FILE")
      ->required();
  render->add_flag("--client", args->client, "write only the active window's client area");
  render->callback([&options, render, args] {
    std::string png;
    std::optional<std::size_t> endedAfter;
    runSession(options, *render, *args, [&](program::HeadlessSession& session) {
      if (session.endedByItself())
        endedAfter = session.actionsApplied();
      else
        png = gfx::encodePng(args->client ? session.activeClientArea() : session.screen());
    });
    // The last action ended the program: there is no screen left to picture.
    if (endedAfter)
      throw CliFailure("the program ended after action " + std::to_string(*endedAfter) + " of " +
                       std::to_string(*endedAfter) + "; no picture was written");
    if (png.empty())
      throw CliFailure("cannot make the PNG of the screen");
    writeOutputFile(args->out, png);
  });

  CLI::App* inspect = app.add_subcommand(
      "inspect",
      "Print the program's state as JSON after a series of actions in the program: the shared "
      "values, the windows and their menus, the entry window's chosen numbers (entrySlots), the "
      "active window's buttons, the keyboard focus (focus: {\"control\": ID} or "
      "{\"gridNumber\": N}) and an open dialog");
  manual::setExamples(*inspect, {"pick5-cli inspect --press 1001 --menu 617",
                                 "pick5-cli inspect --press 1006 --press 1022 --press 1020"});
  addActionOptions(*inspect, *args);
  inspect->callback([&options, inspect, args] {
    runSession(options, *inspect, *args, [](program::HeadlessSession& session) {
      std::cout << inspectProgram(session.application()).dump(2) << "\n";
    });
  });
}
