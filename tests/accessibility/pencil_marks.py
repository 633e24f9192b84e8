"""Pencil marks as a player makes them and a screen reader hears them, through AT-SPI.

write FILE              writes a saved game without marks: a known solution, givens on
                        the diagonal, every other cell open.
pencil GAME FILE NAME   starts GAME showing FILE, marks cell A with Ctrl+digit and
                        cell B with the right-click picker, undoes the last mark of
                        each with Ctrl+Z, and saves with Ctrl+S, NAME typed into the
                        Save As dialog.
reread GAME FILE        starts GAME showing the saved FILE and reads the marks back
                        from the cells' descriptions.
"""
import atexit
import os
import subprocess
import sys
import time

import gi
gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402

from desktop import BOARD_WIDTH, children, fail, skip_intro, walk, window_of_width, xdotool  # noqa: E402

A = (1, 2)
B = (5, 7)
# The marks each cell holds once they are made and the last of each undone, as saved.
EXPECTED = {A: "257", B: "13"}


def solution(row, column):
    """Each row is the one above shifted by three, or by one at a band's edge."""
    return ((row - 1) * 3 + (row - 1) // 3 + column - 1) % 9 + 1


def spoken(digits):
    """A cell's description for its marks: "marks 2, 5, 7"."""
    return "marks " + ", ".join(digits) if digits else ""


def write(path):
    lines = ["30000"]
    lines += [str(solution(r, c)) for r in range(1, 10) for c in range(1, 10)]
    lines += [str(10 + solution(r, c) if r == c else 0) for r in range(1, 10) for c in range(1, 10)]
    with open(path, "w", newline="") as f:
        f.write("".join(line + "\r\n" for line in lines))


def key(*keys):
    xdotool("key", "--delay", "60", *keys)


def click(node, button="1"):
    """Clicks the middle of what node shows on the screen."""
    box = node.get_extents(Atspi.CoordType.SCREEN)
    x, y = str(box.x + box.width // 2), str(box.y + box.height // 2)
    # A synchronous move waits for the pointer to arrive, so it starts from beside the point.
    xdotool("mousemove", str(box.x + box.width // 2 + 1), y)
    xdotool("mousemove", "--sync", x, y, "click", button)


def wait_for(what, found, seconds=20):
    """Waits until found() returns something true and returns it; else fails saying
    what (a text, or a function giving it then). The accessibility events that came
    meanwhile are taken in first."""
    deadline = time.time() + seconds
    while time.time() < deadline:
        while GLib.MainContext.default().iteration(False):
            pass
        result = found()
        if result:
            return result
        time.sleep(0.2)
    fail(what() if callable(what) else what)


# The game's process, and what got the keyboard focus in it, oldest first, and the names
# it sent as changed, as the listeners registered before the game starts hear them.
GAME = None
FOCUSED = []
RENAMED = []
LISTENER = None
NAMES = None


def fresh(node):
    node.clear_cache()
    return node


def shown_parts():
    """The game's shown accessible parts by name."""
    parts = {}
    for app in children(Atspi.get_desktop(0)):
        if app.get_process_id() != GAME.pid:
            continue
        for node in walk(app):
            if fresh(node).get_state_set().contains(Atspi.StateType.SHOWING):
                parts.setdefault(node.get_name() or "", node)
    return parts


def cells():
    """The board's 81 cells by (row, column), once shown."""
    found = {}
    for name, node in shown_parts().items():
        if name.startswith("row ") and node.get_role() in (Atspi.Role.TEXT, Atspi.Role.ENTRY):
            row, column = (int(part.split()[1]) for part in name.split(":")[0].split(", "))
            found[(row, column)] = node
    return found if len(found) == 81 else None


def description(cell):
    return fresh(cell).get_description() or ""


def wait_for_marks(board, where, marks):
    wait_for(lambda: "cell %s reads %r, not %r" % (where, description(board[where]), marks),
             lambda: description(board[where]) == marks)


def start(game, path):
    """Starts the game showing path once the focus listener is registered: a game learns
    which events are listened to as it starts, as it does when a screen reader runs."""
    global GAME, LISTENER, NAMES
    LISTENER = Atspi.EventListener.new(lambda event: FOCUSED.append(event.source) if event.detail1 else None)
    LISTENER.register("object:state-changed:focused")
    NAMES = Atspi.EventListener.new(lambda event: RENAMED.append(event.source.get_name()))
    NAMES.register("object:property-change:accessible-name")
    environment = dict(os.environ, QT_QPA_PLATFORM="xcb", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
    GAME = subprocess.Popen([game, path], env=environment)
    atexit.register(GAME.kill)

    # The intro plays first; it is clicked away, and then the game named on the command line opens.
    def board():
        if GAME.poll() is not None:
            fail("the game ended before its board was read")
        skip_intro()
        return cells()
    found = wait_for("the board never showed its 81 named cells", board, 90)
    window = wait_for("the board's window is not on the screen", lambda: window_of_width(BOARD_WIDTH))
    xdotool("windowfocus", "--sync", window)
    return found


def pencil(game, path, name):
    board = start(game, path)
    for where, node in board.items():
        if description(node):
            fail("cell %s starts with %r" % (where, description(node)))
    # The givens lie on the diagonal: no screen reader offers to edit them.
    for d in range(1, 10):
        if fresh(board[(d, d)]).get_state_set().contains(Atspi.StateType.EDITABLE):
            fail("the given at %s is editable" % ((d, d),))

    # Ctrl+digit in the focused cell; Ctrl+Z takes back the last mark, not the entry rule.
    # Each mark changes the cell's description only: its name, unchanged, is not sent again.
    click(board[A])
    wait_for("the click left no cell focused", lambda: FOCUSED and FOCUSED[-1].get_name().startswith("row "))
    RENAMED.clear()
    key("ctrl+2", "ctrl+5", "ctrl+7", "ctrl+9")
    wait_for_marks(board, A, "marks 2, 5, 7, 9")
    if RENAMED:
        fail("marking cell %s sent name changes: %s" % (A, RENAMED))
    key("ctrl+z")
    wait_for_marks(board, A, spoken(EXPECTED[A]))

    # A right-click opens the picker beside the cell with the keyboard on its middle button;
    # a screen reader finds it in the board's tree too, not only by its focus.
    click(board[B], "3")
    picker = wait_for("a right-click on cell %s focused no picker" % (B,),
                      lambda: next((node.get_parent() for node in FOCUSED if node.get_name() == "mark 5"), None))
    if picker.get_name() != "Pencil marks":
        fail("the picker is named %r" % picker.get_name())
    if "mark 5" not in shown_parts():
        fail("the open picker's buttons are not in the game's tree")
    buttons = {node.get_name(): node for node in children(picker)}
    # Its buttons switch marks; Escape closes it.
    for d in (1, 3, 8):
        click(buttons["mark %d" % d])
    wait_for_marks(board, B, "marks 1, 3, 8")
    key("Escape")
    wait_for("Escape left the picker open",
             lambda: not fresh(picker).get_state_set().contains(Atspi.StateType.SHOWING))
    key("ctrl+z")
    wait_for_marks(board, B, spoken(EXPECTED[B]))
    if description(board[A]) != spoken(EXPECTED[A]):
        fail("undoing in cell %s changed cell %s to %r" % (B, A, description(board[A])))

    # File > Save by its shortcut, the name typed into the real dialog.
    key("ctrl+s")
    wait_for("Ctrl+S opened no Save As dialog", lambda: xdotool("search", "--onlyvisible", "--name", "^Save As$"))
    key("ctrl+a")
    xdotool("type", "--delay", "60", name)
    key("Return")
    saved = name + ".sku"
    wait_for("no game was saved as %s" % saved, lambda: os.path.exists(saved))
    # The 163 values as before, then the marks, cell by cell: 257 for marks 2, 5 and 7.
    with open(saved, newline="") as f:
        lines = f.read().split("\r\n")[:-1]
    if len(lines) != 163 + 82 or lines[163] != '"pencil marks"':
        fail("%s holds %d lines, line 164 %r" % (saved, len(lines), lines[163:164]))
    marks = [EXPECTED.get((r, c), "0") for r in range(1, 10) for c in range(1, 10)]
    if lines[164:] != marks:
        fail("%s holds the marks %s" % (saved, lines[164:]))
    print("PASS: marks pencilled with Ctrl+digit and the picker, undone, saved as %s" % saved)


def reread(game, path):
    board = start(game, path)
    for where, node in sorted(board.items()):
        wanted = spoken(EXPECTED.get(where, ""))
        wait_for(lambda: "reopened, cell %s reads %r, not %r" % (where, description(node), wanted),
                 lambda: description(node) == wanted, 10)
    print("PASS: %s reopened with its marks read through AT-SPI" % path)


if __name__ == "__main__":
    {"write": write, "pencil": pencil, "reread": reread}[sys.argv[1]](*sys.argv[2:])
