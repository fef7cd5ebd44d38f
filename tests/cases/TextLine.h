// A line of text as a user sees it in its box, read from the box's pixels
// alone, the same way for both programs: where its ink is, whether a glyph
// runs into the box's right edge (where a label that neither wraps nor
// shortens its text cuts it), whether a second line shows, and whether it
// ends in an ellipsis.
#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <map>
#include <string_view>
#include <vector>

namespace user_cases {

// An address far wider than either link's box, as a distributor may set.
inline constexpr std::string_view Long_Address =
    "https://a-much-longer-address.other.example/with/a/path/that/goes/on/and/on";

struct TextLine {
    int left = 0, right = -1; // the ink's first and last column
    int lines = 0; // bands of text with a blank row between
    bool at_right_edge = false;
    bool ends_in_ellipsis = false;

    int width() const { return right < left ? 0 : right - left + 1; }
};

// colour(x, y): the pixel as 0xRRGGBB. The box's most common colour is its
// background; anything else is ink.
inline TextLine Read_Text_Line(
    int width, int height, const std::function<std::uint32_t(int, int)>& colour)
{
    std::map<std::uint32_t, int> counts;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            ++counts[colour(x, y) & 0xffffff];
    if (counts.empty())
        return {};
    const std::uint32_t background =
        std::ranges::max_element(counts, {}, [](const auto& count) { return count.second; })->first;
    const auto index = [](int i) { return static_cast<std::size_t>(i); };
    std::vector<bool> ink(index(width * height));
    const auto ink_at = [&](int x, int y) { return ink[index(y * width + x)]; };
    TextLine line { width, -1 };
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            if ((colour(x, y) & 0xffffff) != background) {
                ink[index(y * width + x)] = true;
                line.left = std::min(line.left, x);
                line.right = std::max(line.right, x);
            }
    if (line.width() == 0)
        return {};

    // An underline is a row drawn along most of the text; no glyph is that
    // wide. It is left out of what follows: it runs under an ellipsis too.
    std::vector<bool> underline(index(height)), glyphs(index(height));
    for (int y = 0; y < height; ++y) {
        int run = 0, longest = 0;
        for (int x = 0; x < width; ++x) {
            run = ink_at(x, y) ? run + 1 : 0;
            longest = std::max(longest, run);
        }
        underline[index(y)] = longest >= std::max(8, line.width() / 2);
        glyphs[index(y)] = longest > 0 && !underline[index(y)];
    }
    const auto glyph_at = [&](int x, int y) { return glyphs[index(y)] && ink_at(x, y); };

    // Bands of rows holding glyphs; an underline of its own is no line.
    int first_top = 0, first_end = 0;
    for (int y = 0; y < height;) {
        bool has_glyphs = false;
        int end = y;
        for (; end < height && (glyphs[index(end)] || underline[index(end)]); ++end)
            has_glyphs = has_glyphs || glyphs[index(end)];
        if (has_glyphs && ++line.lines == 1)
            first_top = y, first_end = end;
        y = end + 1;
    }
    for (int y = 0; y < height; ++y)
        line.at_right_edge = line.at_right_edge || glyph_at(width - 1, y);

    int top = height, bottom = -1;
    for (int y = first_top; y < first_end; ++y)
        if (glyphs[index(y)])
            top = std::min(top, y), bottom = std::max(bottom, y);

    // The first line's glyphs, in runs of columns: the last three are an
    // ellipsis when each is a dot, small and low in the line.
    struct Run {
        int top, bottom, left, right;
    };
    std::vector<Run> runs;
    bool in_run = false;
    for (int x = 0; x < width; ++x) {
        int run_top = height, run_bottom = -1;
        for (int y = first_top; y < first_end; ++y)
            if (glyph_at(x, y))
                run_top = std::min(run_top, y), run_bottom = std::max(run_bottom, y);
        if (run_bottom < 0) {
            in_run = false;
            continue;
        }
        if (!in_run)
            runs.push_back({ run_top, run_bottom, x, x });
        Run& last = runs.back();
        last.top = std::min(last.top, run_top);
        last.bottom = std::max(last.bottom, run_bottom);
        last.right = x;
        in_run = true;
    }
    const int text_height = bottom - top + 1;
    const auto dot = [&](const Run& run) {
        const int size = std::max(3, text_height / 3);
        return run.bottom - run.top < size && run.right - run.left < size
            && run.top > top + text_height / 2;
    };
    line.ends_in_ellipsis = runs.size() > 3 && std::all_of(runs.end() - 3, runs.end(), dot);
    return line;
}

} // namespace user_cases
