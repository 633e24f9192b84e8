// Times the game's start-up and its Start button on an X display (Xvfb), and reads
// its memory and idle CPU with the board open. Used by scripts/measure.sh.
//
//   measure_startup GAME RUNS IDLE_SECONDS
//
// Each run starts GAME, notes when its intro window and its start window are mapped,
// clicks the "Start" lettering through the XTEST extension, and notes when the board
// window is mapped and when its first given cell shows the given colour. The last run
// then reads VmRSS and the CPU time used over IDLE_SECONDS with the clock running.
// One line of "key value" pairs per run goes to standard output.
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
constexpr uint32_t GivenRgb = 0xFFC080; // &H0080C0FF as red, green, blue

double now()
{
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return double(t.tv_sec) + double(t.tv_nsec) / 1e9;
}

struct Mapped {
    xcb_window_t window = 0;
    int x = 0, y = 0, width = 0, height = 0;
    double at = 0;
};

class Display {
public:
    Display()
    {
        conn_ = xcb_connect(nullptr, nullptr);
        if (xcb_connection_has_error(conn_)) {
            std::fprintf(stderr, "measure_startup: cannot open the display\n");
            std::exit(2);
        }
        root_ = xcb_setup_roots_iterator(xcb_get_setup(conn_)).data->root;
        const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(conn_, root_, XCB_CW_EVENT_MASK, &mask);
        xcb_flush(conn_);
    }
    ~Display() { xcb_disconnect(conn_); }

    // Waits until a top-level window `width` pixels wide is mapped, or gives up at
    // `deadline` (returns a window of 0). Maps of other windows are kept for later.
    Mapped waitForMap(int width, double deadline)
    {
        for (;;) {
            while (xcb_generic_event_t *event = xcb_poll_for_event(conn_)) {
                const double at = now();
                if ((event->response_type & ~0x80) == XCB_MAP_NOTIFY) {
                    Mapped found = geometry(reinterpret_cast<xcb_map_notify_event_t *>(event)->window);
                    found.at = at;
                    if (found.window)
                        seen_.push_back(found);
                }
                std::free(event);
            }
            const auto match = std::find_if(seen_.begin(), seen_.end(), [&](const Mapped &m) { return m.width == width; });
            if (match != seen_.end()) {
                const Mapped found = *match;
                seen_.erase(match);
                return found;
            }
            const double left = deadline - now();
            if (left <= 0)
                return {};
            pollfd fd{xcb_get_file_descriptor(conn_), POLLIN, 0};
            poll(&fd, 1, std::max(1, int(left * 1000)));
        }
    }

    void forget() { seen_.clear(); }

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

    void click(int x, int y)
    {
        xcb_test_fake_input(conn_, XCB_MOTION_NOTIFY, 0, XCB_CURRENT_TIME, root_, int16_t(x), int16_t(y), 0);
        xcb_test_fake_input(conn_, XCB_BUTTON_PRESS, 1, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
        xcb_test_fake_input(conn_, XCB_BUTTON_RELEASE, 1, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
        xcb_flush(conn_);
    }

private:
    Mapped geometry(xcb_window_t window)
    {
        Mapped m;
        auto *reply = xcb_get_geometry_reply(conn_, xcb_get_geometry(conn_, window), nullptr);
        if (!reply)
            return m;
        m = {window, reply->x, reply->y, reply->width, reply->height, 0};
        std::free(reply);
        return m;
    }

    xcb_connection_t *conn_;
    xcb_window_t root_;
    std::vector<Mapped> seen_;
};

long long cpuTicks(pid_t pid)
{
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string all((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
    // Fields after the command name, which ends at the last ')': state is field 3, utime 14, stime 15.
    std::istringstream rest(all.substr(all.rfind(')') + 2));
    std::string field;
    long long utime = 0, stime = 0;
    for (int n = 3; n <= 15 && rest >> field; ++n) {
        if (n == 14)
            utime = std::stoll(field);
        if (n == 15)
            stime = std::stoll(field);
    }
    return utime + stime;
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

void sleepFor(double seconds)
{
    timespec t{time_t(seconds), long((seconds - double(time_t(seconds))) * 1e9)};
    while (nanosleep(&t, &t) == -1 && errno == EINTR) {
    }
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 4) {
        std::fprintf(stderr, "usage: measure_startup GAME RUNS IDLE_SECONDS\n");
        return 2;
    }
    const char *game = argv[1];
    const int runs = std::atoi(argv[2]);
    const double idleSeconds = std::atof(argv[3]);

    // One connection for all runs: the X server resets when its last client leaves.
    Display display;
    for (int run = 1; run <= runs; ++run) {
        display.forget();
        const double started = now();
        const pid_t pid = fork();
        if (pid == 0) {
            execl(game, game, static_cast<char *>(nullptr));
            _exit(127);
        }
        // The intro may be skipped (no player) or play its whole clip first.
        const Mapped intro = display.waitForMap(IntroWidth, started + 20);
        const Mapped start = display.waitForMap(StartWidth, started + 60);
        if (!start.window) {
            std::fprintf(stderr, "measure_startup: no start window (run %d)\n", run);
            kill(pid, SIGKILL);
            return 1;
        }
        sleepFor(0.5); // let it settle and paint before the click

        const int menuBar = start.height - StartHeight;
        const double clicked = now();
        display.click(start.x + twips(3000 + 2775 / 2), start.y + menuBar + twips(2160 + 1095 / 2));
        const Mapped board = display.waitForMap(BoardWidth, clicked + 30);
        if (!board.window) {
            std::fprintf(stderr, "measure_startup: no board window\n");
            kill(pid, SIGKILL);
            return 1;
        }
        const int boardMenuBar = board.height - BoardHeight;
        double painted = 0;
        while (now() < clicked + 30) {
            if (display.pixel(board.x + twips(360) + 3, board.y + boardMenuBar + twips(360) + 3) == GivenRgb) {
                painted = now();
                break;
            }
            sleepFor(0.0002);
        }

        std::printf("run %d intro_ms %.1f start_window_ms %.1f click_to_board_mapped_ms %.1f click_to_board_painted_ms %.1f",
                    run, intro.window ? (intro.at - started) * 1000 : -1.0, (start.at - started) * 1000,
                    (board.at - clicked) * 1000, painted ? (painted - clicked) * 1000 : -1.0);
        if (run == runs) {
            sleepFor(1.0);
            std::printf(" rss_kb %ld", residentKb(pid));
            const long long before = cpuTicks(pid);
            const double from = now();
            sleepFor(idleSeconds);
            const long long after = cpuTicks(pid);
            const double seconds = now() - from;
            std::printf(" idle_cpu_percent %.2f", 100.0 * double(after - before) / double(sysconf(_SC_CLK_TCK)) / seconds);
        }
        std::printf("\n");
        std::fflush(stdout);
        kill(pid, SIGTERM);
        int status = 0;
        waitpid(pid, &status, 0);
    }
    return 0;
}
