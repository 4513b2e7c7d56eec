#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Quillory developers
# Starts the real program on the X display (run it under xvfb-run) with an empty
# preferences folder, under a window manager as on a teacher's desktop (it starts
# openbox when the display has none), checks the Control Panel's window and its menu
# titles, closes it as a window manager would, and checks that it saved exactly the
# preferences of a first run; then that the window opens where it was left, run after
# run, and on the screen whatever position was saved; then the Play window on screens of
# its own, 800x600 and 1024x768 at scale 2, all of it on the screen before, in and after
# full screen.
#   scripts/window-check.sh [program] [screenshot.png] [help-screenshot.png]
#   scripts/window-check.sh --play [program]   (the Play window alone, on this display)
set -euo pipefail
cd "$(dirname "$0")/.."
play_only=
if [ "${1:-}" = --play ]; then
  play_only=1
  shift
fi
# The menu titles are read through AT-SPI, which needs a session bus.
if [ -z "${DBUS_SESSION_BUS_ADDRESS:-}" ]; then
  exec dbus-run-session -- "$0" "$@"
fi
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
exe=${1:-build/quillory}
shot=${2:-}
x11=(/usr/bin/python3 scripts/x11window.py)

home=$(mktemp -d)
pid=
wm_pid=
cleanup() {
  if [ -n "$pid" ]; then
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
  fi
  [ -n "$wm_pid" ] && kill "$wm_pid" 2>/dev/null || true
  rm -rf "$home"
}
trap cleanup EXIT
fail() { echo "window-check: $*" >&2; exit 1; }
# Closes a window as its close box does and waits until it is gone. A close that comes
# while the program is still busy with the window's last change can go unseen on a loaded
# machine; as a teacher would, click the close box again after a few seconds.
close_window() {
  local id=$1 title=$2 try
  for try in 1 2 3; do
    "${x11[@]}" close "$id" 2>/dev/null || true
    "${x11[@]}" gone "$title" 5 2>/dev/null && return 0
  done
  fail "the window \"$title\" did not close"
}

if ! "${x11[@]}" wm 0 2>/dev/null; then
  openbox --sm-disable >/dev/null 2>&1 &
  wm_pid=$!
  "${x11[@]}" wm 10 || fail "openbox did not start"
fi

# The Play window's frame on the screen, and every control shown in it inside the window
# (as the accessibility tree gives them). WHEN
play_on_screen() {
  local when=$1 sw sh pid_ w h fx fy fw fh out='' first=1 wx wy ww wh x y cw ch role name n=0
  read -r sw sh < <("${x11[@]}" screen)
  read -r pid_ w h _ < <("${x11[@]}" wait "Play Game" 10) || fail "$when: no window \"Play Game\""
  read -r fx fy fw fh < <("${x11[@]}" frame "$pid_")
  ((fx >= 0 && fy >= 0 && fx + fw <= sw && fy + fh <= sh)) \
    || fail "$when: the Play window's frame, ${fw}x${fh} at ${fx},${fy}, is not on the ${sw}x${sh} screen"
  for _ in $(seq 20); do # the program joins the accessibility bus a moment after it shows
    out=$("${x11[@]}" controls "Play Game" 2>/dev/null) && [ "$(wc -l <<<"$out")" -gt 10 ] && break
    sleep 0.5
  done
  while read -r x y cw ch role name; do
    if [ -n "$first" ]; then
      first='' wx=$x wy=$y ww=$cw wh=$ch
      continue
    fi
    ((cw > 0 && ch > 0)) || continue
    ((x >= wx && y >= wy && x + cw <= wx + ww && y + ch <= wy + wh)) \
      || fail "$when: $role \"$name\", ${cw}x${ch} at ${x},${y}, is not inside the window, ${ww}x${wh} at ${wx},${wy}"
    n=$((n + 1))
  done <<<"$out"
  ((n > 10)) || fail "$when: only $n controls of the Play window were seen"
  play_size="${w}x${h}"
  echo "window-check: $when, the Play window (${w}x${h}) and its $n controls are on the ${sw}x${sh} screen"
}

