// Picture files that are damaged, of another format or absurdly large fail to load and give
// the error box when drawn. Each load runs in a child process under an alarm, so a load that
// hangs or crashes fails its case instead of the whole suite.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "console/Fixtures.hpp"
#include "console/PngBytes.hpp"
#include "console/sdl/PngDecoder.hpp"
#include "console/sdl/TtfFonts.hpp"

namespace console {
namespace {

struct ChildEnd {
    bool exited = false;
    int status = -1;
    std::uintmax_t errorBytes = 0;  // what it wrote to standard error
};

ChildEnd inChild(const std::string& errorFile, const std::function<int()>& body) {
    const pid_t child = fork();
    if (child == 0) {
        const int error = ::open(errorFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        ::dup2(error, STDERR_FILENO);
        // A runaway log ends the child as soon as a hang would.
        const rlimit logLimit{1 << 16, 1 << 16};
        ::setrlimit(RLIMIT_FSIZE, &logLimit);
        ::alarm(10);
        ::_exit(body());
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    return {WIFEXITED(status), WEXITSTATUS(status), std::filesystem::file_size(errorFile)};
}

TEST(DamagedPictures, FailToLoadPromptlyAndGiveTheErrorBoxWhenDrawn) {
    PictureFolder folder;
    const Bytes shortBackground = pngChunk("bKGD", {0});
    const std::string svg =
        "<svg xmlns='http://www.w3.org/2000/svg' width='99999999' height='99999999'>"
        "<rect width='99999999' height='99999999'/></svg>";
    const struct {
        const char* name;
        Bytes bytes;
    } cases[] = {
        {"truncated.grh", joined({pngSignature(), pngHeader(2, 2),
                                  Bytes(shortBackground.begin(), shortBackground.end() - 2)})},
        {"unfinished.grh", joined({pngSignature(), pngHeader(2, 2), shortBackground})},
        {"drawing.grh", Bytes(svg.begin(), svg.end())},
        {"huge.grh", pngFile(16000, 16000, {0x78, 0x9C, 0x03, 0x00, 0x00, 0x00, 0x00, 0x01})},
        {"empty.grh", {}},
        {"picture.gif", {'G', 'I', 'F', '8', '9', 'a', 1, 0, 1, 0, 0, 0, 0, ';'}},
    };
    std::vector<std::string> files;
    for (const auto& c : cases) files.push_back(folder.write(c.name, c.bytes));
    files.push_back(folder.path("missing.grh"));

    for (const std::string& file : files) {
        const ChildEnd end = inChild(folder.path("stderr.txt"), [&file] {
            ConsoleOnScreen screen(sdl::pngDecoder(), sdl::ttfFonts(), fontFile());
            const Handle picture = screen.console.loadImage(file);
            screen.platform.answers = {true};
            screen.console.putImage(40, 0, picture, 1280);
            const std::vector<std::string> box{"Unhandled Error #258",
                                               "Line:1280\nInvalid handle\nContinue?"};
            return picture == -1 && screen.platform.boxes == box ? 0 : 1;
        });
        EXPECT_TRUE(end.exited) << file << " hung or crashed";
        EXPECT_EQ(end.status, 0) << file;
        EXPECT_LT(end.errorBytes, 1000u) << file;
    }
}

}  // namespace
}  // namespace console
