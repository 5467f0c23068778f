// Boolean cut-outs: the creator's grid (placement, sizes, parking, random angles, rotators and
// scalers, blockers, missing flares, empty grids, the joined loop) and the handler's cut (holes
// drilled through the flare outlines, blockers, disabling, untouched graphics, two handlers, the
// collection of graphics, groups out of range, the shared buffers).
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "effects/flares/flare_generator.h"
#include "engine/math/random.h"
#include "engine/platform/screen.h"
#include "engine/render/recording_mesh.h"
#include "engine/ui/image.h"
#include "tests/engine/scene_test_world.h"
#include "tests/engine/ui_test_scene.h"
#include "tests/uikit/cutout_support.h"
#include "uikit/animations/ping_pong.h"
#include "uikit/animations/z_rotator.h"
#include "uikit/booleans/ui_boolean_creator.h"
#include "uikit/booleans/ui_boolean_handler.h"
#include "uikit/booleans/ui_boolean_manager.h"

namespace {

using engine::Vector2;
using engine::Vector3;
using Helixor::Flares::FlareGenerator;
using QORUI::UIBooleanCreator;
using QORUI::UIBooleanHandler;
using QORUI::UIBooleanManager;
using Side = UIBooleanCreator::ClosingSide;

// The square outline's half side in UI units: a 4-segment disc of radius 0.5 × 0.3, turned by 45
// degrees, read at 500 UI units per unit.
constexpr float kHalfSide = 0.15f * 0.70710678f * 500.0f;
// The square is 2 × kHalfSide, about 106.07 units, on a side, so its area is 4 × 53.033² = 11250.
// A 400 × 200 panel of 80000 keeps 68750 after one cut and 57500 after two that don't overlap.
constexpr float kSquareArea = 4.0f * kHalfSide * kHalfSide;

// A copy of a graphic's vertices and of the triangle indices of submesh 0. It is a snapshot: after
// a later frame a test has to call Read again to see the regenerated mesh.
struct MeshView {
    std::vector<Vector3> verts;
    std::vector<int> tris;

