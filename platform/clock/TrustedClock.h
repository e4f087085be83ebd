// The clock the daily rewards trust: the current local date and time. On a phone it is a
// tamper-resistant service; on the desktop the system clock stands in, and tests set the
// time by hand so that a claim at 23:59 and a check at 00:01 can be played out.
#pragma once

#include <chrono>

namespace engine {

class TrustedClock {
public:
    virtual ~TrustedClock() = default;
    // The local date and time now, to the second.
    virtual std::chrono::local_seconds Now() const = 0;

    // The calendar date of Now().
    std::chrono::year_month_day Today() const {
        return std::chrono::year_month_day{std::chrono::floor<std::chrono::days>(Now())};
    }
};

// The system's clock in the system's time zone.
class SystemTrustedClock final : public TrustedClock {
public:
    std::chrono::local_seconds Now() const override;
};

// A clock that says what it was told: for tests.
class ManualTrustedClock final : public TrustedClock {
public:
    explicit ManualTrustedClock(std::chrono::local_seconds start) : now_(start) {}
    std::chrono::local_seconds Now() const override { return now_; }
    void Set(std::chrono::local_seconds now) { now_ = now; }
    void Advance(std::chrono::seconds by) { now_ += by; }

private:
    std::chrono::local_seconds now_;
};

}  // namespace engine
