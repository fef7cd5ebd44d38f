// The desktop services of the Linux program, over Qt.
#include "QtDesktop.h"

#include "MessageStyle.h"
#include "QtText.h"

#include <QApplication>
#include <QDesktopServices>
#include <QIcon>
#include <QMessageBox>
#include <QPushButton>
#include <QUrl>
#include <QWidget>

namespace qbc::qt {

void QtDesktop::Show_Message(std::string_view prompt, MessageIcon icon, std::string_view title)
{
    // The prompts break lines with CR LF, which Qt would draw as a box.
    QString text = To_Q(prompt);
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    // Over the window that asked, in that window's font, so the box looks
    // like part of the program rather than of the desktop.
    QWidget* owner = QApplication::activeWindow();
    MessageStyle style;
    QMessageBox box(icon == MessageIcon::Critical ? QMessageBox::Critical : QMessageBox::Warning,
        To_Q(title), text, QMessageBox::Ok, owner);
    if (owner)
        box.setFont(owner->font());
    box.setStyle(&style);
    // Some desktops put an icon on standard buttons; no other button has one.
    box.button(QMessageBox::Ok)->setIcon(QIcon());
    box.setTextFormat(Qt::PlainText);
    box.setWindowModality(Qt::ApplicationModal);
    box.setEscapeButton(QMessageBox::Ok);
    box.exec();
}

bool QtDesktop::Init_XP_Controls()
{
    // Qt already draws every control in the platform's own style.
    return true;
}

void QtDesktop::Open_Link(std::string_view target)
{
    QDesktopServices::openUrl(QUrl(To_Q(target)));
}

void QtDesktop::End_Program()
{
    // hide(), not close(): no window runs its close handling on the way out.
    for (QWidget* window : QApplication::topLevelWidgets())
        window->hide();
    // Leaving the event loop rather than the process lets Qt hand the
    // clipboard to a clipboard manager.
    QCoreApplication::exit(0);
}

} // namespace qbc::qt
