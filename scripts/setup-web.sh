#!/usr/bin/env bash
# Installs what the browser build needs on Debian 12 through scripts/setup-debian.sh (which
# brings emscripten and the deb-src entries that scripts/web-deps.sh fetches the libraries'
# sources with): Debian's Chromium for the browser tests, and dpkg-dev, which unpacks source
# packages. Safe to run again: it skips what is already there.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup-debian.sh chromium dpkg-dev
