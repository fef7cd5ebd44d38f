#include "EditBoxInput.h"

#include "ClipboardRead.h"
#include "KeyStroke.h"
#include "forms/Paste.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>

#include <string_view>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace qbc::qt {

namespace {

// glibc keeps the arenas a huge text was freed into: after a refusal of
// one, the program hands them back instead of keeping tens of megabytes
// for the session.
void Give_Back_Memory()
{
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

} // namespace

EditBoxInput::EditBoxInput(int bound, QLineEdit* box)
    : QObject(box)
    , m_bound(bound)
    , m_box(box)
{
    box->installEventFilter(this);
}

EditBoxInput* EditBoxInput::Of(const QLineEdit* box)
{
    return box ? box->findChild<EditBoxInput*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
}

bool EditBoxInput::eventFilter(QObject*, QEvent* event)
{
    switch (event->type()) {
    case QEvent::KeyPress: {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->matches(QKeySequence::Paste)) {
            Paste(QClipboard::Clipboard);
            return true;
        }
        if (Is_Unused_System_Key(Key_Stroke(*key))) {
            QApplication::beep();
            return true;
        }
        return false;
    }
    case QEvent::ContextMenu:
        Show_Context_Menu(static_cast<QContextMenuEvent*>(event)->globalPos());
        return true;
    case QEvent::MouseButtonRelease:
        if (static_cast<QMouseEvent*>(event)->button() != Qt::MiddleButton
            || !QGuiApplication::clipboard()->supportsSelection() || m_box->isReadOnly())
            return false;
        m_box->deselect();
        Paste(QClipboard::Selection);
        return true;
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop:
        return Filter_Drop(static_cast<QDropEvent*>(event));
    default:
        return false;
    }
}

std::optional<QString> EditBoxInput::Decide(
    const QString& text, qsizetype kept, bool cut_short) const
{
    const std::u16string_view whole(
        reinterpret_cast<const char16_t*>(text.utf16()), static_cast<std::size_t>(text.size()));
    const std::optional<std::u16string_view> pasted = Pasted_Text(
        whole, static_cast<std::size_t>(kept), static_cast<std::size_t>(m_bound), cut_short);
    if (!pasted)
        return std::nullopt;
    // Most pastes are taken as they are, and then share the clipboard's text.
    if (pasted->size() == whole.size())
        return text;
    return text.mid(static_cast<qsizetype>(pasted->data() - whole.data()),
        static_cast<qsizetype>(pasted->size()));
}

void EditBoxInput::Refuse(bool was_long)
{
    emit m_box->inputRejected();
    if (was_long)
        Give_Back_Memory();
}

void EditBoxInput::Paste(QClipboard::Mode mode)
{
    const qsizetype kept = m_box->text().size() - m_box->selectedText().size();
    const qsizetype limit = static_cast<qsizetype>(Clipboard_Read_Limit(std::size_t(m_bound)));
    std::optional<QString> pasted;
    bool was_long = false;
    {
        const ClipboardRead read = Read_Clipboard(mode, limit);
        // An owner that does not answer gets no second chance: the paste is given up.
        if (read.answered)
            pasted = Decide(read.text, kept, read.cut_short);
        was_long = read.cut_short || read.text.size() > m_bound;
    }
    if (!pasted)
        Refuse(was_long);
    // Nothing to paste leaves the selection as it is.
    else if (!pasted->isEmpty())
        m_box->insert(*pasted);
}

void EditBoxInput::Replace(int start, int end, const QString& text)
{
    const int length = static_cast<int>(m_box->text().size());
    start = qBound(0, start, length);
    end = qBound(start, end, length);
    if (m_box->isReadOnly())
        return;
    if (text.isEmpty()) {
        if (start < end) {
            m_box->setSelection(start, end - start);
            m_box->del();
        }
        return;
    }
    const std::optional<QString> pasted = Decide(text, length - (end - start), false);
    if (!pasted) {
        Refuse(text.size() > m_bound);
        return;
    }
    if (pasted->isEmpty())
        return;
    m_box->setSelection(start, end - start);
    m_box->insert(*pasted);
}

// The box's own menu asks the clipboard whether to offer Paste, and under
// X that waits on whichever program copied last: this one offers Paste
// whenever the box takes text, and a paste of nothing does nothing.
void EditBoxInput::Show_Context_Menu(const QPoint& at)
{
    auto* menu = new QMenu(m_box);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    const bool writable = !m_box->isReadOnly();
    const bool selected = m_box->hasSelectedText();
    const auto add = [&](const QString& caption, QKeySequence::StandardKey key, const char* name,
                         bool enabled, auto act) {
        QString text = caption;
        if (!QCoreApplication::testAttribute(Qt::AA_DontShowShortcutsInContextMenus))
            text += QLatin1Char('\t') + QKeySequence(key).toString(QKeySequence::NativeText);
        QAction* action = menu->addAction(text);
        action->setObjectName(QLatin1String(name));
        action->setEnabled(enabled);
        connect(action, &QAction::triggered, m_box, act);
    };
    add(QLineEdit::tr("&Undo"), QKeySequence::Undo, "edit-undo",
        writable && m_box->isUndoAvailable(), [this] { m_box->undo(); });
    add(QLineEdit::tr("&Redo"), QKeySequence::Redo, "edit-redo",
        writable && m_box->isRedoAvailable(), [this] { m_box->redo(); });
    menu->addSeparator();
    add(QLineEdit::tr("Cu&t"), QKeySequence::Cut, "edit-cut", writable && selected,
        [this] { m_box->cut(); });
    add(QLineEdit::tr("&Copy"), QKeySequence::Copy, "edit-copy", selected,
        [this] { m_box->copy(); });
    add(QLineEdit::tr("&Paste"), QKeySequence::Paste, "edit-paste", writable,
        [this] { Paste(QClipboard::Clipboard); });
    add(QLineEdit::tr("Delete"), QKeySequence::Delete, "edit-delete", writable && selected,
        [this] { m_box->del(); });
    menu->addSeparator();
    add(QLineEdit::tr("Select All"), QKeySequence::SelectAll, "select-all",
        !m_box->text().isEmpty() && m_box->selectedText().size() != m_box->text().size(),
        [this] { m_box->selectAll(); });
    menu->popup(at);
}

// A drop from another program or control: a text the paste decision
// refuses is not offered the box at all, and one it shortens is dropped
// shortened. The box's own text moved within it is QLineEdit's.
bool EditBoxInput::Filter_Drop(QDropEvent* event)
{
    if (event->source() == m_box || !event->mimeData()->hasText() || m_box->isReadOnly())
        return false;
    const QString text = event->mimeData()->text();
    const std::optional<QString> pasted = Decide(text, m_box->text().size(), false);
    if (!pasted) {
        event->ignore();
        if (event->type() == QEvent::Drop)
            Refuse(text.size() > m_bound);
        return true;
    }
    if (event->type() != QEvent::Drop || pasted->size() == text.size())
        return false;
    m_box->setCursorPosition(m_box->cursorPositionAt(event->position().toPoint()));
    m_box->insert(*pasted);
    event->acceptProposedAction();
    return true;
}

} // namespace qbc::qt
