// Runs a piece of a test in a child process that file permissions hold back. Root ignores
// a file's mode bits, so a test that chmods a file to read-only proves nothing when run as
// root; the child drops to the "nobody" user (and no groups) first, and the kernel then
// refuses access for real. Run as any other user, the child keeps that user, whom the mode
// bits already bind.
#pragma once

#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <string>

namespace testing_support {

struct UnprivilegedRun {
    enum class End { Finished, CannotDropRoot, Failed };
    End end = End::Failed;
    std::string report;  // what the body returned; by convention empty when all it checked held
};

// `body` runs in the child; the text it returns comes back to the caller.
inline UnprivilegedRun RunUnprivileged(const std::function<std::string()>& body) {
    constexpr uid_t kNobody = 65534;
    constexpr int kCannotDropRoot = 77;
    int ends[2];
    if (pipe(ends) != 0) return {UnprivilegedRun::End::Failed, "pipe failed"};
    const pid_t child = fork();
    if (child == 0) {
        close(ends[0]);
        if (geteuid() == 0 && (setgroups(0, nullptr) != 0 || setgid(kNobody) != 0 || setuid(kNobody) != 0)) {
            _exit(kCannotDropRoot);
        }
        const std::string report = body();
        for (std::size_t written = 0; written < report.size();) {
            const ssize_t n = write(ends[1], report.data() + written, report.size() - written);
            if (n <= 0) _exit(1);
            written += static_cast<std::size_t>(n);
        }
        _exit(0);
    }
    close(ends[1]);
    UnprivilegedRun run;
    char buffer[4096];
    for (ssize_t n; (n = read(ends[0], buffer, sizeof buffer)) > 0;) run.report.append(buffer, static_cast<std::size_t>(n));
    close(ends[0]);
    int status = 0;
    if (child < 0 || waitpid(child, &status, 0) != child) return {UnprivilegedRun::End::Failed, "fork failed"};
    const int code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.end = code == 0                 ? UnprivilegedRun::End::Finished
              : code == kCannotDropRoot ? UnprivilegedRun::End::CannotDropRoot
                                        : UnprivilegedRun::End::Failed;
    return run;
}

}  // namespace testing_support
