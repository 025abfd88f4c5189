// Standard output and standard error go to "stdout.txt" and "stderr.txt" in the working
// directory (the program's folder) while the program runs; each file is deleted at the end
// when nothing was written to it. A stream whose file cannot be made stays as it was. A link
// or another file's second name in a file's place is replaced, never written through.
#pragma once

#include <array>
#include <cstdio>
#include <filesystem>

namespace console::sdl {

class OutputFiles {
  public:
    OutputFiles();
    OutputFiles(const OutputFiles&) = delete;
    OutputFiles& operator=(const OutputFiles&) = delete;
    ~OutputFiles();

  private:
    struct Redirect {
        std::FILE* stream;
        int descriptor;
        std::filesystem::path file;
        int inherited = -1;  // the stream's own descriptor, kept to be put back
    };

    std::array<Redirect, 2> redirects_;
};

}  // namespace console::sdl
