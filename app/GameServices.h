// The services a phone gives the game, as the desktop provides them: the test ad network,
// analytics written as JSON lines in the data folder, remote settings fetched from the
// operator's address or file, and the system clock as the trusted clock. What they use comes
// from the operator's settings file, services.json: the one in the player's data folder if
// there is one, else the one shipped in the asset folder (assets/settings/README.md).
#pragma once

#include <filesystem>
#include <string>

#include "platform/ads/TestAdNetwork.h"

namespace engine {
class Engine;
class JsonValue;
}  // namespace engine

namespace app {

struct RemoteSettingsSource {
    std::string url;              // empty: none
    std::filesystem::path file;   // empty: none
    double timeoutSeconds = 10.0;
};

struct ServiceSettings {
    std::filesystem::path file;  // where they were read from; empty: none found
    engine::TestAdNetworkSettings adNetwork;
    RemoteSettingsSource remote;
};

// The settings file to use, or an empty path when neither folder has one.
std::filesystem::path FindServiceSettings(const std::filesystem::path& dataFolder,
                                          const std::filesystem::path& assetFolder);

// Reads the settings file: the "ads" section goes to the game's ad configuration, the others
// are returned. Mistakes are logged with their place in the file and leave that value at its
// default; a missing or broken file leaves every value at its default (no ads configured).
ServiceSettings ReadServiceSettings(const std::filesystem::path& file);

// Installs the services into the engine. `dataFolder` may be empty (no usable folder):
// analytics then has nowhere to go, and remote settings are not cached.
void InstallGameServices(engine::Engine& engine, const ServiceSettings& settings,
                         const std::filesystem::path& dataFolder);

}  // namespace app
