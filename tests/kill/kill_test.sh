#!/usr/bin/env bash
# Kills the game with SIGKILL at random moments of world creation (slot 1) and
# of day advances (slot 2), and before each disk call of six screen actions
# (slot 3: a hiring, a takeover, a breakaway, a rename, a paid termination and
# a feud ended), then loads the slot as a player would and checks what it
# holds. After an action the slot must load as before it or whole after it;
# otherwise it must list as empty, or load resting exactly where the game
# rested between two turns:
#  - world: the files of a whole new world (slot 1's worlds are made alike);
#  - days: the files the driver noted last; or those files with only the next
#    show's card begun (the card is written, through its twin, when the card
#    screen opens: a kill can leave the twin beside it); or,
#    when the kill came after a turn ended but before it was noted, the files
#    that turn gives when played again from the last noted state.
#   tests/kill/kill_test.sh [build folder] [kills of each kind]
set -euo pipefail
# --help, an unknown option or a count that is no number: the comment above, and nothing done.
usage() { sed -n '2,/^set -euo/p' "$0" | sed -e '$d' -e 's/^# \{0,1\}//'; }
case "${1:-}" in
  -h | --help) usage; exit 0 ;;
  -*) { echo "unknown option $1"; usage; } >&2; exit 2 ;;
esac
if [ $# -gt 2 ] || ! [[ "${2:-20}" =~ ^[0-9]+$ ]]; then usage >&2; exit 2; fi
build=$(cd "${1:-build}" && pwd)
kills=${2:-20}
driver=$build/tests/kill_driver
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp -r "$build/gamefolder" "$work/game"
game=$work/game
export QT_QPA_PLATFORM=offscreen

run_driver() { "$driver" "$game" "$@" >>"$work/driver.log" 2>&1; }
state_line() { "$driver" "$game" "$@" 2>>"$work/driver.log" | grep '^state:' || echo "state: bad no answer"; }
last_noted() { tail -n 1 "$game/kill-states-$1.txt"; }
millis() { date +%s%3N; }

# The kills fall at random within the shortest of three unkilled runs. (A
# game whose shows are all cancelled is lost within months, so the days are
# played from a new world.)
turns=30
world_ms=999999 days_ms=999999
for _ in 1 2 3; do
  start=$(millis); run_driver new 1; took=$(($(millis) - start))
  [ "$took" -lt "$world_ms" ] && world_ms=$took
  run_driver new 2 "$RANDOM"
  start=$(millis); run_driver days 2 "$turns"; took=$(($(millis) - start))
  [ "$took" -lt "$days_ms" ] && days_ms=$took
done
world=$(last_noted 1 | cut -d' ' -f1)
echo "unkilled: a new world $world_ms ms, loading and $turns turns $days_ms ms"

# A turn played again from a noted state gives the next noted state.
mapfile -t noted <"$game/kill-states-2.txt"
replayed=$(state_line replay 2 "${noted[-2]%% *}")
read -r _ _ print _ <<<"$replayed"
if [ "$print" != "${noted[-1]%% *}" ]; then
  echo "a turn played again gives other files: $replayed, noted ${noted[-1]}"
  exit 1
fi

runs=0 killed=0 empty=0 worlds=0 loaded=0 rolled=0 rested=0 booking=0 replays=0 bad=0
kill_at() {  # kill_at <ms> <driver args...>: true when the kill came before the end
  local ms=$1
  shift
  "$driver" "$game" "$@" >>"$work/driver.log" 2>&1 &
  local pid=$!
  sleep "$(awk -v ms="$ms" 'BEGIN { printf "%.3f", ms / 1000 }')"
  local hit=1
  kill -9 "$pid" 2>/dev/null && hit=0
  wait "$pid" 2>/dev/null || true
  return $hit
}

for ((i = 1; i <= kills; ++i)); do
  for kind in world days; do
    runs=$((runs + 1))
    if [ "$kind" = world ]; then slot=1 limit=$world_ms args=(new 1)
    else slot=2 limit=$days_ms args=(days 2 "$turns"); fi
    ms=$((RANDOM * limit / 32768))
    if kill_at "$ms" "${args[@]}"; then killed=$((killed + 1)); fi
    read -r last last_cardless last_date <<<"$(last_noted "$slot")"
    state=$(state_line check "$slot")
    read -r _ what print cardless date was_rolled play _ <<<"$state" || true
    verdict=bad replayed=''
    if [ "$what" = empty ] && [ "$kind" = world ]; then
      verdict=empty
      empty=$((empty + 1))
    elif [ "$what" = loaded ]; then
      loaded=$((loaded + 1))
      [ "$was_rolled" = 1 ] && rolled=$((rolled + 1))
      if [ "$kind" = world ]; then
        [ "$print" = "$world" ] && verdict="whole world" && worlds=$((worlds + 1))
      elif [ "$print" = "$last" ]; then
        verdict="as noted"
        rested=$((rested + 1))
      elif [ "$cardless" = "$last_cardless" ] && [ "$date" = "$last_date" ]; then
        verdict="as noted, next card begun"
        booking=$((booking + 1))
      else
        replayed=$(state_line replay 2 "$last")
        echo "$replayed" >>"$work/driver.log"
        read -r _ _ again _ <<<"$replayed"
        if [ "$again" = "$print" ]; then
          verdict="next turn whole"
          replays=$((replays + 1))
        fi
      fi
    fi
    [ "$verdict" = bad ] && bad=$((bad + 1))
    printf '%-5s run %2d kill at %4d ms: %s -> %s\n' "$kind" "$i" "$ms" "$state" "$verdict"
    if [ "$verdict" = bad ]; then
      # Kept for a look: the slot as it loaded, and the copy of the state noted last.
      mkdir -p "$work/bad-$kind-$i"
      cp -r "$game/s$slot" "$game/kill-kept-$slot" "$work/bad-$kind-$i/"
      echo "      noted last: $last $last_cardless $last_date"
      [ "$kind" = days ] && echo "      played again: ${replayed:-}"
    fi
    # An empty or refused slot, or a game lost, gets a new world before the
    # next kill of its kind.
    if [ "$what" != loaded ] || [ "$play" = over ]; then
      if [ "$slot" = 1 ]; then run_driver new 1; else run_driver new 2 "$RANDOM"; fi
    fi
  done
done

echo "runs $runs, killed before the end $killed; loaded $loaded (an unfinished day rolled back in $rolled);" \
  "worlds: whole $worlds, empty $empty; days: as noted $rested, next card begun $booking, next turn whole $replays;" \
  "bad $bad"

# Screen actions: each is done once whole from the same game (slot 3), then
# again with the game killed at each of its disk calls in turn; the slot must
# then load with its files as they were before the action or whole after it.
run_driver new 3 1
run_driver days 3 4
cp -r "$game/s3" "$work/actions-base"
restore_base() {
  rm -rf "$game/s3" "$game/s3.journal" "$game/s3.journal.new" "$game/s3.making"
  cp -r "$work/actions-base" "$game/s3"
}
action_bad=0
for action in hire takeover breakaway rename terminate feud; do
  restore_base
  line=$("$driver" "$game" act 3 "$action" 2>>"$work/driver.log" | grep -E '^(before|calls)' | tr '\n' ' ')
  read -r _ before _ calls _ after <<<"$line"
  if [ -z "${calls:-}" ] || [ "$before" = "$after" ]; then
    echo "$action: the action changed nothing ($line)"
    action_bad=$((action_bad + 1))
    continue
  fi
  as_before=0 as_after=0 half=0
  for ((k = 1; k <= calls; ++k)); do
    restore_base
    # The shell's word of the kill goes to the log with the driver's output.
    ("$driver" "$game" act 3 "$action" "$k" || true) >>"$work/driver.log" 2>&1
    look=$("$driver" "$game" look 3 2>>"$work/driver.log" | grep '^look:' | cut -d' ' -f2)
    if [ "$look" = "$before" ]; then as_before=$((as_before + 1))
    elif [ "$look" = "$after" ]; then as_after=$((as_after + 1))
    else
      half=$((half + 1))
      echo "      $action killed at disk call $k of $calls: the slot loads as $look"
    fi
  done
  echo "$action: $calls disk calls, killed before each: as before $as_before, whole after $as_after, neither $half"
  action_bad=$((action_bad + half))
done
echo "screen actions: bad $action_bad"
bad=$((bad + action_bad))
if [ "$bad" -gt 0 ]; then
  echo "driver output and game folder: $work"
  trap - EXIT
  exit 1
fi
