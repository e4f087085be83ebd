// Kills a process in the middle of writing preferences, many times, at random moments, and
// checks that every write it reported as finished is in the file and the file is intact.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <random>
#include <sstream>
#include <thread>

#include "platform/engine/Log.h"
#include "platform/prefs/SqlitePreferenceStore.h"
#include "tests/platform/prefs/TempFolder.h"

extern char** environ;

namespace engine {
namespace {

namespace fs = std::filesystem;
using testing_support::TempFolder;

struct WriterRun {
    std::vector<int> reported;  // the i of every complete "done <i>" line, in order
    bool killed = false;        // ended by our SIGKILL, not by exiting on its own
    int waitStatus = 0;
};

std::string ReadAll(int fd) {
    std::string text;
    char buffer[4096];
    ssize_t got = 0;
    while ((got = read(fd, buffer, sizeof buffer)) > 0) text.append(buffer, static_cast<std::size_t>(got));
    return text;
}

std::vector<int> CompleteReports(const std::string& output) {
    std::vector<int> reported;
    std::size_t start = 0;
    // A line without its newline was cut off by the kill and proves nothing.
    for (std::size_t end; (end = output.find('\n', start)) != std::string::npos; start = end + 1) {
        std::istringstream line(output.substr(start, end - start));
        std::string word;
        int number = -1;
        if (line >> word >> number && word == "done") reported.push_back(number);
    }
    return reported;
}

WriterRun RunAndKill(const fs::path& file, const std::string& prefix, std::chrono::milliseconds delay) {
    WriterRun run;
    int fds[2];
    if (pipe2(fds, O_CLOEXEC) != 0) {
        ADD_FAILURE() << "pipe2 failed";
        return run;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
    std::string program = STORE_CRASH_WRITER_PATH;
    std::string path = file.string();
    std::string keyPrefix = prefix;
    char* argv[] = {program.data(), path.data(), keyPrefix.data(), nullptr};
    pid_t pid = -1;
    const int spawned = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    close(fds[1]);
    if (spawned != 0) {
        ADD_FAILURE() << "cannot start " << program << ": " << std::strerror(spawned);
        close(fds[0]);
        return run;
    }
    std::this_thread::sleep_for(delay);
    kill(pid, SIGKILL);
    waitpid(pid, &run.waitStatus, 0);
    run.killed = WIFSIGNALED(run.waitStatus) && WTERMSIG(run.waitStatus) == SIGKILL;
    run.reported = CompleteReports(ReadAll(fds[0]));
    close(fds[0]);
    return run;
}

TEST(SqliteStoreCrashTest, KilledWriterNeverLosesAReportedWrite) {
    TempFolder folder;
    const fs::path file = folder.Path() / "preferences.sqlite3";
    std::mt19937 random(20240611u);
    std::uniform_int_distribution<int> delayMs(2, 50);
    int roundsWithWrites = 0;

    for (int round = 0; round < 30; ++round) {
        // Built by appending: "literal" + std::string trips a false -Wrestrict in GCC 12 at -O2.
        std::string prefix = std::to_string(round);
        prefix.insert(0, 1, 'r').push_back('.');
        const WriterRun run = RunAndKill(file, prefix, std::chrono::milliseconds(delayMs(random)));
        ASSERT_TRUE(run.killed) << "round " << round << ": writer ended by itself, wait status " << run.waitStatus;
        for (std::size_t i = 0; i < run.reported.size(); ++i) {
            ASSERT_EQ(run.reported[i], static_cast<int>(i)) << "round " << round << ": garbled report";
        }
        if (!run.reported.empty()) ++roundsWithWrites;

        ScopedLogCapture log;
        auto store = SqlitePreferenceStore::Open(file);
        ASSERT_TRUE(store->IsPersistent()) << log.Text();
        EXPECT_FALSE(log.Contains("[error]")) << "round " << round << ": " << log.Text();
        for (const int i : run.reported) {
            const std::string n = std::to_string(i);
            ASSERT_EQ(store->GetInt(prefix + "k" + n, -1), i) << "round " << round << " lost write " << i;
            ASSERT_EQ(store->GetString(prefix + "s" + n), "value " + n) << "round " << round << " lost write " << i;
        }
    }
    // Guards against a run where the writer never got going, which would prove nothing.
    EXPECT_GE(roundsWithWrites, 10);
    for (const std::string& entry : folder.Entries()) {
        EXPECT_EQ(entry.find(".damaged-"), std::string::npos) << entry;
    }
}

}  // namespace
}  // namespace engine
