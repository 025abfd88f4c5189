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

// Loads and draws `file` in a child, which must end promptly with status 0 and a short log.
void expectInChild(const PictureFolder& folder, const std::string& file,
                   const std::function<bool(ConsoleOnScreen&, Handle)>& drawn) {
    const ChildEnd end = inChild(folder.path("stderr.txt"), [&file, &drawn] {
        ConsoleOnScreen screen(sdl::pngDecoder(), sdl::ttfFonts(), fontFile());
        const Handle picture = screen.console.loadImage(file);
        screen.platform.answers = {true};
        screen.console.putImage(40, 0, picture, 1280);
        return drawn(screen, picture) ? 0 : 1;
    });
    EXPECT_TRUE(end.exited) << file << " hung, crashed or flooded the log";
    EXPECT_EQ(end.status, 0) << file;
    EXPECT_LT(end.errorBytes, 1000u) << file;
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
        expectInChild(folder, file, [](ConsoleOnScreen& screen, Handle picture) {
            const std::vector<std::string> box{"Unhandled Error #258",
                                               "Line:1280\nInvalid handle\nContinue?"};
            return picture == -1 && screen.platform.boxes == box;
        });
    }
}

// The decoder would log a line for each chunk it finds wrong or repeated; a file of thousands
// still loads with a line or two.
TEST(DamagedPictures, ThousandsOfChunksLoadPromptlyWithAShortLog) {
    PictureFolder folder;
    const Bytes signature = pngSignature();
    const Bytes header = pngHeader(2, 2);
    const Bytes imageData = compressedRows({{255, 0, 0, 0, 255, 0}, {0, 0, 255, 255, 255, 255}});
    const Bytes pixels = pngChunk("IDAT", imageData);
    const Bytes end = pngChunk("IEND", {});
    constexpr int many = 10000;
    Bytes imageDataByteByByte;
    for (const std::uint8_t byte : imageData) {
        const Bytes piece = pngChunk("IDAT", {byte});
        imageDataByteByByte.insert(imageDataByteByByte.end(), piece.begin(), piece.end());
    }
    const struct {
        const char* name;
        Bytes bytes;
    } cases[] = {
        {"backgrounds.grh",
         joined({signature, header, repeated(pngChunk("bKGD", {0}), many), pixels, end})},
        {"gammas.grh", joined({signature, header,
                               repeated(pngChunk("gAMA", {0, 0, 0xB1, 0x8F}), many), pixels, end})},
        {"transparencies.grh",
         joined({signature, header, repeated(pngChunk("tRNS", {0, 1, 0, 1, 0, 1}), many), pixels,
                 end})},
        {"texts.grh",
         joined({signature, header, pixels, repeated(pngChunk("tEXt", {'a', 0}), many), end})},
        {"pieces.grh", joined({signature, header, repeated(pngChunk("IDAT", {}), many),
                               imageDataByteByByte, end})},
    };
    for (const auto& c : cases) {
        expectInChild(folder, folder.write(c.name, c.bytes),
                      [](ConsoleOnScreen& screen, Handle picture) {
                          const ScreenConsole& drawn = screen.console;
                          return picture != -1 && screen.platform.boxes.empty() &&
                                 drawn.pixel(40, 0) == opaque(255, 0, 0) &&
                                 drawn.pixel(41, 0) == opaque(0, 255, 0) &&
                                 drawn.pixel(40, 1) == opaque(0, 0, 255) &&
                                 drawn.pixel(41, 1) == opaque(255, 255, 255);
                      });
    }
}

}  // namespace
}  // namespace console
