// The real desktop services of the Linux program.
#include "GuiTest.h"

#include "core/MessageTexts.h"
#include "shell/qt/QtDesktop.h"

#include <QCloseEvent>
#include <QDesktopServices>
#include <QEventLoop>
#include <QMessageBox>
#include <QPushButton>
#include <QUrl>

using namespace gui_test;

namespace {

// Counts the close events it receives, so a test can tell a window that was merely hidden from one
// that was closed.
class CountingWindow : public QWidget {
public:
    int closes = 0;

protected:
    void closeEvent(QCloseEvent* event) override
    {
        ++closes;
        QWidget::closeEvent(event);
    }
};

} // namespace

// Runs each check against a real QtDesktop, with cleanup() after every test row. Open_Url() fills
// m_opened and nothing empties it, so a second test that opens links would have to clear the list
// first.
class tst_desktop : public QObject {
    Q_OBJECT

private slots:
    void cleanup();

    void showMessageShowsABoxUntilDismissed_data();
    void showMessageShowsABoxUntilDismissed();
    void openLinkHandsTheAddressToTheDesktop();
    void endProgramHidesEveryWindowWithoutClosingItAndLeavesTheLoop();

public slots:
    // Stands in for the browser.
    void Open_Url(const QUrl& url) { m_opened << url; }

private:
    ModalWatchdog m_watchdog;
    QList<QUrl> m_opened;
};

void tst_desktop::cleanup()
{
    // Takes back the leave to show a box even when the test returned early on a failed check.
    m_watchdog.Allow(false);
    QCOMPARE(m_watchdog.Take_Caught(), QStringList());
    QCOMPARE(Visible_Windows(), QStringList());
}

void tst_desktop::showMessageShowsABoxUntilDismissed_data()
{
    QTest::addColumn<QString>("prompt");
    QTest::addColumn<int>("icon");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("box_icon");
    QTest::addColumn<int>("key");

    QTest::newRow("warning, CR LF as line breaks, dismissed with Enter")
        << QString::fromUtf8(qbc::Idiot_Prompt.data(), qbc::Idiot_Prompt.size())
        << int(qbc::MessageIcon::Exclamation)
        << "Idiot detected!\n\nTry entering something worth calculating, loser."
        << int(QMessageBox::Warning) << int(Qt::Key_Return);
    QTest::newRow("error, dismissed with Esc")
        << "Nothing to copy!" << int(qbc::MessageIcon::Critical) << "Nothing to copy!"
        << int(QMessageBox::Critical) << int(Qt::Key_Escape);
}

void tst_desktop::showMessageShowsABoxUntilDismissed()
{
    QFETCH(QString, prompt);
    QFETCH(int, icon);
    QFETCH(QString, shown);
    QFETCH(int, box_icon);
    QFETCH(int, key);
    m_watchdog.Allow(true);

    // Holds copies, because the box is no longer there to ask once Show_Message() has returned.
    struct Seen {
        QString title, text;
        int icon = -1;
        Qt::WindowModality modality = Qt::NonModal;
        qsizetype buttons = 0;
    } seen;
    bool dismissed = false;
    QTimer poll;
    poll.setInterval(10);
    // `dismissed` is checked right after Show_Message() returns, so this must fire during that
    // call, from the event loop of the open box.
    connect(&poll, &QTimer::timeout, this, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        // A later tick may still find the box up; it must not send the key twice.
        if (!box || dismissed)
            return;
        seen = { box->windowTitle(), box->text(), int(box->icon()), box->windowModality(),
            box->buttons().size() };
        dismissed = true;
        QTest::keyClick(box, Qt::Key(key));
    });
    poll.start();
    // Keeps the run from hanging if the key does not close the box.
    QTimer::singleShot(5000, [] {
        if (QWidget* modal = QApplication::activeModalWidget())
            modal->close();
    });

    qbc::qt::QtDesktop().Show_Message(prompt.toStdString(), qbc::MessageIcon(icon), "Warning");

    QVERIFY(dismissed);
    QCOMPARE(seen.title, QStringLiteral("Warning"));
    QCOMPARE(seen.text, shown);
    QCOMPARE(seen.icon, box_icon);
    QCOMPARE(seen.modality, Qt::ApplicationModal);
    QCOMPARE(seen.buttons, 1);
}

void tst_desktop::openLinkHandsTheAddressToTheDesktop()
{
    // Qt calls the handler by its name, so Open_Url has to stay a slot.
    QDesktopServices::setUrlHandler("https", this, "Open_Url");
    qbc::qt::QtDesktop().Open_Link("https://pellowin.example/");
    // The handler holds for the whole process, so it is removed before QCOMPARE, which returns on
    // failure.
    QDesktopServices::unsetUrlHandler("https");
    QCOMPARE(m_opened, QList<QUrl> { QUrl("https://pellowin.example/") });
}

void tst_desktop::endProgramHidesEveryWindowWithoutClosingItAndLeavesTheLoop()
{
    CountingWindow first, second;
    first.show();
    second.show();

    QEventLoop loop;
    // Fires only once loop.exec() runs; ending the program earlier would find no loop to leave.
    QTimer::singleShot(0, [] { qbc::qt::QtDesktop().End_Program(); });
    // Code 1 tells a timeout from the 0 of a normal end.
    QTimer::singleShot(5000, &loop, [&loop] { loop.exit(1); });
    QCOMPARE(loop.exec(), 0);

    QVERIFY(!first.isVisible() && !second.isVisible());
    QCOMPARE(first.closes + second.closes, 0);
}

QBC_GUI_TEST_MAIN(tst_desktop)
#include "tst_desktop.moc"
