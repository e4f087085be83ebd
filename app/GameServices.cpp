/*
 * Turns the operator's JSON settings into running services. The path from FindServiceSettings
 * feeds ReadServiceSettings, and the struct that returns feeds InstallGameServices. The "ads"
 * section takes another way: it goes straight into the static GameAdConfig and is not part of the
 * returned struct. A bad number does not stop the reading; the section readers share one
 * JsonErrors, which is logged as a single warning at the end.
 */
#include "app/GameServices.h"

#include <system_error>

#include "game/ads/GameAdConfig.h"
#include "platform/ads/Ads.h"
#include "platform/analytics/Analytics.h"
#include "platform/analytics/JsonLinesAnalytics.h"
#include "platform/clock/TrustedTime.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/TextFile.h"
#include "platform/json/JsonDocument.h"
#include "platform/json/JsonErrors.h"
#include "platform/remoteconfig/FileConfigFetcher.h"
#include "platform/remoteconfig/HttpConfigFetcher.h"
#include "platform/remoteconfig/RemoteConfig.h"

namespace app {
namespace {

namespace fs = std::filesystem;

constexpr const char* kSettingsFileName = "services.json";
constexpr const char* kRemoteCacheFileName = "remote_config.json";

// A number of the section within [min, max], else (logged) the value it had.
template <typename Number>
void ReadNumber(const engine::JsonValue& section, const char* key, double min, double max, Number& value,
                engine::JsonErrors& errors) {
    const engine::JsonValue entry = section.Get(key);
    // An absent key adds no error and leaves the value alone, so a section need name just the
    // settings it changes.
    if (!entry.Exists()) return;
    const std::optional<double> number = entry.ReadDouble(errors);
    if (!number) return;
    // Both bounds are allowed and nothing is clamped: with a range of 0 to 1, a fillRate of 1.0 is
    // taken, while 1.2 is reported and the earlier value stays. The check comes before the cast,
    // so the cast sees just numbers in range.
    if (*number < min || *number > max) {
        errors.Add(entry, "must be from " + std::to_string(min) + " to " + std::to_string(max));
        return;
    }
    value = static_cast<Number>(*number);
}

engine::TestAdNetworkSettings ReadAdNetwork(const engine::JsonValue& section, engine::JsonErrors& errors) {
    engine::TestAdNetworkSettings settings;
    if (!section.Exists() || !section.ExpectObject(errors)) return settings;
    ReadNumber(section, "initializeSeconds", 0.0, 600.0, settings.initializeSeconds, errors);
    ReadNumber(section, "loadSeconds", 0.0, 600.0, settings.loadSeconds, errors);
    ReadNumber(section, "fillRate", 0.0, 1.0, settings.fillRate, errors);
    ReadNumber(section, "showFailureRate", 0.0, 1.0, settings.showFailureRate, errors);
    // The upper bound is 2^53, up to which a double holds every whole number exactly, so an
    // accepted whole seed reaches the cast unrounded.
    ReadNumber(section, "seed", 0.0, 9007199254740992.0, settings.seed, errors);
    ReadNumber(section, "interstitialSeconds", 0.0, 600.0, settings.interstitialSeconds, errors);
    ReadNumber(section, "rewardedSeconds", 0.0, 600.0, settings.rewardedSeconds, errors);
    return settings;
}

RemoteSettingsSource ReadRemote(const engine::JsonValue& section, const fs::path& settingsFolder,
                                engine::JsonErrors& errors) {
    RemoteSettingsSource source;
    if (!section.Exists() || !section.ExpectObject(errors)) return source;
    // A url that cannot be read as a string becomes empty, which means no address.
    if (section.Has("url")) source.url = section.Get("url").ReadString(errors).value_or("");
    if (section.Has("file")) {
        const std::string file = section.Get("file").ReadString(errors).value_or("");
        // A relative name is taken from the settings file's own folder, not the working directory:
        // "remote.json" named in /data/services.json becomes /data/remote.json. An empty name is
        // skipped, because joining it would give the folder itself.
        if (!file.empty()) source.file = fs::path(file).is_absolute() ? fs::path(file) : settingsFolder / file;
    }
    // Zero lies below the lower bound, so a timeout of 0 is reported and the default of 10 seconds
    // stays.
    ReadNumber(section, "timeoutSeconds", 0.1, 600.0, source.timeoutSeconds, errors);
    return source;
}

}  // namespace

fs::path FindServiceSettings(const fs::path& dataFolder, const fs::path& assetFolder) {
    std::error_code error;
    // This form of exists() reports trouble through `error` instead of throwing, so a folder that
    // cannot be looked into counts as having no file and the search goes on.
    if (!dataFolder.empty() && fs::exists(dataFolder / kSettingsFileName, error)) {
        return dataFolder / kSettingsFileName;
    }
    if (!assetFolder.empty() && fs::exists(assetFolder / "settings" / kSettingsFileName, error)) {
        return assetFolder / "settings" / kSettingsFileName;
    }
    return {};
}

ServiceSettings ReadServiceSettings(const fs::path& file) {
    ServiceSettings settings;
    // The ad configuration is static and outlives this call. Clearing it before the first return
    // keeps ads from an earlier reading out of a run whose file is missing or broken.
    game::GameAdConfig::Clear();
    if (file.empty()) {
        engine::Log::Warning("no ", kSettingsFileName, " found: the game runs without ads and remote settings");
        return settings;
    }
    std::string error;
    const std::optional<std::string> text = engine::ReadTextFile(file, error);
    if (!text) {
        engine::Log::Warning("service settings ", error, "; the game runs without ads");
        return settings;
    }
    const auto parsed = engine::JsonDocument::Parse(*text, file.string());
    if (!parsed.Ok()) {
        engine::Log::Warning("service settings ", parsed.Error().Text(), "; the game runs without ads");
        return settings;
    }
    // Set once the text has parsed, so the path stays empty for a file that could not be read or
    // is not valid JSON.
    settings.file = file;
    const engine::JsonValue root = parsed.Document().Root();
    engine::JsonErrors errors;
    if (!root.ExpectObject(errors)) {
        engine::Log::Warning("service settings: ", errors.Text());
        return settings;
    }
    game::GameAdConfig::Load(root.Get("ads"));
    settings.adNetwork = ReadAdNetwork(root.Get("testAdNetwork"), errors);
    settings.remote = ReadRemote(root.Get("remoteConfig"), file.parent_path(), errors);
    if (!errors.Empty()) engine::Log::Warning("service settings:\n", errors.Text());
    return settings;
}

void InstallGameServices(engine::Engine& engine, const ServiceSettings& settings, const fs::path& dataFolder) {
    engine::Ads::Of(engine).SetNetwork(std::make_shared<engine::TestAdNetwork>(engine, settings.adNetwork));

    // Joining a file name to an empty folder would give a bare relative path, and the log would
    // land in the working directory.
    if (!dataFolder.empty()) {
        engine::Analytics::Of(engine).SetBackend(
            std::make_shared<engine::JsonLinesAnalytics>(dataFolder / engine::JsonLinesAnalytics::kFileName));
    }

    engine::RemoteConfig& remote = engine::RemoteConfig::Of(engine);
    std::vector<std::shared_ptr<engine::RemoteConfigFetcher>> sources;
    // The address goes into the list ahead of the file. With neither set, SetFetchers below still
    // runs, with an empty list.
    if (!settings.remote.url.empty()) {
        sources.push_back(std::make_shared<engine::HttpConfigFetcher>(settings.remote.url, settings.remote.timeoutSeconds));
    }
    if (!settings.remote.file.empty()) sources.push_back(std::make_shared<engine::FileConfigFetcher>(settings.remote.file));
    remote.SetFetchers(std::move(sources));
    if (!dataFolder.empty()) remote.SetCacheFile(dataFolder / kRemoteCacheFileName);

    engine::TrustedTime::Of(engine).SetClock(std::make_shared<engine::SystemTrustedClock>());
}

}  // namespace app
