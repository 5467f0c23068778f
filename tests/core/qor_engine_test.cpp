/*
 * Drives the engine facade against a real world object: scene loads, instantiating, hierarchy
 * searches and destroying. The fixture redirects the log into a list and clears the registries, so
 * tests can compare whole log contents and register only the scenes and templates they need.
 * Frames advance only when a test calls RunFrame, which makes delayed effects such as collection
 * requests and deferred destroys countable frame by frame.
 */
#include "core/qor_engine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/recording_mesh.h"
#include "engine/scene/log.h"
#include "engine/scene/memory.h"
#include "engine/scene/resources.h"
#include "engine/scene/scene_manager.h"
#include "tests/core/frame_fixture.h"

using QORCore::QOREngine;

namespace {
class QOREngineTest : public FrameTest {
protected:
    // The base fixture is set up first. Registries, once-only messages and memory counters are
    // global, so they are cleared here; otherwise a message already logged by an earlier test
    // would be missing from this one.
    void SetUp() override {
        FrameTest::SetUp();
        engine::SceneManager::ClearRegistry();
        engine::Resources::ClearRegistry();
        engine::Log::ResetOnce();
        // The sink holds this fixture's address, so TearDown has to put the earlier one back
        // before the fixture goes away.
        previous_ = engine::Log::SetSink([this](engine::LogLevel, engine::LogChannel, std::string_view line) {
            lines.emplace_back(line);
        });
        engine::Memory::ResetCounters();
    }
    void TearDown() override {
        engine::Log::SetSink(std::move(previous_));
        engine::SceneManager::ClearRegistry();
        engine::Resources::ClearRegistry();
        FrameTest::TearDown();
    }
    static void RunFrame() { engine::World::Instance().RunFrame(1.0 / 60.0); }

    static int collections() { return engine::Memory::collectionRequests(); }
    std::vector<std::string> lines;
    engine::Log::Sink previous_;
};
}  // namespace

TEST_F(QOREngineTest, MainScenesAreLoggedAndFullLoadsCollectTwoFramesLater) {
    engine::SceneManager::Register("CompanyLogo", [](engine::Scene&) { engine::GameObject::Create("logo"); });
    engine::SceneManager::Register("Main_Panels",
                                   [](engine::Scene&) { engine::GameObject::Create("panels"); });
    RunFrame();
    QOREngine::LoadScene("Main_Panels", true);
    EXPECT_EQ(lines, (std::vector<std::string>{"LoadScene: 'Main_Panels' True"}));
    RunFrame();
    RunFrame();
    RunFrame();
    // The load with true as its second argument asks for no collection, even three frames later.
    EXPECT_EQ(collections(), 0);
    lines.clear();
    QOREngine::LoadScene("CompanyLogo", false);
    // This scene loads without a log line, unlike Main_Panels above.
    EXPECT_TRUE(lines.empty());
    RunFrame();
    // The request comes on the second frame after the load: 0 after one frame, 1 after two, and
    // still 1 after three, so it is made once per load.
    EXPECT_EQ(collections(), 0);
    RunFrame();
    EXPECT_EQ(collections(), 1);
    RunFrame();
    EXPECT_EQ(collections(), 1);
    EXPECT_NE(engine::World::Instance().Find("logo"), nullptr);
    EXPECT_TRUE(QOREngine::IsSceneLoaded());
    // An unknown scene must not schedule a collection, so the count stays at 1 after two more
    // frames.
    QOREngine::TryLoadScene("NoSuchScene", false);
    RunFrame();
    RunFrame();
    EXPECT_EQ(collections(), 1);
}

TEST_F(QOREngineTest, InstantiatingByPathMakesNothingForAnUnknownPathAndLogsOnce) {
    EXPECT_FALSE(static_cast<bool>(QOREngine::Inst("Prefabs/AudioListener")));
    EXPECT_FALSE(static_cast<bool>(QOREngine::Inst("Prefabs/AudioListener")));
    // Two failed calls with the same path leave one line.
    EXPECT_EQ(lines.size(), 1u);
    engine::Resources::RegisterTemplate("Prefabs/Thing", [](engine::GameObject&) {});
    auto made = QOREngine::Inst("Prefabs/Thing");
    ASSERT_TRUE(static_cast<bool>(made));
    auto parent = engine::GameObject::Create("parent");
    // The existing object serves as the template here, and the copy is attached to the given
    // parent.
    auto child = QOREngine::Inst(*made, &parent->transform(), false);
    ASSERT_TRUE(static_cast<bool>(child));
    EXPECT_EQ(child->transform().parent(), &parent->transform());
}

