#include "console/sdl/OutputFiles.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <system_error>

namespace console::sdl {

OutputFiles::OutputFiles()
    : redirects_{Redirect{stdout, STDOUT_FILENO, std::filesystem::absolute("stdout.txt")},
                 Redirect{stderr, STDERR_FILENO, std::filesystem::absolute("stderr.txt")}} {
    for (Redirect& redirect : redirects_) {
        const int file =
            ::open(redirect.file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
        if (file < 0) continue;
        std::fflush(redirect.stream);
        const int inherited = ::fcntl(redirect.descriptor, F_DUPFD_CLOEXEC, 0);
        if (inherited >= 0 && ::dup2(file, redirect.descriptor) >= 0) {
            redirect.inherited = inherited;
        } else {
            if (inherited >= 0) ::close(inherited);
            std::error_code ignored;
            std::filesystem::remove(redirect.file, ignored);
        }
        ::close(file);
    }
}

OutputFiles::~OutputFiles() {
    for (Redirect& redirect : redirects_) {
        if (redirect.inherited < 0) continue;
        std::fflush(redirect.stream);
        struct stat written {};
        const bool empty = ::fstat(redirect.descriptor, &written) == 0 && written.st_size == 0;
        ::dup2(redirect.inherited, redirect.descriptor);
        ::close(redirect.inherited);
        std::error_code ignored;
        if (empty) std::filesystem::remove(redirect.file, ignored);
    }
}

}  // namespace console::sdl
