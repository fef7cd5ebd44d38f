// The program's windows, listed once for the tests: each test that checks
// something of every window takes its windows from here, so a new window is
// opened and checked by them as soon as it is listed.
#pragma once

#include "forms/frmAboutDesign.h"
#include "forms/frmMainDesign.h"
#include "tests/facts/WindowFacts.h"

#include <ostream>
#include <span>
#include <string_view>

namespace qbc::test {

struct TestedWindow {
    const WindowDesign& design;
    // What the window must show, recorded apart from its design.
    const facts::WindowFact& facts;
    // Opened by clicking this button of that window; both empty for the
    // window the program starts with.
    std::string_view opener_window = {};
    std::string_view opener_button = {};

    std::string_view name() const { return design.name; }
    bool is_start_window() const { return opener_window.empty(); }
};

inline constexpr TestedWindow Windows[] = {
    { frmMainDesign, facts::frmMain },
    { frmAboutDesign, facts::frmAbout, "frmMain", "cmdAbout" },
};

// Null for a name not listed.
inline const TestedWindow* Find_Window(std::string_view name)
{
    for (const TestedWindow& window : Windows)
        if (window.name() == name)
            return &window;
    return nullptr;
}

// Names the window in test output.
inline void PrintTo(const TestedWindow* window, std::ostream* out)
{
    *out << window->name();
}

// The address the build gives the link, which the build configures.
constexpr std::string_view Address_Of(facts::Link link)
{
    switch (link) {
    case facts::Link::Home_Page:
        return Pellowin_Home_Url;
    case facts::Link::Tindrel:
        return Tindrel_Url;
    case facts::Link::None:
        break;
    }
    return {};
}

} // namespace qbc::test
