#!/usr/bin/env bash
# Installs the .deb on a fresh Debian 12 and starts the game from its desktop launcher, as a
# player would: too slow for CI (a few minutes, most of it debootstrap), run by hand after a
# change to the packaging.
#   1. debootstrap makes a fresh bookworm system (Debian's mirror) in a folder;
#   2. `apt-get install ./tarnwing_<version>_amd64.deb` there pulls in what the package declares,
#      and nothing the game links against may be missing afterwards;
#   3. a new user with a login shell (so /usr/games is on the PATH as on any Debian desktop)
#      starts the launcher with `gio launch` under Xvfb: the Exec line, the icon name and the
#      window's title as a desktop would handle them. The game's window must appear and its F12
#      screenshot must show the menu, which it draws from /usr/share/games/tarnwing.
# Needs root (debootstrap and chroot). The screenshot is copied to dist/fresh-install.png.
#   bash scripts/check-fresh-install.sh [--keep]    (--keep leaves the system for a look inside)
set -euo pipefail
cd "$(dirname "$0")/.."
[ "$(id -u)" -eq 0 ] || { echo "debootstrap and chroot need root"; exit 1; }
keep=${1:-}
mirror=${TW_DEBIAN_MIRROR:-http://deb.debian.org/debian}
system=${TW_FRESH_ROOT:-/var/tmp/tarnwing-fresh-bookworm}

deb=$(ls dist/tarnwing_*_amd64.deb 2>/dev/null | head -n 1)
[ -n "$deb" ] || { echo "no package in dist/: run scripts/package.sh first"; exit 1; }
bash scripts/setup-debian.sh

if grep -q " $system/" /proc/mounts; then
    echo "something is still mounted in $system (an earlier run was stopped): unmount it first"
    exit 1
fi
mounted=()
# The system is removed only once nothing is mounted in it (the host's /dev is), and never
# across a file system boundary.
cleanup() {
    for ((i = ${#mounted[@]} - 1; i >= 0; i--)); do
        umount "${mounted[i]}" || { echo "could not unmount ${mounted[i]}: $system is left as it is"; return; }
    done
    [ "$keep" = --keep ] || rm -rf --one-file-system "$system" "$system.debootstrap.log"
}
trap cleanup EXIT

echo "== a fresh Debian 12 in $system"
rm -rf --one-file-system "$system"
debootstrap --variant=minbase bookworm "$system" "$mirror" >"$system.debootstrap.log" 2>&1 ||
    { tail -n 20 "$system.debootstrap.log"; exit 1; }
mount -t proc proc "$system/proc" && mounted+=("$system/proc")
mount --bind /dev "$system/dev" && mounted+=("$system/dev")
mount -t devpts devpts "$system/dev/pts" && mounted+=("$system/dev/pts")
printf '#!/bin/sh\nexit 101\n' >"$system/usr/sbin/policy-rc.d" # no services start in here
chmod +x "$system/usr/sbin/policy-rc.d"
inside() { chroot "$system" env -i HOME=/root PATH=/usr/sbin:/usr/bin:/sbin:/bin DEBIAN_FRONTEND=noninteractive "$@"; }

echo "== apt-get install ./$(basename "$deb")"
cp "$deb" "$system/root/"
inside apt-get update -qq
inside sh -c "cd /root && apt-get install -y -q ./$(basename "$deb")" | tail -n 3
missing=$(inside sh -c 'ldd /usr/games/tarnwing /usr/games/qdbtool' | grep 'not found' || true)
[ -z "$missing" ] || { echo "libraries the package did not pull in:"; echo "$missing"; exit 1; }
inside dpkg-query -W -f='${Package} ${Version}\n' tarnwing

echo "== the launcher, under Xvfb"
# What a desktop brings with it: an X server (here a virtual one), GLib's launcher and xdotool.
inside apt-get install -y -q --no-install-recommends xvfb xauth libglib2.0-bin xdotool | tail -n 1
inside useradd -m -s /bin/bash player
inside su - player -c 'mkdir -p ~/Pictures'
launcher=/usr/share/applications/io.github.tarnwing.Tarnwing.desktop
cat >"$system/home/player/launch.sh" <<EOF
set -u
echo "PATH of a login shell: \$PATH"
echo "the launcher's Exec line: \$(grep '^Exec=' $launcher)"
gio launch $launcher
for second in \$(seq 60); do
    window=\$(xdotool search --name '^Tarnwing\$' 2>/dev/null | head -n 1)
    [ -n "\$window" ] && break
    sleep 1
done
[ -n "\$window" ] || { echo "no Tarnwing window after a minute"; exit 1; }
pid=\$(xdotool getwindowpid "\$window")
echo "the game's window \$window is up (process \$pid: \$(tr '\0' ' ' </proc/\$pid/cmdline))"
sleep 20
# The intro (15 s) has given way to the menu; the game's own screenshot key saves it into ~/Pictures.
xdotool windowfocus --sync "\$(xdotool search --name '^Tarnwing\$' | tail -n 1)"
xdotool key F12
sleep 3
kill "\$pid"
ls -l ~/Pictures
EOF
inside su - player -c 'xvfb-run -a -s "-screen 0 1024x768x24 -noreset" bash ~/launch.sh' 2>&1 | grep -v '^ALSA lib'
shot=$(ls "$system"/home/player/Pictures/*.png 2>/dev/null | head -n 1)
[ -n "$shot" ] || { echo "the game saved no screenshot"; exit 1; }
cp "$shot" dist/fresh-install.png
size=$(stat -c %s dist/fresh-install.png)
[ "$size" -gt 8192 ] || { echo "the screenshot is empty ($size bytes)"; exit 1; }
echo "the installed game started from its launcher and drew its menu: dist/fresh-install.png ($size bytes)"
