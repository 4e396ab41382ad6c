#!/usr/bin/env bash
# Builds the benchmark corpora, the same bytes on every run.
#
# usage: bench/corpora.sh [DIR [NAME...]]
#   DIR   where the corpora go (default /tmp/monowords-corpora)
#   NAME  which to build (default all but numbersNm):
#         realprose multilingual words prose nonascii distinct prose1g
#         structured flood floodcontrol numbersNm
#         (numbersNm: N million eight-digit numbers, such as numbers4m)
#
# A corpus that already exists with its recorded size is kept. The word lists
# and the real texts come from Debian packages, installed with apt-get when
# missing; the real texts are pinned to package versions, and a build from
# another version says so loudly, since its bytes then differ.
set -euo pipefail

readonly all_names=(realprose multilingual words prose nonascii distinct prose1g structured flood floodcontrol)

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
[[ ${#names[@]} -eq 0 ]] && names=("${all_names[@]}")
for name in "${names[@]}"; do
  [[ " ${all_names[*]} " == *" $name "* || "$name" =~ ^numbers[1-9][0-9]?m$ ]] && continue
  echo "corpora.sh: unknown corpus '$name'" >&2
  usage
done

readonly MiB=$((1024 * 1024))
readonly dict=/usr/share/dict
readonly greek_dic=/usr/share/hunspell/el_GR.dic
readonly kernel_docs=/usr/share/doc/linux-doc-6.1/Documentation
readonly jargon=/usr/share/doc/jargon-text/jargon.txt.gz
# Equal-code words make today's set walk one long run per insertion, so the
# count is kept where a run still ends in minutes; the control has as many.
readonly flood_words=200000

# The package versions the real corpora's recorded sha256 was taken from.
declare -A pinned=(
  [linux-doc-6.1]=6.1.195-1
  [jargon-text]=4.4.7-4.1
  [manpages-fr]=4.18.1-1
  [manpages-es]=4.18.1-1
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

make_words() {
  cp "$dict/american-english-insane" "$partial"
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
  tail -n +2 "$greek_dic" | iconv -f ISO-8859-7 -t UTF-8 | sed 's,/.*,,' > "$work/greek"
  LC_ALL=C grep '[^ -~]' "$dict/polish" > "$work/polish"
  LC_ALL=C grep '[^ -~]' "$dict/french" > "$work/french"
  "$generator" nonascii $((100 * MiB)) "$partial" \
    "$dict/ukrainian" "$dict/bulgarian" "$work/greek" "$work/polish" "$work/french"
}

# Installs PACKAGE at its pinned version when FILE, one of its files, is
# missing (the version it has when that version is no longer served).
install_pinned() {
  local file="$1" package="$2"
  [[ -e "$file" ]] && return
  install_missing "$file" "$package=${pinned[$package]}" ||
    install_missing "$file" "$package"
}

# Records the versions of PACKAGE... beside corpus NAME, and warns loudly
# about any that is not the pinned one.
record_packages() {
  local name="$1" package version
  shift
  : > "$dir/.$name.packages"
  for package in "$@"; do
    version="$(dpkg-query -W -f='${Version}' "$package")"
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
  dpkg -L linux-doc-6.1 | LC_ALL=C grep -E "^$kernel_docs/.*\.(rst|txt)\.gz\$" |
    LC_ALL=C grep -v "^$kernel_docs/translations/" | LC_ALL=C sort > "$work/docs"
  { xargs -d '\n' zcat < "$work/docs"; zcat "$jargon"; } > "$work/realprose"
  repeat_to $((128 * MiB)) "$work/realprose"
  record_packages realprose linux-doc-6.1 jargon-text
}

# The French, then the Spanish manual pages, as their roff source, each
# language's pages in path order, repeated to 128 MiB.
make_multilingual() {
  local language page
  : > "$work/multilingual"
  for language in fr es; do
    dpkg -L "manpages-$language" | LC_ALL=C grep -E "^/usr/share/man/$language/.*\.gz\$" | LC_ALL=C sort |
      while IFS= read -r page; do
        [[ -f "$page" && ! -L "$page" ]] && zcat "$page" >> "$work/multilingual"
      done
  done
  repeat_to $((128 * MiB)) "$work/multilingual"
  record_packages multilingual manpages-fr manpages-es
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
  case "$name" in
    realprose)
      install_pinned "$kernel_docs" linux-doc-6.1
      install_pinned "$jargon" jargon-text
      ;;
    multilingual)
      install_pinned /usr/share/man/fr/man1/ls.1.gz manpages-fr
      install_pinned /usr/share/man/es/man1/ls.1.gz manpages-es
      ;;
    words) install_missing "$dict/american-english-insane" wamerican-insane ;;
    nonascii)
      install_missing "$dict/ukrainian" wukrainian "$dict/bulgarian" wbulgarian \
        "$greek_dic" hunspell-el "$dict/polish" wpolish "$dict/french" wfrench
      ;;
  esac
  if [[ "$name" =~ ^numbers([0-9]+)m$ ]]; then
    build "$name" make_numbers "${BASH_REMATCH[1]}000000"
  else
    build "$name" "make_$name"
  fi
done
