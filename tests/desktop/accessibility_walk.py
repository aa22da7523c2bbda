#!/usr/bin/python3
"""A screen reader's walk of the running program over AT-SPI.

Run inside a session bus (dbus-run-session) on an X display, with the
program's path as the argument. Starts the program with the accessibility
bridge forced on, then, as a screen reader would: finds the chart as a table,
reads cells, headers and the status panels, follows the focus as keys move the
current cell, reads the popup menu's items, and keeps listening while the
program goes through several hundred moves and rebuilds (the crash guard).
Prints one line per failed check and exits 1 when any failed.
"""

import os
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

PROGRAM = sys.argv[1]


def read_cell_readings():
    """(code, name, description) of the cells in cell_readings.tsv."""
    path = os.path.join(os.path.dirname(os.path.abspath(__file__)), "cell_readings.tsv")
    with open(path, encoding="utf-8") as table:
        rows = [line.rstrip("\n").split("\t") for line in table if not line.startswith("#")]
    return [(int(code, 16), name, place) for code, name, place in rows]


CELL_READINGS = read_cell_readings()
failures = []
passes = 0


def check(what, expected, actual):
    global passes
    if expected == actual:
        passes += 1
    else:
        failures.append(what)
        print(f"FAIL: {what}\n  expected: {expected!r}\n  actual:   {actual!r}", flush=True)


def pump(seconds):
    """Lets AT-SPI events arrive for a while."""
    context = GLib.MainContext.default()
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        if not context.iteration(False):
            time.sleep(0.005)


def until(condition, seconds=10.0):
    """Pumps events until condition() holds; returns its last value."""
    end = time.monotonic() + seconds
    value = condition()
    while not value and time.monotonic() < end:
        pump(0.05)
        value = condition()
    return value


def xdotool(*args, check=True):
    subprocess.run(["xdotool", *args], check=check, stderr=None if check else subprocess.DEVNULL)


def keys(*names, delay_ms=20, check=True):
    xdotool("key", "--window", window_id, "--clearmodifiers", "--delay", str(delay_ms), *names,
            check=check)


def find(accessible, role, depth=0):
    """The first descendant with `role`, depth first."""
    if accessible is None or depth > 8:
        return None
    if accessible.getRole() == role:
        return accessible
    for i in range(accessible.childCount):
        found = find(accessible.getChildAtIndex(i), role, depth + 1)
        if found is not None:
            return found
    return None


def the_application(pid):
    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        app = desktop.getChildAtIndex(i)
        try:
            if app is not None and app.get_process_id() == pid:
                return app
        except Exception:  # an application that went away meanwhile
            pass
    return None


