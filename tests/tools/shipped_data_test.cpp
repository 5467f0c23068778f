// Every data file shipped under assets/ is checked by a test of its kind, and the stores not
// checked elsewhere load without a single complaint about a missing or out-of-range field.
// (Shapes: tests/shapes/shipped_shapes_test.cpp; curves, sounds and licences: their own tests here.)
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/math/color.h"
#include "engine/scene/log.h"
#include "engine/scene/resources.h"
#include "engine/scene/world.h"
#include "maths/color/color_store.h"
#include "maths/color/html_color.h"
#include "maths/paths/curve_math_helpers_store.h"

namespace {

namespace fs = std::filesystem;
using QORMaths::QORColor::ColorStore;
using QORMaths::QORPaths::CurveMathHelpersStore;

// Without the environment variable the path is relative to the working directory, so the tests
// must then be started from the source root.
fs::path AssetsFolder() {
    const char* source = std::getenv("HELIXOR_SOURCE_DIR");
    return fs::path(source != nullptr ? source : ".") / "assets";
}

// Returns a null value for a missing resource and a discarded one for a syntax error. Either way
// the failure is only recorded, so callers must assert is_object themselves before reading fields.
nlohmann::json Parse(const std::string& resource) {
    const std::optional<std::string> text = engine::Resources::LoadText(resource);
    if (!text) {
        ADD_FAILURE() << resource << " is missing";
        return {};
    }
    nlohmann::json data = nlohmann::json::parse(*text, nullptr, false);
    if (!data.is_object()) ADD_FAILURE() << resource << " is not a JSON object";
    return data;
}

// Every line the engine's log receives while it lives.
struct Complaints {
    std::vector<std::string> lines;
    engine::Log::Sink previous = engine::Log::SetSink(
        [this](engine::LogLevel, engine::LogChannel, std::string_view line) { lines.emplace_back(line); });
    ~Complaints() { engine::Log::SetSink(previous); }
};

TEST(ShippedData, EveryFileUnderAssetsIsOfAKindATestChecks) {
    // The kinds and where they are checked.
    auto starts = [](const std::string& s, const char* prefix) { return s.rfind(prefix, 0) == 0; };
    // The size test comes first because the subtraction is unsigned and would wrap around for a
    // path shorter than the suffix.
    auto ends = [](const std::string& s, const std::string& suffix) {
        return s.size() >= suffix.size() && s.compare(s.size() - suffix.size(), suffix.size(), suffix) == 0;
    };
    auto known = [&](const std::string& path) {
        // A path without a slash keeps its whole name, because npos + 1 wraps to 0. README.md is
        // thus accepted in any folder, including assets itself.
        const std::string name = path.substr(path.rfind('/') + 1);
        const bool json = ends(path, ".json");
        return name == "README.md" ||  // notes
               (json &&
                (starts(path, "Synth/Sounds/") || starts(path, "Synth/Music/"))) ||    // shipped_sounds_test
               (json && starts(path, "Helixor/Curve") && ends(path, "Store.json")) ||  // shipped_curves_test
               (json && starts(path, "Helixor/MeshSetups_")) ||                        // tests/shapes
               (json &&
                (starts(path, "Helixor/GUISetups") || starts(path, "Helixor/HUDSetups"))) ||  // tests/shapes
               path == "Helixor/AudioStore.json" ||                      // shipped_sounds_test and here
               path == "Helixor/TextureGenerators.json" ||               // here
               path == "Helixor/CompanyLogo.json" ||                     // tests/app logo_pictures_test
               (json && starts(path, "Compositing/Materials/Comp_")) ||  // tests/render compositor_test
               path == "Helixor/FlareGenerator.json" ||                  // tests/effects flare_meshes_test
               path == "Helixor/FlareGroups.json" ||                     // tests/effects flare_groups_test
               path == "Prefabs/ColorStore.json" ||
               path == "Prefabs/CurveMathHelpersStore.json" ||                       // here
               (starts(path, "helixor/Licenses/") && ends(path, "_license.txt")) ||  // shipped_licenses_test
               (starts(path, "Names/") && ends(path, ".txt")) ||   // tests/app shipped_resource_paths_test
               (starts(path, "shaders/") && ends(path, ".glsl"));  // tests/engine render_device_test
    };
    int files = 0;
    // The iterator throws when the folder does not exist, so a wrong working directory fails the
    // test instead of passing with nothing checked.
    for (const auto& entry : fs::recursive_directory_iterator(AssetsFolder())) {
        if (!entry.is_regular_file()) continue;
        ++files;
        // generic_string writes forward slashes on every platform, which the prefixes above rely
        // on. The comparisons are case-sensitive.
        const std::string relative = fs::relative(entry.path(), AssetsFolder()).generic_string();
        EXPECT_TRUE(known(relative)) << relative << " is of no kind a test checks: add its check";
        // Reads from the disk directly instead of through Resources, so a JSON file is parsed even
        // if no store loads it. An empty file fails too, since empty text does not parse.
        if (entry.path().extension() == ".json") {
            std::ifstream in(entry.path());
            std::ostringstream text;
            text << in.rdbuf();
            EXPECT_TRUE(nlohmann::json::parse(text.str(), nullptr, false).is_object()) << relative;
        }
    }
    // Catches an assets folder that exists but is largely empty, for which the loop alone would
    // report nothing.
    EXPECT_GT(files, 50);
}

// Clears the world, the resource registry and both store caches on either side of a test, so state
// neither leaks in from an earlier test nor out to a later one.
class FrameworkStores : public ::testing::Test {
protected:
    void SetUp() override {
        engine::World::Instance().Reset();
        engine::Resources::ClearRegistry();
        ColorStore::ResetCache();
        CurveMathHelpersStore::ResetCache();
    }
    void TearDown() override {
        engine::Resources::ClearRegistry();
        ColorStore::ResetCache();
        CurveMathHelpersStore::ResetCache();
        engine::World::Instance().Reset();
    }
};

TEST_F(FrameworkStores, TheColourAndCurveStoresLoadEveryEntryWithoutAComplaint) {
    // Must be created before the first store access, or complaints made while loading would go to
    // the previous sink and be missed.
    Complaints complaints;
    // The loops cover five templates of five colours each, 25 in all. Both limits are written by
    // hand, so a new enumerator needs them raised, whereas the curve loop follows kCurveCount.
    for (int t = 0; t < 5; ++t) {
        for (int c = 0; c < 5; ++c) {
            const engine::Color color = ColorStore::GetColor(static_cast<ColorStore::ColorTemplate>(t),
                                                             static_cast<ColorStore::ColorType>(c));
            EXPECT_EQ(color.a, 1.0f) << "template " << t << " colour " << c;
        }
    }
    for (int k = 0; k < CurveMathHelpersStore::kCurveCount; ++k)
        EXPECT_NE(CurveMathHelpersStore::GetCurve(static_cast<CurveMathHelpersStore::CurveType>(k)), nullptr)
            << k;
    // The sink keeps lines of every level, so even a purely informative message fails the test.
    // Each line becomes its own failure.
    for (const std::string& line : complaints.lines) ADD_FAILURE() << line;
}

TEST(ShippedData, TheTextureGeneratorsSettingsAreCompleteAndInRange) {
    const nlohmann::json data = Parse("Helixor/TextureGenerators");
    ASSERT_TRUE(data.is_object());
    struct Range {
        const char* field;
        int low, high;
    };
    for (const Range& r : {Range{"LookUpWidth", 2, 64}, Range{"LookUpHeight", 2, 1024}}) {
        // contains must come first, because operator[] on a const object has undefined behaviour
        // for a missing key. A value written as 16.0 is refused, since it parses as a float.
        ASSERT_TRUE(data.contains(r.field) && data[r.field].is_number_integer()) << r.field;
        EXPECT_GE(data[r.field].get<int>(), r.low) << r.field;
        EXPECT_LE(data[r.field].get<int>(), r.high) << r.field;
    }
    ASSERT_TRUE(data.contains("PowerMultiplier") && data["PowerMultiplier"].is_number());
    EXPECT_GT(data["PowerMultiplier"].get<double>(), 0.0);
    EXPECT_LE(data["PowerMultiplier"].get<double>(), 10.0);
    // The helper curves by their kind's name in the colour-helper store.
    const std::set<std::string> helperKinds = {"Falloff1",    "Saturation4Brightness1",
                                               "Laser1",      "Saturation1",
                                               "Saturation2", "Hue1",
                                               "Hue2",        "TintPower1",
                                               "Zero",        "One"};
    for (const char* field : {"tintCurve", "powerCurve", "hueCurve", "saturationCurve"}) {
        ASSERT_TRUE(data.contains(field) && data[field].is_string()) << field;
        EXPECT_EQ(helperKinds.count(data[field].get<std::string>()), 1u) << field;
    }
    for (const char* field : {"tintColorYellow", "tintColorYellow2", "tintColorBlue", "tintColorGreen",
                              "tintColorWhite", "tintColorRed"}) {
        ASSERT_TRUE(data.contains(field) && data[field].is_string()) << field;
        engine::Color color;
        // Exactly six characters means the file holds the bare digits: "FFCC00" passes and is
        // parsed as "#FFCC00". A value that already has the hash is seven long and fails.
        EXPECT_EQ(data[field].get<std::string>().size(), 6u) << field;
        EXPECT_TRUE(
            QORMaths::QORColor::HtmlColor::TryParseHtmlString("#" + data[field].get<std::string>(), color))
            << field;
    }
    // The checks above find missing fields; this loop finds extra or misspelt ones. The note is
    // allowed here but not required.
    for (const auto& item : data.items()) {
        static const std::set<std::string> fields = {
            "note",          "LookUpWidth",    "LookUpHeight",    "PowerMultiplier", "tintCurve",
            "powerCurve",    "hueCurve",       "saturationCurve", "tintColorYellow", "tintColorYellow2",
            "tintColorBlue", "tintColorGreen", "tintColorWhite",  "tintColorRed"};
        EXPECT_EQ(fields.count(item.key()), 1u) << "unknown field " << item.key();
    }
}

// Looks at field names only, not at their values. Two checks together prove the sets equal: every
// key is known, and there are as many keys as known names. A misspelt name keeps the count but
// fails the loop, while a dropped one passes the loop but fails the count. Here the note is
// therefore required.
TEST(ShippedData, TheSoundStoreHoldsOnlyTheStoresFields) {
    const nlohmann::json data = Parse("Helixor/AudioStore");
    ASSERT_TRUE(data.is_object());
    static const std::set<std::string> fields = {
        "note",           "singletonMode",     "clipUIClick",       "clipUICancel",    "clipUISuccess",
        "clipUIOk",       "clipAchievement",   "clipLaserShoot1",   "clipLaserShoot2", "clipLaserShoot3",
        "clipLevelStart", "clipDeath",         "clipGameOver",      "clipPoint",       "clipDamage",
        "clipRicoche",    "clipTookDamage",    "clipBlockReflect1", "clipInsertCoin",  "clipDestroyed",
        "clipLockTarget", "clipShieldPowerUp", "musicMainmenu",     "musicFilenames",  "musicSlows",
        "musicMediums",   "musicFasts"};
    for (const auto& item : data.items())
        EXPECT_EQ(fields.count(item.key()), 1u) << "unknown field " << item.key();
    EXPECT_EQ(data.size(), fields.size()) << "a field of the store is missing";
}

}  // namespace
