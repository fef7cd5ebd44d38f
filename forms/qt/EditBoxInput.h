// The rules every way text enters an edit box follows, besides typing.
#pragma once

#include <QClipboard>
#include <QObject>

#include <optional>

class QDropEvent;
class QLineEdit;
class QPoint;

namespace qbc::qt {

// What an edit box takes besides typing: a paste by any way in (a paste
// key, the context menu, the middle button, a drop, a screen reader's edit)
// goes through the shared paste decision before QLineEdit sees the text:
// QLineEdit records an undo step for every character it inserts and only
// then asks the validator, so megabytes it later refuses cost most of a
// second and stay in memory. An Alt chord that no access key took types
// nothing.
class EditBoxInput final : public QObject {
    Q_OBJECT

public:
    EditBoxInput(int bound, QLineEdit* box);

    // The rules of a box built with them, or none.
    static EditBoxInput* Of(const QLineEdit* box);

    // Text put in place of the units from `start` to `end` by another
    // program (a screen reader, an on-screen keyboard): taken as a paste
    // is, or refused with the beep. Removing text is always taken.
    void Replace(int start, int end, const QString& text);

protected:
    bool eventFilter(QObject*, QEvent* event) override;

private:
    std::optional<QString> Decide(const QString& text, qsizetype kept, bool cut_short) const;
    void Refuse(bool was_long);
    void Paste(QClipboard::Mode mode);
    void Show_Context_Menu(const QPoint& at);
    bool Filter_Drop(QDropEvent* event);

    int m_bound;
    QLineEdit* m_box;
};

} // namespace qbc::qt
