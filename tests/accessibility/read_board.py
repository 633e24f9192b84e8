"""What a screen reader finds in the game, read through AT-SPI, and the game played
with the keyboard alone.

write FILE          writes a saved game with a known solution: the givens, one typed
                    entry and one entry marked wrong.
read FILE PID HOME  waits for the running game (process PID) to show that game, then
                    checks that the 81 cells carry their names and the six buttons are
                    push buttons with their words, keys and a Press action, and presses
                    HINT through AT-SPI. Then, with keys only: the clock is read through
                    AT-SPI and a key in a cell starts it again; a keypad digit keeps the
                    digit a cell holds; Help > Tutorial opens on its text and goes to
                    page 4 and back a page with Tab and Return, and Escape closes it;
                    Print Worksheet asks for the solution page and Return prints it, as
                    a PDF in HOME/Documents since there is no CUPS server.
"""
import os
import re
import subprocess
import sys
import time

from desktop import children, fail, skip_intro, walk

ROWS = ["123456789", "456789123", "789123456", "231564897", "564897231",
        "897231564", "312645978", "645978312", "978312645"]
TYPED = (1, 2, 7)          # row 1, column 2 holds a 7 typed by the player
MARKED = (1, 3, 4)         # row 1, column 3 holds a 4 marked wrong by CHECK
BUTTONS = {"DONE": "F2", "HINT": "F3", "CHECK": "F4", "SOLVE": "F5", "NEW PUZZLE": "F7", "QUIT": "F8"}
READING = re.compile(r"^\d\d:\d\d:\d\d$")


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


class Game:
    """The running game as AT-SPI shows it, and the keys sent to it."""

    def __init__(self, pid):
        import gi
        import warnings
        # get_action_name is marked deprecated, yet it is the one call that gives an
        # action's own (not translated) name.
        warnings.filterwarnings("ignore", category=DeprecationWarning)
        gi.require_version("Atspi", "2.0")
        from gi.repository import Atspi, GLib
        self.Atspi, self.GLib, self.pid = Atspi, GLib, pid

    children = staticmethod(children)
    walk = staticmethod(walk)

    @staticmethod
    def name_of(node):
        node.clear_cache()
        return node.get_name() or ""

    @staticmethod
    def has(node, state):
        node.clear_cache()
        return node.get_state_set().contains(state)

    # Windows built ahead are in the tree before they are shown: only shown ones count.
    def showing(self, node):
        return self.has(node, self.Atspi.StateType.SHOWING)

    def app(self):
        for candidate in self.children(self.Atspi.get_desktop(0)):
            if "tessaro" in self.name_of(candidate).lower():
                return candidate
        return None

    def shown_nodes(self):
        root = self.app()
        return [node for node in self.walk(root) if self.showing(node)] if root else []

    def windows(self):
        root = self.app()
        return [w for w in self.children(root) if self.showing(w)] if root else []

    def shown_windows(self):
        return ", ".join("%r (%s%s)" % (self.name_of(w), w.get_role_name(),
                                        ", active" if self.has(w, self.Atspi.StateType.ACTIVE) else "")
                         for w in self.windows())

    @staticmethod
    def actions_of(node):
        return [node.get_action_name(i) for i in range(node.get_n_actions())]

    def wait_for(self, what, description, seconds=20, also=None):
        """Waits for what() to give something, the accessibility events delivered meanwhile;
        also() says more when the wait is in vain."""
        deadline = time.time() + seconds
        while time.time() < deadline:
            if not os.path.exists("/proc/%s" % self.pid):
                fail("the game ended while waiting for " + description)
            context = self.GLib.MainContext.default()
            while context.pending():
                context.iteration(False)
            try:
                found = what()
            except self.GLib.GError:  # an object went away while it was read: read again
                found = None
            if found:
                return found
            time.sleep(0.1)
        fail("waited in vain for " + description + (": " + also() if also else ""))

    @staticmethod
    def keys(*names):
        subprocess.run(["xdotool", "key", "--delay", "80", *names], check=True)

    def active_window(self, title, role=None):
        def find():
            for w in self.windows():
                if (self.name_of(w) == title and (role is None or w.get_role() == role)
                        and self.has(w, self.Atspi.StateType.ACTIVE)):
                    return w
            return None
        return self.wait_for(find, "the window %r to have the keyboard" % title, also=self.shown_windows)

    def gone(self, title):
        self.wait_for(lambda: all(self.name_of(w) != title for w in self.windows()), "%r to close" % title,
                      also=self.shown_windows)

    def focused(self):
        for node in self.shown_nodes():
            if (self.has(node, self.Atspi.StateType.FOCUSED)
                    and node.get_role() not in (self.Atspi.Role.FRAME, self.Atspi.Role.DIALOG)):
                return node
        return None

    def board_parts(self):
        cells, buttons = {}, {}
        for node in self.shown_nodes():
            name = self.name_of(node)
            if node.get_role() in (self.Atspi.Role.TEXT, self.Atspi.Role.ENTRY) and name.startswith("row "):
                where = name.split(":")[0]
                row, column = (int(part.split()[1]) for part in where.split(", "))
                cells[(row, column)] = node
            elif name in BUTTONS:
                buttons[name] = node
        return cells, buttons


