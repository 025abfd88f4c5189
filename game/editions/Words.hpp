// Texts that more than one part of the script prints.
#pragma once

#include <array>

#include "game/editions/Edition.hpp"

namespace game::words {

inline constexpr Said command{"COMMAND", "COMANDO"};
// The television's and the ending's screens.
inline constexpr Said pressEnter{"PRESS ENTER TO CONTINUE.", "PRESIONE ENTRAR PARA CONTINUAR."};

// The chapter passwords 1 to 5: typed at the title screen, shown by the dog's rewards.
inline constexpr std::array<Said, 5> passwords{{
    {"PURPLEOTTER", "CASADELRIOS"},
    {"SILENTHARVESTS", "CAMINODELASOMBRAS"},
    {"COPPERLAKES", "BOSQUEDORADO"},
    {"WINTERSONGOFTHEMOON", "LASPUERTASDELOSVIENTOS"},
    {"ABOVETHEGLASSHILL", "ELJARDINDEPIEDRAS"},
}};

}  // namespace game::words