    // Sums half the absolute cross product of two edges per triangle, so winding doesn't matter.
    // Overlapping triangles count twice and gaps count as lost area, which makes the sum a check
    // on the whole triangulation and not just on the hole. The arithmetic is done in double to
    // keep float rounding out of sums near 80000.
    double Area() const {
        double sum = 0.0;
        // The bound is written i + 2 < size() because size() is unsigned: size() - 2 would wrap to
        // a huge value for an empty index list. An empty mesh thus gives area 0.
        for (std::size_t i = 0; i + 2 < tris.size(); i += 3) {
            const Vector3 &a = verts[static_cast<std::size_t>(tris[i])],
                          &b = verts[static_cast<std::size_t>(tris[i + 1])],
                          &c = verts[static_cast<std::size_t>(tris[i + 2])];
            sum += 0.5 * std::abs((static_cast<double>(b.x) - a.x) * (static_cast<double>(c.y) - a.y) -
                                  (static_cast<double>(c.x) - a.x) * (static_cast<double>(b.y) - a.y));
        }
        return sum;
    }
    // Whether any triangle covers the point (borders excluded).
    bool Covers(Vector2 p) const {
        for (std::size_t i = 0; i + 2 < tris.size(); i += 3) {
            const Vector3 &a = verts[static_cast<std::size_t>(tris[i])],
                          &b = verts[static_cast<std::size_t>(tris[i + 1])],
                          &c = verts[static_cast<std::size_t>(tris[i + 2])];
            // Cross product of the edge u→v with u→p: positive when p lies left of the edge,
            // negative when right, near zero when p is on its line.
            const auto side = [&p](const Vector3& u, const Vector3& v) {
                return (v.x - u.x) * (p.y - u.y) - (v.y - u.y) * (p.x - u.x);
            };
            const float d0 = side(a, b), d1 = side(b, c), d2 = side(c, a);
            // Inside means the same side of all three edges, and both signs are accepted, so
            // either winding works. The 1e-3 margin leaves out points on an edge: a probe on the
            // seam between two triangles is reported as uncovered although the mesh has no gap
            // there, so probes must be chosen away from seams.
            if ((d0 > 1e-3f && d1 > 1e-3f && d2 > 1e-3f) || (d0 < -1e-3f && d1 < -1e-3f && d2 < -1e-3f))
                return true;
        }
        return false;
    }
};

// Dereferences the graphic's mesh unchecked, so run a frame that generates it before calling this.
MeshView Read(const engine::Graphic& graphic) {
    MeshView view;
    graphic.mesh()->GetVertices(view.verts);
    graphic.mesh()->GetTriangles(0, view.tris);
    return view;
}

// Builds one complete cutting scene per test: two named flares, a manager whose slot 1 holds a
// one-object creator, and a 400 × 200 panel in group 1 under the root. No handler is made here, so
// nothing is cut until a test calls Handler(), and creator settings can still be changed before
// that.
class BooleanCutoutTest : public scene_test::SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        // Manager and generator keep static state that outlives a scene, so both are reset before
        // anything is created as well as in TearDown.
        UIBooleanManager::ResetForTests();
        FlareGenerator::ResetForTests();
        previous = engine::MeshBackend::Current();
        // Installed before the first graphic exists, so that meshes made by the test go to the
        // recording backend, where Read can fetch them.
        engine::MeshBackend::SetCurrent(&backend);
        engine::Screen::SetSize(1920, 1080);
        // A fixed seed makes any angle or speed drawn during a test repeatable.
        engine::Random::InitState(11);
        auto generator = engine::GameObject::Create("FlareGenerator");
        generator->AddComponent<FlareGenerator>();
        // Four segments turned by 45 degrees give a square with sides parallel to the axes, which
        // is what lets the tests compute areas and edges by hand.
        uikit_test::AddDiscFlare(*generator, "cut_square", 4, 45.0f);
        uikit_test::AddDiscFlare(*generator, "cut_disc", 24, 0.0f);
        auto managerObject = engine::GameObject::Create("booleans");
        manager = &managerObject->AddComponent<UIBooleanManager>();
        auto creatorObject = engine::GameObject::Create("creator");
        creator = &creatorObject->AddComponent<UIBooleanCreator>();
        creator->columns = 1;
        creator->rows = 1;
        creator->flareNameToUse = "cut_square";
        // The creator's scale factor is (2 × horizontal) × (2 × vertical). With 0.5 at both ends
        // of both ranges it is 1 for any grid position, so the outline keeps its own size.
        creator->horizontalLerpedValue = Vector2(0.5f, 0.5f);
        creator->verticalLerpedValue = Vector2(0.5f, 0.5f);
        // At 500 UI units per creator unit these corners are ±100 by ±50 around the handler, well
        // within the panel. A single grid object sits in the middle, at the handler's own
        // position.
        uikit_test::SetCorners(*creator, Vector2(-0.2f, -0.1f), Vector2(0.2f, 0.1f));
        // Slots are indexed by group number directly. Slot 0 stays empty because group 0 means no
        // group, so group 1 needs two slots.
        manager->creators.resize(2);
        manager->creators[1] = engine::HandleOf<UIBooleanCreator>(creator);
        camera = &ui_test::MakeGuiCamera();
        canvas = &ui_test::MakeCanvas(camera);
        root = &ui_test::Element("panels", &canvas->transform(), Vector2(), Vector2(1000, 800));
        panel = &Grouped("panel", Vector2(), Vector2(400, 200));
    }
    // The scene is torn down while the recording backend is still current, and the earlier backend
    // is put back afterwards. This must happen here, since the backend is a member of the fixture
    // and the global pointer would dangle once the fixture is destroyed.
    void TearDown() override {
        FlareGenerator::ResetForTests();
        UIBooleanManager::ResetForTests();
        SceneTest::TearDown();
        engine::MeshBackend::SetCurrent(previous);
        engine::Screen::SetSize(1280, 720);
    }
    // Adds an image with a boolean group, under the root panel unless another parent is given.
    // Group 0 makes an ordinary graphic that takes no part in cutting.
    engine::Image& Grouped(const std::string& name, Vector2 at, Vector2 size, int group = 1,
                           engine::Transform* parent = nullptr) {
        auto& image = ui_test::AddGraphic<engine::Image>(name, parent != nullptr ? *parent : *root, at, size);
        image.SetBooleanGroup(group);
        return image;
    }
    // A handler built while its object is inactive, then enabled.
    UIBooleanHandler& Handler(Vector2 at = Vector2(), int group = 1) {
        // The outlines are placed relative to the handler, so its position moves the hole: at
        // (120, 0) the same creator cuts around x = 120.
        engine::RectTransform& rect = ui_test::Element("handler", &canvas->transform(), at, Vector2(10, 10));
        // Enabling is when the handler collects its graphics and starts listening, so the root
        // panel and the group have to be set while the object is inactive. Setting them on a live
        // object would come too late.
        rect.gameObject().SetActive(false);
        auto& handler = rect.gameObject().AddComponent<UIBooleanHandler>();
        handler.booleanRootPanel = root;
        handler.myBooleanGroup = group;
        rect.gameObject().SetActive(true);
        return handler;
    }

    engine::RecordingMeshBackend backend;
    // The backend that was current before the test; borrowed, and handed back in TearDown.
    engine::MeshBackend* previous = nullptr;
    // This and the pointers below refer to objects owned by the scene and are valid until
    // TearDown.
    UIBooleanManager* manager = nullptr;
    UIBooleanCreator* creator = nullptr;
    engine::Camera* camera = nullptr;
    engine::Canvas* canvas = nullptr;
    engine::RectTransform* root = nullptr;
    engine::Image* panel = nullptr;
};