# ---- start ----------------------------------------------------------------
log = open(os.path.join(os.path.dirname(PROGRAM), "program.log"), "w")
program = subprocess.Popen([PROGRAM], cwd="/", stdout=log, stderr=subprocess.STDOUT,
                           env=dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1"))
window_id = subprocess.run(
    ["timeout", "20", "xdotool", "search", "--sync", "--onlyvisible", "--name", "^Charthos$"],
    capture_output=True, text=True).stdout.split()[0]
xdotool("windowfocus", "--sync", window_id)

app = until(lambda: the_application(program.pid))
if app is None:
    print("FAIL: the program does not appear on the accessibility bus")
    program.kill()
    sys.exit(1)

focused = []  # names of the objects that took the focus, in order
last_focused = []  # the last of those objects itself


def on_focus(event):
    if event.detail1 == 1:
        try:
            focused.append(event.source.name)
            last_focused[:] = [event.source]
        except Exception as error:  # reading the source must not end the walk
            focused.append(f"<unreadable: {error}>")


selections = []  # (name, selected) of the cells whose selection changed
renamed = []  # new names of the objects whose name changed


def on_selection(event):
    try:
        selections.append((event.source.name, event.detail1))
    except Exception as error:
        selections.append((f"<unreadable: {error}>", event.detail1))


def on_rename(event):
    try:
        renamed.append(event.source.name)
    except Exception as error:
        renamed.append(f"<unreadable: {error}>")


pyatspi.Registry.registerEventListener(on_focus, "object:state-changed:focused")
pyatspi.Registry.registerEventListener(on_selection, "object:state-changed:selected")
pyatspi.Registry.registerEventListener(on_rename, "object:property-change:accessible-name")
pump(0.5)  # the program hears of the listener before the first key

frame = until(lambda: find(app, pyatspi.ROLE_FRAME))
check("the window is a frame named by its caption", "Charthos", frame.name if frame else None)

# ---- the chart as a table -------------------------------------------------
table = until(lambda: find(app, pyatspi.ROLE_TABLE))
if table is None:
    print("FAIL: no table in the window")
    program.kill()
    sys.exit(1)
check("the table is named", "Code chart", table.name)
cells = table.queryTable()
check("7-bit chart: a row for each of the 128 codes", 128, cells.nRows)
check("one column", 1, cells.nColumns)
# The cells a screen reader reads alike on Windows: named by code, mnemonic
# and name, described by their row and column headers.
for code, name, place in CELL_READINGS:
    cell = cells.getAccessibleAt(code, 0)
    check(f"cell {code:02X} is named", name, cell.name)
    check(f"cell {code:02X} is described by its place", place, cell.description)
# Every child's place, as a client asks the table for it, is the row it is
# read in: child i is row i of column 0, and row i's cell is child i.
check("each child's row and column as the table reports them",
      [(i, 0) for i in range(0, 128, 9)],
      [(cells.getRowAtIndex(i), cells.getColumnAtIndex(i)) for i in range(0, 128, 9)])
check("each row's cell is the child of that index", list(range(0, 128, 9)),
      [cells.getIndexAt(i, 0) for i in range(0, 128, 9)])
check("the table's children are cells only", {pyatspi.ROLE_TABLE_CELL},
      {table.getChildAtIndex(i).getRole() for i in range(table.childCount)})
first = cells.getAccessibleAt(0, 0)
check("the current cell is selected", True, first.getState().contains(pyatspi.STATE_SELECTED))
check("the current cell has the focus", True, first.getState().contains(pyatspi.STATE_FOCUSED))


def cell_or_error(row, col):
    try:
        return cells.getAccessibleAt(row, col)
    except Exception:  # the bridge may refuse the request instead
        return None


check("a cell outside the table is no object", None, cell_or_error(128, 0))


def answer_or_error(request):
    try:
        return request()
    except Exception:  # an error reply is an answer too
        return "error"


# Requests about cells outside the table, which the bridge passes on without
# checking the row and column: the program must answer them, not crash.
for request in (lambda: cells.isSelected(999, 0), lambda: cells.getRowExtentAt(-1, 3),
                lambda: cells.getColumnExtentAt(8, 16), lambda: cells.getRowHeader(999),
                lambda: cells.getColumnHeader(0), lambda: cells.getRowColumnExtentsAtIndex(1000)):
    answer_or_error(request)
check("requests about cells outside the table leave the program running", None, program.poll())
if program.poll() is not None:
    print(f"{passes} passed, {len(failures)} failed: the program ended")
    sys.exit(1)

# ---- the status bar ---------------------------------------------------------
status = find(app, pyatspi.ROLE_STATUS_BAR)


def panels():
    return [status.getChildAtIndex(i).name for i in range(status.childCount)]


check("the status bar is named", "Selected code", status.name if status else None)
check("five status panels with the forms of 0x00, each saying what it is",
      ["hex 00", "decimal 0", "octal 000", "binary 00000000", 'NUL "NULL" "ヌル文字" ^@'],
      panels() if status else None)


def panel_texts():
    return [status.getChildAtIndex(i).queryText().getText(0, -1) for i in range(status.childCount)]


check("the panels' texts are what they show",
      ["00", "0", "000", "00000000", 'NUL "NULL" "ヌル文字" ^@'], panel_texts() if status else None)

# ---- the focus follows a move -------------------------------------------------
keys("Down", *["Right"] * 11)
until(lambda: focused and focused[-1] == "1B, ESC, ESCAPE", 5)
check("the focus follows the keys to 0x1B", "1B, ESC, ESCAPE", focused[-1] if focused else None)
check("the focused cell is the table's 0x1B", True,
      cells.getAccessibleAt(0x1B, 0).getState().contains(pyatspi.STATE_FOCUSED))
check("the cell left behind is no longer selected", False,
      cells.getAccessibleAt(0x1A, 0).getState().contains(pyatspi.STATE_SELECTED))
check("the panels follow", "hex 1B", until(lambda: panels()[0] == "hex 1B" and panels()[0], 5))
check("a move unselects the cell left and selects the cell reached",
      [("1A, SUB, SUBSTITUTE", 0), ("1B, ESC, ESCAPE", 1)], selections[-2:])
check("each panel's new text is announced", True,
      until(lambda: {"hex 1B", "decimal 27", "octal 033", "binary 00011011"} <= set(renamed), 5))

# ---- the popup menu -------------------------------------------------------------
# It opens on its first item, which takes the focus: the opening is spoken.
keys("Menu")
until(lambda: focused and focused[-1].startswith("H) "), 5)
check("the opened menu's first item has the focus, read without the shortcut column", "H) 1B",
      focused[-1] if focused else None)
item = last_focused[0] if last_focused else None
check("it is a menu item", pyatspi.ROLE_MENU_ITEM, item.getRole() if item else None)
check("its key binding: mnemonic, no path, shortcut", "H;;Ctrl+H",
      item.queryAction().getKeyBinding(0) if item else None)
menu = item.parent if item else None
check("the menu lists every item", True, menu is not None and menu.childCount > 15)

# Up from the first item wraps to Exit; four up is Preference, which opens a
# submenu and says so.
keys("Up", "Up", "Up", "Up")
until(lambda: focused and focused[-1] == "Preference", 5)
preference = last_focused[0] if last_focused and focused[-1] == "Preference" else None
check("Preference takes the focus", "Preference", focused[-1] if focused else None)
check("Preference says it opens a submenu", "submenu",
      preference.description if preference else None)
keys("Right")
until(lambda: focused and focused[-1] == "Vertical", 5)
option = last_focused[0] if last_focused and focused[-1] == "Vertical" else None
check("an option is read as a check box, not checked", (pyatspi.ROLE_CHECK_BOX, False),
      (option.getRole(), option.getState().contains(pyatspi.STATE_CHECKED)) if option else None)
count = len(focused)
keys("Left")
until(lambda: len(focused) > count and focused[-1] == "Preference", 5)
check("Left closes the submenu and gives the focus back to its item", "Preference",
      focused[-1] if len(focused) > count else None)
keys("Escape")
until(lambda: focused and focused[-1] == "1B, ESC, ESCAPE", 5)
check("the focus comes back to the cell when the menu closes", "1B, ESC, ESCAPE",
      focused[-1] if focused else None)

# ---- the view options: check boxes, checked or not ---------------------------
keys("ctrl+a")  # raw code on: one option checked, two not
pump(0.5)
keys("Menu")
until(lambda: focused and focused[-1].startswith("H) "), 5)
keys("p")  # the Preference submenu, its first item focused
until(lambda: focused and focused[-1] == "Vertical", 5)
submenu = last_focused[0].parent if last_focused else None
options = {}
for i in range(submenu.childCount if submenu else 0):
    item = submenu.getChildAtIndex(i)
    if item.getRole() == pyatspi.ROLE_CHECK_BOX:
        state = item.getState()
        options[item.name] = state.contains(pyatspi.STATE_CHECKED)
check("the three view options are check boxes, checked or not",
      {"Vertical": False, "8 bits": False, "Raw code": True}, options)
check("the submenu's other items stay menu items", pyatspi.ROLE_MENU_ITEM,
      submenu.getChildAtIndex(submenu.childCount - 1).getRole() if submenu else None)
keys("Escape", "Escape", "ctrl+a")
until(lambda: focused and focused[-1] == "1B, ESC, ESCAPE", 5)

# ---- Go to code ------------------------------------------------------------------
# The focus stays in the line while the readings change; the line's
# description says what the list holds (Orca's test hears it spoken).
def keys_to_box(*names):
    """Keys to the window with the keyboard (the box), as a keyboard sends them."""
    xdotool("key", "--clearmodifiers", "--delay", "60", *names)


keys("ctrl+t")
box_id = subprocess.run(
    ["timeout", "10", "xdotool", "search", "--sync", "--onlyvisible", "--name", "^Go to code$"],
    capture_output=True, text=True).stdout.split()[:1]
if box_id:  # no window manager here to give it the keyboard
    xdotool("windowfocus", "--sync", box_id[0])
until(lambda: focused and focused[-1] == "Code or notation:", 5)
check("the box opens with the focus in its line", "Code or notation:",
      focused[-1] if focused else None)
line = last_focused[0] if last_focused else None
count = len(focused)
heard = []
for step, expected in (("asciicircum bracketleft", "1 reading: 1B – caret notation – ESC – ESCAPE"),
                       ("ctrl+a 1 0", "4 readings, first: 0A – decimal – LF – LINE FEED"),
                       ("Down", "2 of 4: 10 – hexadecimal – DLE – DATALINK ESCAPE")):
    keys_to_box(*step.split())
    heard.append(until(lambda: line is not None and line.description == expected and expected, 5)
                 or line.description)
check("the line's description follows the readings and the one picked",
      ["1 reading: 1B – caret notation – ESC – ESCAPE",
       "4 readings, first: 0A – decimal – LF – LINE FEED",
       "2 of 4: 10 – hexadecimal – DLE – DATALINK ESCAPE"], heard)
check("typing and picking leave the focus in the line", [], focused[count:])
keys_to_box("ctrl+a", "z", "z", "Return")
check("Enter with no reading says why nothing happens", 'Nothing to go to: "zz" stands for no code from 0x00 to 0xFF',
      until(lambda: line is not None and line.description.startswith("Nothing") and
            line.description, 5))
keys_to_box("Escape")
check("Esc closes the box", True, until(lambda: not subprocess.run(
    ["xdotool", "search", "--onlyvisible", "--name", "^Go to code$"],
    capture_output=True, text=True).stdout.strip(), 5))
xdotool("windowfocus", "--sync", window_id)
check("the focus comes back to the cell", "1B, ESC, ESCAPE",
      until(lambda: focused and focused[-1] == "1B, ESC, ESCAPE" and focused[-1], 5))

# ---- a few hundred moves with the bridge on -----------------------------------------
moves = ["Right"] * 70 + ["Down"] * 20 + ["Left"] * 70 + ["Up"] * 20
keys(*moves, delay_ms=8)
keys("ctrl+i")  # 8 bits: 128 cells more
until(lambda: cells.nRows == 256, 5)
check("8 bits: 256 rows", 256, cells.nRows)
keys(*(["Down"] * 12 + ["End"] + ["Left"] * 30 + ["Page_Down", "Page_Up"] * 5), delay_ms=8)
keys("ctrl+v")  # vertical
keys(*(["Down"] * 40 + ["Right"] * 20), delay_ms=8)
keys("ctrl+v", "ctrl+i")  # back to 7 bits: the cells of 0x80 to 0xFF go
until(lambda: cells.nRows == 128, 5)
check("back to 128 rows", 128, cells.nRows)
keys(*(["Right"] * 40 + ["Up"] * 10), delay_ms=8)
pump(1.0)
total = len(moves) + 12 + 1 + 30 + 10 + 40 + 20 + 40 + 10
check(f"the program lives through {total} moves and four rebuilds", None, program.poll())

keys("ctrl+Home", "Right")
until(lambda: focused and focused[-1] == "01, SOH, START OF HEADING", 5)
check("the focus still follows after the rebuilds", "01, SOH, START OF HEADING",
      focused[-1] if focused else None)
check("no focus event came from an unreadable object", [],
      [name for name in focused if name.startswith("<unreadable")])

# ---- the end ---------------------------------------------------------------------
with open(os.path.join(os.path.dirname(PROGRAM), "program.log")) as output:
    check("the program never announced a cell it does not have", [],
          [line for line in output if "Cannot create accessible child" in line])

keys("ctrl+x", check=False)  # the window may be gone before xdotool lets go of Ctrl
try:
    code = program.wait(10)
except subprocess.TimeoutExpired:
    program.kill()
    code = "still running"
check("Ctrl+X ends the program normally", 0, code)

print(f"{passes} passed, {len(failures)} failed")
sys.exit(1 if failures else 0)
