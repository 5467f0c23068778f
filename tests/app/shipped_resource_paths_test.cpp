// The resources the game loads by path, under the names its loaders ask for: each data resource
// resolves to a shipped file that the game's own reader takes without a single log line, and each
// object template and scene built in code is registered under its name by the program's start-up.
// Resources whose loader does not exist yet are not listed; a new loader adds its paths here.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <cctype>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "app/persistent/file_io.h"
#include "app/startup/warmup_registry.h"
#include "audio/audio_store.h"
#include "core/game_hooks.h"
#include "engine/audio/audio_clip.h"
#include "engine/scene/game_object.h"
#include "engine/scene/resources.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/world.h"
#include "engine/ui/text/font.h"
#include "maths/color/color_store.h"
#include "maths/paths/curve_math_helpers_store.h"
#include "objects/setpieces/projectiles.h"
#include "scenes/startup_scenes.h"
#include "shapes/shape_data_reader.h"
#include "tests/support/log_capture.h"

namespace {

using QORMaths::QORColor::ColorStore;
using QORMaths::QORPaths::CurveMathHelpersStore;

// How the game reads a resource.
enum class Reader {
    JsonStore,     // a store's fields as one JSON object (read by its component)
    ColorStore,    // the colour store's template, every colour of every palette
    CurveHelpers,  // the maths curve store's template, every kind
    SoundStore,    // the sound store's template and every clip it names
    ShapeFamily,   // a family's list of shapes, each read by the shape reader
    Text,          // a text resource read by the file layer, not empty
    Font,          // a font file, opened by the text renderer
};

struct DataResource {
    std::string path;
    Reader reader;
};

// Failures show the resource by its path.
void PrintTo(const DataResource& resource, std::ostream* out) { *out << resource.path; }

// The attribution texts lie in the folder named after the game: the settings object's name.
constexpr const char* kGameName = "helixor";

std::vector<DataResource> DataResources() {
    std::vector<DataResource> list = {
        {"Prefabs/ColorStore", Reader::ColorStore},
        {"Prefabs/CurveMathHelpersStore", Reader::CurveHelpers},
        {"Helixor/AudioStore", Reader::SoundStore},
        {"Helixor/CurveRimStripesStore", Reader::JsonStore},
        {"Helixor/CurveMathStore", Reader::JsonStore},
        {"Helixor/CurveGlowStore", Reader::JsonStore},
        {"Helixor/CurveLightningStore", Reader::JsonStore},
        {"Helixor/CurveColorHelperStore", Reader::JsonStore},
        {"Helixor/TextureGenerators", Reader::JsonStore},
        {"Helixor/MeshSetups_Walls", Reader::ShapeFamily},
        {"Helixor/MeshSetups_Items", Reader::ShapeFamily},
        {"Helixor/MeshSetups_Enemy", Reader::ShapeFamily},
        {"Helixor/GUISetups", Reader::ShapeFamily},
        {"Helixor/HUDSetups", Reader::ShapeFamily},
        // The name generator's lists in the settings language.
        {"Names/eng_Family", Reader::Text},
        {"Names/eng_Male", Reader::Text},
        {"Names/eng_Female", Reader::Text},
        {"Fonts/Comfortaa-Bold.ttf", Reader::Font},
        {"Fonts/Comfortaa-Regular.ttf", Reader::Font},
    };
    // The attribution texts the file layer copies on a first run.
    for (const char* name :
         {"99sounds_license", "Comfortaa_license", "lzf_cs_gpl_license", "noiseforfun_license"})
        list.push_back({std::string(kGameName) + "/Licenses/" + name, Reader::Text});
    return list;
}

std::string TestName(const std::string& path) {
    std::string name;
    for (const char c : path) name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    return name;
}

class ShippedResourcePaths : public ::testing::TestWithParam<DataResource> {
protected:
    void SetUp() override { Reset(); }
    void TearDown() override { Reset(); }
    static void Reset() {
        engine::World::Instance().Reset();
        engine::Resources::ClearRegistry();
        ColorStore::ResetCache();
        CurveMathHelpersStore::ResetCache();
    }

    // Each problem names the resource (or the part of it) it is about.
    std::vector<std::string> problems;
    void Problem(const std::string& what) { problems.push_back(what); }

