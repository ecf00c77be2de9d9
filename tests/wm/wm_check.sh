#!/usr/bin/env bash
# What the title bars of the game's windows offer under a real window manager:
# starts a virtual X server (Xvfb) with openbox, shows each window the way the
# game does (tests/wm/wm_windows) and reads back what the window manager
# allows (_NET_WM_ALLOWED_ACTIONS) and what the window asked for
# (_MOTIF_WM_HINTS). Every window has a fixed size, so none offers maximise;
# a window that must be answered (the disclaimer, please wait, an incident,
# the hidden event) asks for no close, and where the window manager offers
# one all the same (openbox offers close on every window) that close does
# nothing; a window with its own Back, and a message box (where close
# answers No or OK), offer close.
#
#   tests/wm/wm_check.sh [build folder]     (build unless given)
#
# Installs what it needs (xvfb openbox x11-utils xdotool) through apt-get
# and builds the wm_windows program in the build folder when it is missing.
set -euo pipefail
cd "$(dirname "$0")/../.."
build=${1:-build}

packages=(xvfb openbox x11-utils xdotool)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${missing[@]}"
fi

[ -d "$build" ] || cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" --target wm_windows >/dev/null
driver="$build/tests/wm_windows"

work=$(mktemp -d)
server=""
manager=""
finish() {
  [ -z "$manager" ] || kill "$manager" 2>/dev/null || true
  [ -z "$server" ] || kill "$server" 2>/dev/null || true
  rm -rf "$work"
}
trap finish EXIT

# A free display: Xvfb writes the number it took.
Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
server=$!
for _ in $(seq 100); do
  [ -s "$work/display" ] && break
  sleep 0.1
done
export DISPLAY=":$(head -n1 "$work/display")"
export QT_QPA_PLATFORM=xcb
unset WAYLAND_DISPLAY
openbox --sm-disable >"$work/openbox.log" 2>&1 &
manager=$!
for _ in $(seq 100); do
  xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id" && break
  sleep 0.1
done

failures=0
# window  title (a pattern)  close offered
cases=(
  "disclaimer|^Tarnvale : Disclaimer$|no"
  "wait|^Tarnvale : Please Wait$|no"
  "incident|^Tarnvale : Incident$|no"
  "incident-over|^Tarnvale : Incident$|no"
  "hidden|^Tarnvale : |no"
  "wages|^Tarnvale : Wages$|yes"
  "wages-over|^Tarnvale : Wages$|yes"
  "sure|^Sure\\?$|yes"
  "confirm|^Confirm$|yes"
  "database|^Database creation$|yes"
)
# The functions a window asks for (_MOTIF_WM_HINTS: flags, functions, ...).
asks() {  # asks <hints> <bit>: the window names that function
  local flags functions
  flags=$(cut -d, -f1 <<<"$1")
  functions=$(cut -d, -f2 <<<"$1")
  (( (flags & 1) && !(functions & 1) && (functions & $2) ))
}
for entry in "${cases[@]}"; do
  IFS='|' read -r window title close <<<"$entry"
  "$driver" "$window" >"$work/$window.log" 2>&1 &
  pid=$!
  id=$(timeout 20 xdotool search --sync --onlyvisible --name "$title" 2>/dev/null | tail -n1 || true)
  actions=""
  for _ in $(seq 50); do
    [ -n "$id" ] || break
    actions=$(xprop -id "$id" _NET_WM_ALLOWED_ACTIONS 2>/dev/null || true)
    [[ "$actions" == *"_NET_WM_ACTION"* ]] && break
    sleep 0.1
  done
  hints=$(xprop -id "${id:-0}" _MOTIF_WM_HINTS 2>/dev/null || true)
  hints=${hints#*= }
  verdict="ok"
  if [ -z "$id" ] || [[ "$actions" != *"_NET_WM_ACTION"* ]]; then
    verdict="FAILED: not managed"
  elif [[ "$actions" == *"_NET_WM_ACTION_MAXIMIZE"* ]]; then
    verdict="FAILED: offers maximise"
  elif [ "$close" = yes ] && [[ "$actions" != *"_NET_WM_ACTION_CLOSE"* ]]; then
    verdict="FAILED: offers no close"
  elif [ "$close" = no ] && { [[ "$hints" != 0x* ]] || asks "$hints" 0x20; }; then
    verdict="FAILED: asks for close"
  elif [ "$close" = no ] && [[ "$actions" == *"_NET_WM_ACTION_CLOSE"* ]]; then
    # openbox offers close on every window, whatever the window asks: that
    # close must do nothing (Alt+F4 is its close).
    xdotool windowactivate --sync "$id" key --clearmodifiers alt+F4 2>/dev/null || true
    sleep 0.5
    if ! kill -0 "$pid" 2>/dev/null || ! xprop -id "$id" WM_NAME >/dev/null 2>&1 ||
      ! xdotool search --onlyvisible --name "$title" >/dev/null 2>&1; then
      verdict="FAILED: closed by the window manager"
    else
      verdict="ok (openbox's own close refused)"
    fi
  fi
  kill "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  [[ "$verdict" == ok* ]] || failures=$((failures + 1))
  printf '%-14s close %-3s %s\n' "$window" "$close" "$verdict"
  if [[ "$verdict" != ok* ]]; then
    echo "    allowed: ${actions#*= }"
    echo "    motif hints: $hints"
  fi
done

if [ "$failures" -gt 0 ]; then
  echo "$failures window(s) offer what they should not"
  exit 1
fi
echo "Every window offers what it should"
