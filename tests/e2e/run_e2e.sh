#!/usr/bin/env bash
# The real program in a real X server: start it as a user would, create a
# skin, include panels and a group row, import a picture for the status bar,
# step a margin with the guides shown, check the screenshots, save, close it,
# check what it left on disk, and load the saved skin in a second run, with
# an author's lines the program does not model added, change its status
# bar's picture, save it again and find those lines kept.
# Usage: run_e2e.sh <quiverleaf binary> <output folder for screenshots> [look]
# The look ("Standart QVL" by default, or "Office 2007") is set in
# Settings.ops before the first start.
set -euo pipefail

binary=$1
out=$2
look=${3:-Standart QVL}
here=$(cd "$(dirname "$0")" && pwd)
mkdir -p "$out"

if [ -z "${QL_E2E_INNER:-}" ]; then
  export QL_E2E_INNER=1
  exec xvfb-run -a -s "-screen 0 1280x1024x24" "$0" "$@"
fi
unset QT_QPA_PLATFORM

# The screen at the moment of failure is kept beside the other shots.
fail() {
  echo "FAIL: $*" >&2
  import -window root "$out/failure.png" 2>/dev/null || true
  exit 1
}

# A program folder of its own, so Settings.ops and WorkDir land in it.
prog=$(mktemp -d)
trap 'rm -rf "$prog"' EXIT
cp "$binary" "$prog/quiverleaf"
# The keys in the order the program writes them, so the order check below holds.
printf '[Main]\r\nGraphic Editor=MSPAINT\r\nWork Dir=\r\nSkin name=%s\r\nShow P.D.=1\r\nRender Groups Icons=0\r\nRender Selected Object Icons=0\r\n' \
  "$look" >"$prog/Settings.ops"
# The program lists its shown windows, buttons and controls with their places
# here (a test-only hook).
texts="$out/visible-texts.txt"
rm -f "$texts"
export QL_VISIBLE_TEXTS="$texts"

# Starts the program and waits for its main window: sets pid and win.
start_program() {
  "$prog/quiverleaf" &
  pid=$!
  win=$(timeout 30 xdotool search --sync --onlyvisible --name '^Quiverleaf$' | head -1) \
    || fail "no window named Quiverleaf"
  sleep 0.5
}
# Closes the main window as the window manager would; the program must end
# by itself and without an error.
close_program() {
  python3 "$here/xclose.py" "$win"
  for _ in $(seq 1 100); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
  done
  kill -0 "$pid" 2>/dev/null && { kill "$pid"; fail "the program did not end on close"; }
  wait "$pid" || fail "the program ended with an error"
}

start_program
geometry=$(xdotool getwindowgeometry "$win")
echo "$geometry"
echo "$geometry" | grep -q 'Geometry: 840x558' || fail "window is not 840x558"
[ -d "$prog/WorkDir" ] || fail "WorkDir was not created"

import -window root "$out/startup.png"

