#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/gfx/bitmap.h"
#include "platform/ui/window.h"

namespace ui {

// The controls a dialog template can hold. Positions and sizes are in dialog units, relative to
// the dialog's client area.
struct DialogItem {
  enum class Kind { LeftText, CenteredText, Icon, BlackFrame, PushButton, DefaultPushButton };

  DialogItem() = default;
  DialogItem(Kind itemKind, int itemId, std::string itemText, int itemX, int itemY, int width,
             int height, const gfx::Bitmap* itemIcon = nullptr)
      : kind(itemKind),
        id(itemId),
        text(std::move(itemText)),
        x(itemX),
        y(itemY),
        cx(width),
        cy(height),
        icon(itemIcon) {}

  Kind kind = Kind::LeftText;
  int id = -1;
  std::string text;
  int x = 0;
  int y = 0;
  int cx = 0;
  int cy = 0;
  const gfx::Bitmap* icon = nullptr;  // Kind::Icon
};

// x, y: the position of the dialog's client area relative to the owner's client area (its frame
// and caption lie around it); cx, cy: its client size. All in dialog units of the system font.
struct DialogTemplate {
  std::string caption;
  int x = 0;
  int y = 0;
  int cx = 0;
  int cy = 0;
  std::vector<DialogItem> items;
  // The id of the button that holds the focus when the dialog opens; 0: the first button.
  int focusId = 0;
};

// The item of the template with its position and size in pixels. A left-aligned text whose box
// reaches past the dialog's client area is cut at its edge, so that its lines wrap where they
// can be read.
DialogItem inPixels(const DialogTemplate& dialogTemplate, const DialogItem& item);

// A line of a static text and the cell it stands in.
struct TextLine {
  std::string text;
  gfx::Rect rect;
};
// The lines of a text item (in pixels) word-wrapped to its width, left-aligned or centred as
// its kind says, one per cell row, as many as start inside its box; the last may reach below it
// and is cut there when painted.
std::vector<TextLine> textLines(const DialogItem& pixels);

// A modal dialog built from a template. Its push buttons end it with their id; Enter ends it
// with the default command (1, OK), Esc and the system menu's Close with 2 (Cancel).
class Dialog : public Window {
 public:
  Dialog(WindowManager& manager, Window& owner, const DialogTemplate& dialogTemplate);

  // The static texts in template order (for inspection and tests).
  std::vector<std::string> texts() const;

  void paint(gfx::DeviceContext& dc) override;
  bool onCommand(int id, Window* control) override;
  bool onKeyDown(host::Key key, bool shift, char character) override;
  void onClose() override;
  gfx::Color backgroundColor() const override { return gfx::colors::White; }

 private:
  std::vector<DialogItem> statics_;  // texts, icons and frames, in pixels
  std::optional<int> defaultId_;     // the first default push button's id
};

// Shows the template as a modal dialog over `owner` and returns the id that ended it.
int runDialog(WindowManager& manager, Window& owner, const DialogTemplate& dialogTemplate);

}  // namespace ui
