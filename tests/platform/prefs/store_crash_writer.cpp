// Writes preferences in a loop until it is killed. The crash test kills it at random moments,
// then checks that every write this program reported as done is in the file.
//
// Usage: store_crash_writer STORE_FILE [KEY_PREFIX]
// For i = 0, 1, 2, ... it sets "<prefix>k<i>" = i and "<prefix>s<i>" = "value <i>", and only
// after both calls returned prints "done <i>" on stdout.
#include <unistd.h>

#include <cstdio>
#include <limits>
#include <string>

#include "platform/prefs/SqlitePreferenceStore.h"

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s STORE_FILE [KEY_PREFIX]\n", argv[0]);
        return 64;
    }
    const std::string prefix = argc >= 3 ? argv[2] : "";
    const auto store = engine::SqlitePreferenceStore::Open(argv[1]);
    if (!store->IsPersistent()) return 3;
    for (int i = 0; i < std::numeric_limits<int>::max(); ++i) {
        const std::string number = std::to_string(i);
        if (!store->SetInt(prefix + "k" + number, i)) return 4;
        if (!store->SetString(prefix + "s" + number, "value " + number)) return 4;
        // One write() per line, unbuffered: a short pipe write is atomic, so a kill never
        // leaves a report that looks complete but is not.
        const std::string line = "done " + number + "\n";
        if (write(STDOUT_FILENO, line.data(), line.size()) != static_cast<ssize_t>(line.size())) return 5;
    }
    return 0;
}