# Controls are clicked where the program says it shows them, as the looks
# place them differently. Pixels are checked within the window (X, Y), from
# the fixed layout: the design page at 7,6 with the mock-up at 10,9.
eval "$(xdotool getwindowgeometry --shell "$win")"
# The window whose title starts with $1, once it is shown.
window_named() {
  timeout 15 xdotool search --sync --onlyvisible --name "^$1" | head -1 || fail "no window \"$1\""
}
# "r,g,b" of one pixel of a screenshot, at a place within the window.
pixel() {
  local x=$((X + $2)) y=$((Y + $3))
  convert "$1" -format "%[fx:int(255*p{$x,$y}.r+0.5)],%[fx:int(255*p{$x,$y}.g+0.5)],%[fx:int(255*p{$x,$y}.b+0.5)]" info:
}
# How many pixels of a window area have the caption colour (205,213,222).
caption_pixels() {
  convert "$1" -crop "$2x$3+$((X + $4))+$((Y + $5))" +repage -fuzz 4% -fill black +opaque 'rgb(205,213,222)' \
    -fill white -opaque 'rgb(205,213,222)' -format '%[fx:int(mean*w*h+0.5)]' info:
}
# How many dark pixels a window area has: a ticked box shows its check mark.
dark_pixels() {
  convert "$1" -crop "$2x$3+$((X + $4))+$((Y + $5))" +repage -colorspace Gray -threshold 40% -negate \
    -format '%[fx:int(mean*w*h+0.5)]' info:
}
mock() { echo $((10 + $1)) $((9 + $2)); }
# Where a control is shown on the screen, into px py pw ph, from a list the
# program wrote after this call: the widget ($1 = widget) named $3 or the list row
# ($1 = row) with text $3, in the window whose title starts with $2 ("" for
# any, as for a combo box's popup). Parts clipped by a scroll area are not
# counted.
place_of() {
  local found=
  rm -f "$texts"
  for _ in $(seq 1 50); do
    found=$(awk -F'\t' -v k="$1" -v w="$2" -v n="$3" \
      '$1 == "window" { on = index($2, w) == 1 } $1 == k && on && $2 == n { print $3, $4, $5, $6; exit }' \
      "$texts" 2>/dev/null) || true
    [ -n "$found" ] && break
    sleep 0.1
  done
  [ -n "$found" ] || fail "no $1 \"$3\" shown in \"$2\""
  read -r px py pw ph <<<"$found"
}
# Clicks a control found as place_of finds it: in its middle, or at $4,$5
# within it (arithmetic on its size w and h).
click_on() {
  place_of "$1" "$2" "$3"
  local w=$pw h=$ph
  xdotool mousemove $((px + ${4:-w / 2})) $((py + ${5:-h / 2})) click 1
  sleep 0.3
}
# A check box is clicked on its box, which lies at its left end.
tick() { click_on widget Quiverleaf "CheckBox_$1" 8 'h / 2'; }
# The texts of the shown buttons of the window whose title starts with $1.
buttons_of() {
  awk -F'\t' -v w="$1" '$1 == "window" { on = index($2, w) == 1 } $1 == "button" && on { print $2 }' "$texts" 2>/dev/null
}
# The standard open dialog speaks Russian: its buttons are "Открыть" and "Отмена".
require_russian_open_dialog() {
  local shown
  for _ in $(seq 1 50); do
    shown=$(buttons_of "Открыть")
    if grep -qx 'Открыть' <<<"$shown" && grep -qx 'Отмена' <<<"$shown"; then
      ! grep -qx -e 'Open' -e 'Cancel' <<<"$shown" || fail "English buttons in the open dialog: $shown"
      return 0
    fi
    sleep 0.1
  done
  fail "the open dialog has no buttons \"Открыть\" and \"Отмена\": $(tr '\n' '|' <<<"$shown")"
}
# Types a path into the open dialog and opens it. The dialog's completer may
# pop up and take the first Return for itself; then Return is pressed again.
open_path() {
  window_named "Открыть" >/dev/null
  require_russian_open_dialog
  xdotool type --delay 20 "$1"
  xdotool key Return
  for _ in 1 2 3; do
    sleep 0.5
    xdotool search --onlyvisible --name '^Открыть' >/dev/null 2>&1 || return 0
    xdotool key Return
  done
}
# Waits up to 10 s for a file: a slow first start must not fail the run.
wait_for_file() {
  for _ in $(seq 1 100); do [ -f "$1" ] && return 0; sleep 0.1; done
  return 1
}

click_on widget Quiverleaf CreateSkinButton # "Создать!": the description page
click_on widget Quiverleaf NextButton # the design page
sleep 0.5
import -window root "$out/design-empty.png"
[ "$(caption_pixels "$out/design-empty.png" 130 16 $(mock 60 34))" = 0 ] || fail "a row caption before any row"