def read(_path, pid, home):
    game = Game(pid)
    Atspi = game.Atspi

    # The intro plays first; it is clicked away, and then the game named on the command
    # line opens.
    def whole_board():
        skip_intro()
        cells, buttons = game.board_parts()
        return (cells, buttons) if len(cells) == 81 and len(buttons) == 6 else None

    cells, buttons = game.wait_for(whole_board, "a board of 81 named cells and six buttons", 90)

    expected = expected_names()
    for where, name in sorted(expected.items()):
        if game.name_of(cells[where]) != name:
            fail("cell %s is read as %r, expected %r" % (where, game.name_of(cells[where]), name))

    for word, key in BUTTONS.items():
        button = buttons[word]
        if button.get_role() != Atspi.Role.PUSH_BUTTON:
            fail("%s is a %s, not a push button" % (word, button.get_role_name()))
        if "Press" not in game.actions_of(button):
            fail("%s has the actions %s, no Press" % (word, game.actions_of(button)))
        bindings = [button.get_key_binding(i) for i in range(button.get_n_actions())]
        if key not in bindings:
            fail("%s tells of the keys %s, not %s" % (word, bindings, key))

    # Pressing HINT through the screen reader fills one empty cell with its digit.
    hint = buttons["HINT"]
    hint.do_action(game.actions_of(hint).index("Press"))
    givens = sum(1 for name in expected.values() if ": given " in name)

    def hinted():
        return sum(1 for node in game.board_parts()[0].values() if ": given " in game.name_of(node)) == givens + 1

    game.wait_for(hinted, "HINT pressed through AT-SPI to fill a cell")
    print("PASS: 81 cells named, six push buttons with their keys, HINT pressed through AT-SPI")
    keyboard_walk(game, home)


