/*
 * Loads a TrueType face at the point size whose line height equals the requested size plus 2, and
 * renders each byte's glyph on first use and caches it as rowHeight rows of coverage. load reads
 * the height once at 1000 points, scales it to the target, and then corrects by one point down and
 * one point up. glyph renders through the face once per byte and trims the rendering to its bottom
 * rows.
 */
#include "console/Font.hpp"

#include <algorithm>
#include <cctype>

#include "console/TextLayout.hpp"

namespace console {

namespace {

// Lowercases the text before searching, so the match ignores case; `word` itself must be lower
// case.
bool contains(std::string_view text, std::string_view word) {
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char ch) { return static_cast<char>(std::tolower(ch)); });
    return lower.find(word) != std::string::npos;
}

}  // namespace

Font::Font(std::unique_ptr<FontFace> face, int pointSize, bool blend)
    : face_(std::move(face)), pointSize_(pointSize), blend_(blend) {}

std::unique_ptr<Font> Font::load(const FontFaces& faces, const std::string& file, int size,
                                 std::string_view options) {
    // Scale to a target height of size + 2 from a reading at 1000 points, then step once
    // down and once up to reach it.
    const int target = size + 2;
    const std::unique_ptr<FontFace> probe = faces.open(file, 1000);
    if (!probe || probe->height() <= 0) return nullptr;
    // Example: size 14 gives a target of 16, and a height of 1160 at 1000 points gives 16 * 1000 /
    // 1160 = 13.79, which truncates to 13 points.
    int points = static_cast<int>(target * (1000.0 / probe->height()));
    std::unique_ptr<FontFace> face = faces.open(file, points);
    if (face && face->height() > target) face = faces.open(file, --points);
    if (face && face->height() < target) face = faces.open(file, ++points);
    if (!face) return nullptr;
    return std::make_unique<Font>(std::move(face), points, !contains(options, "dontblend"));
}

const Glyph& Font::glyph(unsigned char ch) {
    auto& slot = glyphs_[ch];
    if (slot) return *slot;
    Glyph& glyph = slot.emplace();
    const std::optional<GlyphImage> image = face_->render(ch, blend_);
    // The empty glyph stays in its slot, so the face is not asked for that byte again.
    if (!image) return glyph;  // a byte the font cannot draw takes no room
    glyph.width = image->width;
    glyph.coverage.assign(static_cast<std::size_t>(glyph.width) * rowHeight, 0);
    // A rendering taller than rowHeight loses its top rows; a shorter one fills the top rows and
    // leaves the rest at 0.
    const int skip = std::max(0, image->height - rowHeight);
    const int rows = std::min(rowHeight, image->height);
    const auto kept = image->coverage.begin() + static_cast<std::ptrdiff_t>(skip) * glyph.width;
    std::copy(kept, kept + static_cast<std::ptrdiff_t>(rows) * glyph.width, glyph.coverage.begin());
    return glyph;
}

}  // namespace console
