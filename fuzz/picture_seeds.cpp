// The seed pictures of fuzz_pictures: each picture of the art build made small and written in
// one of the PNG forms the decoder reads (colour types, bit depths, palettes, transparency,
// ancillary chunks, interlacing, image data in pieces), the forms taking turns.
//   fuzz_picture_seeds PICTURE_FOLDER SEED_FOLDER
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "console/Pictures.hpp"
#include "console/PngBytes.hpp"
#include "console/sdl/PngDecoder.hpp"

namespace {

using namespace console;

// Every seed is 36 by 20 pixels, at least 8 each way, so each of the seven interlacing passes has
// pixels to hold.
constexpr int seedWidth = 36;
constexpr int seedHeight = 20;

struct Colour {
    unsigned red, green, blue;
    // The weights sum to 1000, which keeps the result in 0 to 255; white gives (255*299 + 255*587
    // + 255*114) / 1000 = 255.
    unsigned grey() const { return (red * 299 + green * 587 + blue * 114) / 1000; }
};

// One PNG form: the IHDR's bit depth and colour type, a pixel's samples in it, the chunks
// between IHDR and the image data, and how the image data is laid out.
struct Form {
    const char* name;
    std::uint8_t depth;
    std::uint8_t colourType;
    // Turns a pixel's colour into this form's samples, each of which must fit in depth bits.
    std::vector<unsigned> (*samples)(Colour);
    Bytes chunks;
    bool interlaced = false;
    std::size_t piece = 0;  // bytes of image data in each IDAT; 0 for one IDAT
};

// A PLTE chunk with three bytes per entry, red, green and blue, taken from colour(i) for each
// index.
Bytes palette(unsigned entries, Colour (*colour)(unsigned)) {
    Bytes data;
    for (unsigned i = 0; i < entries; ++i) {
        const Colour c = colour(i);
        data.insert(data.end(),
                    {static_cast<std::uint8_t>(c.red), static_cast<std::uint8_t>(c.green),
                     static_cast<std::uint8_t>(c.blue)});
    }
    return pngChunk("PLTE", data);
}

const std::vector<Form>& forms() {
    static const std::vector<Form> all{
        {"rgb", 8, 2,
         [](Colour c) {
             return std::vector{c.red, c.green, c.blue};
         },
         joined({pngChunk("bKGD", {0, 0, 0, 0, 0, 0}), pngChunk("gAMA", {0, 0, 0xB1, 0x8F})})},
        {"rgba", 8, 6,
         [](Colour c) {
             return std::vector{c.red, c.green, c.blue, (c.red + c.green) / 2};
         },
         joined({pngChunk("sRGB", {0}), pngChunk("tEXt", {'T', 'i', 't', 'l', 'e', 0, 'Z'})})},
        {"palette", 8, 3,
         [](Colour c) {
             // A 3-3-2 palette index made of the top three bits of red, the top three of green and
             // the top two of blue. Red 255, green 0, blue 0 gives 224, and the palette below maps
             // index 224 back to red 255.
             return std::vector{(c.red >> 5) << 5 | (c.green >> 5) << 2 | c.blue >> 6};
         },
         joined(
             {palette(
                  256,
                  [](unsigned i) {
                      return Colour{(i >> 5) * 255 / 7, (i >> 2 & 7) * 255 / 7, (i & 3) * 255 / 3};
                  }),
              pngChunk("tRNS", {0, 64, 128, 192}), pngChunk("bKGD", {0})})},
        {"grey-palette-interlaced", 2, 3, [](Colour c) { return std::vector{c.grey() >> 6}; },
         joined({palette(4,
                         [](unsigned i) {
                             // Four greys, 0, 85, 170 and 255, so the two-bit sample grey >> 6
                             // picks the nearest one at or below.
                             return Colour{i * 85, i * 85, i * 85};
                         }),
                 pngChunk("tRNS", {255, 0})}),
         true},
        {"black-and-white", 1, 0, [](Colour c) { return std::vector{c.grey() >> 7}; }, {}},
        {"grey-alpha-16", 16, 4,
         [](Colour c) {
             // Multiplying by 257 spreads 0 to 255 over the whole 16-bit range: 255 * 257 = 65535.
             return std::vector{c.grey() * 257, c.red * 257};
         },
         pngChunk("gAMA", {0, 1, 0x86, 0xA0})},
        {"rgb-16-transparent", 16, 2,
         [](Colour c) {
             return std::vector{c.red * 257, c.green * 257, c.blue * 257};
         },
         joined({pngChunk("sBIT", {8, 8, 8}), pngChunk("tRNS", {0, 0, 0, 0, 0, 0})})},
        {"rgb-in-pieces",
         8,
         2,
         [](Colour c) {
             // The same samples as rgb; only the IDAT layout differs, with 16 bytes of image data
             // in each chunk.
             return std::vector{c.red, c.green, c.blue};
         },
         {},
         false,
         16},
        {"grey-interlaced", 8, 0, [](Colour c) { return std::vector{c.grey()}; },
         pngChunk("tRNS", {0, 0}), true},
    };
    return all;
}

// A row of pixels as samples of `depth` bits, packed from the high bits of each byte.
Bytes packed(const std::vector<Colour>& row, const Form& form) {
    // Bits wait in `waiting` until a whole byte is ready; any older bits shifted past the top have
    // already been written out.
    Bytes bytes;
    unsigned waiting = 0;
    int bits = 0;
    for (const Colour colour : row) {
        for (const unsigned sample : form.samples(colour)) {
            waiting = waiting << form.depth | sample;
            bits += form.depth;
            for (; bits >= 8; bits -= 8)
                bytes.push_back(static_cast<std::uint8_t>(waiting >> (bits - 8)));
        }
    }
    // A last partial byte is padded with zero bits at the bottom: 36 one-bit samples make four
    // bytes, and then the last four bits shifted up by four.
    if (bits > 0) bytes.push_back(static_cast<std::uint8_t>(waiting << (8 - bits)));
    return bytes;
}

// The rows of the picture, or of each of the seven interlacing passes in turn.
std::vector<Bytes> rows(const std::vector<Colour>& pixels, const Form& form) {
    struct Pass {
        int x, y, dx, dy;
    };
    // The seven Adam7 passes, each a start column and row and the steps between them; without
    // interlacing, a single pass covers every pixel.
    const std::vector<Pass> passes =
        form.interlaced ? std::vector<Pass>{{0, 0, 8, 8}, {4, 0, 8, 8}, {0, 4, 4, 8}, {2, 0, 4, 4},
                                            {0, 2, 2, 4}, {1, 0, 2, 2}, {0, 1, 1, 2}}
                        : std::vector<Pass>{{0, 0, 1, 1}};
    std::vector<Bytes> all;
    for (const Pass& pass : passes) {
        for (int y = pass.y; y < seedHeight; y += pass.dy) {
            std::vector<Colour> row;
            for (int x = pass.x; x < seedWidth; x += pass.dx)
                row.push_back(pixels[y * seedWidth + x]);
            all.push_back(packed(row, form));
        }
    }
    return all;
}

Bytes seed(const std::vector<Colour>& pixels, const Form& form) {
    Bytes header;
    // IHDR holds width and height in four big-endian bytes each, then bit depth, colour type,
    // compression method 0, filter method 0 and the interlace method.
    appendBigEndian(header, seedWidth);
    appendBigEndian(header, seedHeight);
    header.insert(header.end(), {form.depth, form.colourType, 0, 0,
                                 form.interlaced ? std::uint8_t{1} : std::uint8_t{0}});
    const Bytes data = compressedRows(rows(pixels, form));
    // With a piece of 16, 100 bytes of image data make six IDATs of 16 bytes and one of 4.
    const std::size_t piece = form.piece ? form.piece : data.size();
    Bytes imageData;
    for (std::size_t at = 0; at < data.size(); at += piece) {
        const auto from = data.begin() + static_cast<std::ptrdiff_t>(at);
        const auto to =
            data.begin() + static_cast<std::ptrdiff_t>(std::min(at + piece, data.size()));
        const Bytes chunk = pngChunk("IDAT", Bytes(from, to));
        imageData.insert(imageData.end(), chunk.begin(), chunk.end());
    }
    // The form's ancillary chunks go between IHDR and the image data, where PLTE and tRNS must
    // stand.
    return joined(
        {pngSignature(), pngChunk("IHDR", header), form.chunks, imageData, pngChunk("IEND", {})});
}

std::vector<Colour> small(const Picture& picture) {
    std::vector<Colour> pixels;
    for (int y = 0; y < seedHeight; ++y) {
        for (int x = 0; x < seedWidth; ++x) {
            // Each seed pixel samples the source at the proportional spot, without averaging: with
            // a source 320 wide, seed column 35 reads column 35 * 320 / 36 = 311.
            const Argb pixel =
                picture.pixels[static_cast<std::size_t>(y * picture.height / seedHeight) *
                                   picture.width +
                               x * picture.width / seedWidth];
            // Alpha is dropped; red, green and blue come from bits 16 to 23, 8 to 15 and 0 to 7.
            pixels.push_back({pixel >> 16 & 0xFF, pixel >> 8 & 0xFF, pixel & 0xFF});
        }
    }
    return pixels;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s PICTURE_FOLDER SEED_FOLDER\n", argv[0]);
        // Exit status is 2 for wrong usage and 1 when no file in the folder reads as a picture.
        return 2;
    }
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(argv[1]))
        files.push_back(entry.path());
    // Sorted so that each run gives the same file the same form.
    std::sort(files.begin(), files.end());
    std::filesystem::create_directories(argv[2]);

    std::size_t written = 0;
    for (const std::filesystem::path& file : files) {
        std::ifstream in(file, std::ios::binary);
        const Bytes bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        const std::shared_ptr<const Picture> picture = readPicture(sdl::pngDecoder(), bytes);
        if (!picture) continue;  // the programs, the font
        // Only files that read as pictures advance the count, so the forms take turns over the
        // pictures alone.
        const Form& form = forms()[written++ % forms().size()];
        const Bytes png = seed(small(*picture), form);
        const std::filesystem::path out =
            std::filesystem::path(argv[2]) / (file.filename().string() + "." + form.name + ".png");
        std::ofstream(out, std::ios::binary)
            .write(reinterpret_cast<const char*>(png.data()),
                   static_cast<std::streamsize>(png.size()));
    }
    if (written == 0) {
        std::fprintf(stderr, "no pictures in %s\n", argv[1]);
        return 1;
    }
    return 0;
}
