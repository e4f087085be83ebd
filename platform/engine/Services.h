// The engine's service locator: one instance per type of the subsystems that live beside the
// engine (drawing, input, sound), found in one place and replaced by fakes in tests.
#pragma once

#include <memory>
#include <utility>
#include <vector>

namespace engine {

class Service {
public:
    virtual ~Service() = default;
    // Called at the start of every frame, before the shell reads new input.
    virtual void BeginFrame() {}
};

class Services final {
public:
    // Components look their services up many times a frame: a type's key is the address of
    // a variable of its own, one compare where type names would be compared as strings.
    template <typename T>
    T* Find() const {
        for (const auto& [type, service] : services_) {
            if (type == KeyOf<T>()) return static_cast<T*>(service.get());
        }
        return nullptr;
    }

    // Installs a service, replacing any earlier one of the same type.
    template <typename T, typename... Args>
    T& Emplace(Args&&... args) {
        auto made = std::make_unique<T>(std::forward<Args>(args)...);
        T& service = *made;
        for (auto& [type, existing] : services_) {
            if (type == KeyOf<T>()) {
                existing = std::move(made);
                return service;
            }
        }
        services_.emplace_back(KeyOf<T>(), std::move(made));
        return service;
    }

    // By index: a service may install another one while it begins its frame (an ad that
    // opens its panel brings up the user interface), which grows the list.
    void BeginFrame() {
        for (std::size_t i = 0; i < services_.size(); ++i) services_[i].second->BeginFrame();
    }

    // Tears the services down newest first, as they may use the ones made before them.
    ~Services() {
        while (!services_.empty()) services_.pop_back();
    }

private:
    using TypeKey = const void*;
    template <typename T>
    static inline char keyOf_ = 0;  // not const, so that no two may be merged into one
    template <typename T>
    static TypeKey KeyOf() {
        return &keyOf_<T>;
    }

    std::vector<std::pair<TypeKey, std::unique_ptr<Service>>> services_;
};

}  // namespace engine
