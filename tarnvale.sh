#!/usr/bin/env bash
# Tarnvale's one entry point on a Debian 12 machine.
#   ./tarnvale.sh play   installs what is missing, builds the game and its game
#                        folder (not the tests nor the benchmarks) and starts it
#   ./tarnvale.sh test   installs what is missing, builds and runs every test
#                        (a normal build, then an address/undefined sanitizer build)
#   ./tarnvale.sh bench  builds and runs the benchmarks (the test command runs
#                        each benchmark once, as a test)
#   ./tarnvale.sh soak [--keep-world] [--careful] [years] [seed] [promotion]  builds, then
#                        lets an idle player play that many years (1 unless
#                        given) from a new game, checking the save slot every
#                        month and printing a census of the industry every
#                        1 January; with --keep-world a lost game is taken
#                        back by the test harness and the same world plays on;
#                        with --careful the owner also looks after sponsors,
#                        TV deals, contracts, levels and events
#   ./tarnvale.sh fuzz [seconds]  builds the fuzzers with clang and runs each
#                        for that long (60 s unless given)
#   ./tarnvale.sh pictures  builds the game, lets the smoke walk play it
#                        offscreen and copies the screens docs/GAME.md shows
#                        into docs/pictures
set -euo pipefail
cd "$(dirname "$0")"

packages=(cmake ninja-build g++ lld ccache qt6-base-dev libgtest-dev libbenchmark-dev fonts-dejavu-core)

