// A fresh main window over recording desktop services for each test, and
// the ways a test reads and works its controls.
#pragma once

#include "GuiTest.h"

#include "forms/qt/frmMain.h"
#include "tests/RecordingDesktop.h"
#include "tests/cases/Rows.h"

#include <QCheckBox>
#include <QClipboard>
#include <QLineEdit>
#include <QPushButton>

#include <memory>

namespace gui_test {

class MainWindowTest : public QObject {
protected:
    // For init(): an empty clipboard and an active, freshly loaded window.
    void Open_Main()
    {
        QGuiApplication::clipboard()->clear();
        m_desktop = std::make_unique<RecordingDesktop>();
        m_main = std::make_unique<qbc::qt::frmMain>(*m_desktop, qbc::NumFormat { "." });
        QVERIFY(Activate(*m_main));
    }

    // For cleanup(): no modal window met unexpectedly, no window left open.
    void Close_Main()
    {
        m_main.reset();
        QCOMPARE(m_watchdog.Take_Caught(), QStringList());
        QCOMPARE(Visible_Windows(), QStringList());
    }

    template <typename Control> Control* control(const char* name) const
    {
        return Find<Control>(*m_main, name);
    }
    QLineEdit* box(const char* name) const { return control<QLineEdit>(name); }

    // Clicks the check box itself, not its caption.
    void Tick(const char* check_name)
    {
        auto* check = control<QCheckBox>(check_name);
        QVERIFY(check);
        QTest::mouseClick(check, Qt::LeftButton, {}, QPoint(6, check->height() / 2));
    }

    // Presses About with the mouse and waits for its window to be active.
    qbc::qt::frmAbout* Open_About()
    {
        QTest::mouseClick(control<QPushButton>("cmdAbout"), Qt::LeftButton);
        qbc::qt::frmAbout* about = m_main->about();
        if (about && !Activate(*about))
            qWarning("the About window did not become active");
        return about;
    }

    // What Rows_Shown gives when only the rows named are other than they start.
    static QString Rows_With(std::initializer_list<user_cases::RowShown> named = {})
    {
        return QString::fromStdString(user_cases::Rows_With(named));
    }

    // The rows, Minutes to Weeks, as "[x]40 [x]1 [ ]0 [ ]0".
    QString Rows_Shown() const
    {
        return QString::fromStdString(user_cases::Rows_Text([&](auto check, auto row_box) {
            const QLineEdit* shown = box(row_box.name().data());
            return user_cases::ShownRow { control<QCheckBox>(check.name().data())->isChecked(),
                shown->isEnabled(), shown->text().toStdString() };
        }));
    }

    ModalWatchdog m_watchdog;
    std::unique_ptr<RecordingDesktop> m_desktop;
    std::unique_ptr<qbc::qt::frmMain> m_main;
};

} // namespace gui_test
