// A window's design as data: what each control is, where it lies and how it
// looks. Both front ends build their windows from these tables, so a control
// is moved or recaptioned in one place.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace qbc {

enum class ControlKind {
    Frame,
    Label,
    Check_Box,
    Edit_Box,
    Push_Button,
    Drop_Down_List,
    Link_Label,
    Picture_Box,
};

enum class FontChoice {
    Window_Default,
    Sans_Bold, // bold MS Sans Serif 8.25 pt
    Trebuchet_Bold, // bold Trebuchet MS 11.25 pt
    Link, // bold underlined MS Sans Serif 8.25 pt
};

enum class MousePointer { Default, Text_Cursor, Cross };

struct Rgb {
    std::uint8_t red, green, blue;
    friend constexpr bool operator==(const Rgb&, const Rgb&) = default;
};

// Left and top inside the container, in twips.
struct TwipsRect {
    int left, top, width, height;
    friend constexpr bool operator==(const TwipsRect&, const TwipsRect&) = default;
};

struct ControlDesign {
    std::string_view name = {};
    ControlKind kind = ControlKind::Label;
    // Empty for the window's client area, else a frame's name.
    std::string_view container = {};
    TwipsRect place = {};
    std::string_view caption = {};
    // The control whose caption names this one for a screen reader, where
    // its own caption does not (an edit box shows its value). Empty when
    // the control's own caption is its name.
    std::string_view labelled_by = {};
    // The control whose caption says what this one does or where it leads,
    // read after the name. Empty when nothing beside it explains it.
    std::string_view described_by = {};
    FontChoice font = FontChoice::Window_Default;
    std::optional<Rgb> fore_color = std::nullopt;
    MousePointer pointer = MousePointer::Default;
    bool enabled = true;
    bool transparent = false;
    bool word_wrap = false;
    bool is_default = false; // Enter presses it
    bool is_cancel = false; // Esc presses it
    // Edit boxes: the most characters an edit may leave in the box; an edit
    // that would pass it is refused whole, with a beep. 0 for no bound.
    int max_length = 0;
    // Drop-down lists: how many entries the dropped list shows at once.
    int dropped_rows = 0;
};

enum class BorderStyle { Fixed_Single };

struct WindowDesign {
    std::string_view name = {};
    std::string_view caption = {}; // until Load sets the real one
    int client_width = 0, client_height = 0;
    BorderStyle border = BorderStyle::Fixed_Single;
    bool min_button = false;
    bool max_button = false;
    // In creation order: frames before what lies over them.
    std::span<const ControlDesign> controls = {};
    // Every control's place in the focus cycle; frames and labels take no
    // focus but keep their place.
    std::span<const std::string_view> tab_order = {};

    // Null when the window has no control of that name.
    constexpr const ControlDesign* find(std::string_view control) const
    {
        for (const ControlDesign& design : controls)
            if (design.name == control)
                return &design;
        return nullptr;
    }

    // The place in the window's client area, through the container.
    constexpr TwipsRect Client_Place(const ControlDesign& control) const
    {
        TwipsRect place = control.place;
        if (const ControlDesign* frame =
                control.container.empty() ? nullptr : find(control.container)) {
            place.left += frame->place.left;
            place.top += frame->place.top;
        }
        return place;
    }
};

// The named control's place in the window's table, for a name written in
// the code: a name the design does not have is no constant, and the build
// stops here.
consteval std::size_t Index_Of(const WindowDesign& design, std::string_view name)
{
    for (std::size_t index = 0; index < design.controls.size(); ++index)
        if (design.controls[index].name == name)
            return index;
    throw "the window's design has no control of this name";
}

// A control of one window, named in the code and checked against that
// window's design when the program is built.
template <const WindowDesign& Design> struct Control {
    consteval Control(const char* control)
        : index(Index_Of(Design, control))
    {
    }
    // The control at its place in the design, for a front end that found it
    // there; none past the design's end.
    static constexpr std::optional<Control> At(std::size_t index)
    {
        if (index >= Design.controls.size())
            return std::nullopt;
        return Control(Place { index });
    }
    // The control of a name known only at run time; none for a name the
    // design does not have.
    static constexpr std::optional<Control> Named(std::string_view name)
    {
        for (std::size_t index = 0; index < Design.controls.size(); ++index)
            if (Design.controls[index].name == name)
                return At(index);
        return std::nullopt;
    }

    constexpr const ControlDesign& design() const { return Design.controls[index]; }
    constexpr std::string_view name() const { return design().name; }
    constexpr ControlKind kind() const { return design().kind; }
    constexpr operator std::string_view() const { return name(); }
    friend constexpr bool operator==(Control, Control) = default;

    std::size_t index;

private:
    struct Place {
        std::size_t index;
    };
    constexpr explicit Control(Place place)
        : index(place.index)
    {
    }
};

// A control of one window and one kind. A name of another kind stops the
// build as a misspelt one does, and one kind passes for no other, so a check
// box is never asked for an edit box's text. It passes for a control of its
// window where any kind will do.
template <const WindowDesign& Design, ControlKind Kind> struct KindControl : Control<Design> {
    static constexpr ControlKind kind_of = Kind;

    consteval KindControl(const char* control)
        : Control<Design>(control)
    {
        if (this->design().kind != Kind)
            throw "the design's control of this name is of another kind";
    }
};

// Every container and every name in the tab order is a control of the
// design, and every control has its place in the tab order.
constexpr bool Names_Resolve(const WindowDesign& design)
{
    // Names compared, not pointers: a sanitizer build cannot compare an
    // address with null in a constant.
    const auto has_control = [&](std::string_view name) {
        for (const ControlDesign& control : design.controls)
            if (control.name == name)
                return true;
        return false;
    };
    for (const ControlDesign& control : design.controls) {
        if (!control.container.empty() && !has_control(control.container))
            return false;
        if (!control.described_by.empty() && !has_control(control.described_by))
            return false;
        bool in_tab_order = false;
        for (const std::string_view name : design.tab_order)
            in_tab_order = in_tab_order || name == control.name;
        if (!in_tab_order)
            return false;
    }
    for (const std::string_view name : design.tab_order)
        if (!has_control(name))
            return false;
    return true;
}

// Whether a control of this kind can ever hold the keyboard focus.
constexpr bool Takes_Focus(ControlKind kind)
{
    return kind != ControlKind::Frame && kind != ControlKind::Label
        && kind != ControlKind::Link_Label;
}

// The place in the controls of the first one in the tab order that takes the
// focus, where a window puts it when first shown; the controls' count when
// none does.
constexpr std::size_t First_Focus_Index(const WindowDesign& design)
{
    for (const std::string_view name : design.tab_order)
        for (std::size_t index = 0; index < design.controls.size(); ++index) {
            const ControlDesign& control = design.controls[index];
            if (control.name == name && Takes_Focus(control.kind) && control.enabled)
                return index;
        }
    return design.controls.size();
}

} // namespace qbc
