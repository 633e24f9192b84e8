"""What the screen-reader tests share: failing, the X tools, the intro, and walking
the accessibility tree."""
import subprocess
import sys

# Client widths in pixels tell the game's windows apart: they share their caption.
INTRO_WIDTH = 4755 // 15
BOARD_WIDTH = 11880 // 15


def fail(message):
    print("FAIL: " + message)
    sys.exit(1)


def xdotool(*arguments):
    return subprocess.run(["xdotool", *arguments], capture_output=True, text=True).stdout


def window_of_width(width):
    """The shown window captioned "Sudoku Tessaro" with this client width, if any."""
    for window in xdotool("search", "--onlyvisible", "--name", "^Sudoku Tessaro$").split():
        if "WIDTH=%d\n" % width in xdotool("getwindowgeometry", "--shell", window):
            return window
    return None


def skip_intro():
    """Clicks the intro window if it is on screen; returns whether it did."""
    intro = window_of_width(INTRO_WIDTH)
    if intro:
        xdotool("mousemove", "--window", intro, "50", "50", "click", "1")
    return intro is not None


def children(node):
    for i in range(node.get_child_count()):
        child = node.get_child_at_index(i)
        if child is not None:
            yield child


def walk(node):
    yield node
    for child in children(node):
        yield from walk(child)
