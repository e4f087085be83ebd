/*
 * Prints a failed check's place, reason and condition to stderr, flushed first because abort need
 * not flush streams.
 */
#include "platform/engine/Check.h"

#ifdef QUILLORUN_CHECKS
#include <cstdio>
#include <cstdlib>

namespace engine {

void CheckFailed(const char* condition, const char* why, const char* file, int line) {
    std::fprintf(stderr, "%s:%d: check failed: %s (%s)\n", file, line, why, condition);
    std::fflush(stderr);
    std::abort();
}

}  // namespace engine
#endif
