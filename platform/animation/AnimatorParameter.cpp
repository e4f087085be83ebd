#include "platform/animation/AnimatorParameter.h"

#include <deque>
#include <mutex>
#include <string>
#include <unordered_map>

namespace engine {
namespace {

// Handles are made rarely (once per name and place) but possibly from more than one thread
// while a scene is built in the background, so the table is locked. Names live in a deque:
// a name handed out by reference stays where it is when more are added.
struct NameTable {
    std::mutex lock;
    std::deque<std::string> names;
    std::unordered_map<std::string_view, int> ids;
};

NameTable& Table() {
    static NameTable table;
    return table;
}

}  // namespace

AnimatorParameter AnimatorParameter::Of(std::string_view name) {
    NameTable& table = Table();
    const std::lock_guard<std::mutex> guard(table.lock);
    const auto found = table.ids.find(name);
    if (found != table.ids.end()) return AnimatorParameter(found->second);
    const int id = static_cast<int>(table.names.size());
    table.names.emplace_back(name);
    table.ids.emplace(table.names.back(), id);
    return AnimatorParameter(id);
}

const std::string& AnimatorParameter::name() const {
    static const std::string none;
    if (id_ < 0) return none;
    NameTable& table = Table();
    const std::lock_guard<std::mutex> guard(table.lock);
    return table.names[static_cast<std::size_t>(id_)];
}

}  // namespace engine
