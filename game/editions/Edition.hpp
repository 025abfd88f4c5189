// The two editions of the game and the texts they print side by side.
#pragma once

namespace game {

enum class Edition { English, Spanish };

// One text in both editions; nullptr where an edition has no such text.
struct Said {
    const char* english = nullptr;
    const char* spanish = nullptr;

    const char* in(Edition edition) const {
        return edition == Edition::English ? english : spanish;
    }
};

}  // namespace game
