// What the screens check reads of every drawn element: where a mesh draws (its fading fringe left out,
// counted past the window), and whether each element keeps within the window and its button or plate
// and clear of the others; and the steering hint's two figures over the flight.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "devtools/element_reading.h"
#include "devtools/hint_reading.h"

namespace {

using namespace QORxDebugging::ElementReading;

// Objects the elements name as their own, their buttons and their plates.
const int kButtonA = 0, kButtonB = 0, kButtonC = 0, kFrameA = 0, kFrameB = 0, kFrameC = 0, kIconA = 0,
          kTick = 0, kLabelA = 0, kPlate = 0, kLabelPlate = 0, kIconOnPlate = 0, kSlider = 0, kSlotA = 0,
          kSlotB = 0, kPage = 0;

DrawnElement Element(const char* name, ElementKind kind, PixelBox extent, const void* object,
                     const void* owner = nullptr, std::vector<const void*> ancestors = {}) {
    DrawnElement element;
    element.screen = "Screen";
    element.name = name;
    element.kind = kind;
    element.extent = extent;
    element.object = object;
    element.owner = owner;
    element.ancestors = std::move(ancestors);
    if (owner != nullptr && element.ancestors.empty()) element.ancestors = {owner, &kPage};
    return element;
}

DrawnElement InButton(DrawnElement element, PixelBox button) {
    element.hasContainer = true;
    element.container = button;
    return element;
}

struct Verdict {
    bool offScreen, clipped, overlapping;
};

void Expect(const std::vector<DrawnElement>& elements, const std::vector<Verdict>& verdicts) {
    ASSERT_EQ(elements.size(), verdicts.size());
    for (std::size_t i = 0; i < elements.size(); ++i) {
        SCOPED_TRACE(elements[i].name + " " + elements[i].overlapsWith);
        EXPECT_EQ(elements[i].offScreen, verdicts[i].offScreen);
        EXPECT_EQ(elements[i].clipped, verdicts[i].clipped);
        EXPECT_EQ(elements[i].overlapping, verdicts[i].overlapping);
    }
}

const PixelBox kWindow{0, 0, 200, 100};
const PixelBox kButtonBoxA{10, 10, 90, 50};

TEST(ElementReading, AButtonsPartsKeepWithinItAndItsRingWithinTheWindow) {
    std::vector<DrawnElement> elements = {
        // The button's own frame, its icon on it and a label beside the icon.
        Element("Frame", ElementKind::Frame, kButtonBoxA, &kFrameA, &kButtonA),
        InButton(Element("Icon", ElementKind::Icon, {14, 20, 40, 40}, &kIconA, &kButtonA), kButtonBoxA),
        InButton(Element("Label", ElementKind::Label, {44, 24, 86, 36}, &kLabelA, &kButtonA), kButtonBoxA),
        // A tick two pixels past the button's top right, on the label's top row.
        InButton(Element("Tick", ElementKind::Icon, {70, 36, 92, 52}, &kTick, &kButtonA), kButtonBoxA),
        // A ring cut by the window's right edge, and one a pixel over it (rounding).
        Element("Ring", ElementKind::Frame, {150, 60, 203, 99}, &kFrameB, &kButtonB),
        Element("RingRounded", ElementKind::Frame, {150, 0, 201, 40}, &kFrameC, &kButtonC),
    };
    JudgeElements(elements, kWindow);
    Expect(elements, {{false, false, false},
                      {false, false, false},
                      {false, false, true},
                      {false, true, true},
                      {true, false, false},
                      {false, false, false}});
}

TEST(ElementReading, FiguresKeepAClearPixelAndCrossNoPlateTheyDoNotLieOn) {
    const PixelBox tile{0, 0, 120, 60};
    std::vector<DrawnElement> elements = {
        Element("TileFrame", ElementKind::Frame, tile, &kFrameA, &kButtonA),
        // An icon whose right side a label's plate cuts, in the same tile.
        Element("Shield", ElementKind::Icon, {40, 10, 66, 50}, &kIconA, &kButtonA),
        Element("LabelPlate", ElementKind::Plate, {64, 5, 110, 55}, &kLabelPlate, &kButtonA,
                {&kPlate, &kButtonA}),
        // The label on its own plate.
        Element("Value", ElementKind::Label, {70, 15, 105, 45}, &kLabelA, &kButtonA, {&kPlate, &kButtonA}),
        // Two icons side by side: the first pair touches, the second keeps a pixel between.
        Element("Left", ElementKind::Icon, {130, 10, 150, 30}, &kTick, nullptr, {&kPage}),
        Element("Right", ElementKind::Icon, {150, 10, 170, 30}, &kIconOnPlate, nullptr, {&kPage}),
        Element("Apart", ElementKind::Icon, {171, 35, 190, 55}, &kSlotA, nullptr, {&kPage}),
        Element("Apart2", ElementKind::Icon, {150, 56, 170, 70}, &kSlotB, nullptr, {&kPage}),
    };
    elements[3].plate = &kLabelPlate;
    JudgeElements(elements, kWindow);
    Expect(elements, {{false, false, false},
                      {false, false, true},
                      {false, false, true},
                      {false, false, false},
                      {false, false, true},
                      {false, false, true},
                      {false, false, false},
                      {false, false, false}});
    EXPECT_NE(elements[1].overlapsWith.find("LabelPlate"), std::string::npos);
}

TEST(ElementReading, TwoButtonsMayNotTouchAndAFigureLiesOnlyOnItsOwnButtonOrAPagePlate) {
    const PixelBox below{10, 10, 90, 40};
    const PixelBox above{60, 40, 95, 70};  // meets the first on its top row
    std::vector<DrawnElement> elements = {
        Element("Back", ElementKind::Frame, below, &kFrameA, &kButtonA),
        Element("Next", ElementKind::Frame, above, &kFrameB, &kButtonB),
        // A page's plate with an icon on it (fine) and a timer bar crossing a button's edge.
        Element("PagePlate", ElementKind::Plate, {110, 10, 190, 90}, &kPlate, nullptr, {&kPage}),
        Element("Star", ElementKind::Icon, {120, 20, 140, 40}, &kIconOnPlate, nullptr, {&kPage}),
        Element("Bar", ElementKind::Bar, {20, 35, 30, 45}, &kSlotA, nullptr, {&kSlider, &kPage}),
        // The next slot of the same slider, touching the first: one drawing.
        Element("Bar2", ElementKind::Bar, {30, 35, 40, 45}, &kSlotB, nullptr, {&kSlider, &kPage}),
        // An icon of no button lying whole on a button's frame.
        Element("Stray", ElementKind::Icon, {70, 50, 80, 60}, &kTick, nullptr, {&kPage}),
    };
    elements[4].drawing = elements[5].drawing = &kSlider;
    JudgeElements(elements, kWindow);
    Expect(elements, {{false, false, true},
                      {false, false, true},
                      {false, false, false},
                      {false, false, false},
                      {false, false, true},
                      {false, false, true},
                      {false, false, true}});
    EXPECT_NE(elements[0].overlapsWith.find("touches"), std::string::npos);
    EXPECT_NE(elements[6].overlapsWith.find("lies on"), std::string::npos);
}

TEST(ElementReading, AButtonKeepsAClearPixelFromAPlateItDoesNotLieOnWhole) {
    std::vector<DrawnElement> elements = {
        // A score plate and the exit button's ring beside it, meeting on a column.
        Element("ScorePlate", ElementKind::Plate, {10, 10, 60, 60}, &kPlate, nullptr, {&kPage}),
        Element("ExitRing", ElementKind::Frame, {60, 20, 100, 50}, &kFrameA, &kButtonA),
        // A popup's plate with its button on it, whole.
        Element("PopupPlate", ElementKind::Image, {120, 10, 190, 90}, &kLabelPlate, nullptr, {&kPage}),
        Element("PopupButton", ElementKind::Frame, {130, 20, 180, 80}, &kFrameB, &kButtonB),
        // Two plates of the page, one laid next to the other, and one crossing the second.
        Element("Side", ElementKind::Plate, {10, 70, 60, 95}, &kSlotA, nullptr, {&kPage}),
        Element("Next", ElementKind::Plate, {60, 70, 100, 95}, &kSlotB, nullptr, {&kPage}),
        Element("Across", ElementKind::Plate, {90, 60, 110, 99}, &kIconOnPlate, nullptr, {&kPage}),
    };
    JudgeElements(elements, kWindow);
    Expect(elements, {{false, false, true},
                      {false, false, true},
                      {false, false, false},
                      {false, false, false},
                      {false, false, false},
                      {false, false, true},
                      {false, false, true}});
}

TEST(ElementReading, LabelsAmongThemselvesAndElementsOfOtherScreensAreNotCompared) {
    std::vector<DrawnElement> elements = {
        Element("One", ElementKind::Label, {10, 10, 50, 30}, &kLabelA),
        Element("Two", ElementKind::Label, {20, 10, 60, 30}, &kLabelPlate),
        Element("Icon", ElementKind::Icon, {20, 10, 60, 30}, &kIconA),
    };
    elements[2].screen = "Other";
    JudgeElements(elements, kWindow);
    Expect(elements, {{false, false, false}, {false, false, false}, {false, false, false}});
}

// Two triangles over the screen rectangle, v running 0..1 from left to right.
std::vector<MeshTriangle> Quad(float x0, float y0, float x1, float y1) {
    MeshTriangle a;
    a.screen[0] = {x0, y0};
    a.screen[1] = {x1, y0};
    a.screen[2] = {x1, y1};
    a.uv[0] = {1.0f, 0.0f};
    a.uv[1] = {1.0f, 1.0f};
    a.uv[2] = {1.0f, 1.0f};
    MeshTriangle b;
    b.screen[0] = {x0, y0};
    b.screen[1] = {x1, y1};
    b.screen[2] = {x0, y1};
    b.uv[0] = {1.0f, 0.0f};
    b.uv[1] = {1.0f, 1.0f};
    b.uv[2] = {1.0f, 0.0f};
    return {a, b};
}

TEST(ElementReading, AMeshDrawsWhereItsLightIsAboveTheFringeAndIsReadPastTheWindow) {
    const LightAt light = [](float, float v) { return v; };
    // From x -20 to 80, v = (x + 20) / 100: above 0.2 from pixel 0 on (at pixel -1's centre, -0.5, it is
    // 0.195).
    const PixelBox extent = DrawnExtent(Quad(-20.0f, 10.0f, 80.0f, 30.0f), light, {-100, -100, 300, 300});
    EXPECT_EQ(extent.x0, 0);
    EXPECT_EQ(extent.x1, 80);
    EXPECT_EQ(extent.y0, 10);
    EXPECT_EQ(extent.y1, 30);
    const PixelBox pastEdge = DrawnExtent(Quad(150.0f, 10.0f, 260.0f, 30.0f),
                                          [](float, float) { return 1.0f; }, {-200, -100, 400, 200});
    EXPECT_EQ(pastEdge.x1, 260) << "read beyond a 200 pixel window";
    // A vertex alpha of 0 is a fringe that draws nothing.
    std::vector<MeshTriangle> faded = Quad(0.0f, 0.0f, 10.0f, 10.0f);
    for (MeshTriangle& t : faded) t.alpha[0] = t.alpha[1] = t.alpha[2] = 0.1f;
    EXPECT_TRUE(DrawnExtent(faded, [](float, float) { return 1.0f; }, {0, 0, 20, 20}).empty());
    const std::vector<int> pixels = DrawnPixels(
        Quad(0.0f, 0.0f, 4.0f, 2.0f), [](float, float) { return 1.0f; }, 10, 10);
    EXPECT_EQ(pixels, (std::vector<int>{0, 1, 2, 3, 10, 11, 12, 13})) << "each pixel once";
}

namespace hint = QORxDebugging::HintReading;

constexpr int kW = 10;
constexpr int kH = 4;

std::vector<std::uint8_t> Flat(std::uint8_t r, std::uint8_t g, std::uint8_t b) {
    std::vector<std::uint8_t> frame(kW * kH * 4, 255);
    for (int p = 0; p < kW * kH; ++p) {
        frame[static_cast<std::size_t>(p) * 4] = r;
        frame[static_cast<std::size_t>(p) * 4 + 1] = g;
        frame[static_cast<std::size_t>(p) * 4 + 2] = b;
    }
    return frame;
}

void Paint(std::vector<std::uint8_t>& frame, int pixel, std::uint8_t r, std::uint8_t g, std::uint8_t b) {
    frame[static_cast<std::size_t>(pixel) * 4] = r;
    frame[static_cast<std::size_t>(pixel) * 4 + 1] = g;
    frame[static_cast<std::size_t>(pixel) * 4 + 2] = b;
}

TEST(HintReading, ShareOfTheHintTurnedWhiteAndOfTheCrosshairLostInIt) {
    // A bright red wall; the hint over pixels 0..9 (row 0); the crosshair, white, over pixels 5..14.
    const std::vector<std::uint8_t> wall = Flat(230, 60, 40);
    std::vector<std::uint8_t> neither = wall, noHint = wall, noCrosshair = wall, shown = wall;
    const std::vector<int> hintPixels = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
    const std::uint8_t hue[3] = {40, 90, 110};
    for (const int p : hintPixels) {
        // Added light turns the first four white; blended, the others keep their hue.
        const bool white = p < 4;
        for (auto* frame : {&noCrosshair, &shown})
            Paint(*frame, p, white ? 250 : hue[0], white ? 250 : hue[1], white ? 250 : hue[2]);
    }
    for (int p = 5; p < 15; ++p) {
        Paint(noHint, p, 255, 255, 255);
        // With the hint drawn, the crosshair still stands out at 5 and 6 and outside the hint (10..14); at
        // 7, 8 and 9 the hint covers it.
        const bool covered = p >= 7 && p <= 9;
        Paint(shown, p, covered ? hue[0] : 255, covered ? hue[1] : 255, covered ? hue[2] : 255);
    }
    const hint::HintFigures figures = hint::ReadHint(hintPixels, {&shown, &noHint, &noCrosshair, &neither});
    EXPECT_EQ(figures.hintPixels, 5) << "where the crosshair draws, the hint is not what is seen";
    EXPECT_DOUBLE_EQ(figures.nearWhite, 4.0 / 5.0);
    EXPECT_EQ(figures.crosshairPixels, 10);
    EXPECT_DOUBLE_EQ(figures.crosshairHidden, 3.0 / 10.0);
    EXPECT_GT(figures.behindLight, 0.15);

    const hint::HintFigures none = hint::ReadHint({}, {&wall, &wall, &wall, &wall});
    EXPECT_EQ(none.nearWhite, 0.0);
    EXPECT_EQ(none.crosshairPixels, 0);
    EXPECT_EQ(none.crosshairHidden, 0.0);
}

}  // namespace
