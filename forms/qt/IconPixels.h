// The window icons' pictures as pixels built into the program, so that
// showing a window decodes no image: premultiplied ARGB, row by row, one
// 32-bit word a pixel. Generated from the rendered artwork when the program
// is built.
#pragma once

#include <cstdint>
#include <span>

namespace qbc::qt {

struct IconPixels {
    int side;
    const std::uint32_t* argb;
};

// From small to large.
extern const std::span<const IconPixels> App_Icon_Pixels;
extern const std::span<const IconPixels> About_Icon_Pixels;

} // namespace qbc::qt
