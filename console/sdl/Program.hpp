// The programs' start-up and the console loop on the main thread; the script runs on a
// thread of its own and sees only the console.
#pragma once

#include <functional>

#include "console/Console.hpp"

namespace console::sdl {

// Runs the script on the console and returns the program's exit status.
int runProgram(const char* argv0, const std::function<void(Console&)>& script);

}  // namespace console::sdl
