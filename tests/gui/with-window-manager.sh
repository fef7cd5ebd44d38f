#!/bin/sh
# Runs a window test on an X display of its own under openbox, so that its
# windows get real frames and title bars.
exec xvfb-run -a -s "-screen 0 1024x768x24" sh -c '
    openbox >/dev/null 2>&1 &
    wm=$!
    # The manager announces itself on the root window once it runs.
    for _ in $(seq 50); do
        xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id" && break
        sleep 0.1
    done
    QT_QPA_PLATFORM=xcb QBC_EXPECT_FRAME=1 "$@"
    status=$?
    kill $wm
    exit $status
' _ "$@"
