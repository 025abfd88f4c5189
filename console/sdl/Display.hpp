// The window and what it shows: the screen image copied whole at each presentation, the
// caption, and the display modes that Alt+Enter steps through. Main thread only.
#pragma once

#include <SDL2/SDL.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>

namespace console::sdl {

enum class DisplayMode { Window, FullScreen, SecondFullScreen };

// Window, full screen, the second full-screen mode when the system offers a different one,
// and back to the window.
DisplayMode nextDisplayMode(DisplayMode current, bool secondDiffers);

// Before SDL starts its video: see the definition.
void keepLateWakeUpsHarmless();

class Display {
  public:
    Display() = default;
    Display(const Display&) = delete;
    Display& operator=(const Display&) = delete;

    void setTitle(std::string_view title);
    // The window opens at the first presentation and takes the image's size. `copyImage`
    // writes the image's rows that changed since it last did (all of them the first time),
    // one after the other, straight into the window's texture, which keeps them, and returns
    // the part it wrote. That part goes out, or the whole image when `whole`.
    void present(int width, int height, bool whole,
                 const std::function<SDL_Rect(std::span<std::uint32_t>)>& copyImage);
    void nextMode();
    // Null until the first presentation.
    SDL_Window* window() const { return window_.get(); }

  private:
    struct WindowDeleter {
        void operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }
    };
    struct RendererDeleter {
        void operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
    };
    struct TextureDeleter {
        void operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
    };

    void resize(int width, int height);
    void applyMode();
    // The first full-screen mode is the one nearest the image's size, the second the desktop's.
    bool fullScreenMode(SDL_DisplayMode& mode) const;
    bool secondDiffers() const;

    std::string title_ = "Untitled";
    DisplayMode mode_ = DisplayMode::Window;
    int width_ = 0;
    int height_ = 0;
    std::unique_ptr<SDL_Window, WindowDeleter> window_;
    std::unique_ptr<SDL_Renderer, RendererDeleter> renderer_;
    std::unique_ptr<SDL_Texture, TextureDeleter> texture_;
};

}  // namespace console::sdl
