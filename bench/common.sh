# shellcheck shell=bash
# Helpers shared by bench/run and bench/scaling; sourced, not run.

# The package manager's commands run as root.
as_root() {
  if [[ "$(id -u)" -eq 0 ]]; then "$@"; else sudo "$@"; fi
}

update_package_lists() {
  as_root apt-get update -qq
}

# Installs the Debian packages of the commands or files that are missing:
# pairs of COMMAND-or-PATH PACKAGE.
install_missing() {
  local packages=()
  while [[ $# -gt 0 ]]; do
    [[ -e "$1" ]] || command -v "$1" > /dev/null || packages+=("$2")
    shift 2
  done
  [[ ${#packages[@]} -eq 0 ]] && return
  echo "installing ${packages[*]}" >&2
  update_package_lists
  DEBIAN_FRONTEND=noninteractive as_root apt-get install -y -qq --no-install-recommends "${packages[@]}" >&2
}

# median_seconds WARMUP RUNS COMMAND...: the median wall time in seconds of
# COMMAND over at least RUNS hyperfine runs (and 3 seconds) after WARMUP
# unmeasured ones; hyperfine's report goes to standard error.
median_seconds() {
  local warmup="$1" runs="$2" csv
  shift 2
  csv="$(mktemp)"
  hyperfine --shell=none --warmup "$warmup" --min-runs "$runs" --export-csv "$csv" \
    "$(printf '%q ' "$@")" >&2
  awk -F, 'NR == 1 { for (i = 1; i <= NF; i++) if ($i == "median") column = i; next }
           { print $column }' "$csv"
  rm -f "$csv"
}

# json_run_times FILE: the time in seconds of every run in a hyperfine JSON
# export, one per line.
json_run_times() {
  awk '/"times"/ { inside = 1; next }
       inside && /\]/ { inside = 0 }
       inside { gsub(/[ ,]/, ""); print }' "$1"
}

# median_of: the median of the numbers on standard input, one per line.
median_of() {
  sort -g | awk '{ value[NR] = $1 }
                 END { print NR % 2 ? value[(NR + 1) / 2] : (value[NR / 2] + value[NR / 2 + 1]) / 2 }'
}

# peak_kib OUTPUT COMMAND...: the peak resident memory in KiB of COMMAND,
# whose standard output goes to the file OUTPUT.
peak_kib() {
  local output="$1" report
  shift
  report="$(mktemp)"
  if ! /usr/bin/time -v "$@" > "$output" 2> "$report"; then
    cat "$report" >&2
    rm -f "$report"
    return 1
  fi
  awk -F': ' '/Maximum resident set size/ { print $2 }' "$report"
  rm -f "$report"
}
