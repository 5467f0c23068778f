#pragma once
// Text resources by path (attribution texts, JSON records). Until the engine's resource registry
// lands, a path is looked up as a file below $HELIXOR_RESOURCES_DIR (default "assets/Resources"),
// trying ".txt", ".json" and the bare path; then Load() forwards to the registry. Tests may
// install their own source.
#include <functional>
#include <optional>
#include <string>

namespace QORPersistent {

class TextResources {
public:
    using Source = std::function<std::optional<std::string>(const std::string& path)>;
    static std::optional<std::string> Load(const std::string& path);
    // Replaces the lookup (an empty function restores the file lookup).
    static void SetSource(Source source);
};

}  // namespace QORPersistent
