// The values of one kind of an animator's parameters (bools, floats, ...), by name or by
// handle. An animator has a handful of each, so a short list searched from the front beats
// any tree; handles compare one number per entry and are found inline.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "platform/animation/AnimatorParameter.h"

namespace engine {

template <typename T>
class ParameterTable final {
public:
    const T* Find(AnimatorParameter parameter) const {
        for (const Entry& entry : entries_) {
            if (entry.id == parameter.id()) return &entry.value;
        }
        return nullptr;
    }
    T* Find(AnimatorParameter parameter) {
        return const_cast<T*>(static_cast<const ParameterTable&>(*this).Find(parameter));
    }
    const T* Find(std::string_view name) const {
        for (std::size_t i = 0; i < names_.size(); ++i) {
            if (names_[i] == name) return &entries_[i].value;
        }
        return nullptr;
    }
    T* Find(std::string_view name) { return const_cast<T*>(static_cast<const ParameterTable&>(*this).Find(name)); }

    T Get(AnimatorParameter parameter, T fallback) const {
        const T* value = Find(parameter);
        return value != nullptr ? *value : fallback;
    }
    T Get(std::string_view name, T fallback) const {
        const T* value = Find(name);
        return value != nullptr ? *value : fallback;
    }

    // An empty handle names no parameter and is ignored. Set every frame for parameters that
    // are nearly always there already: the rare first set is kept out of line, so the search
    // itself is small enough to be inlined at the caller.
    void Set(AnimatorParameter parameter, T value) {
        for (Entry& entry : entries_) {
            if (entry.id == parameter.id()) {
                entry.value = value;
                return;
            }
        }
        if (parameter.valid()) AddNamed(parameter, value);
    }
    void Set(std::string_view name, T value) {
        if (T* slot = Find(name)) {
            *slot = value;
        } else {
            Add(AnimatorParameter::Of(name), std::string(name), value);
        }
    }

private:
    struct Entry {
        int id;
        T value;
    };

    void AddNamed(AnimatorParameter parameter, T value) {
        Add(parameter, std::string(parameter.name()), value);
    }
    void Add(AnimatorParameter parameter, std::string name, T value) {
        entries_.push_back({parameter.id(), value});
        names_.push_back(std::move(name));
    }

    std::vector<Entry> entries_;
    std::vector<std::string> names_;  // of entries_, index for index
};

}  // namespace engine
