/*
 * Turns the saved set-ups into JSON and back, keeping every entry and name at its list position in
 * both directions, because the position alone says which viewport count or seat it belongs to.
 */
#include "uikit/viewports/viewport_settings.h"

namespace QORUI {

using QORCore::QORIO::Json;

void ViewportSettingsRecord::WriteKeys(Json& out) const {
    Json list = Json::array();
    for (const auto& entry : entries) {
        if (!entry) {
            // The null holds the place: with entry 0 unset and entry 1 filled, skipping it would
            // make the two-viewport set-up read back as the one for a single viewport.
            list.push_back(nullptr);
            continue;
        }
        Json e = Json::object();
        e["layoutMode"] = entry->layoutMode;
        Json names = Json::array();
        for (const auto& name : entry->usernames) {
            if (name)
                names.push_back(*name);
            else
                names.push_back(nullptr);
        }
        e["usernames"] = std::move(names);
        Json turns = Json::array();
        for (std::int32_t o : entry->orientations) turns.push_back(o);
        e["orientations"] = std::move(turns);
        list.push_back(std::move(e));
    }
    out[kKey] = std::move(list);
}

bool ViewportSettingsRecord::ReadKeys(const Json& in) {
    // Checked before the clear, so a false return leaves the entries as they were; an empty list
    // passes and returns true with no entries.
    if (!in.is_object() || !in.contains(kKey) || !in[kKey].is_array()) return false;
    entries.clear();
    for (const Json& e : in[kKey]) {
        if (!e.is_object()) {
            entries.emplace_back();
            continue;
        }
        auto entry = std::make_unique<ViewportSettings>();
        if (e.contains("layoutMode") && e["layoutMode"].is_number_integer())
            entry->layoutMode = e["layoutMode"].get<std::int32_t>();
        if (e.contains("usernames") && e["usernames"].is_array()) {
            const Json& names = e["usernames"];
            // Six names read as the first four, the array's size; a null or non-string leaves its
            // own seat empty without shifting later ones.
            for (std::size_t i = 0; i < names.size() && i < 4; ++i)
                if (names[i].is_string()) entry->usernames[i] = names[i].get<std::string>();
        }
        if (e.contains("orientations") && e["orientations"].is_array()) {
            const Json& turns = e["orientations"];
            for (std::size_t i = 0; i < turns.size() && i < 4; ++i)
                if (turns[i].is_number_integer()) entry->orientations[i] = turns[i].get<std::int32_t>();
        }
        entries.push_back(std::move(entry));
    }
    return true;
}

}  // namespace QORUI
