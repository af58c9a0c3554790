#!/usr/bin/env bash
# Installs the browser tests' tools from npm (package.json, package-lock.json) into FOLDER,
# where tests/web/CMakeLists.txt looks for them. puppeteer-core brings no browser of its own:
# the tests drive Debian's Chromium.
#   tests/web/install-tools.sh FOLDER
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
folder=${1:?usage: tests/web/install-tools.sh FOLDER}
mkdir -p "$folder"
if cmp -s "$here/package-lock.json" "$folder/package-lock.json" && [ -d "$folder/node_modules" ]; then
    exit 0
fi
cp "$here/package.json" "$here/package-lock.json" "$folder/"
(cd "$folder" && npm ci --no-audit --no-fund --loglevel=error)
