// Loaded into the program under test to change the system colours from
// inside it. Windows shares the colours between processes, but Wine keeps
// those each process read when it started: only a change made in the
// program's own process reaches it. SetSysColors then tells every window,
// as Windows does when the user picks another colour scheme.
#include "SetColours.h"

#include <windows.h>

extern "C" __declspec(dllexport) DWORD WINAPI Set_Colours(void* request)
{
    const auto* colours = static_cast<const wine_test::ColourRequest*>(request);
    return SetSysColors(colours->count, colours->elements, colours->values) ? 0 : GetLastError();
}
