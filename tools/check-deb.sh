#!/usr/bin/env bash
# Builds the Debian package, installs it into a clean Debian 12 root made with
# debootstrap, and plays the installed program there under Xvfb, started by the
# command its desktop entry gives: the window named Sorayu opens at 709 x 666 (and
# at twice that with QT_SCALE_FACTOR=2) and End exits 0.
# This shows that the package's dependencies alone bring everything the program
# needs. Takes one to three minutes and about 1 GB of disk; needs root (or sudo) for
# debootstrap and chroot.
#
#   tools/check-deb.sh [--keep] [--with-recommends] [--root DIR]
#
#   --keep             leave the root in place for a look (chroot DIR bash)
#   --with-recommends  install as plain `apt-get install` would, Recommends too;
#                      by default they are left out, so only Depends are proven
#   --root DIR         where to build the root, absent or empty (default: a new
#                      folder under /var/tmp)
#
# The Debian mirror is the one this machine's apt sources name.
set -euo pipefail
cd "$(dirname "$0")/.."
src=$PWD

keep=0 recommends=--no-install-recommends root=
while [ $# -gt 0 ]; do
    case $1 in
    --keep) keep=1 ;;
    --with-recommends) recommends= ;;
    --root) root=$2; shift ;;
    -h | --help) sed -n '2,/^set -euo/p' "$0" | sed '$d; s/^# \{0,1\}//'; exit 0 ;;
    *) echo "check-deb: unknown argument $1" >&2; exit 2 ;;
    esac
    shift
done

sudo=()
if [ "$(id -u)" -ne 0 ]; then sudo=(sudo); fi
step() { printf '\n== %s (%ss)\n' "$*" "$SECONDS" >&2; }
die() { echo "check-deb: $*" >&2; exit 1; }

codename=$(. /etc/os-release && echo "${VERSION_CODENAME:-}")
[ "$codename" = bookworm ] || echo "check-deb: warning: this machine is '$codename', the root will be bookworm" >&2
codename=bookworm

# One "deb URI SUITE COMPONENTS" line for each apt source of this release, from
# both the one-line and the deb822 formats.
apt_sources() {
    local f
    for f in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
        if [ -f "$f" ]; then sed -e 's/#.*//' -e 's/\[[^]]*\]//' "$f" | awk '$1 == "deb" { $1 = $1; print }'; fi
    done
    for f in /etc/apt/sources.list.d/*.sources; do
        [ -f "$f" ] || continue
        awk '
            function flush() {
                if (types ~ /(^| )deb( |$)/ && enabled != "no")
                    for (i = 1; i <= nu; i++) for (j = 1; j <= ns; j++)
                        print "deb", u[i], s[j], comps
                types = ""; enabled = ""; comps = ""; nu = 0; ns = 0
            }
            /^#/ { next }
            /^[[:space:]]*$/ { flush(); next }
            {
                key = tolower($1); sub(/:$/, "", key)
                val = $0; sub(/^[^:]*:[[:space:]]*/, "", val)
                if (key == "types") types = val
                else if (key == "enabled") enabled = tolower(val)
                else if (key == "components") comps = val
                else if (key == "uris") nu = split(val, u, /[[:space:]]+/)
                else if (key == "suites") ns = split(val, s, /[[:space:]]+/)
            }
            END { flush() }' "$f"
    done
}
sources=$(apt_sources | awk -v c="$codename" '$3 ~ "^" c "([-/]|$)"' | sort -u)
mirror=$(awk -v c="$codename" '$3 == c { print $2; exit }' <<<"$sources")
[ -n "$mirror" ] || die "no apt source for $codename in /etc/apt/sources.list*; cannot pick a mirror"

for tool in debootstrap cmake cpack ninja dpkg-shlibdeps; do
    command -v "$tool" >/dev/null || die "$tool is missing (tools/setup.sh installs it)"
done

if [ -n "$root" ]; then
    # It is deleted at the end: never take a folder that holds anything.
    [ ! -e "$root" ] || [ -z "$(ls -A "$root")" ] || die "--root $root is not empty"
    mkdir -p "$root"
    root=$(cd "$root" && pwd)
    chmod 755 "$root"
else
    root=$(mktemp -d /var/tmp/sorayu-check-deb.XXXXXX)
    # It becomes /, which every user inside (apt's _apt among them) must traverse.
    chmod 755 "$root"
fi
mounted=()
still_mounted() { grep -q " $root/" /proc/self/mounts; }
cleanup() {
    local rc=$? m i
    set +e
    for m in "${mounted[@]}"; do
        # Xvfb may still be letting go of /dev for a moment after the last check.
        for i in $(seq 20); do
            "${sudo[@]}" umount -R "$m" 2>/dev/null && break
            sleep 0.5
        done
        mountpoint -q "$m" && "${sudo[@]}" umount -R -l "$m"
    done
    if still_mounted; then
        echo "check-deb: something is still mounted under $root; not deleting it" >&2
    elif [ "$keep" = 0 ]; then
        "${sudo[@]}" rm -rf --one-file-system "$root"
    else
        echo "check-deb: the root stays at $root" >&2
    fi
    exit "$rc"
}
trap cleanup EXIT
in_root() { "${sudo[@]}" chroot "$root" env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root \
    LANG=C.UTF-8 DEBIAN_FRONTEND=noninteractive "$@"; }

