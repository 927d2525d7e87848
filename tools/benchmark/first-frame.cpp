// Starts a program on an X display that has no other window and a black root, and tells when its window
// first shows something other than black:
//
//     kelvarre-first-frame COMMAND [ARGUMENT...]
//
// prints "MILLISECONDS PID WIDTH HEIGHT", counted from just before the program is started, then waits for
// the program and exits as it does. The screen is read again half a millisecond after each look. What the
// program prints on its standard output is dropped.

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <thread>

namespace {

using Clock = std::chrono::steady_clock;

struct Shown {
    int width = 0;
    int height = 0;
};

bool hasColour(XImage& image) {
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            if ((XGetPixel(&image, x, y) & 0xffffff) != 0) return true;
        }
    }
    return false;
}

/// The first mapped window on the screen, if it shows anything yet.
std::optional<Shown> look(Display& display) {
    const Window root = DefaultRootWindow(&display);
    Window parent = 0;
    Window* children = nullptr;
    unsigned count = 0;
    XQueryTree(&display, root, &parent, &parent, &children, &count);
    std::optional<Shown> shown;
    for (unsigned i = 0; i < count && !shown; ++i) {
        XWindowAttributes window{};
        if (XGetWindowAttributes(&display, children[i], &window) == 0 || window.map_state != IsViewable)
            continue;
        XImage* image =
            XGetImage(&display, root, window.x, window.y, window.width, window.height, AllPlanes, ZPixmap);
        if (image != nullptr && hasColour(*image)) shown = Shown{window.width, window.height};
        if (image != nullptr) XDestroyImage(image);
    }
    if (children != nullptr) XFree(children);
    return shown;
}

int waitFor(pid_t child) {
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

/// A window may go between the look at the list and the look at the window, as a program's first windows do.
int ignoreError(Display* /*display*/, XErrorEvent* /*error*/) {
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    XSetErrorHandler(ignoreError);
    Display* display = XOpenDisplay(nullptr);
    if (argc < 2 || display == nullptr) {
        std::fputs("usage: kelvarre-first-frame COMMAND [ARGUMENT...], on an X display\n", stderr);
        return EXIT_FAILURE;
    }
    const auto start = Clock::now();
    const pid_t child = fork();
    if (child == 0) {
        dup2(open("/dev/null", O_WRONLY), STDOUT_FILENO);
        execvp(argv[1], argv + 1);
        std::perror(argv[1]);
        _exit(127);
    }
    for (;;) {
        if (const auto shown = look(*display)) {
            const std::chrono::duration<double, std::milli> elapsed = Clock::now() - start;
            std::printf("%.1f %d %d %d\n", elapsed.count(), child, shown->width, shown->height);
            std::fflush(stdout);
            break;
        }
        if (waitpid(child, nullptr, WNOHANG) == child) return EXIT_FAILURE;
        std::this_thread::sleep_for(std::chrono::microseconds(500));
    }
    XCloseDisplay(display);
    return waitFor(child);
}
