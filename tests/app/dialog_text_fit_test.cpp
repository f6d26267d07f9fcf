// Every static text of every dialog fits its box once wrapped in the system font: a clipped line
// would hide part of a help text.
#include <gtest/gtest.h>

#include "platform/gfx/font.h"
#include "platform/ui/text_wrap.h"
#include "resources/resources.h"

namespace {

TEST(DialogTextFitTest, EveryTextFitsItsBox) {
  const gfx::Font& font = gfx::Font::system();
  for (const char* name :
       {"About", "DIALOG_0", "DIALOG_1", "DIALOG_2", "DIALOG_3", "DIALOG_4", "DIALOG_5",
        "DIALOG_5a", "DIALOG_5b", "DIALOG_6", "DIALOG_7", "DIALOG_7a", "DIALOG_7b", "DIALOG_8",
        "DIALOG_8a", "DIALOG_8b", "DIALOG_9"}) {
    for (const ui::DialogItem& item : resources::findDialog(name)->items) {
      if (item.kind != ui::DialogItem::Kind::LeftText &&
          item.kind != ui::DialogItem::Kind::CenteredText)
        continue;
      const auto lines = ui::wrapText(item.text, font.dialogToPixelsX(item.cx), font);
      // The last line may run up to a quarter of a cell past the box, as the box heights allow.
      const int height = static_cast<int>(lines.size()) * font.height();
      EXPECT_LE(height, font.dialogToPixelsY(item.cy) + font.height() / 4)
          << name << ": \"" << item.text << "\" needs " << lines.size() << " lines";
      for (const std::string& line : lines)
        EXPECT_LE(font.textExtent(line).width, font.dialogToPixelsX(item.cx))
            << name << ": " << line;
    }
  }
}

}  // namespace
