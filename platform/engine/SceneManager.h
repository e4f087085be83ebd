// Scenes by name: builders registered once, one scene loaded at a time (plus the scene of
// survivors), replaced synchronously or loaded in the background with held activation.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Engine;
class GameObject;
class Scene;

using SceneBuilder = std::function<void(Scene& scene)>;

// A background load. Its progress climbs to 0.9 while the scene is built and stays there
// while activation is held; when activation is allowed the new scene replaces the current
// one at the end of that frame, and the progress becomes 1.
class SceneLoadOperation final {
public:
    const std::string& sceneName() const { return sceneName_; }
    float progress() const { return progress_; }
    bool isDone() const { return done_; }
    bool allowSceneActivation() const { return allowActivation_; }
    void SetAllowSceneActivation(bool allow) { allowActivation_ = allow; }

private:
    friend class SceneManager;
    friend class Engine;
    std::string sceneName_;
    float progress_ = 0.0f;
    bool done_ = false;
    bool allowActivation_ = true;
    bool cancelled_ = false;
    std::unique_ptr<Scene> staged_;
};

enum class LoadingPriority { Low, BelowNormal, Normal, High };

class SceneManager final {
public:
    explicit SceneManager(Engine& engine);
    ~SceneManager();
    SceneManager(const SceneManager&) = delete;
    SceneManager& operator=(const SceneManager&) = delete;

    // The first scene registered is the boot scene.
    void Register(const std::string& name, SceneBuilder builder);
    bool Has(const std::string& name) const;
    const std::vector<std::string>& SceneNames() const { return names_; }

    // Replaces the current scene by a fresh copy of the named one: at once outside a frame,
    // at the end of the current frame inside one. Unknown names are refused (logged).
    bool LoadScene(const std::string& name);
    // Starts a background load; nullptr (logged) for an unknown name.
    std::shared_ptr<SceneLoadOperation> LoadSceneAsync(const std::string& name);

    Scene& activeScene() const { return *active_; }
    // Keeps an object (its whole hierarchy, from its root) across scene changes.
    void DontDestroyOnLoad(GameObject& object);
    Scene& survivorScene() const { return *survivors_; }

    LoadingPriority backgroundLoadingPriority() const { return priority_; }
    void SetBackgroundLoadingPriority(LoadingPriority priority) { priority_ = priority; }

private:
    friend class Engine;
    // Builds staged loads and carries out due switches; the engine calls it at frame end.
    void ProcessPendingLoads();
    void Replace(std::unique_ptr<Scene> incoming);
    std::unique_ptr<Scene> Build(const std::string& name, bool loaded);
    const SceneBuilder* Find(const std::string& name) const;

    Engine& engine_;
    std::vector<std::string> names_;
    std::vector<SceneBuilder> builders_;
    std::unique_ptr<Scene> active_;
    std::unique_ptr<Scene> survivors_;
    std::string pendingSyncLoad_;
    std::vector<std::shared_ptr<SceneLoadOperation>> pendingAsync_;
    LoadingPriority priority_ = LoadingPriority::Normal;
};

}  // namespace engine
