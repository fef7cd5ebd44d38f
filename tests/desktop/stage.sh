#!/usr/bin/env bash
# Installs the build tree under a fresh staging directory, as a package would.
# Usage: stage.sh BUILD_DIR STAGE_DIR
set -euo pipefail
build=$1 stage=$2
rm -rf "$stage"
DESTDIR=$stage cmake --install "$build" --prefix /usr >/dev/null
