/*
 * Carries out the script's console operations on the current Screen and shares its pixels with a
 * presenting pass. Each operation calls checkpoint first; a drawing step then holds a FrameLock,
 * which takes frameMutex_, widens changed_ to the rows it touches and tells the platform after
 * unlocking. copyFrame and copyChanges read the current screen under the same mutex. Image handles
 * are negated indexes into images_, font handles count up from 32, and failing calls return -1 or
 * raise the error box.
 */
#include "console/ScreenConsole.hpp"

#include <algorithm>
#include <chrono>
#include <new>
#include <utility>

#include "console/Clock.hpp"

namespace console {

namespace {

using namespace std::chrono_literals;

// Font handles run from 32 to 1023, so at most 992 fonts are held; image handles are negative, so
// the two kinds never clash.
constexpr Handle firstFontHandle = 32;
constexpr Handle lastFontHandle = 1023;
// Slots 0 and 1 are never handed out, so the first image is -2, leaving -1 for failure and 0 for
// the first page.
constexpr int reservedSlots = 2;

}  // namespace

// Holds the frame for one drawing step of the script thread, and tells the platform once the
// step has changed it and let it go. A step changes every row unless it names its rows.
class ScreenConsole::FrameLock {
  public:
    // The lock is taken in the initialisers, so changed_ is widened under it. An empty range is
    // replaced, otherwise the union is kept: {10, 30} with a bar at {42, 56} becomes {10, 56},
    // rows between included.
    explicit FrameLock(ScreenConsole& console, PixelRows rows = {0, screenHeight})
        : platform_(console.platform_), lock_(console.frameMutex_) {
        PixelRows& changed = console.changed_;
        if (changed.top >= changed.bottom) {
            changed = rows;
        } else {
            changed = {std::min(changed.top, rows.top), std::max(changed.bottom, rows.bottom)};
        }
    }
    ~FrameLock() {
        // Unlocking first lets the presenting pass take the mutex as soon as it is told.
        lock_.unlock();
        platform_.frameChanged();
    }
    FrameLock(const FrameLock&) = delete;
    FrameLock& operator=(const FrameLock&) = delete;

