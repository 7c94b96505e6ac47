# Shared by the run and test entry points: the build settings and a private X server.

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
jobs=$(nproc)

# PCH-using compilations are cacheable only with these relaxations.
export CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
export CCACHE_BASEDIR="$root"
export CCACHE_NOHASHDIR=1
# A cache hit hashes every header it used again, the precompiled one (some 150 MB) too; the
# inode cache keeps a file's hash for as long as the file is unchanged.
export CCACHE_INODECACHE=true
# Qt's resource compiler stamps every file with its modification time, which differs between
# checkouts; with one fixed stamp the compiled resources come from the cache as well.
export QT_RCC_SOURCE_DATE_OVERRIDE=1

configure_and_build() { # build-dir cmake-args...
  local dir=$1; shift
  cmake -S "$root" -B "$dir" -G Ninja "$@" >/dev/null
  cmake --build "$dir" -j"$jobs"
}

xvfb_pid=""
wm_pid=""

# Starts Xvfb on a free display (never a fixed number) and exports DISPLAY.
start_xvfb() {
  local fifo
  fifo=$(mktemp -u)
  mkfifo "$fifo"
  Xvfb -displayfd 3 -screen 0 1920x1080x24 -nolisten tcp -noreset 3>"$fifo" >/dev/null 2>&1 &
  xvfb_pid=$!
  local number
  read -r -t 10 number <"$fifo" || { echo "Xvfb did not start" >&2; rm -f "$fifo"; return 1; }
  rm -f "$fifo"
  export DISPLAY=":$number"
}

start_window_manager() {
  openbox >/dev/null 2>&1 &
  wm_pid=$!
}

stop_display() {
  if [ -n "$wm_pid" ]; then kill "$wm_pid" 2>/dev/null || true; wait "$wm_pid" 2>/dev/null || true; fi
  if [ -n "$xvfb_pid" ]; then kill "$xvfb_pid" 2>/dev/null || true; wait "$xvfb_pid" 2>/dev/null || true; fi
  wm_pid=""
  xvfb_pid=""
  return 0
}
