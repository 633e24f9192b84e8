// Times the game and a bare Qt Widgets window side by side on an X display (Xvfb),
// and reads their memory and idle CPU. Used by scripts/measure.sh.
//
//   measure_startup GAME HELLO ROUNDS IDLE_SECONDS PUZZLES
//
// Each round starts HELLO and then GAME, one after the other, and times from the
// process start to the first window painted: mapped, with the white text of its title
// line on screen (the bare window has a label in the same place). HELLO's resident
// memory is read once it is painted. GAME is left to play its intro, then the "Start"
// lettering is clicked through the XTEST extension, and the time until the board is
// mapped and until its first given cell shows the given colour is noted, then its
// resident memory with the board shown.
// After the last round the game is kept: a cell is clicked and the CPU time used by
// it and by a HELLO window over IDLE_SECONDS is read; then NEW PUZZLE is clicked
// PUZZLES times and its memory read; then every help page is opened and closed, and
// its memory read again. Lines of "key value" pairs go to standard output.
#include <xcb/xcb.h>
#include <xcb/xtest.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fstream>
#include <poll.h>
#include <signal.h>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

constexpr int twips(int t) { return (t + 7) / 15; }
constexpr int IntroWidth = twips(4755);
constexpr int StartWidth = twips(7785);
constexpr int StartHeight = twips(5400);
constexpr int BoardWidth = twips(11880);
constexpr int BoardHeight = twips(8250);
constexpr int ProgressWidth = twips(6120);
constexpr int HelpWidth = twips(11805);
constexpr int AboutWidth = twips(6210);
constexpr uint32_t GivenRgb = 0xFFC080; // &H0080C0FF as red, green, blue
constexpr double Timeout = 40;

double now()
{
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return double(t.tv_sec) + double(t.tv_nsec) / 1e9;
}

void sleepFor(double seconds)
{
    timespec t{time_t(seconds), long((seconds - double(time_t(seconds))) * 1e9)};
    while (nanosleep(&t, &t) == -1 && errno == EINTR) {
    }
}

[[noreturn]] void fail(const char *what)
{
    std::fprintf(stderr, "measure_startup: %s\n", what);
    std::exit(1);
}

struct Window {
    xcb_window_t id = 0;
    int x = 0, y = 0, width = 0, height = 0;
    double at = 0;
    // A point given in twips of the client area, below a menu bar of clientHeight's excess.
    int atX(int left) const { return x + twips(left); }
    int atY(int top, int clientHeight = 0) const { return y + (clientHeight ? height - clientHeight : 0) + twips(top); }
};

class Display {
public:
    Display()
    {
        conn_ = xcb_connect(nullptr, nullptr);
        if (xcb_connection_has_error(conn_))
            fail("cannot open the display");
        root_ = xcb_setup_roots_iterator(xcb_get_setup(conn_)).data->root;
        const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(conn_, root_, XCB_CW_EVENT_MASK, &mask);
        xcb_flush(conn_);
    }
    ~Display() { xcb_disconnect(conn_); }

    // The next top-level window mapped whose width is `width` (any width for 0); a
    // window of 0 at `deadline`. Maps of other windows are kept for a later call.
    Window waitForMap(int width, double deadline)
    {
        for (;;) {
            read();
            const auto match = std::find_if(mapped_.begin(), mapped_.end(),
                                            [&](const Window &w) { return width == 0 || w.width == width; });
            if (match != mapped_.end()) {
                const Window found = *match;
                mapped_.erase(match);
                return found;
            }
            if (!wait(deadline))
                return {};
        }
    }

    bool waitForUnmap(xcb_window_t id, double deadline)
    {
        for (;;) {
            read();
            const auto match = std::find(unmapped_.begin(), unmapped_.end(), id);
            if (match != unmapped_.end()) {
                unmapped_.erase(match);
                return true;
            }
            if (!wait(deadline))
                return false;
        }
    }

    void forget()
    {
        read();
        mapped_.clear();
        unmapped_.clear();
    }

    // Whether any pixel of the rectangle on screen is near white.
    bool anyWhite(int x, int y, int width, int height)
    {
        auto *reply = xcb_get_image_reply(conn_,
                                          xcb_get_image(conn_, XCB_IMAGE_FORMAT_Z_PIXMAP, root_, int16_t(x), int16_t(y),
                                                        uint16_t(width), uint16_t(height), ~0u),
                                          nullptr);
        if (!reply)
            return false;
        const uint8_t *data = xcb_get_image_data(reply);
        const int length = xcb_get_image_data_length(reply);
        bool found = false;
        for (int i = 0; i + 3 < length && !found; i += 4)
            found = data[i] > 0xC0 && data[i + 1] > 0xC0 && data[i + 2] > 0xC0;
        std::free(reply);
        return found;
    }

    uint32_t pixel(int x, int y)
    {
        auto *reply = xcb_get_image_reply(
            conn_, xcb_get_image(conn_, XCB_IMAGE_FORMAT_Z_PIXMAP, root_, int16_t(x), int16_t(y), 1, 1, ~0u), nullptr);
        if (!reply)
            return 0;
        uint32_t value = 0;
        std::memcpy(&value, xcb_get_image_data(reply), std::min<int>(4, xcb_get_image_data_length(reply)));
        std::free(reply);
        return value & 0xFFFFFF;
    }