// ---- the cut ----

TEST_F(BooleanCutoutTest, ASquareOutlineDrillsAHoleThroughTheGroupedPanel) {
    Handler();
    Frames(1);
    const MeshView mesh = Read(*panel);
    // An uncut quad has exactly 6 indices, so more than 6 shows that the panel was retriangulated.
    EXPECT_GT(mesh.tris.size(), 6u);
    EXPECT_NEAR(mesh.Area(), 400.0 * 200.0 - kSquareArea, 1.0);
    // (Points off the panel quad's diagonal, y = x / 2, which the test reads as a border.)
    EXPECT_FALSE(mesh.Covers(Vector2(5, -20)));
    // About (51.03, 51.03), just inside the square's corner. Together with the next probe it pins
    // the 45 degree turn: the unturned shape would have its corners on the axes at 75, leaving
    // this point solid and cutting (55.03, 0) away.
    EXPECT_FALSE(mesh.Covers(Vector2(kHalfSide - 2.0f, kHalfSide - 2.0f)));
    EXPECT_TRUE(mesh.Covers(Vector2(kHalfSide + 2.0f, 0)));
    EXPECT_TRUE(mesh.Covers(Vector2(-150, 80)));
    // One vertex triple per triangle, white default vertices.
    EXPECT_EQ(mesh.verts.size(), mesh.tris.size());
}

TEST_F(BooleanCutoutTest, TheLeftBlockerRemovesWhatLiesLeftOfTheArea) {
    // Two columns are needed for the blocker to stand at the side. With a single column it is
    // placed at x = 0, as the blocker test below shows, and would cut half of the panel away.
    creator->columns = 2;
    creator->flareNameToUse = "";  // no outlines: only the blocker cuts
    creator->closingSideMode = static_cast<std::int32_t>(Side::Left);
    Handler();
    Frames(1);
    const MeshView mesh = Read(*panel);
    // The area's left side is at -0.2 creator units: the blocker starts 0.02 further left, x < -110.
    EXPECT_NEAR(mesh.Area(), (200.0 + 110.0) * 200.0, 1.0);
    // The area alone would also match a cut of the right size in the wrong place; checking the
    // vertices fixes the edge at x = -110, with 0.01 of slack for rounding.
    for (const Vector3& v : mesh.verts) EXPECT_GE(v.x, -110.0f - 1e-2f);
    EXPECT_TRUE(mesh.Covers(Vector2(-100, 0)));
}

