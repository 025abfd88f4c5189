// The picture loader from a file's bytes to pixels on the screen image: the PNG check, the
// real decoder (SDL_image over libpng) and drawing, which may overhang any edge of the
// screen. Whatever the file holds, the decoder logs at most a few lines.
//
// Most mutants are made chunk by chunk (see LLVMFuzzerCustomMutator).
#include <sys/mman.h>
#include <unistd.h>
#include <zlib.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <new>
#include <optional>
#include <random>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

#include "console/Pictures.hpp"
#include "console/PngBytes.hpp"
#include "console/PngFile.hpp"
#include "console/Screen.hpp"
#include "console/sdl/PngDecoder.hpp"

extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t maxSize);
// Present when a sanitizer is linked in.
extern "C" __attribute__((weak)) void __sanitizer_set_report_fd(void* fd);

namespace {

using namespace console;

// As much as the damaged picture tests let a load write.
constexpr off_t longestLog = 1000;

[[noreturn]] void fail(const char* what, long long value) {
    std::fprintf(stderr, "%s: %lld\n", what, value);
    std::abort();
}

// Standard error while a picture is read goes to a file of its own, to be measured; the
// sanitizers' reports still go to the real one.
class CaughtLog {
  public:
    CaughtLog() : file_(::memfd_create("picture-log", 0)), real_(::dup(STDERR_FILENO)) {
        if (file_ < 0 || real_ < 0) fail("no file for the log", errno);
        if (__sanitizer_set_report_fd) {
            __sanitizer_set_report_fd(reinterpret_cast<void*>(static_cast<std::intptr_t>(real_)));
        }
    }

    // What `body` writes to standard error, in bytes.
    template <typename Body>
    off_t size(Body body) {
        ::ftruncate(file_, 0);
        ::lseek(file_, 0, SEEK_SET);
        std::fflush(stderr);
        ::dup2(file_, STDERR_FILENO);
        body();
        std::fflush(stderr);
        ::dup2(real_, STDERR_FILENO);
        return ::lseek(file_, 0, SEEK_END);
    }

