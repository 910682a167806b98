// Launches a program on the X display in $DISPLAY and reports, from outside
// the process, how long it took until its first window was mapped, and its
// memory a few seconds later. Used by bench/startup_side_by_side.sh, so that
// the program and the bare Qt window are measured the same way.
//
//   startup_watch [--settle SECONDS] PROGRAM [ARGS...]
//   prints: startup_ms=<ms> cpu_ms=<ms> wait_ms=<ms> rss_kib=<KiB> anon_kib=<KiB>
//   (cpu_ms and wait_ms: the program's time running and waiting for a CPU
//   until its window was mapped)
#include <xcb/xcb.h>

#include <cerrno>
#include <dirent.h>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fstream>
#include <poll.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace {

double nowMs()
{
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return double(ts.tv_sec) * 1e3 + double(ts.tv_nsec) / 1e6;
}

// A field of /proc/<pid>/status in KiB, or -1.
long statusKib(pid_t pid, const char *field)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    const size_t n = std::strlen(field);
    while (std::getline(status, line)) {
        if (line.compare(0, n, field) == 0 && line.size() > n && line[n] == ':')
            return std::strtol(line.c_str() + n + 1, nullptr, 10);
    }
    return -1;
}

// Time the process's threads have spent running, and waiting for a CPU, in
// ms (from /proc/<pid>/task/*/schedstat): on a busy machine the first tells
// the work done apart from the wait.
struct CpuTimes
{
    double running = -1;
    double waiting = -1;
};

CpuTimes cpuTimes(pid_t pid)
{
    CpuTimes t;
    const std::string tasks = "/proc/" + std::to_string(pid) + "/task";
    DIR *dir = opendir(tasks.c_str());
    if (!dir)
        return t;
    t.running = t.waiting = 0;
    while (dirent *entry = readdir(dir)) {
        if (entry->d_name[0] == '.')
            continue;
        std::ifstream stat(tasks + "/" + entry->d_name + "/schedstat");
        double run = 0, wait = 0;
        if (stat >> run >> wait) {
            t.running += run / 1e6;
            t.waiting += wait / 1e6;
        }
    }
    closedir(dir);
    return t;
}

int usage()
{
    std::fprintf(stderr, "usage: startup_watch [--settle SECONDS] PROGRAM [ARGS...]\n");
    return 2;
}

} // namespace

int main(int argc, char *argv[])
{
    double settle = 3.0;
    int first = 1;
    if (argc > 2 && std::strcmp(argv[1], "--settle") == 0) {
        settle = std::atof(argv[2]);
        first = 3;
    }
    if (first >= argc)
        return usage();

    xcb_connection_t *x = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(x)) {
        std::fprintf(stderr, "startup_watch: cannot open the display\n");
        return 1;
    }
    xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(x)).data;
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(x, screen->root, XCB_CW_EVENT_MASK, &mask);
    // A round trip, so the selection is in force before the program starts.
    std::free(xcb_get_input_focus_reply(x, xcb_get_input_focus(x), nullptr));

    const double launched = nowMs();
    const pid_t pid = fork();
    if (pid < 0) {
        std::perror("startup_watch: fork");
        return 1;
    }
    if (pid == 0) {
        close(xcb_get_file_descriptor(x));
        execvp(argv[first], argv + first);
        std::perror("startup_watch: exec");
        _exit(127);
    }

    double mapped = -1;
    CpuTimes cpu;
    pollfd pfd{xcb_get_file_descriptor(x), POLLIN, 0};
    while (mapped < 0) {
        if (nowMs() - launched > 60000)
            break;
        int status = 0;
        if (waitpid(pid, &status, WNOHANG) == pid) {
            std::fprintf(stderr, "startup_watch: the program ended before showing a window\n");
            return 1;
        }
        if (poll(&pfd, 1, 50) < 0 && errno != EINTR)
            break;
        while (xcb_generic_event_t *event = xcb_poll_for_event(x)) {
            if ((event->response_type & 0x7f) == XCB_MAP_NOTIFY && mapped < 0) {
                mapped = nowMs();
                cpu = cpuTimes(pid);
            }
            std::free(event);
        }
        if (xcb_connection_has_error(x))
            break;
    }
    if (mapped < 0) {
        kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
        std::fprintf(stderr, "startup_watch: no window was mapped\n");
        return 1;
    }

    if (settle > 0)
        usleep(useconds_t(settle * 1e6));
    const long rss = statusKib(pid, "VmRSS");
    const long anon = statusKib(pid, "RssAnon");
    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
    xcb_disconnect(x);
    std::printf("startup_ms=%.2f cpu_ms=%.2f wait_ms=%.2f rss_kib=%ld anon_kib=%ld\n", mapped - launched,
                cpu.running, cpu.waiting, rss, anon);
    return 0;
}