    std::optional<nlohmann::json> ParseObject(const std::string& path) {
        const std::optional<std::string> text = engine::Resources::LoadText(path);
        if (!text) {
            Problem(path + " is missing");
            return std::nullopt;
        }
        nlohmann::json data = nlohmann::json::parse(*text, nullptr, false);
        if (!data.is_object() || data.empty()) {
            Problem(path + " is not a JSON object with fields");
            return std::nullopt;
        }
        return data;
    }

    void ReadColorStore() {
        for (int t = 0; t < 5; ++t)
            for (int c = 0; c < 5; ++c)
                ColorStore::GetColor(static_cast<ColorStore::ColorTemplate>(t),
                                     static_cast<ColorStore::ColorType>(c));
    }

    void ReadCurveHelpers() {
        for (int k = 0; k < CurveMathHelpersStore::kCurveCount; ++k)
            if (CurveMathHelpersStore::GetCurve(static_cast<CurveMathHelpersStore::CurveType>(k)) == nullptr)
                Problem("no curve of kind " + std::to_string(k));
    }

    void ReadSoundStore(const std::string& path) {
        Helixor::AudioStore::RegisterTemplate();
        const engine::Handle<engine::GameObject> prototype = engine::Resources::LoadTemplate(path);
        const Helixor::AudioStore* store =
            prototype ? prototype->GetComponent<Helixor::AudioStore>() : nullptr;
        if (store == nullptr) {
            Problem(path + " gives no sound store");
            return;
        }
        using Store = Helixor::AudioStore;
        const std::pair<const char*, Store::Clip Store::*> clips[] = {
            {"clipUIClick", &Store::clipUIClick},         {"clipUICancel", &Store::clipUICancel},
            {"clipUISuccess", &Store::clipUISuccess},     {"clipUIOk", &Store::clipUIOk},
            {"clipAchievement", &Store::clipAchievement}, {"clipLaserShoot1", &Store::clipLaserShoot1},
            {"clipLaserShoot2", &Store::clipLaserShoot2}, {"clipLaserShoot3", &Store::clipLaserShoot3},
            {"clipLevelStart", &Store::clipLevelStart},   {"clipDeath", &Store::clipDeath},
            {"clipGameOver", &Store::clipGameOver},       {"clipPoint", &Store::clipPoint},
            {"clipDamage", &Store::clipDamage},           {"clipRicoche", &Store::clipRicoche},
            {"clipTookDamage", &Store::clipTookDamage},   {"clipBlockReflect1", &Store::clipBlockReflect1},
            {"clipInsertCoin", &Store::clipInsertCoin},   {"clipDestroyed", &Store::clipDestroyed},
            {"clipLockTarget", &Store::clipLockTarget},   {"clipShieldPowerUp", &Store::clipShieldPowerUp},
            {"musicMainmenu", &Store::musicMainmenu},
        };
        for (const auto& [field, clip] : clips)
            if (!(store->*clip) || !(store->*clip)->playable())
                Problem(path + ": " + field + " has no playable clip");
        const std::pair<const char*, std::vector<Store::Clip> Store::*> lists[] = {
            {"musicSlows", &Store::musicSlows},
            {"musicMediums", &Store::musicMediums},
            {"musicFasts", &Store::musicFasts},
        };
        for (const auto& [field, list] : lists) {
            if ((store->*list).empty()) Problem(path + ": " + field + " is empty");
            for (const Store::Clip& clip : store->*list)
                if (!clip->playable()) Problem(path + ": " + field + " holds a clip that plays nothing");
        }
    }

    void ReadShapeFamily(const std::string& path) {
        const std::optional<nlohmann::json> data = ParseObject(path);
        if (!data) return;
        const auto shapes = data->find("allShapes");
        if (shapes == data->end() || !shapes->is_array() || shapes->empty()) {
            Problem(path + " lists no shapes in allShapes");
            return;
        }
        for (const nlohmann::json& shape : *shapes) {
            if (!shape.is_string()) {
                Problem(path + ": an entry of allShapes is no path");
            } else if (QORMaths::QORShape::ShapeDataReader::Load(shape.get<std::string>()) == nullptr) {
                Problem(path + ": " + shape.get<std::string>() + " does not read");
            }
        }
    }

    void ReadText(const std::string& path) {
        const std::optional<std::string> text = QORCore::QORIO::FileIO::ReadText_Resources(path);
        if (!text || text->find_first_not_of(" \t\r\n") == std::string::npos) Problem(path + " has no text");
    }