click_on widget Quiverleaf Band1 # close the buttons band
click_on widget Quiverleaf Band2 # open the panels band
tick StatusBarPanel
# Its first picture slot is selected on including it: one click opens the
# graphic parameters dialog. There the picture type, an import through the
# open dialog and the rename dialog, and a tiling method.
click_on widget Quiverleaf Picture1
window_named "Настройка графическ" >/dev/null
click_on widget "Настройка графическ" GraphType # "Тип графики:"
click_on row "" "Рисунок"
# Green and blue halves, 10 pixels wide: tiling repeats them along the bar.
picked=$(mktemp -d)
convert -size 10x10 xc:'rgb(0,0,255)' -fill 'rgb(0,200,0)' -draw 'rectangle 0,0 4,9' "PNG24:$picked/pick.png"
click_on widget "Настройка графическ" ChangeAllButton # the picture button
open_path "$picked/pick.png"
window_named "Переименовать" >/dev/null
xdotool type --delay 20 bar # the new name: ".png" is added
xdotool key Return
wait_for_file "$prog/WorkDir/Temp/bar.png" || fail "the imported picture is not bar.png in the work folder"
rm -rf "$picked"
click_on widget "Настройка графическ" StretchMethod # "Метод:"
click_on row "" "Замостить в обе стороны"
import -window root "$out/graphic-dialog.png"
xdotool key Escape # every way of closing the dialog keeps what it shows
sleep 0.5
import -window root "$out/design-status-bar.png"
# Alone, the status bar lies at 5,470 (240 x 20), and shows the picture tiled, not stretched.
green=0,200,0 blue=0,0,255
[ "$(pixel "$out/design-status-bar.png" $(mock 7 480))" = $green ] || fail "status bar not drawn with the picture"
[ "$(pixel "$out/design-status-bar.png" $(mock 22 480))" = $blue ] || fail "status bar picture not tiled"
[ "$(pixel "$out/design-status-bar.png" $(mock 27 480))" = $green ] || fail "status bar picture not tiled at 27"
tick FrameImg
tick EventAreaImg
import -window root "$out/design-panels.png"
for box in StatusBarPanel FrameImg EventAreaImg; do
  place_of widget Quiverleaf "CheckBox_$box"
  # The 10 x 10 middle of the box, in window coordinates.
  [ "$(dark_pixels "$out/design-panels.png" 10 10 $((px - X + 3)) $((py - Y + ph / 2 - 5)))" -gt 5 ] \
    || fail "panel box $box not ticked"
done
click_on widget Quiverleaf Band3 # the contact-list elements band, scrolled to its end
place_of widget Quiverleaf ElementsScrollBox
xdotool mousemove $((px + pw / 2)) $((py + ph / 2))
for _ in $(seq 1 10); do xdotool click 5; done
sleep 0.3
tick OpenGroup
click_on widget Quiverleaf ShowGrid 8 'h / 2' # "Сетка редактирования"
click_on widget Quiverleaf LeftFreeSpace 'w - 7' 'h / 4 + 1' # the up arrow of "Отступ слева:"
sleep 0.5
import -window root "$out/design.png"

red=255,0,0
[ "$(pixel "$out/design.png" $(mock 6 250))" = $red ] || fail "left guide not at the stepped margin 6"
[ "$(pixel "$out/design.png" $(mock 7 250))" = $red ] || fail "left guide not 2 pixels wide"
[ "$(pixel "$out/design.png" $(mock 5 250))" != $red ] || fail "left guide still at margin 5"
[ "$(pixel "$out/design.png" $(mock 243 250))" = $red ] || fail "right guide not at 243"
[ "$(pixel "$out/design.png" $(mock 120 30))" = $red ] || fail "top guide not at 30"
[ "$(pixel "$out/design.png" $(mock 120 488))" = $red ] || fail "bottom guide not at 488"
# The open group is the first row, right under the top margin, with its caption.
[ "$(caption_pixels "$out/design.png" 130 16 $(mock 60 34))" -gt 20 ] || fail "no caption on the open group row"
# After the bottom panels were redrawn the open group is loaded again: its
# three picture slots are in use, so slot 2 has a full frame and slot 4 none.
place_of widget Quiverleaf Select4
left4=$((px - X))
place_of widget Quiverleaf Select2 # the left edges at the middle of slot 2
[ "$(pixel "$out/design.png" $((px - X)) $((py - Y + ph / 2)))" != "$(pixel "$out/design.png" $left4 $((py - Y + ph / 2)))" ] \
  || fail "the open group is not the object being edited after the margin step"

# Save the skin into a folder of its own, typed into the path box. It does
# not exist yet: the program offers to create it, and "Создать" is the
# default answer.
click_on widget Quiverleaf NextButton # the save page
click_on widget Quiverleaf ShellComboBox1 # the path box
xdotool type --delay 20 "$prog/out"
xdotool key Return
sleep 0.3
click_on widget Quiverleaf SaveButton # "Сохранить скин…"
window_named "Сохранение скина" >/dev/null
[ ! -e "$prog/out" ] || fail "the typed folder was created before the question was answered"
for _ in $(seq 1 50); do
  asked=$(buttons_of "Сохранение скина" | tr '\n' '|')
  [ "$asked" = 'Создать|Отмена|' ] && break
  sleep 0.1