def keyboard_walk(game, home):
    Atspi, keys = game.Atspi, game.keys

    # The keyboard goes to the board; the pointer waits in a corner, away from it, so
    # that nothing but keys can start the clock. The start window may be shown behind
    # the board: the board is the widest window.
    subprocess.run(["xdotool", "mousemove", "0", "0"], check=True)
    found = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(game.pid), "--name",
                            "^Sudoku Tessaro$"], capture_output=True, text=True).stdout.split()
    if not found:
        fail("the board's window is not found on the display")

    def width(window_id):
        shape = subprocess.run(["xdotool", "getwindowgeometry", "--shell", window_id], capture_output=True,
                               text=True).stdout
        return int(re.search(r"WIDTH=(\d+)", shape).group(1))

    board_id = max(found, key=width)

    def in_a_cell():
        node = game.focused()
        return node if node is not None and game.name_of(node).startswith("row ") else None

    def to_board():
        subprocess.run(["xdotool", "windowactivate", "--sync", board_id], check=True)
        game.active_window("Sudoku Tessaro", Atspi.Role.FRAME)
        game.wait_for(in_a_cell, "the keyboard in a cell of the board")

    to_board()

    # The clock gives its text when asked, and is not heard changing name each second.
    clock = next((node for node in game.shown_nodes() if game.name_of(node) == "Time"), None)
    if clock is None:
        fail("no clock named Time")

    def clock_text():
        return clock.get_text(0, clock.get_character_count())

    renamed = []
    listener = Atspi.EventListener.new(lambda event: renamed.append(event.source))
    listener.register("object:property-change:accessible-name")
    readings = [clock_text()]

    def ticked():
        if clock_text() != readings[-1]:
            readings.append(clock_text())
        return len(readings) >= 3

    game.wait_for(ticked, "the clock to show two changes", 10)
    listener.deregister("object:property-change:accessible-name")
    if not all(READING.match(r) for r in readings[1:]):
        fail("the clock reads %s" % readings)
    if clock in renamed:
        fail("the clock's name changed with its text: %s" % readings)

    # Help > About from the menu's keys (Ctrl+A in a cell selects its text) pauses the
    # clock; Return closes the box, and a key in a cell starts the clock again.
    keys("alt+h", "a")
    game.active_window("Sudoku Tessaro", Atspi.Role.DIALOG)
    if clock_text() != " Paused ":
        fail("the clock reads %r behind the about box" % clock_text())
    keys("Return")
    game.active_window("Sudoku Tessaro", Atspi.Role.FRAME)
    game.wait_for(in_a_cell, "the keyboard back in its cell once the about box has closed")
    if clock_text() != " Paused ":
        fail("the clock reads %r once the about box has closed" % clock_text())
    keys("Right")
    game.wait_for(lambda: READING.match(clock_text()), "a key in a cell to start the clock")

    # Tab to an empty cell, type 5; a keypad 3 then leaves the 5, as a top-row 3 would.
    def empty_cell():
        node = in_a_cell()
        if node is not None and game.name_of(node).endswith(": empty"):
            return node
        keys("Tab")
        return None

    cell = game.wait_for(empty_cell, "Tab to reach an empty cell")
    where = game.name_of(cell).split(":")[0]
    keys("5", "KP_3")
    game.wait_for(lambda: game.name_of(cell) == where + ": 5", "the cell to keep its 5 after a keypad 3",
                  also=lambda: game.name_of(cell))
    print("PASS: clock read through AT-SPI without name changes, a key in a cell resumes it, keypad 3 held off")

    # Help > Tutorial by its key: each page opens on its first text, Tab goes through the
    # texts to the links, Return turns the pages, Escape closes them.
    keys("ctrl+t")
    steps = [(1, "forward"), (2, "forward"), (3, "forward"), (4, "back")]
    for page, link in steps:
        game.active_window("Sudoku Tessaro - Tutorial %d" % page)
        target = game.wait_for(game.focused, "the focus on tutorial page %d's first text" % page)
        if target.get_role() == Atspi.Role.PUSH_BUTTON or not game.name_of(target):
            fail("tutorial page %d opened on %r, a %s" % (page, game.name_of(target), target.get_role_name()))
        for _ in range(15):
            if game.name_of(target) == link:
                break
            keys("Tab")
            target = game.wait_for(game.focused, "a focused part of tutorial page %d" % page)
        if (game.name_of(target) != link or target.get_role() != Atspi.Role.PUSH_BUTTON
                or "Press" not in game.actions_of(target)):
            fail("Tab on page %d reached %r, a %s, not the %s button" % (page, game.name_of(target),
                                                                          target.get_role_name(), link))
        keys("Return")
        game.gone("Sudoku Tessaro - Tutorial %d" % page)
    game.active_window("Sudoku Tessaro - Tutorial 3")
    keys("Escape")
    game.gone("Sudoku Tessaro - Tutorial 3")
    print("PASS: tutorial to page 4 and back with Tab and Return, closed with Escape")

    # Print Worksheet by its key: Tab to the solution's answer, Space, Return.
    to_board()
    keys("ctrl+p")
    options = game.active_window("Print Worksheet - Title and Puzzle Number")
    if options.get_role() not in (Atspi.Role.FRAME, Atspi.Role.DIALOG):
        fail("the print options are a %s" % options.get_role_name())
    keys("Tab", "Tab")
    answer = game.wait_for(game.focused, "the solution's answer to have the focus")
    if answer.get_role() != Atspi.Role.CHECK_BOX or game.name_of(answer) != "Shall I print its Solution?":
        fail("Tab reached %r, a %s" % (game.name_of(answer), answer.get_role_name()))
    keys("space")
    game.wait_for(lambda: game.has(answer, Atspi.StateType.CHECKED), "Space to check the solution's answer")
    keys("Return")
    game.gone("Print Worksheet - Title and Puzzle Number")

    # A page that finds no printer is kept as a PDF and the player is told so: Return
    # answers each message.
    documents = os.path.join(home, "Documents")

    def messages():
        return [w for w in game.windows() if w.get_role() in (Atspi.Role.ALERT, Atspi.Role.DIALOG)]

    def printed():
        saved = os.listdir(documents)
        if any("solution" in name for name in saved) and not messages():
            return saved
        if any(game.has(w, Atspi.StateType.ACTIVE) for w in messages()):
            keys("Return")
        return None

    saved = game.wait_for(printed, "the solution page as a PDF in Documents", 60, also=game.shown_windows)
    print("PASS: print options with keys only, the solution page kept as %s" % sorted(saved))

    # Explain a Step by its key: its words are a label the screen reader reads, whatever
    # the board calls for (a step, a wrong entry, or HINT when logic runs dry).
    to_board()
    keys("shift+F3")

    def explained():
        for node in game.shown_nodes():
            name = game.name_of(node)
            if node.get_role() == Atspi.Role.LABEL and any(
                    words in name for words in ("look at", "is wrong", "HINT (F3)")):
                return name
        return None

    words = game.wait_for(explained, "Explain a Step's words in a label")
    print("PASS: Explain a Step by Shift+F3, read as %r" % words)


if __name__ == "__main__":
    {"write": write, "read": read}[sys.argv[1]](*sys.argv[2:])
