// The clipboard or the X selection read for a paste, with a bound on the
// wait and on what is read.
#pragma once

#include <QClipboard>
#include <QString>

namespace qbc::qt {

struct ClipboardRead {
    // false: the owner did not answer in time, and the paste is given up.
    bool answered = true;
    QString text;
    // More followed the first `limit` units, and was not read.
    bool cut_short = false;
};

// How long a paste waits for another program's clipboard, once.
inline constexpr int Clipboard_Wait_Ms = 500;

// Under X another program serves its clipboard on request, and Qt's own
// reader waits five seconds per request (two or three to a paste) with the
// window frozen: that program's text is asked for here on a connection of
// this reader's own, waiting at most Clipboard_Wait_Ms, and only as much of
// it is fetched as `limit` units need. The program's own clipboard, and any
// other platform's, is Qt's.
ClipboardRead Read_Clipboard(QClipboard::Mode mode, qsizetype limit);

} // namespace qbc::qt