TEST_F(BooleanCutoutTest, DisablingTheHandlerRegeneratesTheGroupUncutAtTheNextUpdate) {
    UIBooleanHandler& handler = Handler();
    Frames(1);
    // Confirms that there is a cut to undo; without it the uncut mesh below would prove nothing.
    ASSERT_GT(Read(*panel).tris.size(), 6u);
    EXPECT_TRUE(UIBooleanHandler::HasSharedCutBuffers());
    handler.gameObject().SetActive(false);
    // Disabling marks the graphics dirty but rebuilds nothing itself. The mesh still has its hole
    // until the next frame regenerates it.
    EXPECT_TRUE(panel->verticesDirty()) << "the group is marked at once";
    EXPECT_FALSE(UIBooleanHandler::HasSharedCutBuffers()) << "the shared buffers are dropped";
    Frames(1);
    const MeshView uncut = Read(*panel);
    // Four shared vertices are the plain quad. A graphic that went through a handler comes out
    // with three vertices per triangle even if nothing was cut, so 4 shows that the handler no
    // longer listens.
    EXPECT_EQ(uncut.verts.size(), 4u);
    EXPECT_EQ(uncut.tris.size(), 6u);
    // Enabling again must restore both the listening and the dropped buffers, with no other call
    // needed to bring back the cut.
    handler.gameObject().SetActive(true);
    Frames(1);
    EXPECT_NEAR(Read(*panel).Area(), 400.0 * 200.0 - kSquareArea, 1.0);
}

TEST_F(BooleanCutoutTest, AGraphicNoLoopTouchesKeepsItsTrianglesAsOneTriplePerTriangle) {
    // Spans y from 280 to 320, while the hole ends near 53. The graphic is in the group and goes
    // through the handler, yet no outline reaches it.
    engine::Image& far = Grouped("far", Vector2(0, 300), Vector2(100, 40));
    engine::Image& plain = Grouped("plain", Vector2(0, -300), Vector2(100, 40), 0);
    Handler();
    Frames(1);
    const MeshView kept = Read(far);
    // The quad's 4 shared vertices become 6, two triples for two triangles, because the handler
    // writes the mesh anew even when it cuts nothing. Code that relies on a grouped graphic's
    // vertex count must allow for this.
    EXPECT_EQ(kept.verts.size(), 6u);
    EXPECT_EQ(kept.tris, (std::vector<int>{0, 1, 2, 3, 4, 5}));
    EXPECT_NEAR(kept.Area(), 4000.0, 1e-3);
    EXPECT_EQ(Read(plain).verts.size(), 4u) << "a graphic without a group is never handed to the hook";
}

TEST_F(BooleanCutoutTest, TwoHandlersOfTheGroupCutTheSameMeshOneAfterTheOther) {
    Handler();
    // The second hole runs from about x = 67 to 173 and the first from -53 to 53. They don't
    // overlap and both stay on the panel, so the lost areas simply add up to 22500.
    Handler(Vector2(120, 0));
    Frames(1);
    const MeshView mesh = Read(*panel);
    EXPECT_NEAR(mesh.Area(), 400.0 * 200.0 - 2.0 * kSquareArea, 1.0);
    EXPECT_FALSE(mesh.Covers(Vector2(5, -20)));
    EXPECT_FALSE(mesh.Covers(Vector2(120, -20)));
    // The mirror image of the second hole's probe: still solid, so the offset was applied with the
    // right sign.
    EXPECT_TRUE(mesh.Covers(Vector2(-120, -20)));
}

