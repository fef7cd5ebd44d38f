// Where a window goes so that it sits in the middle of the screen, frame
// and title bar included.
#pragma once

namespace qbc {

struct ScreenRect {
    int left, top, width, height;
    friend constexpr bool operator==(const ScreenRect&, const ScreenRect&) = default;
};

// The frame's thickness outside the client area on each side.
struct FrameMargins {
    int left = 0, top = 0, right = 0, bottom = 0;
    friend constexpr bool operator==(const FrameMargins&, const FrameMargins&) = default;
};

struct ScreenPoint {
    int x, y;
    friend constexpr bool operator==(const ScreenPoint&, const ScreenPoint&) = default;
};

// The top-left corner of the client area. The framed window is centred on
// the area; one too big for it keeps its title bar on the screen.
constexpr ScreenPoint Centred_Client_Position(
    int client_width, int client_height, const FrameMargins& frame, const ScreenRect& area)
{
    const int outer_width = client_width + frame.left + frame.right;
    const int outer_height = client_height + frame.top + frame.bottom;
    const auto start = [](int origin, int room, int size) {
        const int free = room - size;
        return origin + (free >= 0 ? free / 2 : 0);
    };
    return { start(area.left, area.width, outer_width) + frame.left,
        start(area.top, area.height, outer_height) + frame.top };
}

} // namespace qbc
