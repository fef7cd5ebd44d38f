/*
 * Turns a failed Qt start into one line on stderr and exit status 1. The constructor makes Hold
 * the message handler, and Hold reaches the live object through s_self to queue non-fatal messages
 * in m_held. Release hands that queue to the earlier handler, while Fail joins it into the printed
 * reason.
 */
#include "StartMessages.h"

#include <QStringList>

#include <cstdio>
#include <cstdlib>

namespace qbc::qt {

namespace {

[[noreturn]] void Fail_To_Start(const QString& reason)
{
    std::fprintf(stderr, "quelvane-ban-calculator: cannot open the display: %s\n",
        reason.toLocal8Bit().constData());
    // Runs no destructors or atexit handlers, so ~StartMessages does not replay the held messages
    // after this line.
    std::_Exit(1);
}

} // namespace

bool Has_Display()
{
    for (const char* name : { "DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM" }) {
        const char* value = std::getenv(name);
        // A variable set to an empty string counts as absent.
        if (value && *value)
            return true;
    }
    return false;
}

StartMessages::StartMessages()
    : m_previous(qInstallMessageHandler(Hold))
{
    s_self = this;
}

void StartMessages::Release()
{
    // Makes a second call harmless: the destructor after an explicit Release passes nothing on
    // twice.
    if (s_self != this)
        return;
    s_self = nullptr;
    qInstallMessageHandler(m_previous);
    for (const Held& held : m_held)
        m_previous(held.type, QMessageLogContext(nullptr, 0, nullptr, held.category.constData()),
            held.text);
}

void StartMessages::Fail(const QString& fallback) const
{
    QStringList reasons;
    for (const Held& held : m_held)
        // These only repeat that a plugin failed; the line before says why.
        if (!held.text.endsWith(QStringLiteral("even though it was found.")))
            reasons << held.text;
    Fail_To_Start(reasons.isEmpty() ? fallback : reasons.join(QStringLiteral("; ")));
}

void StartMessages::Fail_Because(const QString& reason)
{
    Fail_To_Start(reason);
}

void StartMessages::Hold(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (type != QtFatalMsg) {
        s_self->m_held.push_back({ type, QByteArray(context.category), text.simplified() });
        return;
    }
    // Qt's own last words ("no Qt platform plugin could be initialized")
    // say less than the warnings before them; other fatal texts say more.
    const QString first_line = text.section(QLatin1Char('\n'), 0, 0);
    if (first_line.contains(QStringLiteral("no Qt platform plugin could be initialized")))
        s_self->Fail(first_line);
    // Queued last, so a held "a" and a fatal "b" print as "a; b".
    s_self->m_held.push_back({ type, QByteArray(), first_line });
    s_self->Fail(first_line);
}

} // namespace qbc::qt