TEST_F(QOREngineTest, HierarchySearches) {
    auto root = engine::GameObject::Create("root");
    auto a = engine::GameObject::Create("A");
    auto a1 = engine::GameObject::Create("A1");
    auto b = engine::GameObject::Create("B");
    a->transform().SetParent(&root->transform());
    a1->transform().SetParent(&a->transform());
    b->transform().SetParent(&root->transform());
    // B stays in the tree but inactive, which separates the two searches below: listing the
    // children includes it, finding by name does not.
    b->SetActive(false);
    std::vector<engine::GameObject*> all = QOREngine::GetAllInChildren(*root);
    // The list begins with the root itself and goes depth first, so A1 follows its parent A and
    // comes before B.
    EXPECT_EQ(all, (std::vector<engine::GameObject*>{root.Get(), a.Get(), a1.Get(), b.Get()}));
    // The search starts with the given transform, so it can find its own starting point.
    EXPECT_EQ(QOREngine::FindTransform(root->transform(), "root"), &root->transform());
    EXPECT_EQ(QOREngine::FindTransform(root->transform(), "A1"), &a1->transform());
    EXPECT_EQ(QOREngine::FindTransform(root->transform(), "B"), nullptr);  // inactive
    EXPECT_TRUE(QOREngine::FindObjectsOfType<engine::Transform>().empty());
}

TEST_F(QOREngineTest, RectangleSearchesAnswerOnlyRectangleTransforms) {
    // Builds a child with either a rectangle transform or a plain one, so both kinds can carry the
    // same name.
    auto make = [](const char* name, engine::Transform& parent, bool rect) {
        auto object = rect ? engine::GameObject::CreateWith<engine::RectTransform>(name)
                           : engine::GameObject::Create(name);
        object->transform().SetParent(&parent, false);
        return object;
    };
    auto rootObject = engine::GameObject::CreateWith<engine::RectTransform>("canvas");
    // The cast is valid because CreateWith made this transform a RectTransform. The static type
    // also selects the search: as RectTransform& the rectangle form runs, while the cast to
    // Transform& at the end picks the plain form.
    auto& root = static_cast<engine::RectTransform&>(rootObject->transform());
    auto plain = make("button", root, false);
    auto underPlain = make("button", plain->transform(), true);
    auto label = make("label", root, true);
    EXPECT_EQ(QOREngine::FindTransform(root, "canvas"), &root);
    // The plain transform of the same name is passed over; the rectangle below it answers.
    EXPECT_EQ(QOREngine::FindTransform(root, "button"), &underPlain->transform());
    EXPECT_EQ(QOREngine::FindTransform(root, "label"), &label->transform());
    // Rectangle searches skip inactive objects too, so the label found just before is gone.
    label->SetActive(false);
    EXPECT_EQ(QOREngine::FindTransform(root, "label"), nullptr);
    // The plain form still finds the first transform of any kind.
    EXPECT_EQ(QOREngine::FindTransform(static_cast<engine::Transform&>(root), "button"), &plain->transform());
}

