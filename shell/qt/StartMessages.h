// What the Linux program says when the toolkit cannot start.
#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>

#include <vector>

namespace qbc::qt {

// Without a display Qt aborts with a core dump; main says what to do instead.
bool Has_Display();

// Qt ends a platform that will not start with qFatal, an abort and a core
// dump. While the toolkit starts, its messages are held back: a fatal one
// becomes a single line and exit status 1, the others are passed on once the
// display is up.
class StartMessages {
public:
    StartMessages();
    ~StartMessages() { Release(); }
    StartMessages(const StartMessages&) = delete;
    StartMessages& operator=(const StartMessages&) = delete;

    void Release();

    // Names what failed from what the platform said on the way.
    [[noreturn]] void Fail(const QString& fallback) const;
    // The same line for a failure the program finds itself.
    [[noreturn]] static void Fail_Because(const QString& reason);

private:
    struct Held {
        QtMsgType type;
        QByteArray category;
        QString text;
    };

    static void Hold(QtMsgType type, const QMessageLogContext& context, const QString& text);

    static inline StartMessages* s_self = nullptr;
    QtMessageHandler m_previous;
    std::vector<Held> m_held;
};

} // namespace qbc::qt
