// Object templates ("prefabs"): plain functions that build a configured object tree, found
// by path such as "Popup/ConfirmPopup". The same table serves the object pool and loads of
// resources by path.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace engine {

class GameObject;

// Fills in an object created for it: components, children, tuning values. It runs before
// any component of the tree is woken, so components may rely on their siblings in Awake.
using TemplateBuilder = std::function<void(GameObject& root)>;

class Templates final {
public:
    // Registering a path again replaces its builder (logged, as it is most likely a slip).
    void Register(const std::string& path, TemplateBuilder builder);
    bool Has(const std::string& path) const { return builders_.count(path) != 0; }
    const TemplateBuilder* Find(const std::string& path) const;
    std::vector<std::string> Paths() const;

private:
    std::map<std::string, TemplateBuilder> builders_;
};

}  // namespace engine