TEST_F(BooleanCutoutTest, MovedOutlinesFollowAfterUpdateAnimation) {
    UIBooleanHandler& handler = Handler();
    Frames(1);
    // The loops are built when first needed, so a frame must have drawn the panel before there is
    // a transform to move.
    ASSERT_EQ(creator->edgeTForms().size(), 1u);
    creator->edgeTForms()[0]->SetLocalPosition(Vector3(0.2f, 0.0f, 0.0f));  // 100 UI units right
    Frames(1);
    // The point is still in the old hole: moving an outline's transform doesn't by itself make the
    // panel dirty.
    EXPECT_FALSE(Read(*panel).Covers(Vector2(0, 30))) << "not redrawn until told";
    handler.UpdateAnimation();
    Frames(1);
    const MeshView mesh = Read(*panel);
    // The old hole is closed again because each generation starts from the panel's full quad and
    // not from the mesh cut before. The new hole runs from about x = 47 to 153.
    EXPECT_TRUE(mesh.Covers(Vector2(0, 30)));
    EXPECT_FALSE(mesh.Covers(Vector2(100, 30)));
}

TEST_F(BooleanCutoutTest, TheHandlerCollectsItsGroupUnderThePanelOnceInactiveOnesIncluded) {
    engine::Image& hidden = Grouped("hidden", Vector2(0, 300), Vector2(50, 50));
    hidden.gameObject().SetActive(false);
    Grouped("other group", Vector2(0, -300), Vector2(50, 50), 2);
    root->gameObject().AddComponent<engine::Image>().SetBooleanGroup(1);  // the panel itself: left out
    // A sibling of the root panel, so what lies under it is not found by the handler's search
    // although it shares the group.
    auto& outsideRoot = ui_test::Element("outside", &canvas->transform(), Vector2(0, 0), Vector2(10, 10));
    engine::Image& outside = Grouped("outside image", Vector2(), Vector2(400, 200), 1, &outsideRoot);
    // Created after the graphics because the search runs when the handler is enabled; one made
    // later would be missed, as the "late" image shows.
    UIBooleanHandler& handler = Handler();
    const auto& found = handler.FoundGraphics(1);
    ASSERT_EQ(found.size(), 2u);
    EXPECT_EQ(found[0].Get(), panel);
    EXPECT_EQ(found[1].Get(), &hidden);
    // The "other group" image is under the root, but the handler keeps a list for its own group
    // and no other.
    EXPECT_TRUE(handler.FoundGraphics(2).empty());
    Frames(1);
    // Cutting and collecting are separate. The cut reaches whichever graphic of the group is
    // regenerated, while the collected list decides which ones the handler marks dirty. An outside
    // graphic thus keeps its old hole after the handler is disabled, until something else redraws
    // it.
    EXPECT_NEAR(Read(outside).Area(), 400.0 * 200.0 - kSquareArea, 1.0) << "cut: the listener is per group";
    handler.gameObject().SetActive(false);
    EXPECT_TRUE(panel->verticesDirty());
    EXPECT_FALSE(outside.verticesDirty()) << "not collected, so not redrawn by the handler";
    Grouped("late", Vector2(300, 300), Vector2(50, 50));
    handler.gameObject().SetActive(true);
    // The list from the first enabling is kept, so graphics added afterwards are cut when they are
    // drawn but are not in this list.
    EXPECT_EQ(handler.FoundGraphics(1).size(), 2u) << "collected once";
}

TEST_F(BooleanCutoutTest, AGroupOutsideOneToEightCutsNothingWithOneLogLine) {
    // Values on both sides of the range 1 to 8, with 9 as the first one past its end.
    for (int group : {0, 9, 12}) {
        // Cleared for each group, so that the count below is of this handler's lines.
        logLines.clear();
        UIBooleanHandler& handler = Handler(Vector2(), group);
        EXPECT_FALSE(handler.initialized()) << group;
        EXPECT_EQ(logLines.size(), 1u) << group;
    }
    Frames(1);
    // The panel's own group 1 is valid and has a creator, but no handler was accepted for it, so
    // the quad stays as built.
    EXPECT_EQ(Read(*panel).verts.size(), 4u);
}

