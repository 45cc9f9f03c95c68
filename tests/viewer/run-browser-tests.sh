#!/bin/sh
# Runs a script of tests/viewer in the system's chromium; skips (exit 77)
# with a message when node, chromium or the test's npm packages are missing.
# Usage: run-browser-tests.sh SCRIPT PROGRAM MODULES_FOLDER
script=$1
export QUORBITAL_PROGRAM=$2
export VIEWER_MODULES=$3
export CHROMIUM=${CHROMIUM:-/usr/bin/chromium}
if ! command -v node >/dev/null 2>&1; then
  echo "skipped: node is not installed (apt-get install nodejs npm)"; exit 77
fi
if [ ! -x "$CHROMIUM" ]; then
  echo "skipped: no chromium at $CHROMIUM (apt-get install chromium)"; exit 77
fi
if [ ! -d "$VIEWER_MODULES/node_modules/puppeteer-core" ]; then
  echo "skipped: puppeteer-core is not installed in $VIEWER_MODULES (make viewer-test-deps)"; exit 77
fi
exec node "$script"
