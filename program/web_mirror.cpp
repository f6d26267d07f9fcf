#include "program/web_mirror.h"

#include <emscripten.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/ui/dialog.h"
#include "platform/ui/edit_box.h"
#include "platform/ui/list_box.h"
#include "platform/ui/push_button.h"
#include "views/figure_table.h"
#include "views/shared/number_grid.h"

namespace program {
namespace {

// clang-format off
// One part of the description (Module.onMirror collects them until "end").
EM_JS(void, pick5_mirror_part, (const char* kind, int id, int flag, const char* text), {
  if (Module.onMirror)
    Module.onMirror(UTF8ToString(kind), id, flag !== 0, UTF8ToString(text));
});
// clang-format on

void part(const char* kind, std::string_view text, int id = 0, bool flag = false) {
  pick5_mirror_part(kind, id, flag ? 1 : 0, std::string(text).c_str());
}

app::Application*& mirrored() {
  static app::Application* application = nullptr;
  return application;
}

// The window whose buttons the page presses: an open dialog, else the window in front.
struct Front {
  ui::Window* window = nullptr;
  ui::Dialog* dialog = nullptr;
};

Front frontOf(ui::WindowManager& manager) {
  Front front;
  for (ui::Window* window : manager.topLevelWindows()) {
    if (auto* dialog = dynamic_cast<ui::Dialog*>(window))
      front.dialog = dialog;
    else
      front.window = window;
  }
  return front;
}

std::string joined(const std::vector<std::string>& cells) {
  std::string line;
  for (const std::string& cell : cells)
    line += (line.empty() ? "" : "\t") + cell;
  return line;
}

// Each push button, whether it can be pressed, and after it "chosen" when it is the option chosen.
void describeButtons(ui::Window& window, const char* kind) {
  for (ui::Window* child : window.children())
    if (const auto* button = dynamic_cast<const ui::PushButton*>(child)) {
      part(kind, button->title(), button->controlId(), button->enabled());
      if (button->chosen())
        part("chosen", "");
    }
}

// The window's list boxes (each line, and whether it is selected) and edit boxes (their text).
void describeBoxes(ui::Window& window) {
  for (ui::Window* child : window.children()) {
    if (const auto* list = dynamic_cast<const ui::ListBox*>(child)) {
      part("list", list->title(), list->controlId(), list->enabled());
      const std::vector<std::string>& lines = list->items();
      for (std::size_t i = 0; i < lines.size(); ++i)
        part("line", lines[i], static_cast<int>(i), static_cast<int>(i) == list->selection());
    } else if (const auto* box = dynamic_cast<const ui::EditBox*>(child)) {
      part("edit", box->title(), box->controlId(), box->content().multiLine());
      part("edit-text", box->text());
    }
  }
}

void describeMenu(const std::vector<ui::MenuItem>& items) {
  for (const ui::MenuItem& item : items) {
    if (item.isPopup()) {
      part("menu", item.text);
      describeMenu(item.items);
    } else if (!item.text.empty()) {
      part("item", item.text, item.id, !item.grayed);
    }
  }
}

void describe(app::Application& application) {
  const Front front = frontOf(application.manager());
  if (front.window == nullptr)
    return;
  part("begin", front.window->title());
  if (ui::Menu* menu = front.window->menu())
    describeMenu(menu->bar());
  describeButtons(*front.window, "button");
  describeBoxes(*front.window);
  // A number grid: each number, and whether it is chosen.
  if (const auto* grid = dynamic_cast<const views::NumberGridHolder*>(front.window))
    for (int n = 1; n <= history::HighestNumber; ++n)
      part("number", std::to_string(n), n, grid->isChosen(n));
  if (const auto* view = dynamic_cast<const app::MainWindow*>(front.window))
    if (const std::optional<views::FigureTable> table = views::figureTableOf(*view)) {
      part("table", table->caption);
      part("columns", joined(table->columns));
      for (const std::vector<std::string>& row : table->rows)
        part("row", joined(row));
      for (const std::string& note : table->notes)
        part("note", note);
    }
  if (front.dialog != nullptr) {
    part("dialog", front.dialog->title());
    for (const std::string& text : front.dialog->texts())
      part("dialog-text", text);
    describeButtons(*front.dialog, "dialog-button");
  }
  part("end", "");
}

// A press and release of the left button at a screen point.
void click(gfx::Point at) {
  host::InputEvent event{host::EventType::MouseDown};
  event.position = at;
  host::WebHost::postEvent(event);
  event.type = host::EventType::MouseUp;
  host::WebHost::postEvent(event);
}

// A click on number n of the grid of the window in front.
void pressNumber(int number) {
  const Front front = frontOf(mirrored()->manager());
  const auto* grid = dynamic_cast<const views::NumberGridHolder*>(front.window);
  if (front.dialog != nullptr || grid == nullptr || number < 1 || number > history::HighestNumber)
    return;
  const gfx::Point at = grid->numberGrid().clickPoint(number);
  const gfx::Point origin = front.window->clientOrigin();
  click({origin.x + at.x, origin.y + at.y});
}

// The control `id` of the window in front, of type Control, while no dialog is open over it.
template <class Control>
Control* frontControl(int id) {
  const Front front = frontOf(mirrored()->manager());
  if (front.dialog != nullptr || front.window == nullptr)
    return nullptr;
  for (ui::Window* child : front.window->children())
    if (child->controlId() == id && child->enabled())
      if (auto* control = dynamic_cast<Control*>(child))
        return control;
  return nullptr;
}

// A click at the centre of the button `id` of the dialog (else of the window in front), as the
// mouse would give it; a button that is gone or disabled is left alone.
void pressButton(int id) {
  const Front front = frontOf(mirrored()->manager());
  ui::Window* window = front.dialog != nullptr ? front.dialog : front.window;
  if (window == nullptr)
    return;
  for (ui::Window* child : window->children()) {
    if (child->controlId() != id || !child->enabled() ||
        dynamic_cast<ui::PushButton*>(child) == nullptr)
      continue;
    const gfx::Rect r = child->windowRect();
    click({(r.left + r.right) / 2, (r.top + r.bottom) / 2});
    return;
  }
}

// What the page's press changed is painted, and a command it queued taken, once the program's
// loop has an event to wake it.
void wakeLoop() {
  host::WebHost::postEvent(host::InputEvent{host::EventType::Exposed});
}

}  // namespace

void mirrorToPage(host::WebHost& host, app::Application& application) {
  mirrored() = &application;
  host.setPresentedHandler([&application] { describe(application); });
}

}  // namespace program