done
[ "$asked" = 'Создать|Отмена|' ] || fail "the creation question's buttons: $asked"
xdotool key Return
skin="$prog/out/My New Skin.msf"
for _ in $(seq 1 50); do [ -f "$skin" ] && break; sleep 0.1; done
[ -f "$skin" ] || fail "the skin file was not written"
sleep 0.5
import -window root "$out/save-question.png"
xdotool key Escape # neither answer: the program stays on the save page
sleep 0.3
# Every line but the time stamp is fixed; the file ends with CR LF.
diff <(head -n -1 "$skin" | tr -d '\r') "$here/expected-save.msf" \
  || fail "the written skin differs from expected-save.msf"
tail -n 1 "$skin" | grep -q '^;Created by Quiverleaf 0.7.1 at [0-9]*/[0-9]*/[0-9]* [0-9]*:[0-9]*:[0-9]*.$' \
  || fail "no creation comment line"
[ "$(tail -c 2 "$skin" | od -An -c | tr -d ' ')" = '\r\n' ] || fail "the last line does not end with CR LF"
[ -f "$prog/out/My New Skin/bar.png" ] || fail "the picture folder does not hold the work folder's pictures"
# The work folder stays until the program ends, for a second save.
[ -f "$prog/WorkDir/Temp/bar.png" ] || fail "the work folder was cleared before the program ended"

close_program
[ ! -d "$prog/WorkDir/Temp" ] || fail "the work folder was not cleared when the program ended after the save"

settings="$prog/Settings.ops"
[ -f "$settings" ] || fail "Settings.ops was not written"
keys=$(grep -a '=' "$settings" | sed 's/^\xEF\xBB\xBF//; s/=.*//' | tr '\n' '|')
# The file dialogs' last folder follows the recent skins, in the program's own section.
expected='Graphic Editor|Work Dir|Skin name|Show P.D.|Render Groups Icons|Render Selected Object Icons|Skin1|Last Folder|'
[ "$keys" = "$expected" ] || fail "Settings.ops keys: $keys"
# The saved skin heads the recent list, in a section after [Main].
[ "$(grep -a -A1 '^\[Recent\]' "$settings" | tail -n 1 | tr -d '\r')" = "Skin1=$skin" ] \
  || fail "the saved skin is not the first recent one in Settings.ops"
[ "$(grep -a '^Skin name=' "$settings" | tr -d '\r')" = "Skin name=$look" ] \
  || fail "the look \"$look\" was not kept in Settings.ops"