step "building the package"
build=$src/build/check-deb
cmake -S "$src" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DSORAYU_BUILD_TESTS=OFF >/dev/null
cmake --build "$build"
rm -f "$build"/sorayu_*.deb
(cd "$build" && cpack -G DEB >/dev/null)
deb=$(ls "$build"/sorayu_*.deb)
echo "package: $deb"
dpkg-deb -f "$deb" Depends Recommends >&2

step "making a clean $codename root in $root from $mirror"
"${sudo[@]}" debootstrap --variant=minbase "$codename" "$root" "$mirror" >"$build/debootstrap.log" 2>&1 ||
    { tail -20 "$build/debootstrap.log" >&2; die "debootstrap failed (log: $build/debootstrap.log)"; }
# The same suites this machine uses (updates, security), so versions match its build.
printf '%s\n' "$sources" | "${sudo[@]}" tee "$root/etc/apt/sources.list" >/dev/null
for d in dev sys; do
    "${sudo[@]}" mount --rbind "/$d" "$root/$d"
    "${sudo[@]}" mount --make-rslave "$root/$d"
    mounted+=("$root/$d")
done
"${sudo[@]}" mount -t proc proc "$root/proc"
mounted+=("$root/proc")

step "installing the package with apt-get ${recommends:-(with Recommends)}"
"${sudo[@]}" cp "$deb" "$root/tmp/"
in_root apt-get update -q >/dev/null
in_root apt-get install -y -q $recommends "/tmp/$(basename "$deb")" >"$build/apt-install.log" 2>&1 ||
    { tail -30 "$build/apt-install.log" >&2; die "apt-get install failed (log: $build/apt-install.log)"; }
grep -E '^(Need to get|After this operation)' "$build/apt-install.log" >&2 || true

step "checking what was installed"
missing=$(in_root sh -c 'ldd /usr/games/sorayu /usr/lib/*/qt6/plugins/platforms/libqxcb.so | grep "not found"' || true)
[ -z "$missing" ] || die "libraries missing in the root: $missing"
out=$(in_root sorayu-sim --version) || die "sorayu-sim --version failed in the root"
echo "$out"
for f in /usr/share/applications/org.sorayu.Sorayu.desktop /usr/share/metainfo/org.sorayu.Sorayu.metainfo.xml \
    /usr/share/icons/hicolor/48x48/apps/org.sorayu.Sorayu.png /usr/share/man/man1/sorayu-sim.1.gz; do
    [ -f "$root$f" ] || die "$f is not installed"
done
# The faces the design names must resolve to the packaged fonts.
for family in IPAPGothic IPAPMincho "Noto Sans CJK JP" "Noto Sans CJK JP Black" "MotoyaLMaru"; do
    in_root fc-list : family | tr ',' '\n' | grep -qxF "$family" || die "font family '$family' is not installed"
done
echo "fonts: all the design's substitutes are there"

step "playing the installed program under Xvfb"
# Only the test tools come in now, after the checks above, so they cannot hide a
# library the package forgot.
in_root apt-get install -y -q --no-install-recommends xvfb xauth xdotool x11-utils dbus-daemon >"$build/apt-tools.log" 2>&1 ||
    { tail -30 "$build/apt-tools.log" >&2; die "installing Xvfb in the root failed"; }
# The check script finds its Xvfb helpers by their place in the source tree.
"${sudo[@]}" mkdir -p "$root/tmp/sorayu-check/tests/install" "$root/tmp/sorayu-check/tests/support"
"${sudo[@]}" cp "$src/tests/install/scaled_window.sh" "$root/tmp/sorayu-check/tests/install/"
"${sudo[@]}" cp "$src/tests/support/xvfb-helpers.sh" "$src/tests/support/x11-close-window.py" \
    "$root/tmp/sorayu-check/tests/support/"
exec_line=$(sed -n 's/^Exec=//p' "$root/usr/share/applications/org.sorayu.Sorayu.desktop")
[ "$exec_line" = /usr/games/sorayu ] || die "the desktop entry starts '$exec_line', not /usr/games/sorayu"
# Once as a bare X session with no session bus at all, once with a private one.
for run in "1 none" "2 private"; do
    read -r factor bus <<<"$run"
    in_root XW_SESSION_BUS="$bus" /tmp/sorayu-check/tests/install/scaled_window.sh "$exec_line" "$factor" ||
        die "the window check at scale $factor (session bus: $bus) failed"
done

step "done"
echo "check-deb: ok: $(basename "$deb") installs on a clean $codename and plays"
