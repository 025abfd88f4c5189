/*
 * Shows a modal error box with Yes and No buttons or a single OK button, and tells which one was
 * chosen.
 */
#include "console/sdl/MessageBox.hpp"

#include <array>

namespace console::sdl {

namespace {

constexpr int no = 0;
constexpr int yes = 1;

}  // namespace

std::optional<bool> showMessageBox(const MessageBox& box, SDL_Window* parent) {
    // Yes is the Return-key default and No the Escape-key default.
    const std::array yesNo{
        SDL_MessageBoxButtonData{SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT, yes, "Yes"},
        SDL_MessageBoxButtonData{SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, no, "No"}};
    // OK answers both Return and Escape and carries the yes id, so choosing it gives true.
    const std::array ok{SDL_MessageBoxButtonData{
        SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT | SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, yes,
        "OK"}};
    const SDL_MessageBoxData data{
        SDL_MESSAGEBOX_ERROR | SDL_MESSAGEBOX_BUTTONS_LEFT_TO_RIGHT,
        parent,
        box.caption.c_str(),
        box.text.c_str(),
        box.yesNo ? static_cast<int>(yesNo.size()) : static_cast<int>(ok.size()),
        box.yesNo ? yesNo.data() : ok.data(),
        nullptr};
    int button = no;
    // A box that cannot be shown gives none, which the caller can tell apart from either answer.
    if (SDL_ShowMessageBox(&data, &button) != 0) return std::nullopt;
    return button == yes;
}

}  // namespace console::sdl
