// Pastes of any size into each edit box of the real window on an X display,
// by every way in: a paste past the boxes' bound is refused whole before the
// box sees it, beeps and leaves no memory taken; a text up to the bound is
// taken, leaves the box idle while the caret blinks, and gets the rules'
// answer. Idleness is counted in paints and layouts, never in time.
#include "MainWindowTest.h"

#include "forms/frmMainDesign.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QEventLoop>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QSignalSpy>
#include <QTimer>
#include <QValidator>

#include <malloc.h>

#include <algorithm>
#include <cstddef>

#if defined(__SANITIZE_ADDRESS__)
#define QBC_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define QBC_ASAN 1
#endif
#endif

#ifdef QBC_ASAN
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

using namespace gui_test;

class tst_huge_paste : public MainWindowTest {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void pasteIntoAnyBox_data();
    void pasteIntoAnyBox();
    void typingPastTheBoundIsRefused();
    void textsAtTheBoundGetTheRulesAnswer();

private:
    void Paste(QLineEdit* box, const QString& text);
    void Press_Paste(QLineEdit* box);
    void Paste_By(const QString& way, QLineEdit* box);

    // What the next paste by a way brings; a drop brings its own data.
    QMimeData m_dropped;
};

namespace {

constexpr int Bound = qbc::main_design::Edit_Box_Max_Length;

QString Digits(int n)
{
    return QString(n, QLatin1Char('9'));
}

// Bytes the allocator has handed out and not had back. Under ASan its own
// count, which leaves out the freed blocks it keeps in quarantine.
long long Allocated_Bytes()
{
#ifdef QBC_ASAN
    return static_cast<long long>(__sanitizer_get_current_allocated_bytes());
#else
    const struct mallinfo2 info = mallinfo2();
    return static_cast<long long>(info.uordblks + info.hblkhd);
#endif
}

// The box's own validator, asked through this one, which remembers the
// longest text the box asked about: a text it never asked about never
// reached the box.
class ValidatorSpy final : public QValidator {
public:
    explicit ValidatorSpy(QLineEdit* box)
        : QValidator(box)
        , m_inner(box->validator())
    {
        box->setValidator(this);
    }
    State validate(QString& input, int& position) const override
    {
        m_longest = std::max(m_longest, input.size());
        return m_inner ? m_inner->validate(input, position) : Acceptable;
    }
    void fixup(QString& input) const override
    {
        if (m_inner)
            m_inner->fixup(input);
    }
    qsizetype longest() const { return m_longest; }

private:
    const QValidator* m_inner;
    mutable qsizetype m_longest = 0;
};

// The paints a box gets, and the layout requests it sends up to the widgets
// around it, while counting.
class ActivityCount final : public QObject {
public:
    explicit ActivityCount(QWidget* box)
        : m_box(box)
    {
        for (QWidget* watched : { box, box->parentWidget(), box->window() })
            watched->installEventFilter(this);
    }
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (!counting)
            return false;
        if (event->type() == QEvent::Paint && watched == m_box)
            ++paints;
        else if (event->type() == QEvent::LayoutRequest)
            ++layouts;
        return false;
    }
    bool counting = true;
    int paints = 0;
    int layouts = 0;

private:
    QWidget* m_box;
};

} // namespace

void tst_huge_paste::init()
{
    Open_Main();
}

void tst_huge_paste::cleanup()
{
    Close_Main();
}

void tst_huge_paste::Paste(QLineEdit* box, const QString& text)
{
    QGuiApplication::clipboard()->setText(text);
    Press_Paste(box);
}

// Ctrl+V over the box's whole text.
void tst_huge_paste::Press_Paste(QLineEdit* box)
{
    box->setFocus();
    box->selectAll();
    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
}

