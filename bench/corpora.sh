#!/usr/bin/env bash
# Builds the benchmark corpora, the same bytes on every run.
#
# usage: bench/corpora.sh [DIR [NAME...]]
#   DIR   where the corpora go (default /tmp/monowords-corpora)
#   NAME  which to build: words prose nonascii distinct prose1g (default all)
#
# A corpus that already exists with its recorded size is kept. The word lists
# come from Debian packages, installed with apt-get when missing.
set -euo pipefail

usage() {
  echo "usage: $0 [DIR [NAME...]]  (NAME: words prose nonascii distinct prose1g)" >&2
  exit 2
}
[[ "${1:-}" == "-h" || "${1:-}" == "--help" ]] && usage

repo="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
# shellcheck source=bench/common.sh
source "$repo/bench/common.sh"
dir="${1:-/tmp/monowords-corpora}"
shift || true
names=("$@")
[[ ${#names[@]} -eq 0 ]] && names=(words prose nonascii distinct prose1g)
for name in "${names[@]}"; do
  case "$name" in
    words | prose | nonascii | distinct | prose1g) ;;
    *) echo "corpora.sh: unknown corpus '$name'" >&2; usage ;;
  esac
done

readonly MiB=$((1024 * 1024))
readonly dict=/usr/share/dict
readonly greek_dic=/usr/share/hunspell/el_GR.dic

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
    printf '%-9s kept      %12d bytes\n' "$name" "$(stat -c %s "$target")"
    return
  fi
  partial="$target.partial"
  rm -f "$target" "$record"
  local start=$SECONDS
  "$@"
  mv "$partial" "$target"
  stat -c %s "$target" > "$record"
  printf '%-9s built %3ds %12d bytes\n' "$name" $((SECONDS - start)) "$(stat -c %s "$target")"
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

for name in "${names[@]}"; do
  case "$name" in
    words) install_missing "$dict/american-english-insane" wamerican-insane ;;
    nonascii)
      install_missing "$dict/ukrainian" wukrainian "$dict/bulgarian" wbulgarian \
        "$greek_dic" hunspell-el "$dict/polish" wpolish "$dict/french" wfrench
      ;;
  esac
  build "$name" "make_$name"
done
