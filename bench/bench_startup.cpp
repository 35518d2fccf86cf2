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
#include <stdexcept>
#include <fstream>
#include <iterator>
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

// Thrown, so that the X server and the temporary folder go on the way out.
[[noreturn]] void die(const std::string &why)
{
    throw std::runtime_error(why);
}

// Descriptors not marked close-on-exec are inherited, as Xvfb's pipe must be.
pid_t spawn(const std::vector<std::string> &args, const std::vector<std::string> &env,
            const std::string &errors = "/dev/null")
{
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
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
        if (number.empty()) {
            kill(pid, SIGTERM);
            waitpid(pid, nullptr, 0);
            die("Xvfb did not start");
        }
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

// Milliseconds from spawn to exit, or -1 with the reason in `failure` when
// the program did not end by itself and well.
double timeOnce(const std::string &program, const std::vector<std::string> &env, std::string &failure)
{
    const std::string errors = fs::path(program).parent_path() / "stderr.txt";
    const auto start = std::chrono::steady_clock::now();
    const pid_t pid = spawn({program}, env, errors);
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
    if (WIFSIGNALED(status))
        failure = program + " ended by signal " + std::to_string(WTERMSIG(status));
    else if (WEXITSTATUS(status) != 0)
        failure = program + " ended with status " + std::to_string(WEXITSTATUS(status));
    else
        return std::chrono::duration<double, std::milli>(end - start).count();
    std::ifstream said(errors);
    failure += ": " + std::string(std::istreambuf_iterator<char>(said), {});
    return -1;
}

// A run that fails is tried once more: on a loaded machine the X server can
// refuse a client now and then, which says nothing about start-up.
double timeRun(const std::string &program, const std::vector<std::string> &env)
{
    std::string failure;
    if (const double ms = timeOnce(program, env, failure); ms >= 0)
        return ms;
    std::fprintf(stderr, "bench_startup: %s; trying again\n", failure.c_str());
    if (const double ms = timeOnce(program, env, failure); ms >= 0)
        return ms;
    die(failure);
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
    // The bare side runs from the same place, so both load from the same disk.
    const fs::path bareWindow = folder / "bare_window";
    fs::copy_file(QL_BARE_WINDOW, bareWindow);

    int status = 0;
    try {
        const XServer x;
        const std::vector<std::string> env =
            environmentWith({"DISPLAY=" + x.display, "QT_QPA_PLATFORM=xcb", "QL_EXIT_WHEN_SHOWN=1"});
        for (int i = 0; i < WarmUps; ++i) {
            timeRun(program, env);
            timeRun(bareWindow, env);
        }
        std::vector<double> ratios, ours, bare;
        for (int i = 0; i < Pairs; ++i) {
            // Each side goes first in every other pair.
            double q = 0, b = 0;
            if (i % 2 == 0) {
                q = timeRun(program, env);
                b = timeRun(bareWindow, env);
            } else {
                b = timeRun(bareWindow, env);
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
    } catch (const std::exception &e) {
        std::fprintf(stderr, "bench_startup: %s\n", e.what());
        status = 1;
    }
    std::error_code ignored;
    fs::remove_all(folder, ignored);
    return status;
}