    // Gives the window the keyboard, as a window manager does on a click.
    void focus(xcb_window_t id)
    {
        xcb_set_input_focus(conn_, XCB_INPUT_FOCUS_POINTER_ROOT, id, XCB_CURRENT_TIME);
        xcb_flush(conn_);
    }

    void click(int x, int y)
    {
        xcb_test_fake_input(conn_, XCB_MOTION_NOTIFY, 0, XCB_CURRENT_TIME, root_, int16_t(x), int16_t(y), 0);
        xcb_test_fake_input(conn_, XCB_BUTTON_PRESS, 1, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
        xcb_test_fake_input(conn_, XCB_BUTTON_RELEASE, 1, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
        xcb_flush(conn_);
    }

private:
    void read()
    {
        while (xcb_generic_event_t *event = xcb_poll_for_event(conn_)) {
            const double at = now();
            const int type = event->response_type & ~0x80;
            if (type == XCB_MAP_NOTIFY) {
                Window found = geometry(reinterpret_cast<xcb_map_notify_event_t *>(event)->window);
                found.at = at;
                if (found.id)
                    mapped_.push_back(found);
            } else if (type == XCB_UNMAP_NOTIFY) {
                unmapped_.push_back(reinterpret_cast<xcb_unmap_notify_event_t *>(event)->window);
            }
            std::free(event);
        }
    }

    bool wait(double deadline)
    {
        const double left = deadline - now();
        if (left <= 0)
            return false;
        pollfd fd{xcb_get_file_descriptor(conn_), POLLIN, 0};
        poll(&fd, 1, std::max(1, int(left * 1000)));
        return true;
    }

    Window geometry(xcb_window_t id)
    {
        Window w;
        auto *reply = xcb_get_geometry_reply(conn_, xcb_get_geometry(conn_, id), nullptr);
        if (!reply)
            return w;
        w = {id, reply->x, reply->y, reply->width, reply->height, 0};
        std::free(reply);
        return w;
    }

    xcb_connection_t *conn_;
    xcb_window_t root_;
    std::vector<Window> mapped_;
    std::vector<xcb_window_t> unmapped_;
};

// CPU time of the process, in seconds: all its threads, also those that have ended
// (a thread pool lets its idle threads go after a while).
double cpuSeconds(pid_t pid)
{
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string line;
    std::getline(stat, line);
    // The fields after the command's closing parenthesis start with the state; user
    // and system time, in clock ticks, are the 12th and 13th of them.
    const std::size_t after = line.rfind(')');
    if (after == std::string::npos)
        return 0;
    std::istringstream fields(line.substr(after + 1));
    std::string field;
    double ticks = 0;
    for (int n = 1; n <= 13 && fields >> field; ++n)
        if (n >= 12)
            ticks += std::atof(field.c_str());
    return ticks / double(sysconf(_SC_CLK_TCK));
}

long residentKb(pid_t pid)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmRSS:", 0) == 0)
            return std::stol(line.substr(6));
    return -1;
}

pid_t start(const char *program, double &startedAt)
{
    startedAt = now();
    const pid_t pid = fork();
    if (pid == 0) {
        execl(program, program, static_cast<char *>(nullptr));
        _exit(127);
    }
    return pid;
}

void stop(pid_t pid)
{
    kill(pid, SIGTERM);
    int status = 0;
    waitpid(pid, &status, 0);
}

// Starts program and waits for its first window to be painted: mapped, and the
// white text of its title line on screen. Returns the time from the start in ms.
double firstPaint(Display &display, const char *program, pid_t &pid)
{
    display.forget();
    double started = 0;
    pid = start(program, started);
    const Window first = display.waitForMap(0, started + Timeout);
    if (!first.id)
        fail("no window");
    while (!display.anyWhite(first.atX(1080), first.atY(240), twips(3375), twips(375))) {
        if (now() > started + Timeout)
            fail("the first window shows no title line");
        sleepFor(0.0005);
    }
    return (now() - started) * 1000;
}

void key(const char *keys)
{
    const std::string command = std::string("xdotool key ") + keys;
    if (std::system(command.c_str()) != 0)
        fail("xdotool failed");
}

// A click on a point in an open cell of the board (row 1, column 2). There is no
// window manager here to give the board the keyboard on that click, so it is given
// here: keys typed next reach the board wherever the keyboard was before.
void clickCell(Display &display, const Window &board)
{
    display.click(board.atX(360 + 840 + 300), board.atY(360 + 300, BoardHeight));
    display.focus(board.id);
    sleepFor(0.5);
}

// Opens a window with keys on the board, then closes it with a click at (left, top) in twips.
void openAndClose(Display &display, const Window &board, const char *keys, int width, int left, int top)
{
    clickCell(display, board);
    key(keys);
    const Window w = display.waitForMap(width, now() + Timeout);
    if (!w.id)
        fail("a help page did not open");
    sleepFor(0.3);
    display.click(w.atX(left), w.atY(top));
    if (!display.waitForUnmap(w.id, now() + Timeout))
        fail("a help page did not close");
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 6) {
        std::fprintf(stderr, "usage: measure_startup GAME HELLO ROUNDS IDLE_SECONDS PUZZLES\n");
        return 2;
    }
    const char *game = argv[1];
    const char *hello = argv[2];
    const int rounds = std::atoi(argv[3]);
    const double idleSeconds = std::atof(argv[4]);
    const int puzzles = std::atoi(argv[5]);

