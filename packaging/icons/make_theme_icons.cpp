// make_theme_icons DIR: writes the program's icon into DIR as an icon theme's folders
// (DIR/16x16/apps/NAME.png ... DIR/256x256/apps/NAME.png), NAME being the desktop id.
#include <filesystem>
#include <iostream>
#include <string>

#include "packaging/icons/theme_icons.h"
#include "packaging/program_identity.h"
#include "platform/gfx/png_writer.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: make_theme_icons DIR\n";
    return 2;
  }
  for (const icons::ThemeIcon& icon : icons::themeIcons()) {
    const std::string size = std::to_string(icon.size);
    const std::filesystem::path folder =
        std::filesystem::path(argv[1]) / (size + "x" + size) / "apps";
    std::filesystem::create_directories(folder);
    const std::filesystem::path file = folder / (std::string(packaging::DesktopId) + ".png");
    if (!gfx::writePng(icon.bitmap, file.string())) {
      std::cerr << "make_theme_icons: cannot write " << file.string() << "\n";
      return 1;
    }
  }
  return 0;
}
