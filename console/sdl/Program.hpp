// The programs' start-up and the console loop on the main thread; the script runs on a
// thread of its own and sees only the console.
#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>

#include "console/Console.hpp"
#include "console/sdl/MessageBox.hpp"

namespace console::sdl {

struct ProgramOptions {
    // Answers the message boxes in place of the player (nothing: the box could not be shown);
    // empty to show them.
    std::function<std::optional<bool>(const MessageBox&)> answerBox;
    // Standard output and error into "stdout.txt" and "stderr.txt" beside the program.
    bool outputFiles = true;
    // The folder of the data and output files; empty for the program's own.
    std::filesystem::path folder;
    // How long the way out waits for a stopped script to unwind before the process ends
    // without it. Tests on a busy machine give it longer.
    std::chrono::milliseconds scriptUnwinding{1000};
};

// Runs the script on the console and returns the program's exit status. `argv0` places the
// program only where the system cannot tell where its file lies.
int runProgram(const char* argv0, const std::function<void(Console&)>& script,
               const ProgramOptions& options = {});

}  // namespace console::sdl
