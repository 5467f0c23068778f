#pragma once
// Functions reached by name at run time. C++ has no run-time class lookup, so the names are a
// registry filled at start-up: each entry maps a class's full name ("Helixor.MenuLogic") and a
// function name to a callable. createStaticDelegateByName ignores letter case (the logic registry
// binds "helixor.<logic>" with "onactivate"); the other lookups are case-sensitive. A miss gives
// none and one log line, never an exception.
#include <any>
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "engine/scene/log.h"

namespace QORCode::QORReflection {

class Helpers {
public:
    // Registers a public static function of a class. T is the callable's type (a std::function or
    // a function pointer); a later registration under the same names replaces the earlier one.
    template <typename T>
    static void RegisterStaticFunction(std::string_view className, std::string_view funcName, T function) {
        Registry().statics[Key(className, funcName)] =
            Entry{std::string(className), std::string(funcName), std::any(std::move(function))};
    }

    // Registers a non-public instance function: `binder` turns a target object into the bound callable.
    template <typename Target, typename T>
    static void RegisterInstanceFunction(std::string_view className, std::string_view funcName,
                                         std::function<T(Target&)> binder) {
        Registry().instances[Key(className, funcName)] =
            Entry{std::string(className), std::string(funcName), std::any(std::move(binder))};
    }

    // The callable bound to className.funcName, letter case ignored in both names; T{} (none) when
    // the class or function is unknown or registered with another signature.
    template <typename T>
    static T createStaticDelegateByName(std::string_view className, std::string_view funcName) {
        const auto it = Registry().statics.find(Key(className, funcName));
        if (it == Registry().statics.end()) return Miss<T>("no static function", className, funcName);
        if (const T* callable = std::any_cast<T>(&it->second.callable)) return *callable;
        return Miss<T>("signature mismatch for", className, funcName);
    }

    // The instance function bound to target; letter case significant. T{} (none) on a miss.
    template <typename T, typename Target>
    static T createNonStaticDelegate(Target& target, std::string_view className, std::string_view funcName) {
        const auto it = Registry().instances.find(Key(className, funcName));
        if (it == Registry().instances.end() || it->second.className != className ||
            it->second.funcName != funcName) {
            return Miss<T>("no instance function", className, funcName);
        }
        if (const auto* binder = std::any_cast<std::function<T(Target&)>>(&it->second.callable))
            return (*binder)(target);
        return Miss<T>("signature mismatch for", className, funcName);
    }

    struct MethodInfo {
        std::string className;
        std::string funcName;
        const std::any* callable = nullptr;
    };
    // The public static function of that name (case-sensitive), or an empty info when the class has
    // none. An unknown class is a caller error: std::invalid_argument.
    static MethodInfo findStaticMethodByName(std::string_view className, std::string_view funcName);

    // Forgets every registration (tests).
    static void ClearRegistry();

private:
    struct Entry {
        std::string className;
        std::string funcName;
        std::any callable;
    };
    // Keys are lower-cased "class.func"; the exact spelling stays in the entry for the
    // case-sensitive lookups.
    struct FoldedLess {
        using is_transparent = void;
        bool operator()(std::string_view a, std::string_view b) const { return a < b; }
    };
    struct Tables {
        std::map<std::string, Entry, FoldedLess> statics;
        std::map<std::string, Entry, FoldedLess> instances;
    };

    static Tables& Registry();
    static std::string Lower(std::string_view text);
    static std::string Key(std::string_view className, std::string_view funcName);

    template <typename T>
    static T Miss(std::string_view what, std::string_view className, std::string_view funcName) {
        engine::Log::Warning(
            engine::LogChannel::Helpers,
            "Reflection: " + std::string(what) + " " + std::string(className) + "." + std::string(funcName));
        return T{};
    }
};

// A demonstration kept for its call shape: binds the character search of "Hello" and prints the
// index of 'l' (2); the index is returned as well.
class FastReflection {
public:
    static int superFastMethodCalling();
};

}  // namespace QORCode::QORReflection
