#include "console/sdl/OutputFiles.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

namespace console::sdl {

namespace {

// Opens the file empty without following a link or emptying anything but a file of ours: a
// link, a file with other names, a FIFO or a device in its place is replaced by a new file,
// and whatever it led to stays as it was. Minus one when that cannot be done.
int openOwnFile(const std::filesystem::path& file) {
    // Non-blocking, since a FIFO would wait for a reader here.
    const int existing =
        ::open(file.c_str(), O_WRONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0666);
    if (existing >= 0) {
        struct stat found {};
        if (::fstat(existing, &found) == 0 && S_ISREG(found.st_mode) && found.st_nlink == 1 &&
            ::ftruncate(existing, 0) == 0 && ::fcntl(existing, F_SETFL, 0) == 0) {
            return existing;
        }
        ::close(existing);
    }
    if (::unlink(file.c_str()) != 0 && errno != ENOENT) return -1;
    return ::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
}

}  // namespace

OutputFiles::OutputFiles()
    : redirects_{Redirect{stdout, STDOUT_FILENO, std::filesystem::absolute("stdout.txt")},
                 Redirect{stderr, STDERR_FILENO, std::filesystem::absolute("stderr.txt")}} {
    for (Redirect& redirect : redirects_) {
        const int file = openOwnFile(redirect.file);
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
