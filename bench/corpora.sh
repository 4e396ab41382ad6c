#!/usr/bin/env bash
# Builds the benchmark corpora, the same bytes on every run.
#
# usage: bench/corpora.sh [DIR [NAME...]]
#   DIR   where the corpora go (default /tmp/monowords-corpora)
#   NAME  which to build (default all but prose1g and numbersNm):
#         realprose multilingual nonlatin words prose nonascii distinct
#         structured flood floodcontrol, and only when named: prose1g (1 GiB)
#         and numbersNm (N million eight-digit numbers, such as numbers4m)
#
# A corpus that already exists with its recorded size is kept. The word lists
# and the real texts come from Debian packages, which are downloaded with
# apt-get and unpacked under DIR/.packages, not installed. They are pinned to
# package versions, and a build from another version says so loudly, since
# its bytes then differ.
set -euo pipefail
shopt -s inherit_errexit

readonly default_names=(realprose multilingual nonlatin words prose nonascii distinct structured flood floodcontrol)
readonly all_names=("${default_names[@]}" prose1g)

usage() {
  echo "usage: $0 [DIR [NAME...]]  (NAME: ${all_names[*]} numbersNm)" >&2
  exit 2
}
[[ "${1:-}" == "-h" || "${1:-}" == "--help" ]] && usage

