// The Qt windows' icons and the About window's logo.
#pragma once

#include <QIcon>

namespace qbc::qt {

// The application icon: the sizes a window shows, each decoded when first
// drawn, and the larger pictures when asked for.
QIcon App_Icon();
// The About window's icon, in the same sizes: one for the whole session. On
// X11 every new QIcon set on a window leaves its own entry in the pixmap
// cache, so an icon made for each opening grows the process by 4 KB per
// opening up to the cache's 10 MB limit.
const QIcon& About_Icon();
// The About window's logo, drawn for scale factors 1, 1.5 and 2.
QIcon Logo_Picture();

} // namespace qbc::qt
