/*
 * Adds a command that draws the current picture in an offscreen window and writes it to a PNG
 * file. The window and its picture are created by the first shot and kept by the command for later
 * ones.
 */
#include <memory>

#include <stb/stb_image_write.h>

#include "engine/window/gl_window.hpp"
#include "engine/window/window_picture.hpp"
#include "playtest/driver.hpp"
#include "playtest/extensions.hpp"

namespace hexfold::playtest {

namespace {

class Photographer {
 public:
  void Shoot(const std::string& file) {
    const glm::ivec2 size = Screen::Current().Size;
    const Viewport area{0, 0, size.x, size.y};
    _picture.Collect();
    _picture.Draw(area);
    const std::vector<Pixel> pixels = Renderer::ReadPixels(area);
    // A stride of 0 tells stb that the rows are tightly packed, and a result of 0 means that
    // writing failed.
    if (stbi_write_png(file.c_str(), area.Width, area.Height, sizeof(Pixel), pixels.data(), 0) == 0) {
      throw std::runtime_error(Format("cannot write '{0}'", file));
    }
  }

 private:
  // Declared before the picture, so the window is created first and destroyed last.
  GlWindow _window = GlWindow::Offscreen(Screen::Current().Size);
  WindowPicture _picture;
};

}  // namespace

void AddShotCommand(Driver& driver) {
  // GL is slow to start, and most scripts never ask for it.
  driver.AddCommand("shot", 1, [photographer = std::shared_ptr<Photographer>()](const Words& words, Json&) mutable {
    if (!photographer) photographer = std::make_shared<Photographer>();
    photographer->Shoot(words[0]);
  });
}

}  // namespace hexfold::playtest
