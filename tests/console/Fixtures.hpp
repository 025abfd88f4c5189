// What the console tests share: the game's font, pictures written on the spot, and a console
// set up as the script sets it up (screen image, font, black screen).
#pragma once

#include <SDL2/SDL_image.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "FakePlatform.hpp"
#include "console/ScreenConsole.hpp"

namespace console {

inline std::string fontFile() {
    if (const char* bin = std::getenv("MIRVOSA_BIN_DIR")) {
        const std::filesystem::path font = std::filesystem::path(bin) / "dlxfont.ttf";
        if (std::filesystem::exists(font)) return font.string();
    }
    return "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
}

// A folder of its own for the pictures of one test, removed at its end.
class PictureFolder {
  public:
    PictureFolder()
        : path_(std::filesystem::temp_directory_path() /
                ("console-tests-" + std::to_string(::getpid()) + "-" + std::to_string(++count_))) {
        std::filesystem::create_directories(path_);
    }
    ~PictureFolder() { std::filesystem::remove_all(path_); }

    // A PNG of ARGB pixels, row by row (without alpha: 8-bit RGB, as the build writes them);
    // the name may be anything, the content says what it is.
    std::string write(const std::string& name, int width, int height, std::vector<Argb> pixels,
                      bool alpha = true) const {
        const std::string file = path(name);
        const Surface argb(SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), width, height, 32,
                                                              width * 4, SDL_PIXELFORMAT_ARGB8888),
                           SDL_FreeSurface);
        const Surface rgb(SDL_ConvertSurfaceFormat(argb.get(), SDL_PIXELFORMAT_RGB24, 0),
                          SDL_FreeSurface);
        IMG_SavePNG(alpha ? argb.get() : rgb.get(), file.c_str());
        return file;
    }

    std::string path(const std::string& name) const { return (path_ / name).string(); }

  private:
    using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
    static inline int count_ = 0;
    std::filesystem::path path_;
};

// The console as the title screen leaves it: an 800 x 600 image, the font, a black screen.
inline void setUpScreen(ScreenConsole& console) {
    console.setScreenImage(console.createImage(screenWidth, screenHeight, 32));
    console.selectFont(console.loadFont(fontFile(), 14, "dontblend"), 19);
    console.clearScreen(opaque(0, 0, 0));
}

struct ConsoleOnScreen {
    FakePlatform platform;
    ScreenConsole console{platform};

    ConsoleOnScreen() { setUpScreen(console); }

    std::vector<Argb> frame() {
        std::vector<Argb> pixels(static_cast<std::size_t>(screenWidth) * screenHeight);
        console.copyFrame(pixels);
        return pixels;
    }
};

}  // namespace console