install_missing() {
  # One query for all of them: a start with everything installed costs one process.
  local missing=() installed p
  # (dpkg-query fails when one of them is not even known: the others still count)
  installed=" $({ dpkg-query -W -f='${Status} ${Package}\n' "${packages[@]}" 2>/dev/null || true; } |
    sed -n 's/^install ok installed //p' | tr '\n' ' ') "
  for p in "${packages[@]}"; do
    [[ "$installed" == *" $p "* ]] || missing+=("$p")
  done
  if [ ${#missing[@]} -gt 0 ]; then
    echo "Installing: ${missing[*]}"
    local sudo=""
    [ "$(id -u)" -eq 0 ] || sudo="sudo"
    $sudo apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${missing[@]}"
  fi
}

jobs=${TARNVALE_JOBS:-$(nproc 2>/dev/null || echo 2)}
# The whole test run starts each test program a few times per core, each
# running its share of the tests, rather than once per test.
shards=$((jobs * 4 < 8 ? 8 : jobs * 4))

# Wall time of each phase, printed when the script ends (also when a phase fails).
phase_names=()
phase_seconds=()
phase_name=""
phase_start=0
phase() {  # phase <name>: ends the running phase and starts the next
  local now=$SECONDS
  if [ -n "$phase_name" ]; then
    phase_names+=("$phase_name")
    phase_seconds+=($((now - phase_start)))
  fi
  phase_name=$1
  phase_start=$now
}
report_phases() {
  local status=$?
  phase ""
  if [ ${#phase_names[@]} -gt 0 ]; then
    echo
    echo "Wall time of each phase:"
    local i total=0
    for i in "${!phase_names[@]}"; do
      printf '  %-18s %3dm%02ds\n' "${phase_names[$i]}" $((phase_seconds[i] / 60)) $((phase_seconds[i] % 60))
      total=$((total + phase_seconds[i]))
    done
    printf '  %-18s %3dm%02ds\n' "total" $((total / 60)) $((total % 60))
  fi
  return $status
}

build() {  # build <folder> [cmake options...]
  local dir=$1
  shift
  cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null
  cmake --build "$dir" -j "$jobs"
}

run_tests() {  # run_tests <folder>
  # A private runtime folder and no display: every test runs offscreen.
  # The tests' save slots go to a scratch folder in memory where there is one:
  # the game flushes every file it replaces to the disk, and on a disk those
  # flushes, not the tests, would take most of the run.
  local runtime scratch_root=${TMPDIR:-/tmp}
  [ -d /dev/shm ] && [ -w /dev/shm ] && scratch_root=/dev/shm
  runtime=$(mktemp -d "$scratch_root/tarnvale-tests.XXXXXX")
  chmod 700 "$runtime"
  local status=0
  QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR="$runtime" TMPDIR="$runtime" \
    ctest --test-dir "$1" --output-on-failure -j "$jobs" --timeout 600 || status=$?
  rm -rf "$runtime"
  return $status
}

# The comment above is the usage: --help gives it, an unknown command or
# option gives it and fails, and nothing is done either way.
usage() { sed -n '2,/^set -euo/p' "$0" | sed -e '$d' -e 's/^# \{0,1\}//'; }
refuse() { { echo "$1"; usage; } >&2; exit 2; }
case "${1:-}" in
  -h | --help | help) usage; exit 0 ;;
esac
case "${1:-}" in play | test | bench | pictures) [ $# -le 1 ] || refuse "$1 takes no arguments" ;; esac
case "${1:-} ${2:-}" in
  *" -h" | *" --help") usage; exit 0 ;;
  "fuzz "*) [ $# -le 2 ] && [[ "${2:-60}" =~ ^[0-9]+$ ]] || refuse "fuzz takes a number of seconds" ;;
esac

case "${1:-}" in
  play)
    install_missing
    # Only the game and its game folder: the tests and the benchmarks are the
    # test command's. A folder configured before is not configured again (the
    # build does it itself when a CMakeLists.txt changed), so a start with
    # nothing to build reaches the title at once.
    [ -f build/build.ninja ] || cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
    cmake --build build -j "$jobs" --target tarnvale
    exec ./build/tarnvale
    ;;
  test)
    trap report_phases EXIT
    phase "install check"
    install_missing
    phase "build"
    build build -DTARNVALE_TEST_SHARDS="$shards"
    phase "tests"
    run_tests build
    # The sanitizer build compiles only what its tests need: no benchmarks,
    # and the game folder comes from the normal build of the same sources.
    phase "sanitizer build"
    build build-sanitize -DTARNVALE_SANITIZE=ON -DTARNVALE_BENCHMARKS=OFF -DTARNVALE_TEST_SHARDS="$shards" \
      -DTARNVALE_SHIPPED_GAMEFOLDER="$PWD/build/gamefolder"
    phase "sanitizer tests"
    # The leak checker keeps its own record of each thread's dynamic TLS
    # blocks. With this compiler's runtime and glibc 2.36 that record can hold
    # an entry that is no address at all, and walking it crashed the checker
    # after every test had passed ("Tracer caught signal 11"). Without the
    # record it scans fewer roots, so it can only report more leaks, not fewer.
    ASAN_OPTIONS=detect_leaks=1:intercept_tls_get_addr=0 LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp:print_suppressions=0" \
      run_tests build-sanitize
    ;;
  bench)
    install_missing
    build build
    # Every benchmark program runs to its end; a failed one fails the command.
    # The targets are for one core: the programs run on the first one.
    one_core=()
    command -v taskset >/dev/null && one_core=(taskset -c 0)
    status=0
    "${one_core[@]}" ./build/bench/record_bench || status=$?
    "${one_core[@]}" ./build/bench/show_bench || status=$?
    exit $status
    ;;
  soak)
    install_missing
    build build
    # The game folder of the run, kept when a check fails; in memory where there is room.
    soak_root=build
    [ -d /dev/shm ] && [ -w /dev/shm ] && soak_root=/dev/shm
    runtime=$(mktemp -d "$soak_root/tarnvale-runtime.XXXXXX")
    chmod 700 "$runtime"
    status=0
    shift
    options=()
    while [ "${1:-}" = "--keep-world" ] || [ "${1:-}" = "--careful" ] || [ "${1:-}" = "--help" ]; do
      options+=("$1")
      shift
    done
    QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR="$runtime" \
      ./build/tests/soak_run "$soak_root/tarnvale-soak" "${options[@]}" "${1:-1}" "${2:-1}" "${3:-}" || status=$?
    rm -rf "$runtime"
    exit $status
    ;;
  fuzz)
    seconds=${2:-60}
    command -v clang++ >/dev/null || { echo "The fuzzers need clang (apt-get install clang)." >&2; exit 1; }
    cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
      -DTARNVALE_FUZZERS=ON -DTARNVALE_TESTS=OFF -DTARNVALE_BENCHMARKS=OFF >/dev/null
    cmake --build build-fuzz -j "$jobs" --target record_fuzzer slot_fuzzer
    for target in record_fuzzer slot_fuzzer; do
      mkdir -p "build-fuzz/corpus/$target"
      "build-fuzz/fuzz/$target" -max_total_time="$seconds" -print_final_stats=1 "build-fuzz/corpus/$target"
    done
    ;;
  pictures)
    install_missing
    cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
    cmake --build build -j "$jobs" --target tarnvale doc_pictures
    # A fresh data folder, so the walk starts the game as a new player does.
    walk=$(mktemp -d "${TMPDIR:-/tmp}/tarnvale-pictures.XXXXXX")
    chmod 700 "$walk"
    mkdir -p "$walk/shots"
    status=0
    QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR="$walk" XDG_DATA_HOME="$walk/home" TARNVALE_SMOKE_DIR="$walk/shots" \
      ./build/tarnvale >"$walk/walk.txt" 2>&1 || status=$?
    [ $status -eq 0 ] || { cat "$walk/walk.txt" >&2; echo "The walk failed." >&2; }
    [ $status -ne 0 ] || QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR="$walk" \
      ./build/tools/doc_pictures "$walk/shots" docs/GAME.md docs/pictures 560 || status=$?
    rm -rf "$walk"
    [ $status -ne 0 ] || du -ch docs/pictures/*.png | tail -1
    exit $status
    ;;
  *)
    refuse "unknown command '${1:-}'"
    ;;
esac
