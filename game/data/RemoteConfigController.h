// The remote settings the operator tunes without a release (ad pacing, revive prices,
// rating, reminders): fetched once per launch, checked, and written into the preference
// store and the live state. A value of the wrong type or out of its range is logged with its
// key and value, and the setting's default is used instead, as for a key the operator does
// not set. Static; it uses the RemoteConfig service start-up hands in.
#pragma once

#include <string>

namespace engine {
class RemoteConfig;
struct FetchTask;
}  // namespace engine

namespace game {

class RemoteConfigController final {
public:
    RemoteConfigController() = delete;

    // The service to fetch with from now on; null: none (a fetch then changes nothing).
    static void Use(engine::RemoteConfig* config);

    // Fetches (every launch anew), and when the fetch has answered reads every setting and
    // stores it: the fetched values, or the defaults when the fetch failed and no earlier
    // values are active.
    static void FetchData();
    // The fetch's continuation: activates what a successful fetch brought.
    static void FetchCompleted(const engine::FetchTask& taskFetch);

    // The active remote value of `key`, or `defaultValue` when there is none or it is not of
    // the getter's type (logged). Integers must fit 32 bits and floats be finite numbers
    // within single precision.
    static std::string GetStringValue(const std::string& key, const std::string& defaultValue);
    static int GetIntValue(const std::string& key, int defaultValue);
    static float GetFloatValue(const std::string& key, float defaultValue);

    // Reads every setting and stores it (the third step of FetchData).
    static void ApplySettings();
};

}  // namespace game
