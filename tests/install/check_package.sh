#!/bin/bash
# Builds the Debian package from a configured, built tree and checks what it holds:
# its name and version, the files a desktop needs, the dependencies, that the
# packaged desktop entry and AppStream file still validate, that lintian finds no
# error and no warning, and that every program has Debian's hardening.
#
#   check_package.sh CPACK CPACK_CONFIG WORK_DIR VERSION [--sanitized] \
#       [--program PATH]... [--module PATH]... [--file PATH]... [--depends PKG]...
#       [--recommends PKG]...
#
# --program names a file that must be an executable for all and pass hardening-check;
# --module a loaded module, mode 644 as Debian wants shared objects, that must pass it;
# --sanitized checks them without _FORTIFY_SOURCE, which sanitizer builds leave out.
set -euo pipefail

cpack=$1 config=$2 work=$3 version=$4
shift 4
programs=() modules=() files=() depends=() recommends=() hardening_opts=()
while [ $# -gt 0 ]; do
    case $1 in
    --sanitized) hardening_opts+=(--nofortify); shift; continue ;;
    --program) programs+=("$2") ;;
    --module) modules+=("$2") ;;
    --file) files+=("$2") ;;
    --depends) depends+=("$2") ;;
    --recommends) recommends+=("$2") ;;
    *) echo "check_package: unknown argument $1" >&2; exit 2 ;;
    esac
    shift 2
done

failures=0
fail() {
    echo "check_package: $*" >&2
    failures=$((failures + 1))
}

rm -rf "$work"
mkdir -p "$work"
"$cpack" -G DEB --config "$config" -B "$work" >"$work/cpack.log" 2>&1 || {
    cat "$work/cpack.log" >&2
    echo "check_package: cpack failed" >&2
    exit 1
}

