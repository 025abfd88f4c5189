// What the console tests share: pictures written on the spot, and a console set up as the
// script sets it up (screen image, font, black screen), over the fake pictures and font
// unless given real ones.
#pragma once

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "FakeMedia.hpp"
#include "FakePlatform.hpp"
#include "console/ScreenConsole.hpp"

namespace console {

// The game's font.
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

    // The name may be anything: the content says what the file is.
    std::string write(const std::string& name, const Bytes& bytes) const {
        const std::string file = path(name);
        std::ofstream(file, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()),
                   static_cast<std::streamsize>(bytes.size()));
        return file;
    }

    std::string path(const std::string& name) const { return (path_ / name).string(); }

  private:
    static inline int count_ = 0;
    std::filesystem::path path_;
};

// The console as the title screen leaves it: an 800 x 600 image, the font, a black screen.
inline void setUpScreen(ScreenConsole& console, const std::string& font) {
    console.setScreenImage(console.createImage(screenWidth, screenHeight, 32));
    console.selectFont(console.loadFont(font, 14, "dontblend"), 19);
    console.clearScreen(opaque(0, 0, 0));
}

struct ConsoleOnScreen {
    FakePlatform platform;
    ScreenConsole console;

    ConsoleOnScreen() : ConsoleOnScreen(rawPictures(), fakeFonts(), fakeFontFile) {}
    ConsoleOnScreen(const PictureDecoder& pictures, const FontFaces& fonts, const std::string& font)
        : console(platform, pictures, fonts) {
        setUpScreen(console, font);
    }

    std::vector<Argb> frame() {
        std::vector<Argb> pixels(static_cast<std::size_t>(screenWidth) * screenHeight);
        console.copyFrame(pixels);
        return pixels;
    }
};

}  // namespace console
