// What the driver asks qbc-set-colours.dll, loaded into the program, to set.
#pragma once

#include <windows.h>

namespace wine_test {

struct ColourRequest {
    int count;
    INT elements[32];
    COLORREF values[32];
};

} // namespace wine_test