    void ReadFont(const std::string& path) {
        const std::optional<std::string> file = engine::Resources::ResolveFile(path);
        if (!file) {
            Problem(path + " is missing");
        } else if (!engine::Font::Load(*file)) {
            Problem(path + " is not a font");
        }
    }
};

TEST_P(ShippedResourcePaths, ResolvesToShippedDataThatItsReaderTakesWithoutComplaint) {
    const DataResource& resource = GetParam();
    const std::string& path = resource.path;
    std::vector<std::string> lines;
    {
        helixor::testing::LogCapture log;
        switch (resource.reader) {
            case Reader::JsonStore:
                ParseObject(path);
                break;
            case Reader::ColorStore:
                ReadColorStore();
                break;
            case Reader::CurveHelpers:
                ReadCurveHelpers();
                break;
            case Reader::SoundStore:
                ReadSoundStore(path);
                break;
            case Reader::ShapeFamily:
                ReadShapeFamily(path);
                break;
            case Reader::Text:
                ReadText(path);
                break;
            case Reader::Font:
                ReadFont(path);
                break;
        }
        lines = log.Lines();
    }
    for (const std::string& problem : problems) ADD_FAILURE() << problem;
    for (const std::string& line : lines) ADD_FAILURE() << path << " logged: " << line;
}

INSTANTIATE_TEST_SUITE_P(Data, ShippedResourcePaths, ::testing::ValuesIn(DataResources()),
                         [](const ::testing::TestParamInfo<DataResource>& info) {
                             return TestName(info.param.path);
                         });

// Object templates the code builds, by the path their users load, with the registration that makes
// each: the program's start-up (the audio listener's and the start-up's scenes and templates), or the
// store's own, which its first use runs.
struct BuiltTemplate {
    const char* path;
    void (*registerOwn)();  // null: registered by the program's start-up
};

const BuiltTemplate kBuiltTemplates[] = {
    {"Prefabs/AudioListener", nullptr},
    {"Prefabs/Common/GlobalClearCamera", nullptr},
    {"Prefabs/CommonManagers", nullptr},
    {"Prefabs/Canvas_FontWarmup", nullptr},
    {"Prefabs/GameSettings", nullptr},
    {"Prefabs/Player_Camera_Root", nullptr},
    {"Prefabs/Warmup/GameSettings", nullptr},
    {"Prefabs/Warmup/FontAtlas", nullptr},
    {"Prefabs/Warmup/ShaderVariants", nullptr},
    {"Prefabs/Warmup/Sprites", nullptr},
    {"Prefabs/ColorStore", &ColorStore::RegisterTemplate},
    {"Prefabs/CurveMathHelpersStore", &CurveMathHelpersStore::RegisterTemplate},
    {"Helixor/AudioStore", &Helixor::AudioStore::RegisterTemplate},
    {"Helixor/Projectiles", &Helixor::Projectiles::RegisterTemplate},
};

// The scenes the start-up chain loads by name.
const char* const kBuiltScenes[] = {"Loader_Thin",  "Loader_Thin2nd",     "CompanyLogo",
                                    "StarExtruder", "Game_Settings_Init", "Main_Panels_helixor"};

class BuiltResources : public ::testing::Test {
protected:
    void SetUp() override {
        Reset();
        // What the program registers before it loads its first scene.
        QORCore::RegisterAudioListenerTemplate();
        helixor_scenes::RegisterStartupScenes();
    }
    void TearDown() override { Reset(); }
    static void Reset() {
        engine::World::Instance().Reset();
        engine::Resources::ClearRegistry();
        engine::SceneManager::ClearRegistry();
        QORCore::QORWarmer::WarmupRegistry::Clear();
        ColorStore::ResetCache();
        CurveMathHelpersStore::ResetCache();
    }
};

TEST_F(BuiltResources, EveryTemplateTheCodeLoadsIsRegisteredAndBuildsAPrototypeWithoutComplaint) {
    for (const BuiltTemplate& t : kBuiltTemplates) {
        helixor::testing::LogCapture log;
        if (t.registerOwn != nullptr) t.registerOwn();
        EXPECT_TRUE(engine::Resources::HasTemplate(t.path)) << t.path << " is not registered";
        EXPECT_TRUE(engine::Resources::LoadTemplate(t.path)) << t.path << " builds no prototype";
        for (const std::string& line : log.Lines()) ADD_FAILURE() << t.path << " logged: " << line;
    }
}

TEST_F(BuiltResources, EverySceneTheStartupChainLoadsIsRegistered) {
    for (const char* scene : kBuiltScenes) EXPECT_TRUE(engine::SceneManager::CanLoad(scene)) << scene;
}

}  // namespace