  private:
    int file_;
    int real_;
};

std::uint32_t bigEndian(const std::uint8_t* bytes) {
    return (std::uint32_t{bytes[0]} << 24) | (std::uint32_t{bytes[1]} << 16) |
           (std::uint32_t{bytes[2]} << 8) | std::uint32_t{bytes[3]};
}

struct Chunk {
    Bytes type;
    Bytes data;
};

bool isType(const Chunk& chunk, std::string_view type) {
    return std::equal(chunk.type.begin(), chunk.type.end(), type.begin(), type.end());
}

// The whole chunks after the signature, up to the first that does not fit in the bytes.
std::vector<Chunk> chunks(std::span<const std::uint8_t> file) {
    std::vector<Chunk> all;
    for (std::size_t at = 8; at < file.size() && file.size() - at >= 12;) {
        const std::uint32_t length = bigEndian(&file[at]);
        if (length > file.size() - at - 12) break;
        const auto start = file.begin() + static_cast<std::ptrdiff_t>(at);
        all.push_back({Bytes(start + 4, start + 8), Bytes(start + 8, start + 8 + length)});
        at += 12 + length;
    }
    return all;
}

// The signature and the chunks, each with its length and CRC right.
Bytes file(const std::vector<Chunk>& all) {
    Bytes bytes = pngSignature();
    for (const Chunk& chunk : all) {
        const std::string_view type(reinterpret_cast<const char*>(chunk.type.data()), 4);
        const Bytes whole = pngChunk(type, chunk.data);
        bytes.insert(bytes.end(), whole.begin(), whole.end());
    }
    return bytes;
}

void mutate(Bytes& bytes, std::size_t maxSize) {
    const std::size_t size = bytes.size();
    bytes.resize(std::max(maxSize, std::size_t{1}));
    bytes.resize(LLVMFuzzerMutate(bytes.data(), size, bytes.size()));
}

// The pixel rows all the IDATs hold, decompressed; nothing past 1 MB or when the stream is bad.
std::optional<Bytes> rows(const std::vector<Chunk>& all) {
    Bytes compressed;
    for (const Chunk& chunk : all) {
        if (isType(chunk, "IDAT")) {
            compressed.insert(compressed.end(), chunk.data.begin(), chunk.data.end());
        }
    }
    // Made once: clearing a megabyte for every mutant would take most of the fuzzer's time.
    static Bytes buffer(1 << 20);
    uLongf size = buffer.size();
    if (::uncompress(buffer.data(), &size, compressed.data(), compressed.size()) != Z_OK) {
        return std::nullopt;
    }
    return Bytes(buffer.begin(), buffer.begin() + static_cast<std::ptrdiff_t>(size));
}

// New pixel rows in place of the IDATs: one IDAT where the first stood.
void replaceRows(std::vector<Chunk>& all, const Bytes& raw) {
    uLongf size = ::compressBound(raw.size());
    Bytes compressed(size);
    ::compress(compressed.data(), &size, raw.data(), raw.size());
    compressed.resize(size);
    const auto first =
        std::find_if(all.begin(), all.end(), [](const Chunk& c) { return isType(c, "IDAT"); });
    if (first == all.end()) return;
    first->data = std::move(compressed);
    std::erase_if(all, [&](const Chunk& c) { return isType(c, "IDAT") && &c != &*first; });
}

// A mutant made chunk by chunk: one chunk's data changed, one between IHDR and IEND renamed,
// repeated, dropped or moved, or the pixel rows changed under the compression. Lengths and
// CRCs come out right, and IEND last.
Bytes chunkMutant(std::span<const std::uint8_t> input, std::size_t maxSize, unsigned seed) {
    std::vector<Chunk> all = chunks(input);
    std::minstd_rand random(seed);
    const auto any = [&random](std::size_t count) {
        return std::uniform_int_distribution<std::size_t>(0, count - 1)(random);
    };
    std::vector<std::size_t> inner;
    for (std::size_t i = 0; i < all.size(); ++i) {
        if (!isType(all[i], "IHDR") && !isType(all[i], "IEND")) inner.push_back(i);
    }
    const auto innerChunk = [&] {
        return all.begin() + static_cast<std::ptrdiff_t>(inner[any(inner.size())]);
    };
    switch (inner.empty() ? 0 : any(7)) {
        case 0:
            if (!all.empty()) mutate(all[any(all.size())].data, maxSize / 2);
            break;
        case 1: {
            Bytes& type = innerChunk()->type;
            mutate(type, 4);
            type.resize(4, 'A');
            break;
        }
        case 2: {
            const auto chosen = innerChunk();
            all.insert(chosen, Chunk(*chosen));
            break;
        }
        case 3:
            all.erase(innerChunk());
            break;
        case 4:
            std::iter_swap(innerChunk(), innerChunk());
            break;
        default:
            if (std::optional<Bytes> raw = rows(all)) {
                mutate(*raw, raw->size() * 2 + 16);
                replaceRows(all, *raw);
            }
    }
    // Every mutant ends in image data and IEND, as a picture file does, or the inputs that
    // the check turns away would soon be most of the corpus.
    std::erase_if(all, [](const Chunk& chunk) { return isType(chunk, "IEND"); });
    if (std::none_of(all.begin(), all.end(),
                     [](const Chunk& chunk) { return isType(chunk, "IDAT"); })) {
        all.push_back({{'I', 'D', 'A', 'T'}, {}});
    }
    all.push_back({{'I', 'E', 'N', 'D'}, {}});
    return file(all);
}

}  // namespace

extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size,
                                               std::size_t maxSize, unsigned seed) {
    // Most mutants keep the chunk structure, or the check would turn nearly all of them away
    // before the decoder saw them; the rest are changed byte by byte.
    if (seed % 8 != 0) {
        const Bytes mutant = chunkMutant({data, size}, maxSize, seed / 8);
        if (mutant.size() <= maxSize) {
            std::copy(mutant.begin(), mutant.end(), data);
            return mutant.size();
        }
    }
    return LLVMFuzzerMutate(data, size, maxSize);
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static CaughtLog log;
    static Screen screen;

    std::shared_ptr<const Picture> picture;
    const off_t logged = log.size([&] {
        try {
            picture = readPicture(sdl::pngDecoder(), {data, size});
        } catch (const std::bad_alloc&) {
        }
    });
    if (logged > longestLog) fail("bytes logged while reading the picture", logged);
    if (!picture) return 0;

    const int width = picture->width;
    const int height = picture->height;
    if (width < 1 || width > largestPictureSide) fail("width", width);
    if (height < 1 || height > largestPictureSide) fail("height", height);
    if (picture->pixels.size() != static_cast<std::size_t>(width) * height) {
        fail("pixels", static_cast<long long>(picture->pixels.size()));
    }
    // Where the game draws, over the top left and bottom right corners, and centred (over
    // every edge when large).
    for (const auto& [x, y] : {std::pair{40, 0},
                               {1 - width, 1 - height},
                               {screenWidth - 1, screenHeight - 1},
                               {(screenWidth - width) / 2, (screenHeight - height) / 2}}) {
        screen.draw(*picture, x, y);
    }
    return 0;
}