  private:
    Platform& platform_;
    std::unique_lock<std::mutex> lock_;
};

ScreenConsole::ScreenConsole(Platform& platform, const PictureDecoder& pictures,
                             const FontFaces& fonts)
    : platform_(platform),
      firstPage_(std::make_unique<Screen>()),
      current_(firstPage_.get()),
      images_(reservedSlots),
      pictureFiles_(pictures),
      fontFaces_(fonts) {}

ScreenConsole::~ScreenConsole() = default;

void ScreenConsole::bell() {
    platform_.playTone(783.99, 0.2);
    // The pause runs with no lock held, so the presenting pass can show what was printed before
    // the bell.
    platform_.sleep(250ms);
}

void ScreenConsole::raise(int code, int line) {
    // Each failing call ends its statement, so the box shows at once.
    const std::string caption = "Unhandled Error #" + std::to_string(code);
    const std::string text =
        "Line:" + std::to_string(line) + "\n" + errorMessage(code) + "\n" + "Continue?";
    // Yes returns to the failing call, which ends its statement; No ends the program and unwinds
    // the script thread with Stopped.
    if (platform_.askContinue(caption, text)) return;
    platform_.programEnded();
    throw Stopped();
}

Handle ScreenConsole::addImage(Image image) {
    try {
        images_.push_back(std::move(image));
    } catch (const std::bad_alloc&) {
        platform_.criticalError("Critical Error #2", "Out of memory");
    }
    // criticalError never returns, so this runs only after a successful push; the first image
    // lands in slot 2 and gets -2.
    return -static_cast<Handle>(images_.size() - 1);
}

ScreenConsole::Image* ScreenConsole::image(Handle handle) {
    // Handles above -2 (0, -1 and every positive one) and those past the last slot name nothing:
    // with four slots, -3 is valid and -4 is not.
    if (handle > -reservedSlots || -static_cast<long long>(handle) >= std::ssize(images_)) {
        return nullptr;
    }
    return &images_[static_cast<std::size_t>(-handle)];
}

void ScreenConsole::setWindowTitle(std::string_view title) {
    platform_.checkpoint();
    platform_.setTitle(title);
}

Handle ScreenConsole::createImage(int width, int height, int depth) {
    platform_.checkpoint();
    // The script only ever makes the one screen image size the window has.
    if (width != screenWidth || height != screenHeight || depth != 32) return -1;
    Image image;
    try {
        image.screen = std::make_unique<Screen>();
    } catch (const std::bad_alloc&) {
        return -1;
    }
    image.screen->setFont(current_->font());
    return addImage(std::move(image));
}

void ScreenConsole::setScreenImage(Handle handle) {
    platform_.checkpoint();
    Image* const next = image(handle);
    // Selecting the image already shown returns here; going on would destroy the screen being
    // kept.
    if (!next || !next->screen || handle == currentHandle_) return;
    // current_ changes and the old screen is freed under the lock, so copyFrame and copyChanges,
    // which take it, see either the old screen or the new one; the whole frame is marked changed.
    const FrameLock frameLock(*this);
    // The screen image that stops showing is never drawn on again: a restart makes a new one.
    if (Image* const previous = image(currentHandle_)) {
        previous->screen.reset();
    } else {
        firstPage_.reset();
    }
    current_ = next->screen.get();
    currentHandle_ = handle;
}

Handle ScreenConsole::loadFont(std::string_view file, int size, std::string_view options) {
    platform_.checkpoint();
    // A restart loads the same font again; it is opened once.
    std::string key = std::string(file) + '\0' + std::to_string(size) + '\0' + std::string(options);
    // The NUL bytes keep the key's fields apart, so file x1 at size 2 and file x at size 12
    // differ.
    const auto found = std::find_if(fonts_.begin(), fonts_.end(),
                                    [&key](const LoadedFont& loaded) { return loaded.key == key; });
    if (found != fonts_.end()) return firstFontHandle + static_cast<Handle>(found - fonts_.begin());
    // The next handle would be 32 plus the count; with 992 fonts that is 1024, past the last, so
    // the load fails.
    if (firstFontHandle + std::ssize(fonts_) > lastFontHandle) return -1;
    std::unique_ptr<Font> font = Font::load(fontFaces_, std::string(file), size, options);
    if (!font) return -1;
    fonts_.push_back({std::move(key), std::move(font)});
    return firstFontHandle + static_cast<Handle>(fonts_.size() - 1);
}

void ScreenConsole::selectFont(Handle font, int line) {
    platform_.checkpoint();
    if (font < firstFontHandle || font - firstFontHandle >= std::ssize(fonts_)) {
        raise(invalidHandle, line);
        return;
    }
    current_->setFont(fonts_[static_cast<std::size_t>(font - firstFontHandle)].font.get());
    current_->layout().setView(1, lastRow - 1);
}

void ScreenConsole::clearScreen(Argb colour) {
    platform_.checkpoint();
    const FrameLock frameLock(*this);
    current_->clear(colour);
}

Handle ScreenConsole::loadImage(std::string_view file) {
    platform_.checkpoint();
    std::shared_ptr<const Picture> picture = pictureFiles_.load(file);
    if (!picture) return -1;
    return addImage({std::move(picture), nullptr});
}

void ScreenConsole::putImage(int x, int y, Handle handle, int line) {
    platform_.checkpoint();
    const Image* const found = image(handle);
    // A screen image from createImage holds no picture, so its handle raises the error too.
    if (!found || !found->picture) {
        raise(invalidHandle, line);
        return;
    }
    const FrameLock frameLock(*this);
    current_->draw(*found->picture, x, y);
}

void ScreenConsole::setCursor(int row, int column, int line) {
    platform_.checkpoint();
    // Only the cursor moves, so no frame lock is taken.
    if (!current_->layout().setCursor(row, column)) raise(illegalFunctionCall, line);
}

int ScreenConsole::cursorRow() {
    platform_.checkpoint();
    return current_->layout().row();
}

void ScreenConsole::fitText(std::string_view text) {
    platform_.checkpoint();
    const FrameLock frameLock(*this);
    current_->layout().fit(text);
}

void ScreenConsole::printText(std::string_view text, bool lineBreak) {
    platform_.checkpoint();
    // Each run of text around a byte 7 is a drawing step of its own: the tone and its pause
    // leave the frame to the presenting pass.
    for (;;) {
        // "AB\aC" with a line break prints AB without one, sounds the bell, then prints C with the
        // break; text with no byte 7 is a single step.
        const std::size_t bellAt = text.find('\a');
        {
            const FrameLock frameLock(*this);
            current_->layout().print(text.substr(0, bellAt), bellAt == text.npos && lineBreak);
        }
        if (bellAt == text.npos) return;
        bell();
        text.remove_prefix(bellAt + 1);
    }
}

void ScreenConsole::nextZone() {
    platform_.checkpoint();
    const FrameLock frameLock(*this);
    current_->layout().nextZone();
}

void ScreenConsole::blankRows(int top, int bottom) {
    platform_.checkpoint();
    const FrameLock frameLock(*this);
    current_->layout().blankRows(top, bottom);
}

void ScreenConsole::setScrollTop(int row) {
    platform_.checkpoint();
    current_->layout().setScrollTop(row);
}

std::string ScreenConsole::inputLine(LineTarget target) {
    platform_.checkpoint();
    Screen& screen = *current_;
    TextLayout& layout = screen.layout();
    const int startRow = layout.row();
    const int startColumn = layout.column();
    // Backspace restores the screen as it was when input began and prints the line again.
    Screen::Snapshot start;
    try {
        start = screen.snapshot();
    } catch (const std::bad_alloc&) {
        platform_.criticalError("Critical Error #16", "Out of memory");
    }

    std::string line;
    bool barShown = false;
    const auto showBar = [&](bool show) {
        if (show == barShown) return;
        // Only the bar's pixel rows are marked changed, so a blink copies rowHeight rows rather
        // than the whole frame.
        const int top = (layout.row() - 1) * rowHeight;
        const FrameLock frameLock(*this, {top, top + rowHeight});
        screen.invertCursorBar();
        barShown = show;
    };
    for (;;) {
        // The bar shows while bit 9 of the ticks is clear: the wait ends when it flips.
        const std::uint32_t now = platform_.ticks();
        // At tick 1000 bit 9 is set, so the bar hides, and the wait is 512 - 488 = 24 ms, ending
        // at tick 1024 when it shows again.
        showBar((now & 512) == 0);
        const std::optional<Key> key =
            platform_.waitKey(std::chrono::milliseconds(512 - now % 512));
        // Timeouts and extended keys only go round again to blink the bar.
        if (!key || (key->character == 0 && key->scanCode != 0)) continue;
        // The bar is hidden before the line changes, so neither printing nor the snapshot restore
        // meets inverted pixels.
        showBar(false);

        LineEdit edit = editLine(line, key->character, target);
        if (edit.bell) {
            bell();
            continue;
        }
        const FrameLock frameLock(*this);
        if (edit.accepted) {
            layout.lineBreak();
            break;
        }
        // A longer line prints only its new tail; a shorter one restores pixels and ring offset,
        // returns the cursor and reprints the whole line, undoing any scroll its printing caused.
        if (edit.line.size() > line.size()) {
            layout.print(std::string_view(edit.line).substr(line.size()), false);
        } else if (edit.line.size() < line.size()) {
            screen.restore(start);
            layout.setCursor(startRow, startColumn);
            layout.print(edit.line, false);
        }
        line = std::move(edit.line);
    }
    // A stop that came with the line's end must keep the line from being acted on.
    platform_.checkpoint();
    return line;
}

void ScreenConsole::readLine(std::string& target) {
    target = parseTextLine(inputLine(LineTarget::Text)).value();
}

void ScreenConsole::readNumber(float& target) {
    target = parseNumberLine(inputLine(LineTarget::Number)).value();
}

float ScreenConsole::timer() {
    platform_.checkpoint();
    return timerSeconds(platform_.ticks(), platform_.startTimeOfDay());
}

void ScreenConsole::seedRandom(double seed) {
    platform_.checkpoint();
    random_.seed(seed);
}

float ScreenConsole::nextRandom() {
    platform_.checkpoint();
    return random_.next();
}

void ScreenConsole::end() {
    platform_.checkpoint();
    {
        const FrameLock frameLock(*this);
        TextLayout& layout = current_->layout();
        layout.setView(lastRow, lastRow);
        layout.lineBreak();
        layout.print("Press any key to continue", false);
    }
    // Keys pressed before the prompt are dropped, so only a later key ends the wait; waitKey
    // throws Stopped if the program is stopped meanwhile.
    platform_.discardKeys();
    while (!platform_.waitKey(1h)) {
    }
    platform_.programEnded();
    throw Stopped();
}

void ScreenConsole::copyFrame(std::span<Argb> frame) {
    const std::lock_guard lock(frameMutex_);
    current_->copyTo(frame);
}

ScreenConsole::PixelRows ScreenConsole::copyChanges(std::span<Argb> frame) {
    const std::lock_guard lock(frameMutex_);
    // Resetting changed_ to the empty {0, 0} means the next call copies nothing unless a drawing
    // step widens it again.
    const PixelRows rows = std::exchange(changed_, PixelRows{});
    current_->copyTo(frame, rows.top, rows.bottom);
    return rows;
}

}  // namespace console
