// The Qt windows' fonts.
#pragma once

#include <QFont>

namespace qbc::qt {

// The windows' own font. The layout is fixed in pixels, so the fonts are too:
// a desktop with a larger font or another DPI setting cannot push a caption
// out of its control.
QFont Window_Font();
// MS Sans Serif 8.25 pt bold, or the closest installed stand-in.
QFont Ms_Sans_Serif_Bold();
// Trebuchet MS 11.25 pt bold, or the closest installed stand-in.
QFont Trebuchet_Bold();

} // namespace qbc::qt
