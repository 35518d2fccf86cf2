// Start-up: launch to the first window mapped, for the program and for a bare
// Qt Widgets window of the same size, under one X server. Both are started
// with QL_EXIT_WHEN_SHOWN=1, so the time from spawn to exit is the time to a
// painted window. The two alternate pair by pair, so load on the machine hits
// both; the median of the per-pair ratios is printed.

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char **environ;

namespace {

namespace fs = std::filesystem;

constexpr int Pairs = 21;
constexpr int WarmUps = 2;

[[noreturn]] void die(const std::string &why)
{
    std::fprintf(stderr, "bench_startup: %s\n", why.c_str());
    std::exit(1);
}

// Descriptors not marked close-on-exec are inherited, as Xvfb's pipe must be.
pid_t spawn(const std::vector<std::string> &args, const std::vector<std::string> &env)
{
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    std::vector<char *> argv;
    for (const std::string &a : args)
        argv.push_back(const_cast<char *>(a.c_str()));
    argv.push_back(nullptr);
    std::vector<char *> envp;
    for (const std::string &e : env)
        envp.push_back(const_cast<char *>(e.c_str()));
    envp.push_back(nullptr);
    pid_t pid = 0;
    const int rc = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    if (rc != 0)
        die("cannot start " + args[0] + ": " + std::strerror(rc));
    return pid;
}

// The environment of this process with `overrides` (NAME=value) in place.
std::vector<std::string> environmentWith(const std::vector<std::string> &overrides)
{
    std::vector<std::string> env;
    for (char **e = environ; *e; ++e) {
        const std::string entry(*e);
        const std::string name = entry.substr(0, entry.find('='));
        const bool replaced = std::any_of(overrides.begin(), overrides.end(),
                                          [&](const std::string &o) { return o.substr(0, o.find('=')) == name; });
        if (!replaced)
            env.push_back(entry);
    }
    env.insert(env.end(), overrides.begin(), overrides.end());
    return env;
}

// An X server of our own when there is none: Xvfb names its display on a pipe.
struct XServer {
    pid_t pid = 0;
    std::string display;

    XServer()
    {
        if (const char *d = std::getenv("DISPLAY"); d && *d) {
            display = d;
            return;
        }
        int fds[2];
        if (pipe(fds) != 0)
            die("no pipe for Xvfb");
        pid = spawn({"/usr/bin/Xvfb", "-displayfd", std::to_string(fds[1]), "-screen", "0", "1280x1024x24",
                     "-nolisten", "tcp"},
                    environmentWith({}));
        close(fds[1]);
        std::string number;
        pollfd p{fds[0], POLLIN, 0};
        char c = 0;
        while (poll(&p, 1, 20000) > 0 && read(fds[0], &c, 1) == 1 && c != '\n')
            number += c;
        close(fds[0]);
        if (number.empty())
            die("Xvfb did not start");
        display = ":" + number;
    }
    ~XServer()
    {
        if (pid > 0) {
            kill(pid, SIGTERM);
            waitpid(pid, nullptr, 0);
        }
    }
};

// Milliseconds from spawn to exit; the program must end by itself and well.
double timeRun(const std::string &program, const std::vector<std::string> &env)
{
    const auto start = std::chrono::steady_clock::now();
    const pid_t pid = spawn({program}, env);
    int status = 0;
    for (int waited = 0;; ++waited) {
        const pid_t done = waitpid(pid, &status, WNOHANG);
        if (done == pid)
            break;
        if (waited > 60000) {
            kill(pid, SIGKILL);
            waitpid(pid, nullptr, 0);
            die(program + " showed no window within a minute");
        }
        usleep(500);
    }
    const auto end = std::chrono::steady_clock::now();
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        die(program + " did not end cleanly");
    return std::chrono::duration<double, std::milli>(end - start).count();
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

} // namespace

int main()
{
    // A program folder of its own: Settings.ops and WorkDir land beside the copy.
    char pattern[] = "/tmp/ql-bench-startup-XXXXXX";
    if (!mkdtemp(pattern))
        die("no temporary folder");
    const fs::path folder(pattern);
    const fs::path program = folder / "quiverleaf";
    fs::copy_file(QL_PROGRAM, program);

    {
        const XServer x;
        const std::vector<std::string> env =
            environmentWith({"DISPLAY=" + x.display, "QT_QPA_PLATFORM=xcb", "QL_EXIT_WHEN_SHOWN=1"});
        for (int i = 0; i < WarmUps; ++i) {
            timeRun(program, env);
            timeRun(QL_BARE_WINDOW, env);
        }
        std::vector<double> ratios, ours, bare;
        for (int i = 0; i < Pairs; ++i) {
            // Each side goes first in every other pair.
            double q = 0, b = 0;
            if (i % 2 == 0) {
                q = timeRun(program, env);
                b = timeRun(QL_BARE_WINDOW, env);
            } else {
                b = timeRun(QL_BARE_WINDOW, env);
                q = timeRun(program, env);
            }
            ours.push_back(q);
            bare.push_back(b);
            ratios.push_back(q / b);
        }
        std::printf("startup quiverleaf: %.1f ms, bare-window: %.1f ms (medians of %d pairs)\n", median(ours),
                    median(bare), Pairs);
        std::printf("ratio startup quiverleaf/bare-window: %.2f\n", median(ratios));
        std::fflush(stdout);
    }
    std::error_code ignored;
    fs::remove_all(folder, ignored);
    return 0;
}
