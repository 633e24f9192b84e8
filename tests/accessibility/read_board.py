"""What a screen reader finds on the board, read through AT-SPI.

write FILE     writes a saved game with a known solution: the givens, one typed
               entry and one entry marked wrong.
read FILE PID  waits for the running game (process PID) to show that game, then
               checks that the 81 cells carry their names and the six buttons are
               push buttons with their words and a Press action, and presses HINT
               through AT-SPI.
"""
import sys
import subprocess
import time

ROWS = ["123456789", "456789123", "789123456", "231564897", "564897231",
        "897231564", "312645978", "645978312", "978312645"]
TYPED = (1, 2, 7)          # row 1, column 2 holds a 7 typed by the player
MARKED = (1, 3, 4)         # row 1, column 3 holds a 4 marked wrong by CHECK
BUTTONS = ["DONE", "HINT", "CHECK", "SOLVE", "NEW PUZZLE", "QUIT"]


def is_given(row, column):
    if row == 6 and column == 4:
        return False
    return row == column or row + column == 10 or (row == 5 and column != 6) or (column == 5 and row != 4)


def solution(row, column):
    return int(ROWS[row - 1][column - 1])


def expected_names():
    names = {}
    for row in range(1, 10):
        for column in range(1, 10):
            state = "empty"
            if is_given(row, column):
                state = "given %d" % solution(row, column)
            elif (row, column) == TYPED[:2]:
                state = str(TYPED[2])
            elif (row, column) == MARKED[:2]:
                state = "%d, marked wrong" % MARKED[2]
            names[(row, column)] = "row %d, column %d: %s" % (row, column, state)
    return names


def write(path):
    lines = ["30000"]
    lines += [str(solution(r, c)) for r in range(1, 10) for c in range(1, 10)]
    for r in range(1, 10):
        for c in range(1, 10):
            code = 0
            if is_given(r, c):
                code = 10 + solution(r, c)
            elif (r, c) == TYPED[:2]:
                code = TYPED[2]
            elif (r, c) == MARKED[:2]:
                code = 20 + MARKED[2]
            lines.append(str(code))
    with open(path, "w", newline="") as f:
        f.write("".join(line + "\r\n" for line in lines))


def fail(message):
    print("FAIL: " + message)
    sys.exit(1)


INTRO_WIDTH = 4755 // 15  # pixels


def skip_intro():
    """Clicks the intro window if it is on screen; returns whether it did."""
    found = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "^Sudoku Tessaro$"],
                           capture_output=True, text=True).stdout.split()
    for window in found:
        geometry = subprocess.run(["xdotool", "getwindowgeometry", "--shell", window],
                                  capture_output=True, text=True).stdout
        if "WIDTH=%d\n" % INTRO_WIDTH in geometry:
            subprocess.run(["xdotool", "mousemove", "--window", window, "50", "50", "click", "1"])
            return True
    return False


def read(_path, pid):
    import os
    import gi
    import warnings
    # get_action_name is marked deprecated, yet it is the one call that gives an
    # action's own (not translated) name.
    warnings.filterwarnings("ignore", category=DeprecationWarning)
    gi.require_version("Atspi", "2.0")
    from gi.repository import Atspi

    def children(node):
        for i in range(node.get_child_count()):
            child = node.get_child_at_index(i)
            if child is not None:
                yield child

    def walk(node):
        yield node
        for child in children(node):
            yield from walk(child)

    def name_of(node):
        node.clear_cache()
        return node.get_name() or ""

    # The board is built while the intro plays and shown later: only a shown board counts.
    def showing(node):
        return node.get_state_set().contains(Atspi.StateType.SHOWING)

    def board_parts():
        cells, buttons = {}, {}
        desktop = Atspi.get_desktop(0)
        for app in children(desktop):
            if "tessaro" not in name_of(app).lower():
                continue
            for node in walk(app):
                if not showing(node):
                    continue
                role = node.get_role()
                name = name_of(node)
                if role in (Atspi.Role.TEXT, Atspi.Role.ENTRY) and name.startswith("row "):
                    where = name.split(":")[0]
                    row, column = (int(part.split()[1]) for part in where.split(", "))
                    cells[(row, column)] = name
                elif name in BUTTONS:
                    buttons[name] = node
        return cells, buttons

    # The intro plays first; it is clicked away, and then the game named on the command
    # line opens.
    deadline = time.time() + 90
    cells, buttons = {}, {}
    skipped = False
    while time.time() < deadline:
        if not os.path.exists("/proc/%s" % pid):
            fail("the game ended before its board was read")
        skipped = skipped or skip_intro()
        cells, buttons = board_parts()
        if len(cells) == 81 and len(buttons) == 6:
            break
        time.sleep(0.5)
    else:
        fail("the board never showed 81 named cells and six buttons (found %d cells, buttons %s)"
             % (len(cells), sorted(buttons)))

    expected = expected_names()
    for where, name in sorted(expected.items()):
        if cells.get(where) != name:
            fail("cell %s is read as %r, expected %r" % (where, cells.get(where), name))

    for word in BUTTONS:
        button = buttons[word]
        if button.get_role() != Atspi.Role.PUSH_BUTTON:
            fail("%s is a %s, not a push button" % (word, button.get_role_name()))
        names = [button.get_action_name(i) for i in range(button.get_n_actions())]
        if "Press" not in names:
            fail("%s has the actions %s, no Press" % (word, names))

    # Pressing HINT through the screen reader fills one empty cell with its digit.
    hint = buttons["HINT"]
    hint.do_action([hint.get_action_name(i) for i in range(hint.get_n_actions())].index("Press"))
    givens = sum(1 for name in expected.values() if ": given " in name)
    deadline = time.time() + 20
    while time.time() < deadline:
        cells, _ = board_parts()
        if sum(1 for name in cells.values() if ": given " in name) == givens + 1:
            print("PASS: 81 cells named, six push buttons, HINT pressed through AT-SPI")
            return
        time.sleep(0.3)
    fail("pressing HINT through AT-SPI filled no cell")


if __name__ == "__main__":
    {"write": write, "read": read}[sys.argv[1]](*sys.argv[2:])
