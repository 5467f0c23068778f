#include "engine/render/property_names.h"

#include <deque>
#include <string>
#include <unordered_map>

namespace engine {
namespace {

struct NameHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view name) const { return std::hash<std::string_view>{}(name); }
};

struct Table {
    // A deque keeps every interned string where it is, so the map's views stay valid.
    std::deque<std::string> names;
    std::unordered_map<std::string_view, int, NameHash, std::equal_to<>> ids;
};

// Never destroyed: materials torn down at exit may still ask for names.
Table& Names() {
    static auto* table = new Table();
    return *table;
}

}  // namespace

int PropertyNames::ToID(std::string_view name) {
    Table& table = Names();
    if (auto found = table.ids.find(name); found != table.ids.end()) return found->second;
    const int id = static_cast<int>(table.names.size());
    table.names.emplace_back(name);
    table.ids.emplace(std::string_view(table.names.back()), id);
    return id;
}

int PropertyNames::Find(std::string_view name) {
    const Table& table = Names();
    const auto found = table.ids.find(name);
    return found == table.ids.end() ? -1 : found->second;
}

std::string_view PropertyNames::Name(int id) {
    const Table& table = Names();
    if (id < 0 || static_cast<std::size_t>(id) >= table.names.size()) return {};
    return table.names[static_cast<std::size_t>(id)];
}

}  // namespace engine
