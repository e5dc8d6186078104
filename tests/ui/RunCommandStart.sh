#!/usr/bin/env bash
# The README's run command as a newcomer runs it, on the build the test command has just made:
# scripts/run.sh itself, on a virtual display, with a home and a program folder of its own that
# nothing has touched (so the first start shows the season installer with the bundled league).
# It fails when the run command has anything to compile (its configuration would then differ
# from the test command's, and a fresh clone's first command builds what no test built), or
# when the season installer does not open. The program is started with no option of its own,
# as the run command starts it; a picture of the screen is kept.
#
#   RunCommandStart.sh <work folder>
set -euo pipefail
top=$(cd "$(dirname "$0")/../.." && pwd)
work=$(realpath -m "$1")
rm -rf "$work"
mkdir -p "$work/home"
mkdir -m 700 -p "$work/runtime"

rc=0
env -u XDG_CONFIG_HOME -u XDG_DATA_HOME -u XDG_CACHE_HOME HOME="$work/home" XDG_RUNTIME_DIR="$work/runtime" \
  TREVALON_PROGRAM_FOLDER="$work/program" \
  xvfb-run -a -s "-screen 0 1600x1000x24" bash -c '
    "$1/scripts/run.sh" > "$2/run.log" 2>&1 &
    program=$!
    shown=0
    python3 "$1/tests/ui/XScreen.py" "Season Installation" 120 "$2/RunCommand.png" > "$2/screen.log" 2>&1 || shown=$?
    kill "$program" 2> /dev/null || true
    wait "$program" 2> /dev/null || true
    exit "$shown"' run-command "$top" "$work" || rc=$?

fail() {
  echo "RunCommandStart: $*" >&2
  echo "--- the run command's output:" >&2
  cat "$work/run.log" >&2 || true
  echo "--- the screen:" >&2
  cat "$work/screen.log" >&2 || true
  exit 1
}
grep -q "^ninja: no work to do\.$" "$work/run.log" ||
  fail "the run command compiled what the test command had not built: its build configuration differs"
[ "$rc" = 0 ] || fail "the season installer did not open"
cat "$work/screen.log"
echo "RunCommandStart: the run command started the program on the test command's build; picture: $work/RunCommand.png"
