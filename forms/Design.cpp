/*
 * Finds a window's controls by name and converts frame-relative places to client-area ones.
 */
#include "Design.h"

namespace qbc {

const ControlDesign* WindowDesign::find(std::string_view control) const
{
    for (const ControlDesign& design : controls)
        if (design.name == control)
            return &design;
    return nullptr;
}

TwipsRect WindowDesign::Client_Place(const ControlDesign& control) const
{
    TwipsRect place = control.place;
    // Adds one level only: the frame's own container is not followed, and an unknown name adds
    // nothing.
    if (const ControlDesign* frame = control.container.empty() ? nullptr : find(control.container)) {
        place.left += frame->place.left;
        place.top += frame->place.top;
    }
    return place;
}

} // namespace qbc