# The Play window opened with Ctrl+G on a recorded game, before, in and after full
# screen; F1 opens Help while it is full screen.
play_screen_check() {
  XDG_CONFIG_HOME="$home" "$exe" print cribs --test Inventions --output "$home/week" >/dev/null \
    || fail "print cribs failed"
  XDG_CONFIG_HOME="$home" "$exe" &
  pid=$!
  local panel before
  read -r panel _ < <("${x11[@]}" wait Quillory 30) || fail "no window \"Quillory\""
  "${x11[@]}" keys "$panel" ctrl+g
  read -r play _ < <("${x11[@]}" wait "Play Game" 15) || fail "Ctrl+G opened no window \"Play Game\""
  sleep 1
  play_on_screen "opened"
  before=$play_size
  "${x11[@]}" keys "$play" F11
  sleep 1
  play_on_screen "full screen"
  "${x11[@]}" keys "$play" F1
  read -r help _ < <("${x11[@]}" wait "Quillory Help" 10) || fail "F1 in full screen opened no Help"
  close_window "$help" "Quillory Help"
  "${x11[@]}" keys "$play" Escape
  sleep 1
  play_on_screen "after full screen"
  [ "$play_size" = "$before" ] || fail "after full screen the Play window is $play_size, before $before"
  close_window "$play" "Play Game"
  "${x11[@]}" close "$panel"
  local status=0
  wait "$pid" || status=$?
  pid=
  [ "$status" -eq 0 ] || fail "exit status $status after playing, expected 0"
}
if [ -n "$play_only" ]; then
  play_screen_check
  echo "window-check: the Play window fits this screen"
  exit 0
fi

# Every menu title of the window's menu bar lies inside the window: none is left behind
# an overflow button. WINDOW-TITLE ID COUNT
menus_inside() {
  local title=$1 wid=$2 count=$3 n=0 x y w h name _ ww wh wx wy out=
  read -r _ ww wh wx wy < <("${x11[@]}" wait "$title" 5)
  while read -r x y w h name; do
    n=$((n + 1))
    ((w > 0 && h > 0 && x >= wx && y >= wy && x + w <= wx + ww && y + h <= wy + wh)) \
      || fail "\"$title\": the menu title \"$name\" at ${x},${y} ${w}x${h} is not inside the window at ${wx},${wy} ${ww}x${wh}"
  done < <(for _ in $(seq 20); do # the program joins the accessibility bus a moment after it shows
    out=$("${x11[@]}" menus "$title" 2>/dev/null) && [ -n "$out" ] && break
    sleep 0.5
  done
  echo "${out:-}")
  [ "$n" -eq "$count" ] || fail "\"$title\": $n menu titles, expected $count"
  echo "window-check: \"$title\" shows all its $count menu titles"
}

# Starts the program and waits for the Control Panel: id, size, client area's and
# frame's corners.
start() {
  XDG_CONFIG_HOME="$home" "$exe" &
  pid=$!
  read -r id width height left top < <("${x11[@]}" wait Quillory 30) || fail "no window \"Quillory\""
  # The window manager may frame the window a moment after it shows.
  sleep 0.5
  read -r frame_left frame_top _ < <("${x11[@]}" frame "$id")
}

start
echo "window-check: \"Quillory\" is ${width}x${height} at ${left},${top}, its frame at ${frame_left},${frame_top}"
[ "$frame_left,$frame_top" = "150,150" ] || fail "the frame is at ${frame_left},${frame_top}, expected 150,150"
menus_inside Quillory "$id" 5
# The library was made before the window opened: an index of the default test alone.
index="$home/Quillory/testindex.txt"
[ "$(wc -c < "$index")" -eq 14 ] && [ "$(cat "$index")" = "Yes,Inventions" ] \
  || fail "unexpected test index: $(cat -A "$index" 2>&1)"
# The client area is 270 by 484; the menu bar sits above it inside the window.
[ "$width" -eq 270 ] || fail "width $width, expected 270"
[ "$height" -ge 484 ] || fail "height $height, expected at least 484"

if [ -n "$shot" ]; then
  sleep 1 # let the first paint finish
  "${x11[@]}" shot "$id" "$shot"
fi

