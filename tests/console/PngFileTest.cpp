/*
 * Tests drawingChunks, which walks a PNG byte string chunk by chunk. It returns nullopt unless the
 * file is whole, every CRC matches, IHDR comes first with sane sides, depth and colour type, there
 * is IDAT, and nothing follows an empty IEND. Otherwise it returns a new PNG holding only what
 * drawing needs: IHDR, PLTE and tRNS, the IDAT data joined into one chunk, and IEND. The files are
 * built with the PngBytes helpers, so each case spoils exactly one part.
 */
#include <gtest/gtest.h>

#include "PngBytes.hpp"
#include "console/PngFile.hpp"

namespace console {
namespace {

TEST(PngFile, OnlyWholeIntactPngsOfSaneSizeGetThrough) {
    const Bytes signature = pngSignature();
    const Bytes header = pngHeader(720, 392);
    const Bytes data = pngChunk("IDAT", {1, 2, 3});
    const Bytes end = pngChunk("IEND", {});
    const Bytes shortBackground = pngChunk("bKGD", {0});
    // The copy follows the chunk layout: 4 length bytes, 4 type bytes, the data, then 4 CRC bytes.
    const auto changed = [&data](std::size_t at, std::uint8_t value) {
        Bytes bytes = data;
        bytes.at(at) = value;
        return bytes;
    };
    // Byte 8 is the first data byte, so changing it no longer matches the stored CRC.
    const Bytes badCrc = changed(8, 9);  // the first data byte
    // Byte 3 is the low byte of the length, which changes the length from 3 to 4.
    const Bytes longerThanTheFile = changed(3, 4);
    // Byte 0 is the high byte of the length, giving 0xFF000003.
    const Bytes hugeLength = changed(0, 0xFF);
    const std::string svg = "<svg xmlns='http://www.w3.org/2000/svg' width='9' height='9'/>";

    const struct {
        const char* what;
        Bytes bytes;
        // sound marks whether drawingChunks should accept the file.
        bool sound;
    } cases[] = {
        {"whole", joined({signature, header, data, end}), true},
        {"two IDATs and an ancillary chunk",
         joined({signature, header, shortBackground, data, data, end}), true},
        {"alpha", joined({signature, pngHeader(2, 2, 8, 6), data, end}), true},
        {"the largest sides", pngFile(4096, 4096, {0}), true},
        {"empty", {}, false},
        {"the signature alone", signature, false},
        {"another format", Bytes(svg.begin(), svg.end()), false},
        {"truncated in a short bKGD",
         joined({signature, header, Bytes(shortBackground.begin(), shortBackground.end() - 2)}),
         false},
        {"ends after a chunk", joined({signature, header, shortBackground}), false},
        {"CRC wrong", joined({signature, header, badCrc, end}), false},
        {"chunk longer than the file", joined({signature, header, longerThanTheFile, end}), false},
        {"length near 4 GB", joined({signature, header, hugeLength, end}), false},
        {"IHDR not first", joined({signature, data, header, end}), false},
        {"no IDAT", joined({signature, header, end}), false},
        {"bytes after IEND", joined({signature, header, data, end, {0}}), false},
        {"IEND with data", joined({signature, header, data, pngChunk("IEND", {0})}), false},
        {"16000 x 16000", pngFile(16000, 16000, {0}), false},
        {"4097 wide", pngFile(4097, 1, {0}), false},
        {"no height", pngFile(1, 0, {0}), false},
        {"width over 2^31", pngFile(0x80000001u, 1, {0}), false},
        {"bit depth 3", joined({signature, pngHeader(2, 2, 3, 2), data, end}), false},
        {"colour type 5", joined({signature, pngHeader(2, 2, 8, 5), data, end}), false},
    };
    // Only acceptance is checked here; what gets kept is checked in the next test.
    for (const auto& c : cases) EXPECT_EQ(drawingChunks(c.bytes).has_value(), c.sound) << c.what;
}

TEST(PngFile, TheDecoderGetsOnlyTheChunksThatDrawThePicture) {
    const Bytes signature = pngSignature();
    const Bytes header = pngHeader(720, 392);
    const Bytes paletteHeader = pngHeader(2, 2, 8, 3);
    const Bytes end = pngChunk("IEND", {});
    const Bytes palette = pngChunk("PLTE", {1, 2, 3, 4, 5, 6});
    const Bytes transparency = pngChunk("tRNS", {0});
    const Bytes gamma = pngChunk("gAMA", {0, 0, 0xB1, 0x8F});
    const Bytes text = pngChunk("tEXt", {'a', 0, 'b'});
    const Bytes background = pngChunk("bKGD", {0, 0, 0, 0, 0, 0});

    const struct {
        const char* what;
        // The third case shows that only the first PLTE and first tRNS survive, that those after
        // IDAT are dropped, and that gAMA, bKGD and tEXt always go. The IDAT pieces in the second
        // case are joined in order, and the empty one adds nothing.
        Bytes file;
        Bytes drawing;
    } cases[] = {
        {"a picture of the art build",
         joined({signature, header, background, pngChunk("IDAT", {1, 2}), end}),
         joined({signature, header, pngChunk("IDAT", {1, 2}), end})},
        {"image data in pieces between other chunks",
         joined({signature, header, pngChunk("IDAT", {1}), text, pngChunk("IDAT", {}),
                 pngChunk("IDAT", {2, 3}), end}),
         joined({signature, header, pngChunk("IDAT", {1, 2, 3}), end})},
        {"palette and transparency amid repeated and misplaced chunks",
         joined({signature, paletteHeader, gamma, gamma, palette, background, transparency,
                 pngChunk("tRNS", {9}), pngChunk("PLTE", {7, 8, 9}), pngChunk("IDAT", {1}),
                 pngChunk("tRNS", {8}), end}),
         joined({signature, paletteHeader, palette, transparency, pngChunk("IDAT", {1}), end})},
    };
    // The output keeps the order IHDR, PLTE, tRNS, IDAT, IEND, with fresh lengths and CRCs.
    for (const auto& c : cases) EXPECT_EQ(drawingChunks(c.file), c.drawing) << c.what;
}

}  // namespace
}  // namespace console
