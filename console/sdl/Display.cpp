#include "console/sdl/Display.hpp"

namespace console::sdl {

DisplayMode nextDisplayMode(DisplayMode current, bool secondDiffers) {
    switch (current) {
        case DisplayMode::Window:
            return DisplayMode::FullScreen;
        case DisplayMode::FullScreen:
            return secondDiffers ? DisplayMode::SecondFullScreen : DisplayMode::Window;
        case DisplayMode::SecondFullScreen:
            break;
    }
    return DisplayMode::Window;
}

void Display::setTitle(std::string_view title) {
    title_ = title;
    if (window_) SDL_SetWindowTitle(window_.get(), title_.c_str());
}

void Display::present(const std::uint32_t* pixels, int width, int height) {
    if (!window_) {
        // The software renderer draws into the window's own pixels, put out by the X server
        // itself: no OpenGL driver and its threads behind a plain copy.
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        window_.reset(SDL_CreateWindow(title_.c_str(), SDL_WINDOWPOS_CENTERED,
                                       SDL_WINDOWPOS_CENTERED, width, height, 0));
        if (!window_) return;
        renderer_.reset(SDL_CreateRenderer(window_.get(), -1, SDL_RENDERER_SOFTWARE));
    }
    if (!renderer_) return;
    if (width != width_ || height != height_) resize(width, height);
    if (!texture_) return;
    SDL_UpdateTexture(texture_.get(), nullptr, pixels, width * 4);
    SDL_RenderClear(renderer_.get());
    SDL_RenderCopy(renderer_.get(), texture_.get(), nullptr, nullptr);
    SDL_RenderPresent(renderer_.get());
}

void Display::resize(int width, int height) {
    width_ = width;
    height_ = height;
    texture_.reset(SDL_CreateTexture(renderer_.get(), SDL_PIXELFORMAT_ARGB8888,
                                     SDL_TEXTUREACCESS_STREAMING, width, height));
    // The screen image's alpha is not the window's business.
    if (texture_) SDL_SetTextureBlendMode(texture_.get(), SDL_BLENDMODE_NONE);
    SDL_RenderSetLogicalSize(renderer_.get(), width, height);
    SDL_SetWindowSize(window_.get(), width, height);
    if (mode_ == DisplayMode::FullScreen) applyMode();
}

void Display::nextMode() {
    if (!window_) return;
    mode_ = nextDisplayMode(mode_, secondDiffers());
    applyMode();
}

void Display::applyMode() {
    switch (mode_) {
        case DisplayMode::Window:
            SDL_SetWindowFullscreen(window_.get(), 0);
            break;
        case DisplayMode::FullScreen: {
            SDL_DisplayMode mode{};
            if (fullScreenMode(mode)) SDL_SetWindowDisplayMode(window_.get(), &mode);
            SDL_SetWindowFullscreen(window_.get(), SDL_WINDOW_FULLSCREEN);
            break;
        }
        case DisplayMode::SecondFullScreen:
            SDL_SetWindowFullscreen(window_.get(), SDL_WINDOW_FULLSCREEN_DESKTOP);
            break;
    }
}

bool Display::fullScreenMode(SDL_DisplayMode& mode) const {
    const SDL_DisplayMode wanted{0, width_, height_, 0, nullptr};
    const int display = SDL_GetWindowDisplayIndex(window_.get());
    return display >= 0 && SDL_GetClosestDisplayMode(display, &wanted, &mode) != nullptr;
}

bool Display::secondDiffers() const {
    SDL_DisplayMode first{};
    SDL_DisplayMode desktop{};
    return fullScreenMode(first) &&
           SDL_GetDesktopDisplayMode(SDL_GetWindowDisplayIndex(window_.get()), &desktop) == 0 &&
           (first.w != desktop.w || first.h != desktop.h);
}

}  // namespace console::sdl