TEST_F(QOREngineTest, MaterialCopiesAndDestroysGoThroughTheMeshBackend) {
    engine::RecordingMeshBackend backend;
    // Restores the earlier backend even when an ASSERT leaves the test early. Being declared after
    // the local backend, it is destroyed first, so the global pointer never refers to a dead
    // object.
    struct Installed {
        engine::MeshBackend* previous = engine::MeshBackend::Current();
        ~Installed() { engine::MeshBackend::SetCurrent(previous); }
    } restoreAfterwards;
    engine::MeshBackend::SetCurrent(&backend);
    engine::RecordingMaterial source("Tunnel");
    source.SetFloat("_Glow", 0.5f);
    engine::Material* copy = QOREngine::Inst(source);
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, &source);
    auto* recorded = dynamic_cast<engine::RecordingMaterial*>(copy);
    ASSERT_NE(recorded, nullptr);
    EXPECT_EQ(recorded->clonedFrom, &source);
    // The copy takes over the values its source had at that moment.
    EXPECT_EQ(recorded->floats.at("_Glow"), 0.5f);
    copy->SetFloat("_Glow", 1.0f);  // independent of its source
    EXPECT_EQ(source.floats.at("_Glow"), 0.5f);

    QOREngine::Destroy(copy);
    EXPECT_EQ(backend.destroyedMaterials, 1);
    // The source was made directly by the test and not by the backend, so no live material remains
    // after the copy is destroyed.
    EXPECT_EQ(backend.LiveMaterialCount(), 0);
    engine::Mesh* mesh = backend.CreateMesh();
    QOREngine::Destroy(mesh);
    // Null pointers of either kind are ignored: the counter stays at 1 and nothing is logged.
    QOREngine::Destroy(static_cast<engine::Mesh*>(nullptr));
    QOREngine::Destroy(static_cast<engine::Material*>(nullptr));
    EXPECT_EQ(backend.destroyedMeshes, 1);
    EXPECT_TRUE(lines.empty());

    // Without a backend a material cannot be copied. Both calls return null, but the message is
    // written only once.
    engine::MeshBackend::SetCurrent(nullptr);
    EXPECT_EQ(QOREngine::Inst(source), nullptr);
    EXPECT_EQ(QOREngine::Inst(source), nullptr);
    EXPECT_EQ(lines, (std::vector<std::string>{"QOREngine.Inst(material): no mesh backend installed"}));
}

TEST_F(QOREngineTest, TextureCopiesAreIndependentAndDestroysWaitForTheFramesEnd) {
    engine::Texture2D& source = *engine::Texture2D::Create(2, 3, engine::TextureFormat::RGB24, false);
    source.SetWrapMode(engine::TextureWrapMode::Repeat);
    source.SetFilterMode(engine::FilterMode::Point);
    source.SetPixel(1, 2, engine::Color(1, 0.5f, 0, 1));
    // The copy is a texture of its own that takes over size, format, wrap mode, filter mode and
    // pixels.
    engine::Handle<engine::Texture2D> copy = QOREngine::Inst(source);
    ASSERT_TRUE(copy);
    EXPECT_NE(copy.Get(), &source);
    EXPECT_EQ(copy->width(), 2);
    EXPECT_EQ(copy->height(), 3);
    EXPECT_EQ(copy->format(), engine::TextureFormat::RGB24);
    EXPECT_EQ(copy->wrapMode(), engine::TextureWrapMode::Repeat);
    EXPECT_EQ(copy->filterMode(), engine::FilterMode::Point);
    // A channel of 0.5 becomes 127, since 0.5 * 255 = 127.5 is cut off rather than rounded.
    EXPECT_EQ(copy->GetPixel32(1, 2), engine::Color32(255, 127, 0, 255));
    // Painting the copy must leave the source's pixel as it was.
    copy->SetPixel(1, 2, engine::Color(0, 0, 0, 1));
    EXPECT_EQ(source.GetPixel32(1, 2), engine::Color32(255, 127, 0, 255));

    engine::RenderTexture& target = *engine::RenderTexture::Create(64, 32, 16);
    target.SetFilterMode(engine::FilterMode::Point);
    engine::Handle<engine::RenderTexture> targetCopy = QOREngine::Inst(target);
    ASSERT_TRUE(targetCopy);
    EXPECT_EQ(targetCopy->width(), 64);
    EXPECT_EQ(targetCopy->depth(), 16);
    EXPECT_EQ(targetCopy->filterMode(), engine::FilterMode::Point);

    // Inside a frame the destroy waits for its end.
    struct DestroysInUpdate : engine::Component {
        engine::Texture* texture = nullptr;
        bool seenAlive = false;
        void Update() override {
            QOREngine::Destroy(texture);
            // Read straight after Destroy, while the frame is still running, so it records whether
            // the texture outlives the call.
            seenAlive = engine::IsAlive(texture);
        }
    };
    auto& destroyer = engine::GameObject::Create("destroyer")->AddComponent<DestroysInUpdate>();
    destroyer.texture = copy.Get();
    RunFrame();
    EXPECT_TRUE(destroyer.seenAlive);
    // Once the frame has ended the handle reports the texture as destroyed.
    EXPECT_TRUE(copy.IsDestroyed());
    // Outside a frame there is no end to wait for, and the destroy takes effect at once.
    QOREngine::Destroy(targetCopy.Get());
    EXPECT_TRUE(targetCopy.IsDestroyed());
    QOREngine::Destroy(static_cast<engine::Texture*>(nullptr));
}
