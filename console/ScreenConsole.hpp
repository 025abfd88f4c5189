// The console over a screen image of pixels: every operation the script calls, with text,
// pictures, line input and the error box; the machine behind it reached through a Platform,
// and the libraries that decode pictures and render glyphs through their own interfaces. The
// script thread calls the operations; the presenting pass on the main thread takes the changed
// rows of each frame with copyChanges.
#pragma once

#include <memory>
#include <mutex>
#include <span>
#include <string>
#include <vector>

#include "console/Console.hpp"
#include "console/Font.hpp"
#include "console/FontFace.hpp"
#include "console/LineEditor.hpp"
#include "console/PictureDecoder.hpp"
#include "console/Pictures.hpp"
#include "console/Platform.hpp"
#include "console/Random.hpp"
#include "console/Screen.hpp"

namespace console {

class ScreenConsole final : public Console {
  public:
    ScreenConsole(Platform& platform, const PictureDecoder& pictures, const FontFaces& fonts);
    ~ScreenConsole() override;
    ScreenConsole(const ScreenConsole&) = delete;
    ScreenConsole& operator=(const ScreenConsole&) = delete;

    void setWindowTitle(std::string_view title) override;
    Handle createImage(int width, int height, int depth) override;
    void setScreenImage(Handle image) override;
    Handle loadFont(std::string_view file, int size, std::string_view options) override;
    void selectFont(Handle font, int line) override;
    void clearScreen(Argb colour) override;
    Handle loadImage(std::string_view file) override;
    void putImage(int x, int y, Handle picture, int line) override;
    void setCursor(int row, int column, int line) override;
    int cursorRow() override;
    void fitText(std::string_view text) override;
    void printText(std::string_view text, bool lineBreak) override;
    void nextZone() override;
    void blankRows(int top, int bottom) override;
    void setScrollTop(int row) override;
    void readLine(std::string& target) override;
    void readNumber(float& target) override;
    float timer() override;
    void seedRandom(double seed) override;
    float nextRandom() override;
    [[noreturn]] void end() override;

    // Safe from any thread: the screen image as it stands between two drawing steps, row by
    // row into screenWidth * screenHeight pixels.
    void copyFrame(std::span<Argb> frame);
    // Pixel rows top to bottom - 1.
    struct PixelRows {
        int top = 0;
        int bottom = 0;
    };
    // Likewise, but only the rows changed since the last such copy (all of them the first
    // time), into a frame that holds that copy; which rows they were.
    PixelRows copyChanges(std::span<Argb> frame);

    // For tests, on the script's thread.
    Argb pixel(int x, int y) const { return current_->pixel(x, y); }
    int cursorColumn() const { return current_->layout().column(); }

  private:
    class FrameLock;
    struct Image {
        std::shared_ptr<const Picture> picture;
        std::unique_ptr<Screen> screen;
    };

    // Shows the error box for the failing call; No ends the script.
    void raise(int code, int line);
    Handle addImage(Image image);
    Image* image(Handle handle);
    std::string inputLine(LineTarget target);
    // The tone and its pause, sounded with the frame left to the presenting pass.
    void bell();

    Platform& platform_;
    // Guards the pixels of the shown screen image against the presenting pass; the script
    // thread holds it through each drawing step.
    std::mutex frameMutex_;
    // The rows that copyChanges has still to copy: all of them but for a blink of the bar.
    PixelRows changed_{0, screenHeight};

    std::unique_ptr<Screen> firstPage_;
    Screen* current_;
    Handle currentHandle_ = 0;
    std::vector<Image> images_;  // slot n is handle -n; slots 0 and 1 name nothing
    PictureFiles pictureFiles_;
    const FontFaces& fontFaces_;
    struct LoadedFont {
        std::string key;
        std::unique_ptr<Font> font;
    };
    std::vector<LoadedFont> fonts_;  // handle 32 + n
    Random random_;
};

}  // namespace console
