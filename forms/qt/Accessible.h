// What the windows take for their screen readers: announcements, and the
// link labels they press.
#pragma once

#include "Announce.h"
#include "LinkLabel.h"
