// The diagnostics components: the pointer-event log (its length, its clearing, its words, the size
// markers), the finger paths of the native touch ring (times, missing fingers, an unfinished path, the
// drawing of a tap through the desktop ring), the service label, the scanline aligner and the
// placeholders that remove themselves.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "app/services/service_settings.h"
#include "core/screen_resizer.h"
#include "devtools/debug_connected_apis.h"
#include "devtools/debug_print_click_events.h"
#include "devtools/debug_set_scanlines.h"
#include "devtools/finger_buffer.h"
#include "devtools/self_removing_placeholders.h"
#include "engine/platform/application.h"
#include "engine/platform/games_service.h"
#include "engine/platform/screen.h"
#include "engine/platform/scripted_input.h"
#include "engine/render/gl_material.h"
#include "engine/render/graphics.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/events/event_data.h"
#include "engine/ui/text/text.h"
#include "input/android_native_input.h"
#include "tests/devtools/dev_fixture.h"

namespace {

using devtools_test::DevRenderTest;
using devtools_test::DevToolsTest;
using QORCore::QORInput::AndroidNativeInput;
using QORxDebugging::DebugPrintClickEvents;
using QORxDebugging::FingerBuffer;
using Event = AndroidNativeInput::AndroidTouchEvent;

// Label and log sit on one object. The handle in SetUp is a local, yet both pointers serve the
// whole test: the World keeps the object until the reset.
class PointerLog : public DevToolsTest {
protected:
    void SetUp() override {
        DevToolsTest::SetUp();
        engine::Handle<engine::GameObject> object =
            engine::GameObject::CreateWith<engine::RectTransform>("Log");
        label = &object->AddComponent<engine::Text>();
        logger = &object->AddComponent<DebugPrintClickEvents>();
        logger->labelDebugInfo = engine::HandleOf(*label);
        Frames(1);  // starts it; its first update clears the (empty) log
    }
    engine::Text* label = nullptr;
    DebugPrintClickEvents* logger = nullptr;
};

TEST_F(PointerLog, TwentyTwoLinesLeaveTheNewestTwentyOneNewestFirst) {
    for (int i = 0; i < 22; ++i) logger->update("line " + std::to_string(i));
    ASSERT_EQ(logger->curLines.size(), 21u);
    EXPECT_EQ(logger->curLines.front(), "line 21");
    EXPECT_EQ(logger->curLines.back(), "line 1");
    const std::string shown(label->text());
    // A search backwards from position 0 can match only at the start, so this asks whether the
    // label's text begins with the two newest lines.
    EXPECT_EQ(shown.rfind("line 21\nline 20\n", 0), 0u);
    EXPECT_EQ(shown.find("line 0\n"), std::string::npos);
    EXPECT_EQ(shown.substr(shown.size() - 7), "line 1\n");
}

// Runs every handler through one table. An event with a word has to add exactly one line in front
// and set the timer back to 1; the others may not touch the number of lines.
TEST_F(PointerLog, EachEventWritesItsWordAndTheDragOnlyKeepsTheLog) {
    engine::PointerEventData data;
    engine::BaseEventData base(nullptr);
    struct Case {
        std::function<void()> event;
        const char* word;  // null: no line
    };
    const Case cases[] = {
        {[&] { logger->OnPointerDown(data); }, "DOWN"},
        {[&] { logger->OnPointerUp(data); }, "UP"},
        {[&] { logger->OnPointerClick(data); }, "CLICK"},
        {[&] { logger->OnBeginDrag(data); }, "BEGIN DRAG"},
        {[&] { logger->OnEndDrag(data); }, "END DRAG"},
        {[&] { logger->OnCancel(base); }, "CANCEL"},
        {[&] { logger->OnDrag(data); }, nullptr},
        {[&] { logger->OnInitializePotentialDrag(data); }, nullptr},
        {[&] { logger->OnDrop(data); }, nullptr},
    };
    for (const Case& c : cases) {
        const std::size_t before = logger->curLines.size();
        // Moved off 1 before each event, since a timer already at 1 could not show whether the
        // handler set it.
        logger->timer = 0.5f;
        c.event();
        if (c.word != nullptr) {
            ASSERT_EQ(logger->curLines.size(), before + 1) << c.word;
            EXPECT_EQ(logger->curLines.front(), c.word);
            EXPECT_FLOAT_EQ(logger->timer, 1.0f) << c.word;
        } else {
            EXPECT_EQ(logger->curLines.size(), before);
        }
    }
    // The table leaves the timer of the silent events unchecked, because they differ: a drag sets
    // it back to 1, a drop leaves it at 0.5.
    logger->timer = 0.5f;
    logger->OnDrag(data);
    EXPECT_FLOAT_EQ(logger->timer, 1.0f) << "a drag keeps the log for another second";
    logger->timer = 0.5f;
    logger->OnDrop(data);
    EXPECT_FLOAT_EQ(logger->timer, 0.5f);
}

// At 1/60 s a frame, 58 frames are about 0.97 s, so the line is still there; four more make about
// 1.03 s, past the second, and the log is emptied. Clearing sets the timer to 100. The few frames
// run since then take off less than 0.1, hence the bound of 99.9.
TEST_F(PointerLog, ASecondOfQuietClearsTheLogAndADragInProgressKeepsIt) {
    engine::PointerEventData data;
    logger->OnPointerDown(data);
    Frames(58);
    EXPECT_EQ(logger->curLines.size(), 1u) << "still within the second";
    Frames(4);
    EXPECT_TRUE(logger->curLines.empty());
    EXPECT_EQ(label->text(), "");
    EXPECT_GT(logger->timer, 99.9f) << "100 from the clearing frame on";

    logger->OnPointerDown(data);
    // 120 frames are two seconds, twice what a quiet log lasts. Each drag puts the timer back to 1
    // before the frame runs, so it never loses more than one frame's time.
    for (int i = 0; i < 120; ++i) {
        logger->OnDrag(data);
        Frames(1);
    }
    EXPECT_EQ(logger->curLines.size(), 1u) << "two seconds of dragging keep the line";
}

// At 160 dots per inch, 5 mm are 160 * 5 / 25.4 = 31.496 pixels and 1 cm is 62.992, both within
// 0.01 of the round figures used here; an inch is 160 exactly.
TEST_F(PointerLog, MarkersStandFiveMillimetresOneCentimetreAndOneInchUp) {
    engine::Screen::SetDpi(160.0f, true);
    QORCore::ScreenResizer::UpdateScreenResizing();
    EXPECT_NEAR(DebugPrintClickEvents::mm5Offset(), 31.5f, 0.01f);
    EXPECT_NEAR(DebugPrintClickEvents::cmOffset(), 63.0f, 0.01f);
    EXPECT_FLOAT_EQ(DebugPrintClickEvents::inchOffset(), 160.0f);
    std::vector<engine::Handle<engine::GameObject>> objects;
    // The cast to RectTransform holds because CreateWith makes each marker's object with that kind
    // of transform.
    auto marker = [&](const char* name) {
        objects.push_back(engine::GameObject::CreateWith<engine::RectTransform>(name));
        return engine::HandleOf(static_cast<engine::RectTransform&>(objects.back()->transform()));
    };
    engine::Handle<engine::GameObject> object = engine::GameObject::Create("Markers");
    // The object stays inactive until its three markers are set, so that the component does not
    // start with empty handles.
    object->SetActive(false);
    auto& markers = object->AddComponent<DebugPrintClickEvents>();
    markers.mm5Pos = marker("mm5");
    markers.cm1Pos = marker("cm1");
    markers.inch1Pos = marker("inch1");
    object->SetActive(true);
    Frames(1);
    // The anchored position is in interface pixels, while the offsets are in screen pixels, so the
    // height is converted back before the comparison.
    const auto pixelsUp = [](const engine::RectTransform& rect) {
        return QORCore::ScreenResizer::GUIPixelToScreen(rect.anchoredPosition()).y;
    };
    EXPECT_NEAR(pixelsUp(*markers.mm5Pos), 31.5f, 0.01f);
    EXPECT_NEAR(pixelsUp(*markers.cm1Pos), 63.0f, 0.01f);
    EXPECT_NEAR(pixelsUp(*markers.inch1Pos), 160.0f, 0.01f);
    // Only the height is set; the marker stays at 0 sideways.
    EXPECT_EQ(markers.mm5Pos->anchoredPosition().x, 0.0f);
}

// ---- finger paths -----------------------------------------------------------------------------------

class FingerPaths : public DevToolsTest {
protected:
    // Replaces whatever the sample list holds and runs one update over it. Open and finished paths
    // carry over from one call to the next within a test, so a path can be fed in several batches.
    static void Feed(std::initializer_list<AndroidNativeInput::TouchSamples> samples) {
        AndroidNativeInput::samples().assign(samples.begin(), samples.end());
        FingerBuffer::UpdateFingerBuffer();
    }
    // The finger id is cut to eight bits, so keep it within 0 to 255. The time is in milliseconds,
    // as the predicted end's division by 1000 shows.
    static AndroidNativeInput::TouchSamples Sample(Event mode, int finger, float x, float y, int time) {
        AndroidNativeInput::TouchSamples s;
        s.mode = mode;
        s.fingerId = static_cast<std::uint8_t>(finger);
        s.pos = {x, y};
        s.sampleTime = time;
        return s;
    }
};

// The second sample is 50 ms older than the first. It is reported but still appended, so the path
// has two samples, and the mark follows the sample handled last, 50, not the highest time, 100.
TEST_F(FingerPaths, AnOlderSampleIsLoggedStillRecordedAndTheTimeMarkMovesBack) {
    Feed({Sample(Event::Begin, 1, 10, 10, 100), Sample(Event::Move, 1, 20, 10, 50)});
    EXPECT_EQ(Mentions("-------------------------- older time added: 50 action: Move finger: 1"), 1);
    // The count is asserted first because the index operator on the next line would create an
    // empty entry for a missing finger, and the check would then look at that.
    ASSERT_EQ(FingerBuffer::activeFingers().count(1), 1u);
    EXPECT_EQ(FingerBuffer::activeFingers()[1].data.size(), 2u);
    EXPECT_EQ(FingerBuffer::lastTimeAdded(), 50);
    EXPECT_TRUE(AndroidNativeInput::samples().empty()) << "the samples are consumed";
}

// Finger 3 never begins. Its move and its end each log a message of their own and open or finish
// no path. The times rise from 5 to 7, so the older-time message stays out of it.
TEST_F(FingerPaths, AMoveOrEndOfAFingerWithoutBeginIsLoggedAndChangesNothingElse) {
    Feed({Sample(Event::Move, 3, 10, 10, 5)});
    EXPECT_EQ(Mentions("Finger 3 was not found MOVE"), 1);
    Feed({Sample(Event::End, 3, 10, 10, 6)});
    EXPECT_EQ(Mentions("Finger 3 was not found END"), 1);
    EXPECT_TRUE(FingerBuffer::activeFingers().empty());
    EXPECT_TRUE(FingerBuffer::oldLines().empty());
    Feed({Sample(Event::Cancel, 3, 10, 10, 7)});
    EXPECT_TRUE(FingerBuffer::activeFingers().empty()) << "a cancel is ignored";
    // Even the ignored cancel moves the time mark on.
    EXPECT_EQ(FingerBuffer::lastTimeAdded(), 7);
}

// The begin and the move make two samples. The end only moves the path from the active fingers to
// the finished ones; if it added its own position, the path would have three.
TEST_F(FingerPaths, AnEndClosesThePathWithoutItsOwnSample) {
    Feed({Sample(Event::Begin, 4, 10, 10, 1), Sample(Event::Move, 4, 30, 10, 2),
          Sample(Event::End, 4, 30, 10, 3)});
    EXPECT_TRUE(FingerBuffer::activeFingers().empty());
    ASSERT_EQ(FingerBuffer::oldLines().size(), 1u);
    EXPECT_EQ(FingerBuffer::oldLines()[0].size(), 2u);
}

// The cancel does not close the path, so finger 2 is still open when it begins again. Its begin
// and move go to the finished paths as two samples, and the new path starts with the one sample at
// (50, 50). Without that step the new touch would be joined to the old one by a line.
TEST_F(FingerPaths, ABeginWhileItsPathIsOpenKeepsTheOldPathAsFinishedWithOneWarning) {
    Feed({Sample(Event::Begin, 2, 10, 10, 1), Sample(Event::Move, 2, 20, 20, 2),
          Sample(Event::Cancel, 2, 20, 20, 3), Sample(Event::Begin, 2, 50, 50, 4)});
    EXPECT_EQ(Mentions("Finger 2 began again before it ended"), 1);
    ASSERT_EQ(FingerBuffer::oldLines().size(), 1u);
    EXPECT_EQ(FingerBuffer::oldLines()[0].size(), 2u);
    ASSERT_EQ(FingerBuffer::activeFingers().count(2), 1u);
    ASSERT_EQ(FingerBuffer::activeFingers()[2].data.size(), 1u);
    EXPECT_EQ(FingerBuffer::activeFingers()[2].data[0].pos, engine::Vector2(50, 50));
}

// The prediction is the last position plus the last step divided by the number of frames between
// the last two samples. The step here is (13 - 10, 4 - 0) = (3, 4). Equal times would divide by
// zero, so 0.03 stands in for the frame count: x becomes 13 + 100 = 113 and y about 4 + 133.3 =
// 137.3.
TEST_F(FingerPaths, ThePredictedEndAddsTheLastStepPerFrameOfTheLastTwoSamples) {
    FingerBuffer::SampleList line = {Sample(Event::Begin, 1, 0, 0, 0)};
    EXPECT_FALSE(FingerBuffer::PredictedEnd(line)) << "fewer than three samples";
    line.push_back(Sample(Event::Move, 1, 10, 0, 0));
    line.push_back(Sample(Event::Move, 1, 13, 4, 0));
    // Equal times: the step (3, 4) divided by 0.03.
    const engine::Vector2 equal = *FingerBuffer::PredictedEnd(line);
    EXPECT_NEAR(equal.x, 13.0f + 3.0f / 0.03f, 1e-3f);
    EXPECT_NEAR(equal.y, 4.0f + 4.0f / 0.03f, 1e-3f);
    // Two frames of 1/60 s apart: half the step.
    line[1].sampleTime = 1000;
    line[2].sampleTime = 1000 + 33;
    const engine::Vector2 later = *FingerBuffer::PredictedEnd(line);
    // 33 ms are 0.033 / 0.016666668 = 1.98 frames, so x gains 3 / 1.98, about 1.515, and ends near
    // 14.515.
    const float frames = 33.0f / 1000.0f / 0.016666668f;
    EXPECT_NEAR(later.x, 13.0f + 3.0f / frames, 1e-4f);
}

TEST_F(FingerPaths, PositionsFromTheBottomLeftGoToTheUnitSquareUnflipped) {
    engine::Screen::SetSize(1280, 720);
    EXPECT_EQ(FingerBuffer::oglScreenPosToViewport({640, 360}), engine::Vector3(0.5f, 0.5f, 0.0f));
    // A conversion that flipped the height would give 1/720 here instead of 719/720. The middle of
    // the screen, checked above, cannot tell the two apart.
    const engine::Vector3 top = FingerBuffer::oglScreenPosToViewport({0, 719});
    EXPECT_FLOAT_EQ(top.y, 719.0f / 720.0f) << "the top stays at the top: the decoder counts from the bottom";
}

// A tap through the engine's desktop ring (mouse down and up without moving), drawn: a 10-pixel diagonal
// from the tap up and to the right.
class FingerDrawing : public DevRenderTest {};

TEST_F(FingerDrawing, ADesktopTapLeavesOneSampleDrawnAsATenPixelDiagonal) {
    StartDevice(160, 120);
    ASSERT_TRUE(AndroidNativeInput::Init());
    AndroidNativeInput::Enable();
    // The order matters: the pump delivers the scripted mouse events, checkNewInput turns them
    // into touch samples, and the finger buffer then takes those samples up. In another order an
    // event would wait for the next fetch.
    const auto fetch = [] {
        // The device's window has an event queue: the scripted events wait there for the pump.
        engine::Application::PumpEvents();
        AndroidNativeInput::checkNewInput();
        FingerBuffer::UpdateFingerBuffer();
    };
    engine::ScriptedInput::MouseButton(0, true, {40, 30});
    fetch();
    engine::ScriptedInput::MouseButton(0, false, {40, 30});
    fetch();
    // The press opens a path with one sample and the release closes it without adding one, so a
    // tap without movement leaves a single point. A single point has no direction, and renderList
    // draws it as a short diagonal instead.
    ASSERT_EQ(FingerBuffer::oldLines().size(), 1u);
    ASSERT_EQ(FingerBuffer::oldLines()[0].size(), 1u);
    EXPECT_EQ(FingerBuffer::oldLines()[0][0].pos, engine::Vector2(40, 30));

    // The material's pass has to be set before the lines are drawn. LoadOrtho then maps the unit
    // square to the whole screen, which is the space oglScreenPosToViewport puts the positions in.
    engine::Handle<engine::GLMaterial> lines = engine::GLMaterial::Create("lines_colored");
    ASSERT_TRUE(engine::Graphics::SetPass(*lines));
    engine::Graphics::PushMatrix();
    engine::Graphics::LoadOrtho();
    FingerBuffer::renderList(FingerBuffer::oldLines()[0], engine::Color(1, 1, 1, 1));
    engine::Graphics::PopMatrix();
    // Two vertices are one line segment.
    EXPECT_EQ(engine::Lines::lastDrawnVertices(), 2);
    const helixor::testing::Image frame = ReadScreen();
    // The image's rows run from the top, while touch positions count from the bottom: in this 120
    // pixel high frame, y = 31 is row 88. The line is white on all channels, so red alone decides.
    const auto lit = [&](int x, int yFromBottom) {
        return frame.At(x, frame.height - 1 - yFromBottom)[0] > 128;
    };
    int onDiagonal = 0;
    // Looks at the nine pixels from (41, 31) to (49, 39) and lets one be missing, since
    // rasterisers may differ on a line's end pixels.
    for (int i = 1; i < 10; ++i) onDiagonal += lit(40 + i, 30 + i) ? 1 : 0;
    EXPECT_GE(onDiagonal, 8) << "up and to the right, not mirrored";
    int mirrored = 0;
    // The downward diagonal is read from the second pixel on, so that a pixel lit right beside the
    // tap does not count as mirrored.
    for (int i = 2; i < 10; ++i) mirrored += lit(40 + i, 30 - i) ? 1 : 0;
    EXPECT_EQ(mirrored, 0);
    // (60, 50) lies on the same diagonal, 20 pixels out from the tap.
    EXPECT_FALSE(lit(60, 50)) << "it ends after 10 pixels";
}

// Each of the 12 paths has one sample whose time serves as its number, 0 to 11. Drawing cuts the
// list to ten from the front, where the oldest are, so the first one left is number 2.
TEST_F(FingerDrawing, OnlyTheTenNewestFinishedPathsAreKeptAfterADrawing) {
    StartDevice(64, 64);
    for (int i = 0; i < 12; ++i) {
        FingerBuffer::SampleList path;
        AndroidNativeInput::TouchSamples s;
        s.sampleTime = i;
        path.push_back(s);
        FingerBuffer::oldLines().push_back(path);
    }
    engine::Handle<engine::GLMaterial> lines = engine::GLMaterial::Create("lines_colored");
    ASSERT_TRUE(engine::Graphics::SetPass(*lines));
    FingerBuffer::onRenderImage({32, 32});
    ASSERT_EQ(FingerBuffer::oldLines().size(), 10u);
    EXPECT_EQ(FingerBuffer::oldLines().front()[0].sampleTime, 2) << "the two oldest went";
}

// ---- the service label, the scanline aligner, the placeholders -----------------------------------

class FakeGames : public engine::GamesService {
public:
    // The one answer the test steers. The other overrides do nothing and call none of their
    // callbacks, so anything that waits for one would wait for good.
    bool signedIn = false;
    void Activate() override {}
    bool IsLocalUserAuthenticated() const override { return signedIn; }
    void Authenticate(DoneCallback) override {}
    void SignOut() override {}
    void ReportProgress(const std::string&, double, DoneCallback) override {}
    void LoadAchievements(AchievementsCallback) override {}
    void LoadAchievementDescriptions(DescriptionsCallback) override {}
    void ReportScore(std::int64_t, const std::string&, DoneCallback) override {}
    void LoadScores(const engine::ScorePageRequest&, ScoresCallback) override {}
    void LoadUsers(const std::vector<std::string>&, UsersCallback) override {}
    void ShowAchievementsUI() override {}
    void ShowLeaderboardUI(const std::string&, std::optional<engine::ScoreTimeScope>) override {}
};

using Services = DevToolsTest;

// The label is written again every frame: changing the service or the mode shows after one more
// frame, with nothing to call on the component.
TEST_F(Services, TheSocialLabelShowsTheSignedInUserAndAdsHideIt) {
    FakeGames games;
    engine::GamesService::SetActive(&games);
    engine::Handle<engine::GameObject> object =
        engine::GameObject::CreateWith<engine::RectTransform>("Label");
    auto& label = object->AddComponent<engine::Text>();
    label.SetText("before");
    auto& apis = object->AddComponent<QORxDebugging::debugConnectedAPIs>();
    Frames(1);
    // The text the label had at the start is kept before the first update overwrites it.
    EXPECT_EQ(apis.originalText, "before");
    EXPECT_EQ(label.text(), "") << "nobody signed in";
    games.signedIn = true;
    Frames(1);
    EXPECT_EQ(label.text(), QORCore::ServiceSettings::localUserName);
    // Covers the case without a service, where the label goes empty, and also takes back the
    // pointer to the local object before the test's scope ends.
    engine::GamesService::SetActive(nullptr);
    Frames(1);
    EXPECT_EQ(label.text(), "");
    // In this mode the text component itself is switched off, not just emptied.
    apis.debugMode = QORxDebugging::debugConnectedAPIs::DebugConnectedSocialsType::ADs;
    Frames(1);
    EXPECT_FALSE(label.enabled());
}

TEST_F(Services, TheScanlineQuadCoversItsCamerasViewAndWithoutACameraNothingMoves) {
    engine::Screen::SetSize(1280, 720);
    // This object has no camera above it in the hierarchy. Its scale and position must stay as
    // they were, even though the scene does have a camera elsewhere.
    engine::Handle<engine::GameObject> lone = engine::GameObject::Create("Lone");
    lone->transform().SetLocalPosition({0, 0, 5});
    lone->AddComponent<QORxDebugging::debug_SetScanlines>();
    engine::Handle<engine::GameObject> cameraObject = engine::GameObject::Create("Camera");
    engine::Camera& camera = cameraObject->AddComponent<engine::Camera>();
    camera.fieldOfView = 60.0f;
    engine::Handle<engine::GameObject> quad = engine::GameObject::Create("Quad");
    quad->transform().SetParent(&cameraObject->transform(), false);
    quad->transform().SetLocalPosition({0, 0, 4});
    auto& corner = quad->AddComponent<QORxDebugging::debug_SetScanlines>();
    // With this flag the quad is moved as well as scaled, which the check on its x position below
    // relies on.
    corner.bottomLeftCorner = true;
    Frames(2);
    EXPECT_EQ(lone->transform().localScale(), engine::Vector3(1, 1, 1)) << "no camera, no viewport: nothing";
    EXPECT_EQ(lone->transform().localPosition(), engine::Vector3(0, 0, 5));
    // The view's height at distance 4 is 2 * tan(30 degrees) * 4, about 4.619, and its width 16/9
    // of that, about 8.211. The quad is scaled to both and moved left by half the width, about
    // 4.106, while its distance stays 4.
    const float h = 2.0f * std::tan(30.0f * 0.017453292f) * 4.0f;
    const float w = 1280.0f / 720.0f * h;
    EXPECT_NEAR(quad->transform().localScale().y, h, 1e-4f);
    EXPECT_NEAR(quad->transform().localScale().x, w, 1e-4f);
    EXPECT_NEAR(quad->transform().localPosition().x, -w / 2, 1e-4f);
    EXPECT_NEAR(quad->transform().localPosition().z, 4.0f, 1e-6f);
    camera.orthographic = true;
    camera.orthographicSize = 3.0f;
    Frames(1);
    // An orthographic view is twice its size high, 2 * 3 = 6, whatever the distance.
    EXPECT_NEAR(quad->transform().localScale().y, 6.0f, 1e-5f);
}

// A handle turns false once its object is destroyed. Both are still true after the components are
// added, so the removal happens in the first frame and not while AddComponent runs.
TEST_F(Services, TheFrameRatePlaceholdersRemoveTheirObjectsAtStart) {
    engine::Handle<engine::GameObject> a = engine::GameObject::Create("Framerate");
    a->AddComponent<QORxDebugging::Framerate>();
    engine::Handle<engine::GameObject> b = engine::GameObject::Create("FrameTimer");
    b->AddComponent<QORxDebugging::FrameTimer_Renderer>();
    EXPECT_TRUE(a && b);
    Frames(1);
    EXPECT_FALSE(a);
    EXPECT_FALSE(b);
}

}  // namespace
