// Whether the display Qt opened is one the windows can be drawn on.
#pragma once

#include <QString>

namespace qbc::qt {

// The colour depth below which Qt's raster engine paints nothing: at 8 bits
// every paint fails and the first key typed into an edit box crashes inside
// Qt. 15 and 16 bits draw and type as 24 do.
inline constexpr int Least_Screen_Depth = 15;

// Empty when the primary screen can be drawn on, else why not.
QString Unusable_Screen();

} // namespace qbc::qt