TEST_F(BooleanCutoutTest, TheJoinedLoopIsBuiltButNeverCutWith) {
    creator->isStaticLoop = true;
    // With the lerped values at 0.5 both squares keep full size, and they stand at the left and
    // right borders of the area.
    creator->columns = 2;
    Handler();
    Frames(1);
    ASSERT_NE(creator->joinedLoop(), nullptr);
    EXPECT_FALSE(creator->joinedLoop()->myStrips.empty());
    EXPECT_EQ(creator->joinedTform(), &creator->transform());
    // The joined loop comes in addition to the separate ones and is not counted among them, so
    // edgeLoops() still pairs one loop with each transform.
    EXPECT_EQ(creator->edgeLoops().size(), 2u);
    // Two squares at x = ±0.2 (±100 UI units), cut separately.
    EXPECT_NEAR(Read(*panel).Area(), 400.0 * 200.0 - 2.0 * kSquareArea, 1.0);
}

// ---- the creator's grid ----

class BooleanCreatorTest : public BooleanCutoutTest {
protected:
    std::vector<engine::Transform*> Children() const {
        return std::vector<engine::Transform*>(creator->transform().children());
    }
};

TEST_F(BooleanCreatorTest, TheDefaultRangesParkTheSmallCornerObject) {
    // A separate component, because the fixture's creator has its grid and ranges overwritten in
    // SetUp.
    UIBooleanCreator& c = engine::GameObject::Create("defaults")->AddComponent<UIBooleanCreator>();
    c.flareNameToUse = "cut_square";
    uikit_test::SetCorners(c, Vector2(-1, -0.5f), Vector2(1, 0.5f));
    c.init();
    // Ten columns of five rows, stored column after column, so index 49 is column 9, row 4.
    ASSERT_EQ(c.edgeTForms().size(), 50u);
    const engine::Transform& first = *c.edgeTForms()[0];
    // An object whose scale comes out as small as 0.04 is moved away but stays in the lists. The
    // index of every grid object therefore remains column × rows + row.
    EXPECT_EQ(first.localPosition(), UIBooleanCreator::HIDDEN_LOCATION);
    EXPECT_NEAR(first.localScale().x, 0.04f, 1e-6f);
    EXPECT_NEAR(first.localScale().z, 0.04f, 1e-6f);
    // The last object: k = (2 * 2) * (2 * 2), at the upper-right corner plus its offsets.
    const engine::Transform& last = *c.edgeTForms()[49];
    EXPECT_NEAR(last.localScale().x, 16.0f, 1e-4f);
    // Offsets are summed along the column: 0.001 × 55 = 0.055, which puts x at 1.055, beyond the
    // corner. They are added to x and leave y at 0.5.
    EXPECT_NEAR(last.localPosition().x, 1.0f + 0.001f * (9 + 10 + 11 + 12 + 13), 1e-5f);
    EXPECT_NEAR(last.localPosition().y, 0.5f, 1e-6f);
}

TEST_F(BooleanCreatorTest, GridObjectsTakeTheirColumnRowAndCumulativeOffset) {
    // Different numbers of columns and rows, so that swapping the two in the index or the
    // interpolation would show.
    creator->columns = 3;
    creator->rows = 4;
    creator->smallOffset = 0.01f;
    creator->horizontalLerpedValue = Vector2(0.5f, 1.0f);
    creator->horizontalScaleY = Vector2(1.0f, 3.0f);
    creator->scaleX = 2.0f;
    creator->init();
    ASSERT_EQ(creator->edgeTForms().size(), 12u);
    for (int c = 0; c < 3; ++c) {
        // Starts at zero for each column and then grows by (column + row) × smallOffset. Column 1
        // gets 0.01, 0.03, 0.06 and 0.10 down its four rows.
        float offset = 0.0f;
        for (int r = 0; r < 4; ++r) {
            offset += static_cast<float>(c + r) * 0.01f;
            const engine::Transform& t = *creator->edgeTForms()[static_cast<std::size_t>(c * 4 + r)];
            const float lc = static_cast<float>(c) / 2.0f;
            EXPECT_NEAR(t.localPosition().x, -0.2f + 0.4f * lc + offset, 1e-5f) << c << "," << r;
            EXPECT_NEAR(t.localPosition().y, -0.1f + 0.2f * static_cast<float>(r) / 3.0f, 1e-5f)
                << c << "," << r;
            // For the middle column lc is 0.5, so k = 2 × 0.75 × 1 = 1.5. The x scale is 1.5 × 2 =
            // 3 and the y scale 1.5 × (1 + 2 × 0.5) = 3; the last column, with k = 2, gets 4 and
            // 6.
            const float k = 2.0f * (0.5f + 0.5f * lc) * (2.0f * 0.5f);
            EXPECT_NEAR(t.localScale().x, k * 2.0f, 1e-5f);
            EXPECT_NEAR(t.localScale().y, k * (1.0f + 2.0f * lc), 1e-5f);
            EXPECT_EQ(t.gameObject().name(), "cut_square");
        }
    }
}

