#include "console/sdl/Display.hpp"

#include <SDL2/SDL_syswm.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xproto.h>
#include <dlfcn.h>

#include <algorithm>
#include <atomic>
#include <vector>

namespace console::sdl {

namespace {

// Xlib's function of that name, or null where Xlib is not loaded. Xlib is looked up, not
// linked: SDL loads it, and only for an X display, so where it is not loaded there is no X
// connection to mind.
template <typename Function>
Function* xlibFunction(const char* name) {
    void* const xlib = dlopen("libX11.so.6", RTLD_LAZY | RTLD_NOLOAD);
    if (xlib == nullptr) return nullptr;
    const auto function = reinterpret_cast<Function*>(dlsym(xlib, name));
    dlclose(xlib);
    return function;
}

std::atomic<XErrorHandler> passOnXError = nullptr;

int ignoreWakeUpOfAGoneWindow(::Display* display, XErrorEvent* error) {
    if (error->request_code == X_SendEvent && error->error_code == BadWindow) return 0;
    const XErrorHandler passOn = passOnXError;
    return passOn != nullptr ? passOn(display, error) : 0;
}

// The Xlib calls that tell whether a window manager offers full screen.
struct XlibCalls {
    decltype(&XInternAtom) internAtom = xlibFunction<decltype(XInternAtom)>("XInternAtom");
    decltype(&XGetWindowProperty) getWindowProperty =
        xlibFunction<decltype(XGetWindowProperty)>("XGetWindowProperty");
    decltype(&XQueryTree) queryTree = xlibFunction<decltype(XQueryTree)>("XQueryTree");
    decltype(&XFree) release = xlibFunction<decltype(XFree)>("XFree");

    bool found() const {
        return internAtom != nullptr && getWindowProperty != nullptr && queryTree != nullptr &&
               release != nullptr;
    }

    // A property of 32-bit items of the type; empty where the window has none.
    std::vector<unsigned long> property(::Display* display, Window window, Atom name,
                                        Atom type) const {
        Atom actualType = None;
        int format = 0;
        unsigned long count = 0;
        unsigned long left = 0;
        unsigned char* data = nullptr;
        std::vector<unsigned long> items;
        if (getWindowProperty(display, window, name, 0, 65536, False, type, &actualType, &format,
                              &count, &left, &data) == Success &&
            actualType == type && format == 32) {
            // Xlib hands out 32-bit items as longs.
            const auto* const first = reinterpret_cast<const unsigned long*>(data);
            items.assign(first, first + count);
        }
        if (data != nullptr) release(data);
        return items;
    }

    bool isTopLevel(::Display* display, Window root, Window window) const {
        Window rootFound = None;
        Window parent = None;
        Window* children = nullptr;
        unsigned int count = 0;
        if (queryTree(display, root, &rootFound, &parent, &children, &count) == 0) return false;
        const bool found = std::find(children, children + count, window) != children + count;
        if (children != nullptr) release(children);
        return found;
    }
};

// On X, full screen is the window manager's to give. SDL asks for it and, given or not, takes
// the window for as large as the full-screen mode, even after leaving full screen again: with
// no window manager to give it, the unchanged window would show a magnified corner of the
// screen for good. A window manager that gives it says so on the root window, which also names
// a window of its own that goes when the window manager does.
bool fullScreenOffered(SDL_Window* window) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (SDL_GetWindowWMInfo(window, &info) == SDL_FALSE || info.subsystem != SDL_SYSWM_X11) {
        return true;
    }
    const XlibCalls xlib;
    if (!xlib.found()) return false;
    ::Display* const display = info.info.x11.display;
    const Window root = DefaultRootWindow(display);
    const Atom check = xlib.internAtom(display, "_NET_SUPPORTING_WM_CHECK", True);
    const Atom supported = xlib.internAtom(display, "_NET_SUPPORTED", True);
    const Atom fullScreen = xlib.internAtom(display, "_NET_WM_STATE_FULLSCREEN", True);
    if (check == None || supported == None || fullScreen == None) return false;
    const std::vector<unsigned long> manager = xlib.property(display, root, check, XA_WINDOW);
    if (manager.size() != 1 || !xlib.isTopLevel(display, root, manager.front())) return false;
    const std::vector<unsigned long> offered = xlib.property(display, root, supported, XA_ATOM);
    return std::find(offered.begin(), offered.end(), fullScreen) != offered.end();
}

}  // namespace

