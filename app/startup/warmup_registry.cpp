/*
 * Keeps two process-wide lists without locking: templates ordered by character place, and CPU
 * times by warmer name. FillLogo copies the first into a logo as two parallel lists; ReportTime
 * feeds the second.
 */
#include "app/startup/warmup_registry.h"

#include <algorithm>
#include <cstdio>

#include "engine/scene/log.h"

namespace QORCore::QORWarmer {

namespace {
// Built on the first call, so Add also works while other files' statics are still being
// initialised.
std::vector<WarmupRegistry::Entry>& entries() {
    static std::vector<WarmupRegistry::Entry> list;
    return list;
}
std::vector<WarmupRegistry::Timing>& times() {
    static std::vector<WarmupRegistry::Timing> list;
    return list;
}
}  // namespace

void WarmupRegistry::Add(std::string templatePath, int charPlace, LoadMode loadMode) {
    auto& list = entries();
    // Must come before the path is moved into the entry below, as both the comparison and the
    // warning read it.
    const bool known =
        std::any_of(list.begin(), list.end(), [&](const Entry& e) { return e.templatePath == templatePath; });
    if (known) {
        engine::Log::Warning(engine::LogChannel::Game,
                             "WarmupRegistry: '" + templatePath + "' is already registered; ignored");
        return;
    }
    Entry entry{std::move(templatePath), charPlace, loadMode};
    // After every entry of the same or an earlier place.
    const auto at = std::upper_bound(list.begin(), list.end(), entry.charPlace,
                                     [](int place, const Entry& e) { return place < e.charPlace; });
    // The search relies on the list already being sorted: with places 1, 2, 2, 4 held, a new 2
    // lands just before the 4.
    list.insert(at, std::move(entry));
}

const std::vector<WarmupRegistry::Entry>& WarmupRegistry::Entries() { return entries(); }

void WarmupRegistry::FillLogo(QORCode::QORCompanyLogo::LogoController& logo) {
    logo.warmupLevelSettings.clear();
    logo.cacheAtCharPos.clear();
    for (const Entry& e : entries()) {
        // Both lists grow in step, so one index means the same template in each.
        logo.warmupLevelSettings.push_back({e.templatePath, e.loadMode});
        logo.cacheAtCharPos.push_back(e.charPlace);
    }
}

void WarmupRegistry::ReportTime(std::string_view warmer, double cpuMilliseconds) {
    auto& list = times();
    if (std::any_of(list.begin(), list.end(), [&](const Timing& t) { return t.warmer == warmer; })) return;
    list.push_back({std::string(warmer), cpuMilliseconds});
    char line[160];
    // The precision bounds the read, because a string_view need not end in a null. A line over 159
    // characters is cut, while the stored name stays whole.
    std::snprintf(line, sizeof line, "warmup: %.*s cpu_ms=%.3f", static_cast<int>(warmer.size()),
                  warmer.data(), cpuMilliseconds);
    engine::Log::Info(engine::LogChannel::Game, line);
}

const std::vector<WarmupRegistry::Timing>& WarmupRegistry::Times() { return times(); }

void WarmupRegistry::Clear() {
    entries().clear();
    times().clear();
}

}  // namespace QORCore::QORWarmer