    // One connection for all runs: the X server resets when its last client leaves.
    Display display;
    for (int round = 1; round <= rounds; ++round) {
        pid_t floor = 0;
        const double floorPaint = firstPaint(display, hello, floor);
        sleepFor(1.0);
        std::printf("round %d hello_first_paint_ms %.1f hello_rss_kb %ld\n", round, floorPaint, residentKb(floor));
        stop(floor);

        pid_t pid = 0;
        const double paint = firstPaint(display, game, pid);
        const double started = now() - paint / 1000;
        const Window startWindow = display.waitForMap(StartWidth, started + 60);
        if (!startWindow.id)
            fail("no start window");
        sleepFor(0.5); // let it settle and paint before the click

        const double clicked = now();
        display.click(startWindow.atX(3000 + 2775 / 2), startWindow.atY(2160 + 1095 / 2, StartHeight));
        const Window board = display.waitForMap(BoardWidth, clicked + Timeout);
        if (!board.id)
            fail("no board window");
        double painted = 0;
        while (now() < clicked + Timeout) {
            if (display.pixel(board.atX(360) + 3, board.atY(360, BoardHeight) + 3) == GivenRgb) {
                painted = now();
                break;
            }
            sleepFor(0.0002);
        }
        sleepFor(1.0);
        std::printf("round %d game_first_paint_ms %.1f start_window_ms %.1f click_to_board_mapped_ms %.1f "
                    "click_to_board_painted_ms %.1f game_rss_kb %ld\n",
                    round, paint, (startWindow.at - started) * 1000, (board.at - clicked) * 1000,
                    painted ? (painted - clicked) * 1000 : -1.0, residentKb(pid));
        std::fflush(stdout);
        if (round < rounds) {
            stop(pid);
            continue;
        }

        // Idle: a cell focused, the clock running; the bare window idles over the same interval.
        clickCell(display, board);
        pid_t floorIdle = 0;
        firstPaint(display, hello, floorIdle);
        sleepFor(1.0);
        const double gameBefore = cpuSeconds(pid), helloBefore = cpuSeconds(floorIdle), from = now();
        sleepFor(idleSeconds);
        const double seconds = now() - from;
        std::printf("idle game_cpu_percent %.3f hello_cpu_percent %.3f\n",
                    100 * (cpuSeconds(pid) - gameBefore) / seconds, 100 * (cpuSeconds(floorIdle) - helloBefore) / seconds);
        stop(floorIdle);
        std::fflush(stdout);

        for (int n = 0; n < puzzles; ++n) {
            display.forget();
            // Every other click 30 pixels aside: two clicks at one spot in quick
            // succession would make a double-click, which runs nothing.
            display.click(board.atX(9120 + 780) + (n % 2 ? 30 : -30), board.atY(4680 + 100, BoardHeight));
            const Window progress = display.waitForMap(ProgressWidth, now() + Timeout);
            if (!progress.id || !display.waitForUnmap(progress.id, now() + Timeout))
                fail("NEW PUZZLE made no puzzle");
            // Input that reaches the game while it is still putting the new board up is
            // dropped, as a player's would be; the next click waits for the board.
            sleepFor(0.1);
        }
        sleepFor(1.0);
        std::printf("after_puzzles %d game_rss_kb %ld\n", puzzles, residentKb(pid));
        std::fflush(stdout);

        display.forget();
        openAndClose(display, board, "ctrl+r", HelpWidth, 5760 + 367, 8640 + 187);
        clickCell(display, board);
        key("ctrl+t");
        for (int page = 1; page <= 4; ++page) {
            const Window tutorial = display.waitForMap(HelpWidth, now() + Timeout);
            if (!tutorial.id)
                fail("a tutorial page did not open");
            // Longer than a double-click: "forward" lies at the same spot on every page.
            sleepFor(0.6);
            if (page < 4) {
                display.click(tutorial.atX(7560 + 727), tutorial.atY(8760 + 247));
            } else {
                display.click(tutorial.atX(6000 + 727), tutorial.atY(8640 + 247));
                if (!display.waitForUnmap(tutorial.id, now() + Timeout))
                    fail("the tutorial did not close");
            }
        }
        openAndClose(display, board, "ctrl+h", HelpWidth, 6120 + 427, 8640 + 307);
        openAndClose(display, board, "F6 ctrl+a", AboutWidth, 5160 + 390, 3480 + 172);
        sleepFor(1.0);
        std::printf("after_help game_rss_kb %ld\n", residentKb(pid));
        stop(pid);
    }
    return 0;
}
