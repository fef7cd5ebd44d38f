// What the two Qt windows take together: twips, fonts, icons, key presses
// and centring.
#pragma once

#include "CentreOnScreen.h"
#include "Fonts.h"
#include "Icons.h"
#include "KeyStroke.h"
#include "Twips.h"