editor=$(grep -a '^Graphic Editor=' "$settings" | sed 's/^Graphic Editor=//; s/\r$//')
case "$editor" in
  /*) ;;
  *) fail "Graphic Editor is not a full path: $editor" ;;
esac

# A skin author's own additions, which the program does not model: a
# contact-row picture with its selector in [ModernSkin], and a section of
# its own with comments (one in the skin's ANSI code page), a blank line and
# a key. The file keeps its CR LF line ends.
row_glyph='$e2eRow=sGlyph,Image,row.png,StretchBoth,0,0,0,0,255'
row_selector='@99=s$e2eRow:CL,ID=Row,Type=Contact'
own_section="$prog/own-section.txt"
printf '[QuiverleafE2E]\r\n;kept as written\r\n%s\r\n\r\nAnswer=42\r\n' \
  "$(printf ';сохранить как есть' | iconv -f UTF-8 -t WINDOWS-1251)" >"$own_section"
LC_ALL=C awk -v glyph="$row_glyph"$'\r' -v selector="$row_selector"$'\r' \
  '{ print } /^\$EventAreaImg=/ { print glyph } /^@2=/ { print selector }' "$skin" >"$skin.new"
cat "$own_section" >>"$skin.new"
mv "$skin.new" "$skin"
convert -size 4x4 xc:'rgb(90,90,90)' "PNG24:$prog/out/My New Skin/row.png"

# Load the saved skin in a new run: its status bar comes back with its
# picture, tiled, in the skin's own margins. The lines it takes nothing from
# are named in one message after loading.
start_program
eval "$(xdotool getwindowgeometry --shell "$win")"
click_on widget Quiverleaf LoadSkinButton # "Загрузить!"
open_path "$skin"
sleep 0.5
click_on widget Quiverleaf NextButton # the design page, built from the file
window_named "Загрузка скина" >/dev/null
xdotool key Return
sleep 1
import -window root "$out/loaded.png"
[ -f "$prog/WorkDir/My New Skin/bar.png" ] || fail "the loaded skin's pictures are not in the work folder"
# Three panels under a bottom margin of 10: the status bar at 6,450.
[ "$(pixel "$out/loaded.png" $(mock 8 455))" = $green ] || fail "loaded status bar not drawn with its picture"
[ "$(pixel "$out/loaded.png" $(mock 23 455))" = $blue ] || fail "loaded status bar picture not tiled"
[ "$(pixel "$out/loaded.png" $(mock 6 250))" != $red ] || fail "guides shown after loading"

# A new picture for the status bar, chosen in the object list: its first
# slot is selected, one click opens the graphic parameters dialog.
click_on widget Quiverleaf ObjectSelector
click_on row "" StatusBarPanel
click_on widget Quiverleaf Picture1
window_named "Настройка графическ" >/dev/null
picked=$(mktemp -d)
convert -size 10x10 xc:'rgb(255,200,0)' -fill 'rgb(200,0,200)' -draw 'rectangle 0,0 4,9' "PNG24:$picked/pick.png"
click_on widget "Настройка графическ" ChangeAllButton
open_path "$picked/pick.png"
window_named "Переименовать" >/dev/null
xdotool type --delay 20 bar2
xdotool key Return
wait_for_file "$prog/WorkDir/My New Skin/bar2.png" || fail "the new picture is not bar2.png in the work folder"
rm -rf "$picked"
xdotool key Escape
sleep 0.5
import -window root "$out/loaded-changed.png"
[ "$(pixel "$out/loaded-changed.png" $(mock 8 455))" = 200,0,200 ] || fail "status bar not drawn with the new picture"
[ "$(pixel "$out/loaded-changed.png" $(mock 23 455))" = 255,200,0 ] || fail "new status bar picture not tiled"

# Saved into a new folder, the author's additions follow the program's own
# lines, unchanged.
click_on widget Quiverleaf NextButton # the save page
click_on widget Quiverleaf ShellComboBox1
xdotool key ctrl+a
xdotool type --delay 20 "$prog/out2"
xdotool key Return
sleep 0.3
click_on widget Quiverleaf SaveButton
window_named "Сохранение скина" >/dev/null
xdotool key Return # "Создать"
resaved="$prog/out2/My New Skin.msf"
wait_for_file "$resaved" || fail "the loaded skin was not saved again"
sleep 0.5
xdotool key Escape
sleep 0.3
plain=$(tr -d '\r' <"$resaved")
once() { [ "$(grep -cxF -e "$1" <<<"$plain")" = 1 ] || fail "not once in the saved skin: $1"; }
grep -qxF '$StatusBarPanel=sGlyph,Image,bar2.png,TileBoth,0,0,0,0,255' <<<"$plain" \
  || fail "the status bar's glyph line does not name the new picture: $(grep -F '$StatusBarPanel=' <<<"$plain")"
once "$row_glyph"
once '@3=s$e2eRow:CL,ID=Row,Type=Contact'
! grep -qF '@99=' <<<"$plain" || fail "the carried selector kept its old number"
[ "$(grep '^@' <<<"$plain" | tr '\n' '|')" = \
  '@0=s$StatusBarPanel:Main,ID=StatusBar|@1=s$FrameImg:Main,ID=FrameCaption|@2=s$EventAreaImg:Main,ID=EventArea|@3=s$e2eRow:CL,ID=Row,Type=Contact|' ] \
  || fail "selectors: $(grep '^@' <<<"$plain" | tr '\n' '|')"
once '[QuiverleafE2E]'
# After the stamp that ends the program's own lines: the row picture, then the section.
at() { grep -nF -e "$1" <<<"$plain" | head -1 | cut -d: -f1; }
[ "$(at ';Mod by Quiverleaf')" -lt "$(at "$row_glyph")" ] && [ "$(at "$row_glyph")" -lt "$(at '[QuiverleafE2E]')" ] \
  || fail "the carried lines are not after the program's own, in the file's order"
once ';kept as written'
once 'Answer=42'
# The section as it was appended, once, byte for byte: CR LF, the blank line
# and the code page included.
python3 -c 'import sys; sys.exit(open(sys.argv[1], "rb").read().count(open(sys.argv[2], "rb").read()) != 1)' \
  "$resaved" "$own_section" || fail "the unknown section is not carried once as written"
[ "$(tail -c 2 "$resaved" | od -An -c | tr -d ' ')" = '\r\n' ] || fail "the saved skin does not end with CR LF"
[ -f "$prog/out2/My New Skin/bar2.png" ] && [ -f "$prog/out2/My New Skin/row.png" ] \
  || fail "the new picture folder lacks bar2.png or row.png"
close_program
echo "e2e ($look): window, Russian open dialog, close, Settings.ops, loading and saving a loaded skin as expected"
