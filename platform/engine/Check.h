// Checks of the engine's invariants (handles, slots, pair tables, the indexes), in the manner of
// Box2D's b2Assert: a broken one stops the program at once, naming the check and where it is.
// Active in Debug builds and in builds with the address sanitizer, compiled out otherwise (the
// condition is then not evaluated).
#pragma once

#if !defined(NDEBUG) || defined(__SANITIZE_ADDRESS__)
#define QUILLORUN_CHECKS 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define QUILLORUN_CHECKS 1
#endif
#endif

#ifdef QUILLORUN_CHECKS
namespace engine {
[[noreturn]] void CheckFailed(const char* condition, const char* why, const char* file, int line);
}  // namespace engine
#define QUILLORUN_CHECK(condition, why) \
    ((condition) ? static_cast<void>(0) : ::engine::CheckFailed(#condition, why, __FILE__, __LINE__))
#else
#define QUILLORUN_CHECK(condition, why) static_cast<void>(0)
#endif