TEST_F(BooleanCreatorTest, AOneByOneGridSitsInTheMiddleOfTheArea) {
    // Corners off the origin, so that the middle, (0.2, 0.1), can't be confused with an object
    // left at (0, 0). Interpolating by column / (columns - 1) would be 0 / 0 here, which is why a
    // single column or row needs its own rule.
    uikit_test::SetCorners(*creator, Vector2(0.0f, 0.0f), Vector2(0.4f, 0.2f));
    creator->init();
    ASSERT_EQ(creator->edgeTForms().size(), 1u);
    EXPECT_EQ(creator->edgeTForms()[0]->localPosition(), Vector3(0.2f, 0.1f, 0.0f));
}

TEST_F(BooleanCreatorTest, AnglesAndSpeedsComeFromTheSeededEngineRandom) {
    creator->columns = 2;
    creator->rows = 2;
    creator->initialRandomZRotation = Vector2(-90.0f, 90.0f);
    creator->addRotator = true;
    creator->RandomRotationSpeed = Vector2(20.0f, 40.0f);
    creator->addScalePingPong = true;
    std::vector<float> angles[2];
    for (int run = 0; run < 2; ++run) {
        // Both runs start from the same seed, and debugClear is needed because init would
        // otherwise keep the loops of the first run.
        engine::Random::InitState(42);
        creator->debugClear();
        creator->init();
        ASSERT_EQ(creator->edgeTForms().size(), 4u);
        for (engine::Transform* t : creator->edgeTForms()) {
            angles[run].push_back(t->localEulerAngles().z);
            auto* rotator = t->gameObject().GetComponent<QORAnimation::ZRotator>();
            ASSERT_NE(rotator, nullptr);
            EXPECT_GE(rotator->speed, 20.0f);
            EXPECT_LE(rotator->speed, 40.0f);
            auto* scaler = t->gameObject().GetComponent<QORAnimation::PiingPongScaler>();
            ASSERT_NE(scaler, nullptr);
            EXPECT_FLOAT_EQ(scaler->speed, 0.8f);
            EXPECT_EQ(scaler->pingPongRange, Vector2(0.2f, 4.0f));
        }
    }
    // Exact equality holds only while the draws are made in the same order and number. Angles are
    // compared with each other and not with the -90 to 90 range, since a Euler angle read back may
    // be a full turn away.
    EXPECT_EQ(angles[0], angles[1]);
    EXPECT_NE(angles[0][0], angles[0][1]);
}

