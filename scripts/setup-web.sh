#!/usr/bin/env bash
# Installs what the browser build needs on Debian 12 through scripts/setup-debian.sh (which
# brings emscripten and the deb-src entries that scripts/web-deps.sh fetches the libraries'
# sources with): Debian's Chromium for the browser tests, dpkg-dev, which unpacks source
# packages, and npm where there is none. Safe to run again: it skips what is already there.
set -euo pipefail
cd "$(dirname "$0")/.."
# npm installs the browser tests' harness (tests/web/install-tools.sh). Debian's nodejs comes
# without it; a Node.js installed from elsewhere brings its own, which Debian's would replace.
packages=(chromium dpkg-dev)
command -v npm >/dev/null || packages+=(npm)
bash scripts/setup-debian.sh "${packages[@]}"