# The Help window opens from F1 and from the Help menu (Alt+F, then Right to "Help ",
# Return on "Show Help"); the keys go to the Control Panel.
help_shot=${3:-}
open_help() {
  local how=$1
  shift
  "${x11[@]}" keys "$id" "$@" || fail "could not type $how"
  read -r help_id help_width help_height _ < <("${x11[@]}" wait "Quillory Help" 10) \
    || fail "$how did not open \"Quillory Help\""
  [ "$help_width" -eq 350 ] && [ "$help_height" -ge 348 ] \
    || fail "Help window ${help_width}x${help_height}, expected 350 wide, at least 348 high"
  echo "window-check: $how opened \"Quillory Help\", ${help_width}x${help_height}"
}
close_help() {
  close_window "$help_id" "Quillory Help"
}
open_help F1 F1
if [ -n "$help_shot" ]; then
  sleep 1
  "${x11[@]}" shot "$help_id" "$help_shot"
fi
close_help
open_help "the Help menu" alt+f Right Right Right Right Return
close_help
# --- About and Self Test: About... and Check Now open their windows with their titles,
# each exactly its designed client area wide and as high as that plus the menu bar that
# the Control Panel shows too. Opened from the Control Panel's menus with the keyboard.
bar=$((height - 484))
opens() { # TITLE WIDTH HEIGHT KEY...
  local title=$1 w=$2 h=$3 wid ww wh
  shift 3
  "${x11[@]}" keys "$id" "$@"
  read -r wid ww wh _ < <("${x11[@]}" wait "$title" 15) || fail "no window \"$title\""
  [ "$ww" -eq "$w" ] && [ "$wh" -eq $((h + bar)) ] \
    || fail "\"$title\" is ${ww}x${wh}, expected ${w}x$((h + bar))"
  echo "window-check: \"$title\" is ${ww}x${wh}"
  menus_inside "$title" "$wid" 5
  "${x11[@]}" close "$wid"
}
opens "About..." 259 258 alt+f Right Right Right Right Down Return
opens "Self Test" 212 102 alt+f Right Right Right Return
# --- end of About and Self Test
# --- Window titles: each window's WM_NAME and _NET_WM_NAME, as the X server has them,
# are exactly its designed title, with nothing appended. The windows are opened from
# the Control Panel's menus with the keyboard: File, Right to the menu, Return on the item.
titled() { # TITLE: waits until a shown window has exactly this title, in both names
  local end=$((SECONDS + 15))
  while [ "$SECONDS" -lt "$end" ]; do
    "${x11[@]}" names | grep -qxF "$1"$'\t'"$1" && return 0
    sleep 0.2
  done
  fail "no window titled \"$1\"; shown: $("${x11[@]}" names | tr '\t\n' '/|')"
}
titled Quillory
while IFS='|' read -r title menu_keys; do
  # shellcheck disable=SC2086 # the keys are separate words
  "${x11[@]}" keys "$id" alt+f $menu_keys
  titled "$title"
done <<'WINDOWS'
Quillory Maintenance|Right Right Return
Self Test|Right Right Right Return
Quillory Help|Right Right Right Right Return
About...|Right Right Right Right Down Return
WINDOWS
echo "window-check: window titles are as designed"
# --- end of window titles

# Closes the Control Panel as the window manager's close box does; the program ends.
quit() {
  "${x11[@]}" close "$id"
  for i in $(seq 300); do
    kill -0 "$pid" 2>/dev/null || break
    # A close that came while a window of the program was still going away is not seen;
    # as a teacher would, click the close box again.
    ((i % 50)) || "${x11[@]}" close "$id" 2>/dev/null || true
    sleep 0.1
  done
  if kill -0 "$pid" 2>/dev/null; then
    if "${x11[@]}" wait Quillory 1 >/dev/null 2>&1; then
      fail "the window did not close when asked to"
    fi
    fail "the window closed but the program did not end"
  fi
  status=0
  wait "$pid" || status=$?
  pid=
  [ "$status" -eq 0 ] || fail "exit status $status, expected 0"
}
quit

prefs="$home/Quillory/quillory.txt"$'\r'
[ -f "$prefs" ] || fail "no preferences file was written"
expected=$'#Window1Position 150,150\n#NoStudents 25\n#NoCards 1\n#Mode True\n#TestNo 1'
[ "$(cat "$prefs")" = "$expected" ] && [ "$(wc -l < "$prefs")" -eq 5 ] \
  || fail "unexpected preferences: $(cat -A "$prefs")"