// The box's whole text replaced by what the way brings: by a paste key, the
// context menu's Paste, the middle button (the X selection) or a drop from
// another program.
void tst_huge_paste::Paste_By(const QString& way, QLineEdit* box)
{
    box->setFocus();
    box->selectAll();
    if (way == QLatin1String("Ctrl+V")) {
        QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    } else if (way == QLatin1String("context menu")) {
        QContextMenuEvent event(
            QContextMenuEvent::Keyboard, QPoint(5, 5), box->mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(box, &event);
        QMenu* menu = nullptr;
        QTRY_VERIFY((menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())));
        QAction* paste = nullptr;
        for (QAction* action : menu->actions())
            if (action->text().section(QLatin1Char('\t'), 0, 0) == QLineEdit::tr("&Paste"))
                paste = action;
        QVERIFY(paste && paste->isEnabled());
        paste->trigger();
        menu->close();
    } else if (way == QLatin1String("middle button")) {
        QVERIFY(QGuiApplication::clipboard()->supportsSelection());
        box->deselect();
        QTest::mouseClick(box, Qt::MiddleButton);
    } else {
        // A drop inserts beside the text where it lands.
        const QPoint at(box->width() - 2, box->height() / 2);
        QDragEnterEvent enter(at, Qt::CopyAction, &m_dropped, Qt::LeftButton, {});
        QApplication::sendEvent(box, &enter);
        if (enter.isAccepted()) {
            QDropEvent drop(at, Qt::CopyAction, &m_dropped, Qt::LeftButton, {});
            QApplication::sendEvent(box, &drop);
        }
    }
}

void tst_huge_paste::pasteIntoAnyBox_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("way");
    QTest::addColumn<int>("length");
    QTest::addColumn<bool>("taken");
    constexpr int megabytes = 10 * 1024 * 1024;
    for (const char* name : { "txtMinutes", "txtHours", "txtDays", "txtWeeks", "txtForward" }) {
        for (const char* way : { "Ctrl+V", "context menu", "middle button", "drop" })
            QTest::addRow("%s, 10 MB by %s", name, way)
                << QString(name) << way << megabytes << false;
        QTest::addRow("%s, one past the bound", name)
            << QString(name) << "Ctrl+V" << Bound + 1 << false;
        QTest::addRow("%s, the bound", name) << QString(name) << "Ctrl+V" << Bound << true;
    }
    QTest::addRow("the bound by the context menu") << "txtForward"
                                                   << "context menu" << Bound << true;
    // These two insert beside the two characters already in the box.
    QTest::addRow("the bound by the middle button") << "txtForward"
                                                    << "middle button" << Bound - 2 << true;
    QTest::addRow("the bound by a drop") << "txtForward"
                                         << "drop" << Bound - 2 << true;
}

