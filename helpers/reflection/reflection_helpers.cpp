/*
 * Holds the registry of named functions and the parts of its lookup that need no template. Names
 * are folded to lower case to form the map key, while each entry keeps the exact spelling for
 * case-sensitive searches.
 */
#include "helpers/reflection/reflection_helpers.h"

#include <cctype>
#include <cstdio>
#include <stdexcept>

namespace QORCode::QORReflection {

// A local static is built on first use, so registrations made during start-up find the tables
// ready.
Helpers::Tables& Helpers::Registry() {
    static Tables tables;
    return tables;
}

std::string Helpers::Lower(std::string_view text) {
    std::string out(text);
    // std::tolower is undefined for negative values, hence the cast through unsigned char.
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// "Helixor.MenuLogic" and "OnActivate" give "helixor.menulogic.onactivate"; names that differ only
// in case share one entry.
std::string Helpers::Key(std::string_view className, std::string_view funcName) {
    return Lower(className) + "." + Lower(funcName);
}

void Helpers::ClearRegistry() {
    Registry().statics.clear();
    Registry().instances.clear();
}

Helpers::MethodInfo Helpers::findStaticMethodByName(std::string_view className, std::string_view funcName) {
    bool classKnown = false;
    for (const auto& [key, entry] : Registry().statics) {
        if (entry.className != className) continue;
        classKnown = true;
        // The callable pointer refers into the registry, so it must not be used after
        // ClearRegistry.
        if (entry.funcName == funcName) return MethodInfo{entry.className, entry.funcName, &entry.callable};
    }
    if (!classKnown)
        throw std::invalid_argument("findStaticMethodByName: unknown class " + std::string(className));
    return MethodInfo{};
}

int FastReflection::superFastMethodCalling() {
    const std::string hello = "Hello";
    const std::function<int(char)> indexOf = [&hello](char c) {
        const auto at = hello.find(c);
        return at == std::string::npos ? -1 : static_cast<int>(at);
    };
    const int index = indexOf('l');
    std::printf("%d\n", index);
    return index;
}

}  // namespace QORCode::QORReflection
