#!/usr/bin/env bash
# The Debian packages as a user meets them: installed with apt, the guide's first sample built
# against /usr with CMake and with pkg-config, the tools run from /usr/bin, then removed and
# purged, after which the system holds the same files as before. It changes /usr, so it runs
# as root and only from ./dev package (never from ./dev test), on the packages it wrote into
# build/package/debs. The commands the guide shows (docs/guide.md, section 11) are run here as
# they stand there; the guide's test checks that they still are.
set -euo pipefail
cd "$(dirname "$(readlink -f "${BASH_SOURCE[0]}")")/../.."
root=$PWD

fail() {
  echo "install check: FAILED: $*" >&2
  exit 1
}
step() { echo "install check: $*"; }

for pkg in groupdeck groupdeck-dev; do
  if dpkg-query -W -f='${Status}\n' "$pkg" 2>/dev/null | grep -q 'install\|config-files'; then
    fail "$pkg is already on this machine; remove it first (apt-get purge $pkg)"
  fi
done

shopt -s nullglob
debs=(build/package/debs/groupdeck_*.deb build/package/debs/groupdeck-dev_*.deb)
((${#debs[@]} == 2)) || fail "build/package/debs holds ${#debs[@]} packages, not the two of one ./dev package"
shopt -u nullglob

work=$(mktemp -d)
# What dpkg and apt keep about themselves changes with every install; everything else must not.
snapshot() {
  find /etc /opt /usr /var/lib -xdev \( -path /var/lib/dpkg -o -path /var/lib/apt \
    -o -path /var/lib/systemd \) -prune -o -print | sort
}
# Packages dpkg knows in any state but "not installed" (removed ones keep a record until purged).
known_packages() { dpkg-query -W -f='${db:Status-Abbrev} ${Package}\n' | awk '$1 !~ /^.n/ { print $2 }' | sort; }
added_packages() { comm -13 "$work/packages-before" <(known_packages) | tr '\n' ' '; }

snapshot >"$work/files-before"
known_packages >"$work/packages-before"
# Whatever this run brought in goes again, also when a step fails half-way.
cleanup() {
  local added
  added=$(added_packages)
  if [[ -n $added ]]; then
    echo "install check: purging $added" >&2
    # shellcheck disable=SC2086
    dpkg --purge $added >/dev/null || true
  fi
  rm -rf "$work"
}
trap cleanup EXIT

# apt asks nothing: the guide's apt-get lines run here as they are written there.
export DEBIAN_FRONTEND=noninteractive APT_CONFIG=$work/apt.conf
printf 'APT::Get::Assume-Yes "true";\nquiet "1";\n' >"$APT_CONFIG"

step "apt-get install ${debs[*]}"
apt-get install ./build/package/debs/groupdeck_*.deb ./build/package/debs/groupdeck-dev_*.deb

step "the files each package put in place"
libdir=/usr/lib/$(dpkg-architecture -qDEB_HOST_MULTIARCH)
expect_files() {
  local pkg=$1 listed
  shift
  listed=$(dpkg -L "$pkg")
  for file in "$@"; do
    grep -Fqx "$file" <<<"$listed" || fail "dpkg -L $pkg lacks $file"
    [[ -e $file ]] || fail "$file is listed by $pkg but not on disk"
  done
}
expect_files groupdeck /usr/bin/formtool /usr/bin/deckdesigner /usr/bin/deckshots \
  "$libdir/libvcl40.so" "$libdir/libvcl30.so" "$libdir/libdeckpack40.so" "$libdir/libdeckpack30.so" \
  "$libdir/libvclsdl40.so" "$libdir/libvclsdl30.so" \
  /usr/share/groupdeck/fonts.conf /usr/share/man/man1/formtool.1.gz /usr/share/doc/groupdeck/copyright
# The libraries map SDL2 through their module only; the package must still bring it.
dpkg-query -W -f '${Depends}\n' groupdeck | grep -q 'libsdl2-2\.0-0' || fail "groupdeck does not depend on libsdl2-2.0-0"
expect_files groupdeck-dev /usr/include/groupdeck/deck/GroupDeck.h /usr/include/vcl/Forms.h \
  "$libdir/cmake/GroupDeck/GroupDeckConfig.cmake" "$libdir/pkgconfig/groupdeck40.pc" "$libdir/pkgconfig/vcl30.pc"

export VCL_BACKEND=headless
cp docs/guide/samples/FirstDeck.cpp docs/guide/samples/CMakeLists.txt docs/guide/samples/mail.dfm "$work/"
# What the guide says the first sample prints.
sed -n '/^<!-- output: FirstDeck -->$/,/^```$/p' docs/guide.md | sed '1,2d;$d' >"$work/expected.txt"
[[ -s $work/expected.txt ]] || fail "docs/guide.md shows no output of FirstDeck"

cd "$work"
step "the guide's first sample against /usr, with find_package(GroupDeck CONFIG) and with pkg-config"
# shellcheck disable=SC2046  # pkg-config's flags are meant to be split
{
cmake -S . -B build
cmake --build build
./build/first_deck
c++ -std=c++20 FirstDeck.cpp -o first_deck $(pkg-config --cflags --libs groupdeck40)
./first_deck
}
./build/first_deck | diff -u expected.txt - || fail "the CMake build of FirstDeck printed something else"
./first_deck | diff -u expected.txt - || fail "the pkg-config build of FirstDeck printed something else"
# Linked to the installed libraries, which lie in the system's folder: no run path is needed.
for exe in build/first_deck first_deck; do
  readelf -d "$exe" | grep -q "libdeckpack40.so" || fail "$exe does not link libdeckpack40.so"
  ! readelf -d "$exe" | grep -q "RUNPATH\|RPATH" || fail "$exe carries a run path: $(readelf -d "$exe" | grep PATH)"
done

step "the tools from /usr/bin"
[[ $(command -v formtool) == /usr/bin/formtool ]] || fail "formtool on PATH is $(command -v formtool)"
formtool check mail.dfm >check.txt || fail "formtool check mail.dfm"
grep -q "^  Deck1: TGroupDeck$" check.txt || fail "formtool check shows no deck: $(cat check.txt)"
formtool package "$libdir/libdeckpack40.so" | grep -qx "package deckpack40" || fail "formtool package"
# The installed library finds its font rules in /usr/share/groupdeck: without them the captions
# take another face, so the two pictures must differ.
formtool render mail.dfm with-rules.png
VCL_FONTS_CONF=/nonexistent formtool render mail.dfm without-rules.png
cmp -s with-rules.png without-rules.png && fail "the render is the same without /usr/share/groupdeck/fonts.conf"
# The designer loads vcl40 and deckpack40 from the library folder, as nothing lies beside it.
deckdesigner mail.dfm >designer.txt 2>&1 || fail "deckdesigner mail.dfm: $(cat designer.txt)"
grep -q "opened mail.dfm: form MailForm with [0-9]* components" designer.txt || fail "deckdesigner: $(cat designer.txt)"
deckshots shots >deckshots.txt 2>&1 || fail "deckshots: $(cat deckshots.txt)"
ls shots/*.png >/dev/null 2>&1 || fail "deckshots wrote no picture"
man -w formtool >/dev/null || fail "man finds no page for formtool"
cd "$root"

installed_files=(/usr/bin/formtool "$libdir/libvcl40.so" /usr/include/vcl/Forms.h /usr/share/groupdeck/fonts.conf)
gone() {
  for file in "${installed_files[@]}"; do
    [[ ! -e $file ]] || fail "$file is still there after $1"
  done
  for pkg in groupdeck groupdeck-dev; do
    ! dpkg -L "$pkg" 2>/dev/null | grep '^/' | grep -qvx '/\.' || fail "dpkg -L $pkg still lists files after $1"
  done
}

step "apt-get remove: every file goes"
apt-get remove groupdeck groupdeck-dev
gone "apt-get remove"
# What dpkg still notes of a removed package (the one with maintainer scripts) goes with a purge.
dpkg --purge groupdeck groupdeck-dev >/dev/null 2>&1 || fail "dpkg --purge after apt-get remove"

step "installed again, then apt-get purge: the packages go at once, files and record"
apt-get install ./build/package/debs/groupdeck_*.deb ./build/package/debs/groupdeck-dev_*.deb >/dev/null
apt-get purge groupdeck groupdeck-dev
gone "apt-get purge"
for pkg in groupdeck groupdeck-dev; do
  dpkg -s "$pkg" >/dev/null 2>&1 && fail "dpkg still knows $pkg after the purge: $(dpkg -s "$pkg" | head -3)"
done
# Packages apt brought in for these two go as well (none, where the build's own -dev packages are there).
added=$(added_packages)
if [[ -n $added ]]; then
  step "purging what the install brought in: $added"
  # shellcheck disable=SC2086
  apt-get purge $added >/dev/null
fi

snapshot >"$work/files-after"
if ! diff -u "$work/files-before" "$work/files-after" >"$work/files.diff"; then
  fail "the file list differs from before the install:
$(head -40 "$work/files.diff")"
fi
step "passed: installed, built against, run and removed; $(wc -l <"$work/files-before") paths as before"
