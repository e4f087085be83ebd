// The remote settings the operator tunes without a release (ad pacing, revive prices,
// rating, reminders): fetched once per launch, checked, and written into the preference
// store and the live state. A fetched document with a value of the wrong type or out of its
// range is not used at all: the values in force (those of the last good document, kept
// between launches) stay, and the refused values are logged with their keys. Should an
// active value still be wrong, it is logged and the setting's default used instead, as for
// a key the operator does not set. Static; it uses the RemoteConfig service start-up hands
// in.
#pragma once

#include <string>
#include <vector>

#include "platform/remoteconfig/RemoteConfig.h"

namespace engine {
struct FetchTask;
}  // namespace engine

namespace game {

class RemoteConfigController final {
public:
    RemoteConfigController() = delete;

    // The service to fetch with from now on; null: none (a fetch then changes nothing).
    // The service is told to take only documents DocumentProblems finds nothing wrong with.
    static void Use(engine::RemoteConfig* config);
    // What is wrong with a fetched document's settings, one line per refused value naming
    // its key; empty when every value passes the checks the settings are read with.
    static std::vector<std::string> DocumentProblems(const engine::RemoteConfig::Values& values);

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