TEST_F(BooleanCreatorTest, BlockersFollowTheGridInTheOrderLeftRightTopBot) {
    struct Case {
        int columns, rows;
        Vector3 positions[4];
    };
    // In the order left, right, top, bottom: the turn of each blocker about z.
    const float angles[4] = {180.0f, 0.0f, 90.0f, -90.0f};
    // Blockers stand 0.02 outside the area: 0.2 + 0.02 = 0.22 across and 0.1 + 0.02 = 0.12 up.
    // With one column the left and right ones fall back to the middle, and with one row the top
    // and bottom ones do.
    const Case cases[] = {
        {3, 3, {{-0.22f, 0, 0}, {0.22f, 0, 0}, {0, 0.12f, 0}, {0, -0.12f, 0}}},
        {1, 3, {{0, 0, 0}, {0, 0, 0}, {0, 0.12f, 0}, {0, -0.12f, 0}}},
        {3, 1, {{-0.22f, 0, 0}, {0.22f, 0, 0}, {0, 0, 0}, {0, 0, 0}}},
    };
    for (const Case& c : cases) {
        creator->debugClear();
        creator->columns = c.columns;
        creator->rows = c.rows;
        // The mode is a set of bits, one per side; 15 turns on all four.
        creator->closingSideMode = 15;
        creator->init();
        const std::size_t grid = static_cast<std::size_t>(c.columns * c.rows);
        // Blockers are appended after the grid, so blocker b is at index grid + b. The assertion
        // also guards the indexing below.
        ASSERT_EQ(creator->edgeTForms().size(), grid + 4u);
        ASSERT_EQ(creator->edgeLoops().size(), grid + 4u);
        for (std::size_t b = 0; b < 4; ++b) {
            const engine::Transform& t = *creator->edgeTForms()[grid + b];
            EXPECT_EQ(t.gameObject().name(), "blocker");
            EXPECT_EQ(t.localPosition(), c.positions[b]) << c.columns << "x" << c.rows << " blocker " << b;
            // Compares rotations by the angle between them, because -90 and 270 degrees are the
            // same rotation but different numbers.
            EXPECT_NEAR(
                engine::Quaternion::Angle(t.localRotation(), engine::Quaternion::Euler(0, 0, angles[b])),
                0.0f, 1e-3f);
            EXPECT_EQ(t.localScale(), Vector3(5, 5, 1));
            ASSERT_EQ(creator->edgeLoops()[grid + b]->myStrips.size(), 1u);
        }
    }
}

TEST_F(BooleanCreatorTest, AnObjectNamingNoFlareIsDestroyedAndLeftOut) {
    creator->columns = 3;
    creator->flareNameToUse = "no such flare";
    // Lets the scene start first, so that the log cleared next holds nothing but what init writes.
    Frames(1);
    logLines.clear();
    creator->init();
    EXPECT_TRUE(creator->edgeLoops().empty());
    // Loops and transforms must both leave out the failed objects: the manager hands them to the
    // handlers only if their counts are equal.
    EXPECT_TRUE(creator->edgeTForms().empty());
    EXPECT_EQ(creator->transform().childCount(), 0) << "destroyed at once outside a frame";
    // Three objects ask for the same missing name, but the lookup reports it once and not per
    // object.
    EXPECT_EQ(logLines.size(), 1u) << "the missing name is logged once";
}

TEST_F(BooleanCreatorTest, AGridWithoutColumnsOrRowsBuildsNothingWithOneLogLine) {
    // One zero and one negative count, each paired with a valid one, so either alone must stop the
    // build. Vector2 serves as a pair of whole numbers here.
    for (Vector2 size : {Vector2(0, 5), Vector2(3, -1)}) {
        creator->debugClear();
        creator->columns = static_cast<int>(size.x);
        creator->rows = static_cast<int>(size.y);
        // All blockers are requested, which shows that an empty grid stops them as well.
        creator->closingSideMode = 15;
        logLines.clear();
        creator->init();
        EXPECT_TRUE(creator->edgeLoops().empty());
        EXPECT_EQ(creator->transform().childCount(), 0);
        EXPECT_EQ(logLines.size(), 1u);
    }
}

TEST_F(BooleanCreatorTest, TheLoopsAreBuiltOnceUntilCleared) {
    creator->init();
    // Held by value, so it can be compared with the list after the second init.
    const UIBooleanCreator::TForms first = creator->GetEdgeTforms();
    creator->columns = 2;
    creator->init();
    EXPECT_EQ(creator->GetEdgeTforms(), first) << "a later grid change needs debugClear";
    creator->debugClear();
    // Has to come before the next check: edgeLoops() just reads the list, whereas GetEdgeLoop()
    // builds it when it is missing, now with the two columns set above.
    EXPECT_TRUE(creator->edgeLoops().empty());
    EXPECT_EQ(creator->GetEdgeLoop().size(), 2u);
}

}  // namespace
