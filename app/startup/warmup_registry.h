#pragma once
// WarmupRegistry: the warm-up templates the logo intro loads while it types, and the time each warmer
// took. A part joins the warm-up by registering its template (a resource path holding its warmer, see
// warmer.h) with the character place it is loaded at and its load mode, before "CompanyLogo" loads;
// the logo scene takes the list as it then stands. Entries are kept by character place (1..15), and in
// the order added within one place. The start-up's own warmers take places 1 to 3; the game's follow
// from place 4, in the order their work depends on.
//
// Each warmer reports its work's main-thread CPU time once, by name: one log line
// "warmup: <name> cpu_ms=<ms>" and an entry in Times() (the start-up benchmark reads them).
// Main thread only.
#include <string>
#include <string_view>
#include <vector>

#include "app/startup/logo_controller.h"

namespace QORCore::QORWarmer {

class WarmupRegistry {
public:
    using LoadMode = QORCode::QORCompanyLogo::LogoController::LoadMode;
    struct Entry {
        std::string templatePath;
        int charPlace = 1;
        LoadMode loadMode = LoadMode::AsyncWait;
    };
    struct Timing {
        std::string warmer;
        double cpuMilliseconds = 0.0;
    };

    // Adds a template; a second entry for the same path is ignored (with one log line).
    static void Add(std::string templatePath, int charPlace, LoadMode loadMode);
    static const std::vector<Entry>& Entries();
    // Fills a logo's warm-up list and character places from the entries.
    static void FillLogo(QORCode::QORCompanyLogo::LogoController& logo);

    // The first report of a warmer's name is logged and kept; later ones are ignored.
    static void ReportTime(std::string_view warmer, double cpuMilliseconds);
    static const std::vector<Timing>& Times();

    // No entries and no times (tests).
    static void Clear();
};

}  // namespace QORCore::QORWarmer
