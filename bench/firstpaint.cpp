// SPDX-FileCopyrightText: 2026 The Trapelka developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Starts a program under X and measures, from the outside and without touching it:
// the time from exec to its first painted window, its resident memory after start-up and
// the CPU it uses while nobody touches it. "Painted" means the window whose title is
// TITLE is viewable and holds at least one pixel of COLOUR, a colour that only the
// program's own painting puts there (X gives a new window no such pixel).
//
// Usage: firstpaint [--settle MS] [--idle S] TITLE COLOUR PROGRAM [ARGS...]
// Prints one line: first_paint_ms=... rss_kb=... hwm_kb=... idle_cpu_ms=... idle_s=...
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;

// Windows come and go while we look; a request about one that has gone is not an error.
int ignoreErrors(Display*, XErrorEvent*) { return 0; }

std::string windowTitle(Display* display, Window window)
{
    static const Atom netName = XInternAtom(display, "_NET_WM_NAME", False);
    static const Atom utf8 = XInternAtom(display, "UTF8_STRING", False);
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    std::string title;
    if (XGetWindowProperty(display, window, netName, 0, 1024, False, utf8, &type, &format, &count, &after, &data)
            == Success
        && data) {
        title.assign(reinterpret_cast<char*>(data), count);
        XFree(data);
        return title;
    }
    XTextProperty text{};
    if (XGetWMName(display, window, &text) && text.value) {
        title.assign(reinterpret_cast<char*>(text.value), text.nitems);
        XFree(text.value);
    }
    return title;
}

// The viewable window titled `title` below `parent` (a window manager puts clients one or
// two levels down, inside its frames), or None.
Window findWindow(Display* display, Window parent, const std::string& title, int depth)
{
    Window root = 0, up = 0, *children = nullptr;
    unsigned count = 0;
    if (!XQueryTree(display, parent, &root, &up, &children, &count))
        return None;
    Window found = None;
    for (unsigned i = 0; i < count && found == None; ++i) {
        XWindowAttributes attributes;
        if (!XGetWindowAttributes(display, children[i], &attributes) || attributes.map_state != IsViewable)
            continue;
        if (windowTitle(display, children[i]) == title)
            found = children[i];
        else if (depth > 0)
            found = findWindow(display, children[i], title, depth - 1);
    }
    if (children)
        XFree(children);
    return found;
}

bool holdsColour(Display* display, Window window, unsigned long rgb)
{
    XWindowAttributes attributes;
    if (!XGetWindowAttributes(display, window, &attributes) || attributes.width <= 0 || attributes.height <= 0)
        return false;
    XImage* image = XGetImage(display, window, 0, 0, attributes.width, attributes.height, AllPlanes, ZPixmap);
    if (!image)
        return false;
    bool found = false;
    for (int y = 0; y < image->height && !found; ++y)
        for (int x = 0; x < image->width && !found; ++x) {
            const unsigned long pixel = XGetPixel(image, x, y);
            const unsigned long r = (pixel & image->red_mask) >> __builtin_ctzl(image->red_mask);
            const unsigned long g = (pixel & image->green_mask) >> __builtin_ctzl(image->green_mask);
            const unsigned long b = (pixel & image->blue_mask) >> __builtin_ctzl(image->blue_mask);
            found = ((r << 16) | (g << 8) | b) == rgb;
        }
    XDestroyImage(image);
    return found;
}

// A field of /proc/PID/status in kB, or -1.
long statusKb(pid_t pid, const char* field)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    const std::string key = std::string(field) + ":";
    while (std::getline(status, line))
        if (line.compare(0, key.size(), key) == 0)
            return std::strtol(line.c_str() + key.size(), nullptr, 10);
    return -1;
}

// User plus system CPU time of PID in clock ticks, or -1.
long long cpuTicks(pid_t pid)
{
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string text((std::istreambuf_iterator<char>(stat)), {});
    const size_t close = text.rfind(')'); // the command name may hold spaces
    if (close == std::string::npos)
        return -1;
    std::istringstream fields(text.substr(close + 2));
    std::string field;
    long long utime = 0, stime = 0;
    for (int i = 3; fields >> field; ++i) { // field 3 is the state
        if (i == 14)
            utime = std::stoll(field);
        if (i == 15) {
            stime = std::stoll(field);
            return utime + stime;
        }
    }
    return -1;
}

[[noreturn]] void usage()
{
    std::fprintf(stderr, "usage: firstpaint [--settle MS] [--idle S] TITLE RRGGBB PROGRAM [ARGS...]\n");
    std::exit(2);
}

} // namespace

int main(int argc, char** argv)
{
    int settleMs = 1000, idleS = 0, arg = 1;
    for (; arg + 1 < argc && std::strncmp(argv[arg], "--", 2) == 0; arg += 2) {
        if (std::strcmp(argv[arg], "--settle") == 0)
            settleMs = std::atoi(argv[arg + 1]);
        else if (std::strcmp(argv[arg], "--idle") == 0)
            idleS = std::atoi(argv[arg + 1]);
        else
            usage();
    }
    if (argc - arg < 3)
        usage();
    const std::string title = argv[arg];
    const unsigned long colour = std::strtoul(argv[arg + 1], nullptr, 16);
    char** command = argv + arg + 2;

    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "firstpaint: no X display\n");
        return 2;
    }
    XSetErrorHandler(ignoreErrors);
    const Window root = DefaultRootWindow(display);

    const Clock::time_point start = Clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        execvp(command[0], command);
        std::perror("firstpaint: exec");
        _exit(127);
    }
    double paintMs = -1;
    while (Clock::now() - start < std::chrono::seconds(60)) {
        int status = 0;
        if (waitpid(pid, &status, WNOHANG) == pid) {
            std::fprintf(stderr, "firstpaint: %s ended before it painted\n", command[0]);
            return 1;
        }
        const Window window = findWindow(display, root, title, 2);
        if (window != None && holdsColour(display, window, colour)) {
            paintMs = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    if (paintMs < 0) {
        std::fprintf(stderr, "firstpaint: no painted window \"%s\" within a minute\n", title.c_str());
        kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
        return 1;
    }

    std::this_thread::sleep_for(std::chrono::milliseconds(settleMs));
    const long rss = statusKb(pid, "VmRSS");
    const long hwm = statusKb(pid, "VmHWM");
    const long long before = cpuTicks(pid);
    std::this_thread::sleep_for(std::chrono::seconds(idleS));
    const long long after = cpuTicks(pid);
    const double idleCpuMs = (after - before) * 1000.0 / sysconf(_SC_CLK_TCK);

    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
    XCloseDisplay(display);
    std::printf("first_paint_ms=%.1f rss_kb=%ld hwm_kb=%ld idle_cpu_ms=%.0f idle_s=%d\n", paintMs, rss, hwm, idleCpuMs,
                idleS);
    return 0;
}