// SDL ends the main thread's event wait with an X event that it sends the window through a
// connection of its own. One sent just before the window goes may come back as an error only
// when SDL closes that connection at the very end, after it has put back the error handler
// it found at start-up: so ours must be the one it finds. The error is harmless, but Xlib's
// own handler would end the process with status 1.
void keepLateWakeUpsHarmless() {
    if (const auto setErrorHandler = xlibFunction<decltype(XSetErrorHandler)>("XSetErrorHandler")) {
        const XErrorHandler previous = setErrorHandler(ignoreWakeUpOfAGoneWindow);
        if (previous != ignoreWakeUpOfAGoneWindow) passOnXError = previous;
    }
}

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

void Display::present(int width, int height, bool whole,
                      const std::function<SDL_Rect(std::span<std::uint32_t>)>& copyImage) {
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
    void* pixels = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(texture_.get(), nullptr, &pixels, &pitch) != 0) return;
    SDL_Rect changed{0, 0, 0, 0};
    // A streaming texture of 32-bit pixels keeps its rows 4-byte aligned: these rows touch.
    if (pitch == width * 4) {
        const std::span<std::uint32_t> image(static_cast<std::uint32_t*>(pixels),
                                             static_cast<std::size_t>(width * height));
        changed = copyImage(image);
        // The window's pad byte stays 0 whatever the image's alpha.
        for (std::uint32_t& pixel : image.subspan(static_cast<std::size_t>(changed.y * width),
                                                  static_cast<std::size_t>(changed.h * width))) {
            pixel &= 0x00FFFFFFu;
        }
    }
    SDL_UnlockTexture(texture_.get());
    // Only a window of another size than the image has borders to blank.
    int outputWidth = 0;
    int outputHeight = 0;
    if (SDL_GetRendererOutputSize(renderer_.get(), &outputWidth, &outputHeight) != 0 ||
        outputWidth != width || outputHeight != height) {
        SDL_RenderClear(renderer_.get());
        whole = true;
    }
    if (whole) {
        SDL_RenderCopy(renderer_.get(), texture_.get(), nullptr, nullptr);
    } else if (changed.h > 0) {
        // The window's pixels keep the rest since the last presentation.
        SDL_RenderCopy(renderer_.get(), texture_.get(), &changed, &changed);
    } else {
        return;
    }
    SDL_RenderPresent(renderer_.get());
}

void Display::resize(int width, int height) {
    width_ = width;
    height_ = height;
    // The screen image's alpha is not the window's business: read as RGB888, its pixels have
    // the window's own format on a 24-bit display, and go out by a plain copy.
    texture_.reset(SDL_CreateTexture(renderer_.get(), SDL_PIXELFORMAT_RGB888,
                                     SDL_TEXTUREACCESS_STREAMING, width, height));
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
    if (mode_ == DisplayMode::Window || !fullScreenOffered(window_.get())) {
        SDL_SetWindowFullscreen(window_.get(), 0);
        // SDL may still take the window for as large as the full-screen mode, whatever size
        // the system left it: this puts both back at the image's size.
        SDL_SetWindowSize(window_.get(), width_, height_);
        return;
    }
    if (mode_ == DisplayMode::FullScreen) {
        SDL_DisplayMode mode{};
        if (fullScreenMode(mode)) SDL_SetWindowDisplayMode(window_.get(), &mode);
        SDL_SetWindowFullscreen(window_.get(), SDL_WINDOW_FULLSCREEN);
    } else {
        SDL_SetWindowFullscreen(window_.get(), SDL_WINDOW_FULLSCREEN_DESKTOP);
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
