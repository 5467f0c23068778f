/*
 * Turns a resource path into text, either through an installed source, which then answers alone,
 * or by trying files below a root directory.
 */
#include "app/persistent/text_resources.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <utility>

namespace QORPersistent {

namespace {
TextResources::Source& CurrentSource() {
    static TextResources::Source source;
    return source;
}

std::optional<std::string> FromFiles(const std::string& path) {
    // Any ".." is refused, even inside a plain name such as "a..b".
    if (path.empty() || path.find("..") != std::string::npos) return std::nullopt;
    const char* dir = std::getenv("HELIXOR_RESOURCES_DIR");
    const std::filesystem::path root = dir && *dir ? dir : "assets/Resources";
    // The first match wins: "credits" gives credits.txt even when credits.json exists too.
    for (const char* extension : {".txt", ".json", ""}) {
        const std::filesystem::path file = root / (path + extension);
        std::error_code error;
        // With the error_code overload a failed lookup counts as no file instead of throwing.
        if (!std::filesystem::is_regular_file(file, error)) continue;
        std::ifstream in(file, std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(in)), {});
    }
    return std::nullopt;
}
}  // namespace

std::optional<std::string> TextResources::Load(const std::string& path) {
    if (const auto& source = CurrentSource()) return source(path);
    return FromFiles(path);
}

void TextResources::SetSource(Source source) { CurrentSource() = std::move(source); }

}  // namespace QORPersistent