repo="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
# shellcheck source=bench/common.sh
source "$repo/bench/common.sh"
dir="${1:-/tmp/monowords-corpora}"
shift || true
names=("$@")
[[ ${#names[@]} -eq 0 ]] && names=("${default_names[@]}")
for name in "${names[@]}"; do
  [[ " ${all_names[*]} " == *" $name "* || "$name" =~ ^numbers[1-9][0-9]?m$ ]] && continue
  echo "corpora.sh: unknown corpus '$name'" >&2
  usage
done

readonly MiB=$((1024 * 1024))
# Each package's files are unpacked under a folder of its own there.
readonly package_roots="$dir/.packages"
# Equal-code words make today's set walk one long run per insertion, so the
# count is kept where a run still ends in minutes; the control has as many.
readonly flood_words=200000

# The package versions the corpora's recorded sha256 was taken from.
declare -A pinned=(
  [linux-doc-6.1]=6.1.195-1
  [jargon-text]=4.4.7-4.1
  [manpages-fr]=4.18.1-1
  [manpages-es]=4.18.1-1
  [manpages-uk]=4.18.1-1
  [manpages-el]=4.18.1-1
  [manpages-pl]=1:4.18.1-1
  [wamerican-insane]=2020.12.07-2
  [wukrainian]=1.8.0+dfsg-1
  [wbulgarian]=4.1-7
  [hunspell-el]=1:7.5.0-1
  [wpolish]=20220301-1
  [wfrench]=1.2.7-2
)

mkdir -p "$dir"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

generator=""
build_generator() {
  [[ -n "$generator" ]] && return
  install_missing /usr/bin/g++ g++
  generator="$work/gen_corpus"
  g++ -O2 -std=c++20 -o "$generator" "$repo/tools/gen_corpus.cpp"
}

# Builds corpus NAME with the command that follows, writing to "$partial";
# the finished file is renamed into place and its size recorded beside it.
partial=""
build() {
  local name="$1"
  shift
  local target="$dir/$name" record="$dir/.$name.size"
  if [[ -f "$target" && -f "$record" && "$(stat -c %s "$target")" == "$(cat "$record")" ]]; then
    printf '%-12s kept      %12d bytes\n' "$name" "$(stat -c %s "$target")"
    return
  fi
  partial="$target.partial"
  rm -f "$target" "$record" "$dir/.$name.packages"
  local start=$SECONDS
  "$@"
  mv "$partial" "$target"
  stat -c %s "$target" > "$record"
  printf '%-12s built %3ds %12d bytes\n' "$name" $((SECONDS - start)) "$(stat -c %s "$target")"
}

# Downloads PACKAGE at its pinned version (at the archive's, when that one is
# no longer served) and unpacks it under "$package_roots/PACKAGE", once.
fetch() {
  local package="$1" unpacked="$package_roots/$1" download="$package_roots/.download"
  [[ -f "$unpacked/.version" ]] && return
  rm -rf "$download" "$unpacked"
  # The downloader drops to an unprivileged user, who must be able to write here.
  mkdir -p -m 777 "$download"
  if ! (cd "$download" && apt-get download -qq "$package=${pinned[$package]}"); then
    update_package_lists
    (cd "$download" && apt-get download -qq "$package=${pinned[$package]}") ||
      (cd "$download" && apt-get download -qq "$package")
  fi
  local deb=("$download"/*.deb)
  mkdir -p "$unpacked"
  dpkg-deb -x "${deb[0]}" "$unpacked"
  dpkg-deb -f "${deb[0]}" Version > "$unpacked/.version"
  rm -rf "$download"
}

# The folder of PACKAGE's unpacked files, fetched first when missing.
root_of() {
  fetch "$1" >&2
  echo "$package_roots/$1"
}

make_words() {
  cp "$(root_of wamerican-insane)/usr/share/dict/american-english-insane" "$partial"
  record_packages words wamerican-insane
}

make_prose() {
  build_generator
  "$generator" prose $((128 * MiB)) "$partial"
}

make_prose1g() {
  build_generator
  "$generator" prose $((1024 * MiB)) "$partial"
}

make_distinct() {
  build_generator
  "$generator" distinct 10000000 "$partial"
}

# Cyrillic (Ukrainian, Bulgarian), Greek, and the Polish and French words
# that carry diacritics.
make_nonascii() {
  build_generator
  tail -n +2 "$(root_of hunspell-el)/usr/share/hunspell/el_GR.dic" | iconv -f ISO-8859-7 -t UTF-8 |
    sed 's,/.*,,' > "$work/greek"
  LC_ALL=C grep '[^ -~]' "$(root_of wpolish)/usr/share/dict/polish" > "$work/polish"
  LC_ALL=C grep '[^ -~]' "$(root_of wfrench)/usr/share/dict/french" > "$work/french"
  "$generator" nonascii $((100 * MiB)) "$partial" \
    "$(root_of wukrainian)/usr/share/dict/ukrainian" "$(root_of wbulgarian)/usr/share/dict/bulgarian" \
    "$work/greek" "$work/polish" "$work/french"
  record_packages nonascii wukrainian wbulgarian hunspell-el wpolish wfrench
}

# Records the versions of PACKAGE... beside corpus NAME, and warns loudly
# about any that is not the pinned one.
record_packages() {
  local name="$1" package version
  shift
  : > "$dir/.$name.packages"
  for package in "$@"; do
    version="$(cat "$package_roots/$package/.version")"
    echo "$package $version" >> "$dir/.$name.packages"
    if [[ "$version" != "${pinned[$package]}" ]]; then
      {
        echo "************************************************************************"
        echo "corpora.sh: $name is built from $package $version, not ${pinned[$package]}:"
        echo "its bytes and sha256 differ from those in bench/README.md"
        echo "************************************************************************"
      } >&2
    fi
  done
}

# Writes FILE over and over to "$partial" and cuts it at BYTES.
repeat_to() {
  local bytes="$1" file="$2"
  : > "$partial"
  while [[ $(stat -c %s "$partial") -lt $bytes ]]; do cat "$file" >> "$partial"; done
  truncate -s "$bytes" "$partial"
}

# The kernel's English documentation (its .rst and .txt files, without the
# translations) in path order, then the Jargon File, repeated to 128 MiB.
make_realprose() {
  local docs
  docs="$(root_of linux-doc-6.1)/usr/share/doc/linux-doc-6.1/Documentation"
  find "$docs" -type f -regex '.*\.\(rst\|txt\)\.gz' ! -path "$docs/translations/*" | LC_ALL=C sort > "$work/docs"
  { xargs -d '\n' zcat < "$work/docs"; zcat "$(root_of jargon-text)/usr/share/doc/jargon-text/jargon.txt.gz"; } \
    > "$work/realprose"
  repeat_to $((128 * MiB)) "$work/realprose"
  record_packages realprose linux-doc-6.1 jargon-text
}

# The manual pages of LANGUAGE... as their roff source (links to other pages
# left out), each language's in path order, one language after the other,
# repeated to 128 MiB.
man_pages_of() {
  local language pages
  : > "$work/pages"
  for language in "$@"; do
    pages="$(root_of "manpages-$language")/usr/share/man/$language"
    find "$pages" -type f -name '*.gz' | LC_ALL=C sort | xargs -d '\n' zcat >> "$work/pages"
  done
  repeat_to $((128 * MiB)) "$work/pages"
}

make_multilingual() {
  man_pages_of fr es
  record_packages multilingual manpages-fr manpages-es
}

# Two languages in scripts other than the Latin one, then one in the Latin
# script with letters of its own.
make_nonlatin() {
  man_pages_of uk el pl
  record_packages nonlatin manpages-uk manpages-el manpages-pl
}

make_structured() {
  build_generator
  "$generator" structured "$partial"
}

make_flood() {
  build_generator
  "$generator" flood "$flood_words" "$partial"
}

make_floodcontrol() {
  build_generator
  "$generator" floodcontrol "$flood_words" "$partial"
}

# The first N million eight-digit numbers from 10 000 000, one a line.
make_numbers() {
  build_generator
  "$generator" numbers "$1" "$partial"
}

for name in "${names[@]}"; do
  if [[ "$name" =~ ^numbers([0-9]+)m$ ]]; then
    build "$name" make_numbers "${BASH_REMATCH[1]}000000"
  else
    build "$name" "make_$name"
  fi
done
