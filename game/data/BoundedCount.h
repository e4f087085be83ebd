// A count that stays within its range (coins, lives, gifts claimed): adding past either end
// stops at that end, and a value set from outside the range is brought to its nearer end.
// So a count can neither overflow nor go negative, whatever a saved file or a reward holds.
// It reads as a plain int.
#pragma once

namespace game {

class BoundedCount final {
public:
    constexpr BoundedCount(int min, int max) : min_(min), max_(max), value_(min) {}
    constexpr BoundedCount(const BoundedCount&) = default;
    // Takes the other's value only: each count keeps its own range.
    constexpr BoundedCount& operator=(const BoundedCount& other) { return *this = static_cast<int>(other); }

    // `value` brought within [min, max]; computed wide, so any int sum can be passed.
    static constexpr int Clamp(long long value, int min, int max) {
        if (value < min) return min;
        if (value > max) return max;
        return static_cast<int>(value);
    }

    constexpr operator int() const { return value_; }
    constexpr int Min() const { return min_; }
    constexpr int Max() const { return max_; }

    constexpr BoundedCount& operator=(int value) {
        value_ = Clamp(value, min_, max_);
        return *this;
    }
    constexpr BoundedCount& operator+=(int amount) {
        value_ = Clamp(static_cast<long long>(value_) + amount, min_, max_);
        return *this;
    }
    constexpr BoundedCount& operator-=(int amount) {
        value_ = Clamp(static_cast<long long>(value_) - amount, min_, max_);
        return *this;
    }

private:
    int min_;
    int max_;
    int value_;
};

}  // namespace game