# --- Position: start and quit ten times; the frame stays where it was, and so does the
# saved position (top,left), which is the frame's corner.
position() { sed -n 's/^#Window1Position //p' "$prefs"; }
printf '#Window1Position 200,300\n#NoStudents 25\n#NoCards 1\n#Mode True\n#TestNo 1' >"$prefs"
for run in $(seq 10); do
  start
  [ "$frame_left,$frame_top" = "300,200" ] \
    || fail "run $run: the frame is at ${frame_left},${frame_top}, expected 300,200"
  quit
  [ "$(position)" = "200,300" ] || fail "run $run: saved position $(position), expected 200,300"
done
echo "window-check: ten runs left the window where it was"
# A saved place off the screen: the title bar comes back onto it.
for saved in -500,-500 5000,5000 -10000,300; do
  sed -i "s/^#Window1Position .*/#Window1Position $saved/" "$prefs"
  start
  ((frame_left >= 0 && frame_top >= 0 && frame_left + 48 <= 1024 && frame_top + 20 <= 768)) \
    || fail "saved $saved: the frame is at ${frame_left},${frame_top}, its title bar off the screen"
  quit
done
echo "window-check: windows saved off the screen come back with their title bar"
# --- end of position

# --- Play window: a game recorded by the command line's Print Cribs, then File > Play
# Game... in a new run. The window opens on the game's first question: Left changes
# nothing there, Right shows another question and Left comes back to the first.
play_home=$(mktemp -d)
play_pid=
trap '[ -n "$play_pid" ] && kill "$play_pid" 2>/dev/null; rm -rf "$play_home"; cleanup' EXIT
XDG_CONFIG_HOME="$play_home" "$exe" print cribs --test Inventions --output "$play_home/week" \
  >/dev/null || fail "print cribs failed"
[ -f "$play_home/Quillory/Games/2.txt" ] || fail "Print Cribs recorded no game"
XDG_CONFIG_HOME="$play_home" "$exe" &
play_pid=$!
read -r panel_id _ < <("${x11[@]}" wait Quillory 30) || fail "no window \"Quillory\""
"${x11[@]}" keys "$panel_id" alt+f Down Return
read -r play_id play_width play_height _ < <("${x11[@]}" wait "Play Game" 15) \
  || fail "File > Play Game... opened no window \"Play Game\""
echo "window-check: File > Play Game... opened \"Play Game\", ${play_width}x${play_height}"
play_shot() { # NAME: the Play window's pixels after the keys before have taken effect
  sleep 0.5
  "${x11[@]}" shot "$play_id" "$play_home/$1.png"
}
"${x11[@]}" keys "$play_id" Left
play_shot first
"${x11[@]}" keys "$play_id" Left
play_shot left
cmp -s "$play_home/first.png" "$play_home/left.png" \
  || fail "Left changed the Play window: it did not open on the first question"
"${x11[@]}" keys "$play_id" Right
play_shot second
! cmp -s "$play_home/first.png" "$play_home/second.png" \
  || fail "Right did not show the next question"
"${x11[@]}" keys "$play_id" Left
play_shot back
cmp -s "$play_home/first.png" "$play_home/back.png" \
  || fail "Left did not come back to the first question"
echo "window-check: the Play window shows the first question, and steps on and back"
close_window "$play_id" "Play Game"
"${x11[@]}" close "$panel_id"
play_status=0
wait "$play_pid" || play_status=$?
play_pid=
[ "$play_status" -eq 0 ] || fail "exit status $play_status after playing, expected 0"
# --- end of the Play window

# --- The Play window on a projector's 800x600 screen and on 1024x768 at scale 2, each a
# display of its own under openbox.
for screen in "800x600 1" "1024x768 2"; do
  read -r size scale <<<"$screen"
  echo "window-check: the Play window on ${size} at scale ${scale}"
  xvfb-run -a -s "-screen 0 ${size}x24" env QT_SCALE_FACTOR="$scale" "$PWD/scripts/window-check.sh" --play "$exe" \
    || fail "the Play window does not fit ${size} at scale ${scale}"
done
# --- end of the Play window's screens

echo "window-check: passed"