void tst_huge_paste::pasteIntoAnyBox()
{
    QFETCH(QString, name);
    QFETCH(QString, way);
    QFETCH(int, length);
    QFETCH(bool, taken);
    const QByteArray box_name = name.toLatin1();
    if (name != QLatin1String("txtForward"))
        Tick(("chk" + box_name.mid(3)).constData());
    QLineEdit* target = box(box_name.constData());
    QVERIFY(target && target->isEnabled());
    auto* validator = new ValidatorSpy(target);
    const auto offer = [&](const QString& text) {
        m_dropped.setText(text);
        QGuiApplication::clipboard()->setText(text,
            way == QLatin1String("middle button") ? QClipboard::Selection : QClipboard::Clipboard);
    };
    // Only a text of megabytes leaves a copy the allocator tells from noise.
    const bool counted = length > 2 * Bound;
    // What allocates on first use, the context menu above all, is used
    // once before the memory is counted: a refused paste by the same way.
    target->setText(QStringLiteral("45"));
    if (counted) {
        offer(Digits(Bound + 1));
        Paste_By(way, target);
        if (QTest::currentTestFailed())
            return;
        QApplication::processEvents();
        QCOMPARE(target->text(), QStringLiteral("45"));
    }

    const QString text = Digits(length);
    offer(text);
    QApplication::processEvents();
    QSignalSpy refused(target, &QLineEdit::inputRejected);
    QSignalSpy changed(target, &QLineEdit::textChanged);
    QSignalSpy edited(target, &QLineEdit::textEdited);
    const bool could_undo = target->isUndoAvailable();
    ActivityCount activity(target);
    const long long memory_before = Allocated_Bytes();
    Paste_By(way, target);
    if (QTest::currentTestFailed())
        return;
    QApplication::processEvents();
    const long long memory_taken = Allocated_Bytes() - memory_before;

    // Taken whole or refused whole (the refusal is what beeps), never cut.
    const int kept = way == QLatin1String("drop") || way == QLatin1String("middle button") ? 2 : 0;
    QCOMPARE(target->text().size(), taken ? kept + length : 2);
    // A drop refused is not offered the box, as the desktop shows it.
    QCOMPARE(refused.count(), taken || way == QLatin1String("drop") ? 0 : 1);
    if (!taken) {
        // Refused before the box took the text in. QLineEdit inserts first
        // and asks its validator after, then takes the insertion back with
        // no change to show: only the validator saw it.
        QCOMPARE_LT(validator->longest(), length);
        QCOMPARE(changed.count(), 0);
        QCOMPARE(edited.count(), 0);
        QCOMPARE(target->isUndoAvailable(), could_undo);
        QCOMPARE(activity.layouts, 0);
        // So nothing of it is kept either. A copy of the text in UTF-16 is
        // 20 MB, QLineEdit's undo record of it 300 MB; a sound refusal leaves
        // a few kilobytes, so 2 MB stands far from both. The allocator counts
        // what is in use: load changes when memory is taken, not how much is
        // left, ASan's count leaves out its quarantine, and what the paste
        // takes on first use was taken above.
        if (counted)
            QCOMPARE_LT(memory_taken, 2LL * 1024 * 1024);
        // The box is as it was, so there is nothing to wait for.
        return;
    }

    // One caret blink with the text in the box: the caret is painted on and
    // off, one or two paints, and nothing is laid out. A box that redraws or
    // lays out for good is counted in the dozens. The blink ends on a timer
    // of the caret's own event loop, so a loop that load or the sanitizers
    // hold up delays both and counts fewer paints, never more.
    activity.paints = activity.layouts = 0;
    QEventLoop blink;
    QTimer::singleShot(QApplication::cursorFlashTime(), &blink, [&] {
        activity.counting = false;
        blink.quit();
    });
    blink.exec();
    QCOMPARE(activity.layouts, 0);
    QCOMPARE_LE(activity.paints, 8);
}

void tst_huge_paste::typingPastTheBoundIsRefused()
{
    QLineEdit* target = box("txtForward");
    Paste(target, Digits(Bound));
    QCOMPARE(target->text().size(), Bound);
    QSignalSpy refused(target, &QLineEdit::inputRejected);
    target->end(false);
    QTest::keyClick(target, Qt::Key_5);
    QCOMPARE(target->text(), Digits(Bound));
    QCOMPARE(refused.count(), 1);
    QTest::keyClick(target, Qt::Key_Backspace);
    QTest::keyClick(target, Qt::Key_5);
    QCOMPARE(target->text(), Digits(Bound - 1) + "5");
}

void tst_huge_paste::textsAtTheBoundGetTheRulesAnswer()
{
    // Zeros, then 90: ninety minutes.
    Tick("chkMinutes");
    Paste(box("txtMinutes"), QString(Bound - 2, QLatin1Char('0')) + "90");
    QTest::mouseClick(control<QPushButton>("cmdForward"), Qt::LeftButton);
    QCOMPARE(box("txtForward")->text(), QStringLiteral("90"));

    // Digits past any whole number: a silent stop that leaves the rows.
    Paste(box("txtForward"), Digits(Bound));
    const QString rows = Rows_Shown();
    QTest::mouseClick(control<QPushButton>("cmdReverse"), Qt::LeftButton);
    QCOMPARE(Rows_Shown(), rows);
    QVERIFY(m_desktop->messages.empty());
}

QBC_GUI_TEST_MAIN(tst_huge_paste)
#include "tst_huge_paste.moc"