arch=$(dpkg --print-architecture)
debs=("$work"/*.deb)
[ ${#debs[@]} = 1 ] && [ -f "${debs[0]}" ] || { echo "check_package: expected one .deb, found: ${debs[*]}" >&2; exit 1; }
deb=${debs[0]}
[ "$(basename "$deb")" = "sorayu_${version}_${arch}.deb" ] || fail "package file is $(basename "$deb"), wanted sorayu_${version}_${arch}.deb"
echo "package: $deb ($(stat -c %s "$deb") bytes)"

field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = sorayu ] || fail "Package is '$(field Package)', wanted sorayu"
[ "$(field Version)" = "$version" ] || fail "Version is '$(field Version)', wanted $version"
[ "$(field Architecture)" = "$arch" ] || fail "Architecture is '$(field Architecture)', wanted $arch"
[ -n "$(field Maintainer)" ] || fail "no Maintainer"

# The bare package names of a relationship field, one a line: "a (>= 1) | b, c" -> a b c
names() { field "$1" | tr ',|' '\n\n' | sed -e 's/(.*)//' -e 's/\[.*\]//' -e 's/[[:space:]]//g' | sed '/^$/d'; }
echo "Depends: $(field Depends)"
for p in "${depends[@]}"; do
    names Depends | grep -qxF "$p" || fail "Depends does not name $p"
done
for p in "${recommends[@]}"; do
    names Recommends | grep -qxF "$p" || fail "Recommends does not name $p"
done

dpkg-deb -c "$deb" >"$work/contents"
for f in "${programs[@]}" "${modules[@]}" "${files[@]}"; do
    grep -qE "^[-l]\S+ \S+ +[0-9]+ \S+ \S+ \./${f#/}( |$)" "$work/contents" || fail "the package lacks $f"
done
# Everything lives under /usr and belongs to root; programs are executable by all.
awk '$6 !~ /^\.\/(usr(\/.*)?)?$/ { print "check_package: file outside /usr: " $6; bad = 1 } END { exit bad }' \
    "$work/contents" >&2 || failures=$((failures + 1))
awk '$2 != "root/root" { print "check_package: not owned by root: " $6; bad = 1 } END { exit bad }' \
    "$work/contents" >&2 || failures=$((failures + 1))
for f in "${programs[@]}"; do
    grep -qE "^-rwxr-xr-x .* \./${f#/}$" "$work/contents" || fail "$f is not mode 755"
done
for f in "${modules[@]}"; do
    grep -qE "^-rw-r--r-- .* \./${f#/}$" "$work/contents" || fail "$f is not mode 644"
done

# Errors and warnings fail; the informational tags are shown for a reader to judge.
# (Overridden tags stay hidden: shown, lintian would count them as failures.)
if ! lintian --fail-on error,warning --display-info --tag-display-limit 0 "$deb" >"$work/lintian.log" 2>&1; then
    cat "$work/lintian.log" >&2
    fail "lintian reports errors or warnings (or did not run)"
else
    sed -e '/running with root privileges/d' -e 's/^/lintian: /' "$work/lintian.log"
fi

# The files as installed, not as in the source tree, must pass the validators.
root=$work/root
dpkg-deb -x "$deb" "$root"
for f in "$root"/usr/share/applications/*.desktop; do
    [ -e "$f" ] && { desktop-file-validate "$f" || fail "$(basename "$f") does not validate"; }
done
for f in "$root"/usr/share/metainfo/*.xml; do
    [ -e "$f" ] && { appstreamcli validate --no-net "$f" >"$work/appstream.log" 2>&1 || { cat "$work/appstream.log" >&2; fail "$(basename "$f") does not validate"; }; }
done
# The linker marks a program as built for control-flow protection only when every
# object in it is. Debian 12's glibc start files (Scrt1.o, crti.o) are not, so no
# program linked there has the mark, however its own code is compiled; the check
# holds wherever the start files have it.
if ! readelf -n "$(c++ -print-file-name=Scrt1.o)" 2>/dev/null | grep -q 'x86 feature: IBT, SHSTK'; then
    echo "hardening-check: control-flow protection not required: this system's Scrt1.o has no IBT/SHSTK mark"
    hardening_opts+=(--nocfprotection)
fi
# The sound module is compiled with _FORTIFY_SOURCE like the rest, but none of its
# calls copies into a buffer of a size known when compiling, which is all the check
# can see; for modules it is left out.
for f in "${programs[@]}" "${modules[@]}"; do
    [ -f "$root$f" ] || continue
    opts=("${hardening_opts[@]}")
    for m in "${modules[@]}"; do [ "$m" != "$f" ] || opts+=(--nofortify); done
    if hardening-check "${opts[@]}" "$root$f" >"$work/hardening.log" 2>&1; then
        cat "$work/hardening.log"
    else
        cat "$work/hardening.log" >&2
        fail "$f lacks some of the hardening"
    fi
done
if [ -x "$root/usr/bin/sorayu-sim" ]; then
    out=$("$root/usr/bin/sorayu-sim" --version) || fail "packaged sorayu-sim --version failed"
    [ "$out" = "sorayu-sim $version" ] || fail "packaged sorayu-sim says '$out', wanted 'sorayu-sim $version'"
    "$root/usr/bin/sorayu-sim-scale-out" --help | grep -q "^usage: sorayu-sim-scale-out" ||
        fail "packaged sorayu-sim-scale-out --help failed"
fi
for f in "$root"/usr/share/man/man*/*.gz "$root"/usr/share/doc/sorayu/*.gz; do
    [ -e "$f" ] && { gzip -t "$f" || fail "${f#"$root"} is not valid gzip"; }
done
# A manual left at an old version after a release bump says so in its title line.
for f in "$root"/usr/share/man/man*/*.gz; do
    [ -e "$f" ] || continue
    th=$(zcat "$f" | grep -m1 '^\.TH' || true)
    grep -qF "Sorayu $version" <<<"$th" || fail "${f#"$root"} is titled '$th', not for Sorayu $version"
done

[ "$failures" = 0 ] || { echo "check_package: $failures problem(s)" >&2; exit 1; }
echo "check_package: ok"
