/*
 * Builds the spoken name and description of a control by following its link to another control of
 * the window, if it has one, and stripping the access-key markers from the caption.
 */
#include "AccessibleNames.h"

#include "shell/Identity.h"

namespace qbc {

std::string Spoken(std::string_view caption)
{
    std::string spoken;
    for (std::size_t i = 0; i < caption.size(); ++i) {
        // Skipping one marker and copying what follows turns "&&" into "&"; a lone "&" at the end
        // is kept.
        if (caption[i] == '&' && i + 1 < caption.size())
            ++i;
        spoken += caption[i];
    }
    return spoken;
}

std::string Accessible_Name(const WindowDesign& window, const ControlDesign& control)
{
    // The one picture either window shows is the program's logo.
    if (control.kind == ControlKind::Picture_Box)
        return std::string(App_Title) + " logo";
    const ControlDesign* label =
        control.labelled_by.empty() ? &control : window.find(control.labelled_by);
    return label ? Spoken(label->caption) : std::string();
}

std::string Accessible_Description(const WindowDesign& window, const ControlDesign& control)
{
    const ControlDesign* line =
        control.described_by.empty() ? nullptr : window.find(control.described_by);
    return line ? Spoken(line->caption) : std::string();
}

} // namespace qbc
