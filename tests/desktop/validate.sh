#!/usr/bin/env bash
# Runs the freedesktop validators on the staged files; anything they report fails.
# Usage: validate.sh desktop|metainfo STAGE_DIR APP_ID
set -euo pipefail
kind=$1 stage=$2 id=$3

case $kind in
desktop)
    file=$stage/usr/share/applications/$id.desktop
    # It exits 0 on warnings and hints, so its silence is the pass.
    report=$(desktop-file-validate "$file" 2>&1) || true
    ;;
metainfo)
    file=$stage/usr/share/metainfo/$id.metainfo.xml
    # Strict: warnings and notes fail as well, pedantic hints do not. The
    # tree check adds what one file cannot show, such as a launchable
    # naming a desktop entry that is not installed.
    report=$(appstreamcli validate --no-net --strict --no-color "$file" 2>&1 &&
             appstreamcli validate-tree --no-net --strict --no-color "$stage" 2>&1) && report=
    ;;
*)
    echo "unknown kind $kind" >&2
    exit 2
    ;;
esac

if [[ -n "$report" ]]; then
    echo "$file:"
    echo "$report"
    exit 1
fi