extern "C" {

// The page's copy of a button (kind 0), of a menu item (kind 1), of a number of a grid (kind 2)
// or of a list box (kind 3, `line` the line chosen) was pressed: the program's own is pressed
// when the program next waits for input.
EMSCRIPTEN_KEEPALIVE void pick5_mirror_press(int kind, int id, int line) {
  host::WebHost::post([kind, id, line] {
    if (program::mirrored() == nullptr)
      return;
    if (kind == 0) {
      program::pressButton(id);
    } else if (kind == 2) {
      program::pressNumber(id);
    } else if (kind == 3) {
      if (auto* list = program::frontControl<ui::ListBox>(id)) {
        list->choose(line);
        program::wakeLoop();
      }
    } else {
      const program::Front front = program::frontOf(program::mirrored()->manager());
      if (front.window != nullptr && front.dialog == nullptr &&
          program::mirrored()->manager().chooseMenuItem(*front.window, id))
        program::wakeLoop();
    }
  });
}

// The page's copy of the edit box `id` now holds `text`: the program's box takes it as the
// user's select-all and paste would.
EMSCRIPTEN_KEEPALIVE void pick5_mirror_edit(int id, const char* text) {
  host::WebHost::post([id, text = std::string(text)] {
    if (program::mirrored() == nullptr)
      return;
    if (auto* box = program::frontControl<ui::EditBox>(id); box != nullptr && box->text() != text) {
      box->selectAll();
      box->paste(text);
      program::wakeLoop();
    }
  });
}

}  // extern "C"
