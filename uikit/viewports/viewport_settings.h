#pragma once
// The saved record "viewports": four set-ups, entry k for k + 1 viewports (which player sits at
// which viewport, and how each viewport is turned). Entries of other counts stay as loaded, or
// null. Each entry keeps its keys in the order layoutMode, usernames, orientations; null entries
// and null names are stored as nulls. A save file's root is an object, so the four entries sit
// under the one key "viewports".
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/persistent/file_io.h"

namespace QORUI {

struct ViewportSettings {
    std::int32_t layoutMode = 0;
    std::array<std::optional<std::string>, 4> usernames{};
    std::array<std::int32_t, 4> orientations{};
};

struct ViewportSettingsRecord {
    static constexpr const char* kKey = "viewports";

    std::vector<std::unique_ptr<ViewportSettings>> entries;

    void WriteKeys(QORCore::QORIO::Json& out) const;
    // False for a record without the key or whose value is not a list; entries that are not
    // objects read as null, fields of the wrong kind keep their defaults, arrays are read as far
    // as they reach.
    bool ReadKeys(const QORCore::QORIO::Json& in);
};

}  // namespace QORUI
