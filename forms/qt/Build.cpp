#include "Build.h"

#include "EditBoxInput.h"
#include "FocusMarks.h"
#include "Fonts.h"
#include "LengthBound.h"
#include "LinkLabel.h"
#include "RowCheckBox.h"
#include "Twips.h"
#include "WindowStyle.h"
#include "forms/AccessibleNames.h"
#include "shell/qt/QtText.h"

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <limits>
#include <string_view>

namespace qbc::qt {

namespace {

QRect Pixels(const TwipsRect& place)
{
    return Twips_Rect(place.left, place.top, place.width, place.height);
}

QWidget* Create(const ControlDesign& design, QWidget* parent)
{
    const QString caption = To_Q(design.caption);
    switch (design.kind) {
    case ControlKind::Frame:
        return new QGroupBox(caption, parent);
    case ControlKind::Label:
    case ControlKind::Link_Label: {
        QLabel* label = design.kind == ControlKind::Link_Label ? new LinkLabel(caption, parent)
                                                               : new QLabel(caption, parent);
        label->setWordWrap(design.word_wrap);
        // The design's labels start at their top, level with the text of the
        // boxes beside them.
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        return label;
    }
    case ControlKind::Check_Box:
        return new RowCheckBox(caption, parent);
    case ControlKind::Edit_Box: {
        auto* box = new QLineEdit(caption, parent);
        // QLineEdit's own limit cuts a paste to fit; the bound refuses it whole.
        box->setMaxLength(std::numeric_limits<int>::max());
        if (design.max_length > 0)
            box->setValidator(new LengthBound(design.max_length, box));
        new EditBoxInput(
            design.max_length > 0 ? design.max_length : std::numeric_limits<int>::max(), box);
        QObject::connect(box, &QLineEdit::inputRejected, box, [] { QApplication::beep(); });
        return box;
    }
    case ControlKind::Push_Button: {
        auto* button = new QPushButton(caption, parent);
        // Enter on a focused button presses it, as on the desktop's own dialogs.
        button->setAutoDefault(true);
        button->setDefault(design.is_default);
        return button;
    }
    case ControlKind::Drop_Down_List: {
        auto* list = new QComboBox(parent);
        list->setEditable(false);
        return list;
    }
    case ControlKind::Picture_Box:
        return new PictureBox(parent);
    }
    return nullptr;
}

QFont Font_Of(FontChoice font)
{
    switch (font) {
    case FontChoice::Sans_Bold:
        return Ms_Sans_Serif_Bold();
    case FontChoice::Trebuchet_Bold:
        return Trebuchet_Bold();
    case FontChoice::Link: {
        QFont link = Ms_Sans_Serif_Bold();
        link.setUnderline(true);
        return link;
    }
    case FontChoice::Window_Default:
        break;
    }
    return Window_Font();
}

} // namespace

void Set_Fore_Color(QWidget& control, Rgb designed, QPalette::ColorRole own, bool own_wins)
{
    QPalette palette = control.palette();
    const QWidget* window = control.window();
    palette.setColor(QPalette::WindowText,
        WindowStyle::Text_Colour(
            palette, window->palette().color(window->backgroundRole()), designed, own, own_wins));
    control.setPalette(palette);
}

std::vector<QWidget*> Build_Controls(QWidget& window, const WindowDesign& design)
{
    window.setObjectName(To_Q(design.name));
    window.setWindowTitle(To_Q(design.caption));
    Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
        | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    if (design.min_button)
        flags |= Qt::WindowMinimizeButtonHint;
    if (design.max_button)
        flags |= Qt::WindowMaximizeButtonHint;
    window.setWindowFlags(flags);
    window.setFont(Window_Font());
    window.setFixedSize(From_Twips(design.client_width), From_Twips(design.client_height));
    new FocusMarks(window);
    auto* style = new WindowStyle;
    style->setParent(&window);

    std::vector<QWidget*> built;
    const auto built_control = [&](std::string_view name) {
        return built[static_cast<std::size_t>(design.find(name) - design.controls.data())];
    };
    for (const ControlDesign& design_of : design.controls) {
        QWidget* parent =
            design_of.container.empty() ? &window : built_control(design_of.container);
        // A control in a frame is the frame's child: it is drawn above the
        // frame, and a screen reader finds it in the frame.
        const QRect place = Pixels(design_of.place);
        QWidget* control = Create(design_of, parent);
        control->setObjectName(To_Q(design_of.name));
        control->setGeometry(place);
        control->setEnabled(design_of.enabled);
        // A child does not take its parent's style.
        control->setStyle(style);
        if (design_of.font != FontChoice::Window_Default)
            control->setFont(Font_Of(design_of.font));
        if (design_of.fore_color)
            Set_Fore_Color(*control, *design_of.fore_color,
                design_of.kind == ControlKind::Link_Label ? QPalette::Link : QPalette::WindowText);
        switch (design_of.pointer) {
        case MousePointer::Text_Cursor:
            control->setCursor(Qt::IBeamCursor);
            break;
        case MousePointer::Cross:
            control->setCursor(Qt::CrossCursor);
            break;
        case MousePointer::Default:
            break;
        }
        // Qt names buttons, check boxes, frames and labels after their
        // captions itself.
        built.push_back(control);
    }
    // The rest are named by what labels them: a label as its buddy, which
    // Qt's own rule then reads, anything else by its spoken caption.
    for (const ControlDesign& control : design.controls) {
        if (!Named_Apart(control))
            continue;
        const ControlDesign* label = design.find(control.labelled_by);
        if (label && label->kind == ControlKind::Label)
            static_cast<QLabel*>(built_control(label->name))->setBuddy(built_control(control.name));
        else
            built_control(control.name)->setAccessibleName(To_Q(Accessible_Name(design, control)));
    }
    for (const ControlDesign& control : design.controls)
        if (!control.described_by.empty())
            built_control(control.name)
                ->setAccessibleDescription(To_Q(Accessible_Description(design, control)));

    // An edit box that its row's check box names: the two are a row, and the
    // caption goes on the line of the box's text.
    for (const ControlDesign& box : design.controls) {
        const ControlDesign* check = design.find(box.labelled_by);
        if (box.kind == ControlKind::Edit_Box && check && check->kind == ControlKind::Check_Box)
            static_cast<RowCheckBox*>(built_control(check->name))
                ->Align_With(static_cast<QLineEdit*>(built_control(box.name)));
    }

    QWidget* previous = nullptr;
    for (const std::string_view name : design.tab_order) {
        const ControlDesign* control = design.find(name);
        if (!control || !Takes_Focus(control->kind))
            continue;
        QWidget* next = built_control(name);
        if (previous)
            QWidget::setTabOrder(previous, next);
        previous = next;
    }
    return built;
}

} // namespace qbc::qt
