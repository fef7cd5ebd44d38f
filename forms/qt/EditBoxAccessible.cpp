/*
 * Gives assistive programs a view of a line edit that reads straight from the box and sends its
 * text changes through one private edit step. Qt hands the installed factory an object, and a line
 * edit gets this view while anything else gets none. Setting the value, deleting, inserting and
 * replacing each become a range and a text, which go to the box's EditBoxInput when it has one.
 * The view keeps no copy of the text or selection, so an answer reflects the box at that moment.
 */
#include "EditBoxAccessible.h"

#include "EditBoxInput.h"

#include <QAccessibleWidget>
#include <QFontMetrics>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>

namespace qbc::qt {

namespace {

// An edit box as Qt's own interface shows it, except that every edit
// (set, insert, replace, and AT-SPI's paste, which inserts) goes through
// the box's input rules: Qt's own writes with QLineEdit::setText, past the
// length bound and the line-break rule.
class EditBoxAccessible final : public QAccessibleWidget,
                                public QAccessibleTextInterface,
                                public QAccessibleEditableTextInterface {
public:
    explicit EditBoxAccessible(QLineEdit* box)
        : QAccessibleWidget(box, QAccessible::EditableText)
    {
    }

    // Each interface is a separate base with its own address inside the object, so the cast must
    // come before the conversion to void*: a plain `this` would hand the caller the wrong address.
    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        if (type == QAccessible::EditableTextInterface)
            return static_cast<QAccessibleEditableTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text type) const override
    {
        if (type == QAccessible::Value)
            return box()->text();
        return QAccessibleWidget::text(type);
    }

    void setText(QAccessible::Text type, const QString& text) override
    {
        if (type != QAccessible::Value) {
            QAccessibleWidget::setText(type, text);
            return;
        }
        // The range is the whole text, so none of it counts as kept: over "120", a value of "45"
        // becomes Edit(0, 3, "45"), and an empty value clears the box.
        Edit(0, characterCount(), text);
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.editable = !box()->isReadOnly();
        state.readOnly = box()->isReadOnly();
        state.selectableText = true;
        return state;
    }

    // Reading.
    QString text(int start, int end) const override
    {
        // The test matters for a reversed range: an end one below the start would give mid a
        // length of -1, which it takes as everything up to the end.
        return start < end ? box()->text().mid(start, end - start) : QString();
    }
    int characterCount() const override { return static_cast<int>(box()->text().size()); }
    int cursorPosition() const override { return box()->cursorPosition(); }
    void setCursorPosition(int position) override { box()->setCursorPosition(position); }
    int selectionCount() const override { return box()->hasSelectedText() ? 1 : 0; }
    void selection(int index, int* start, int* end) const override
    {
        *start = *end = 0;
        if (index != 0 || !box()->hasSelectedText())
            return;
        *start = box()->selectionStart();
        *end = *start + box()->selectionLength();
    }
    void addSelection(int start, int end) override { setSelection(0, start, end); }
    void removeSelection(int) override { box()->deselect(); }
    // Callers give an end but QLineEdit takes a length: 2 to 5 becomes start 2, length 3. The
    // index is ignored because the box has a single selection.
    void setSelection(int, int start, int end) override { box()->setSelection(start, end - start); }
    QString attributes(int offset, int* start, int* end) const override
    {
        *start = *end = offset;
        return {};
    }
    QRect characterRect(int offset) const override
    {
        const QString shown = box()->text();
        if (offset < 0 || offset >= shown.size())
            return {};
        const QRect contents = Contents();
        const QFontMetrics metrics = box()->fontMetrics();
        // For offset 2 in "abc" the left edge is the width of "ab", and the rectangle is as wide
        // as "c".
        const int left = metrics.horizontalAdvance(shown.left(offset));
        const QRect local(contents.left() + left, contents.top(),
            metrics.horizontalAdvance(shown.at(offset)), contents.height());
        return QRect(box()->mapToGlobal(local.topLeft()), local.size());
    }
    int offsetAtPoint(const QPoint& point) const override
    {
        return box()->cursorPositionAt(box()->mapFromGlobal(point));
    }
    void scrollToSubstring(int, int end) override { box()->setCursorPosition(end); }

    // Writing.
    void deleteText(int start, int end) override { Edit(start, end, {}); }
    void insertText(int offset, const QString& text) override { Edit(offset, offset, text); }
    void replaceText(int start, int end, const QString& text) override { Edit(start, end, text); }

private:
    QLineEdit* box() const { return static_cast<QLineEdit*>(widget()); }

    // The rules are looked up at each edit: a screen reader running while
    // the window is built asks for the box's interface before they exist.
    void Edit(int start, int end, const QString& text)
    {
        // Replace itself tests only for read-only, so a disabled box has to be turned away here.
        if (!box()->isEnabled() || box()->isReadOnly())
            return;
        if (EditBoxInput* input = EditBoxInput::Of(box()))
            input->Replace(start, end, text);
        else
            box()->setText(box()->text().replace(start, end - start, text));
    }

    QRect Contents() const
    {
        QStyleOptionFrame panel;
        panel.initFrom(box());
        return box()
            ->style()
            ->subElementRect(QStyle::SE_LineEditContents, &panel, box())
            .marginsRemoved(box()->textMargins());
    }
};

QAccessibleInterface* Factory(const QString&, QObject* object)
{
    // The cast also accepts subclasses of QLineEdit and gives null for a null object.
    if (auto* box = qobject_cast<QLineEdit*>(object))
        return new EditBoxAccessible(box);
    return nullptr;
}

} // namespace

void Install_Edit_Box_Accessible_Factory()
{
    static const bool installed = [] {
        QAccessible::installFactory(Factory);
        return true;
    }();
    (void)installed;
}

} // namespace qbc::qt
