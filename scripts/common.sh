# Shared by the scripts of this folder; source it, do not run it.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
deps=${HEXVANE_DEPS:-$root/.deps}
cd "$root"

fail() {
  echo "${0##*/}: $*" >&2
  exit 1
}

# build PRESET [TARGET...]: sets the machine up if need be, then configures and builds.
build() {
  local preset=$1
  shift
  scripts/setup
  [ -f "build/$preset/build.ninja" ] || cmake --preset "$preset" -DCMAKE_PREFIX_PATH="$deps/prefix"
  cmake --build --preset "$preset" ${1:+--target "$@"}
}

# Points Wine at the project's own prefix, never the user's. With the debugger off, a crash ends its process at once.
use_wine_prefix() {
  export WINEPREFIX=$root/build/wine WINEARCH=win64 WINEDEBUG=${WINEDEBUG:--all}
  export WINEDLLOVERRIDES='mscoree,mshtml,winemenubuilder.exe,winedbg.exe='
  unset WINEPATH
}

stop_wine() {
  local prefix
  for prefix in "$WINEPREFIX" "$WINEPREFIX"-[0-9]*; do
    [ -d "$prefix" ] || continue
    WINEPREFIX=$prefix wineserver -k 2>/dev/null || true
    WINEPREFIX=$prefix wineserver -w 2>/dev/null || true
  done
  [ -z "${display_pid:-}" ] || { kill "$display_pid" && wait "$display_pid"; } 2>/dev/null || true
}

# start_prefix PREFIX: creates the prefix if need be and starts its wineserver.
start_prefix() {
  export WINEPREFIX=$1
  if [ ! -f "$WINEPREFIX/.complete" ]; then
    echo "Creating the Wine prefix $WINEPREFIX"
    rm -rf "$WINEPREFIX" && mkdir -p "$WINEPREFIX"
  fi
  wineserver -p 8>&- &>/dev/null
  wine wineboot 8>&- &>"$WINEPREFIX.log" </dev/null || fail "Wine did not start: see $WINEPREFIX.log"
  touch "$WINEPREFIX/.complete"
}

# start_test_prefixes COUNT: the prefix of start_wine and COUNT - 1 more beside it, for tests that run side by side:
# pipe names are per user, so only the tests of different prefixes may. scripts/wine-slot picks a free one.
start_test_prefixes() {
  local count=$1 i starting=()
  for ((i = 1; i < count; ++i)); do
    (start_prefix "$WINEPREFIX-$i") &
    starting+=($!)
  done
  for i in "${starting[@]}"; do wait "$i" || fail "a Wine prefix did not start"; done
  export HEXVANE_WINE_SLOTS=$count
}

# Starts a private display and Wine's background processes, and ends them all when the script ends. They are started
# here, detached from our output, because a program that started them itself would hand them its output pipe for good.
start_wine() {
  use_wine_prefix
  mkdir -p "$WINEPREFIX"
  exec 8>"$WINEPREFIX.lock"
  flock -n 8 || { echo "Waiting for another script that uses the Wine prefix" && flock 8; }
  stop_wine
  trap stop_wine EXIT
  trap 'exit 130' INT TERM HUP

  local announcement=$WINEPREFIX.display number
  rm -f "$announcement" && mkfifo "$announcement"
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$announcement" 8>&- &>/dev/null &
  display_pid=$!
  read -r number <"$announcement" || fail "Xvfb did not start"
  export DISPLAY=:$number

  start_prefix "$WINEPREFIX"
}
