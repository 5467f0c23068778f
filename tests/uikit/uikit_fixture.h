/*
 * Shapes are written as JSON text, parsed by the same reader that shape data goes through, and
 * handed to a GUISetups component that becomes the store. The fixture wraps this in a reset of the
 * global world, time and store before and after each test. A derived fixture must therefore call
 * the base SetUp first and build its store afterwards, or the reset would throw the store away.
 * Groups are looked up by group name, not by object name.
 */
#pragma once
// A clean engine world with a manual clock, log lines collected, and the GUI shape store filled
// from small fixture shapes (squares with one shape group each) instead of the shipped ones.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/game_object.h"
#include "engine/scene/log.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"
#include "shapes/shape_data_reader.h"
#include "uikit/setups/gui_setups.h"

namespace uikit_test {

// A square outline of side 2·half centred at (cx, cy), as one shape group named groupName under
// a shape object named objectName.
inline std::string SquareShapeJson(const std::string& objectName, const std::vector<std::string>& groupNames,
                                   float half = 0.5f) {
    // Two texts grow side by side: the group objects, and the list of their names by which the
    // collector refers to them. Names go in unescaped, so they must not contain quotes or
    // backslashes.
    std::string groups, list;
    for (std::size_t i = 0; i < groupNames.size(); ++i) {
        if (i > 0) {
            groups += ",";
            list += ",";
        }
        list += "\"" + groupNames[i] + "\"";
        // Groups stand 3 units apart along x, at 0, 3, 6 and so on. The outer radius is the
        // distance from centre to corner, half * sqrt(2): 0.5 gives about 0.7071, which with four
        // subdivisions makes a square of side 1.
        groups += "{\"name\": \"" + groupNames[i] + "\", \"localPosition\": [" + std::to_string(3.0f * i) +
                  ", 0, 0], \"group\": {\"falloff\": \"Laser1\", \"color\": \"Aqua\", \"extrudeGlowSize\": "
                  "0.02}, \"children\": [{\"name\": \"Plate\", \"shape\": {\"type\": \"ShapeRaw\", "
                  "\"subdivision\": 4, \"radiusInnerOuter\": [0, " +
                  std::to_string(half * 1.41421356f) + "]}}]}";
    }
    return "{\"name\": \"" + objectName +
           "\", \"setup\": {\"type\": \"GUISetup_Generic\"}, \"collector\": "
           "{\"type\": \"ShapeCollector_2D\", \"shapeRawGroups\": [" +
           list + "]}, \"children\": [" + groups + "]}";
}

inline std::unique_ptr<Helixor::GUISetup_Generic> FixtureShape(const std::string& objectName,
                                                               const std::vector<std::string>& groupNames,
                                                               float half = 0.5f) {
    auto data =
        QORMaths::QORShape::ShapeDataReader::Read(SquareShapeJson(objectName, groupNames, half), objectName);
    // Not fatal, because a fatal googletest check cannot be used in a function that returns a
    // value. The caller gets null instead.
    EXPECT_TRUE(data) << objectName;
    return data ? std::make_unique<Helixor::GUISetup_Generic>(std::move(data)) : nullptr;
}

class UikitFixture : public ::testing::Test {
protected:
    void SetUp() override {
        engine::World::Instance().Reset();
        engine::Time::Reset();
        engine::Time::UseManualClock(true);
        Helixor::GUISetups::ResetStore();
        // The sink holds this fixture's address, so TearDown has to put the earlier sink back.
        // Each line is copied, since a string_view does not own its text.
        previous_ = engine::Log::SetSink(
            [this](engine::LogLevel, engine::LogChannel, std::string_view line) { log.emplace_back(line); });
    }
    void TearDown() override {
        engine::World::Instance().Reset();
        Helixor::GUISetups::ResetStore();
        engine::Log::SetSink(std::move(previous_));
        engine::Time::UseManualClock(false);
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) engine::World::Instance().RunFrame(1.0 / 60.0);
    }
    // A store object holding the given shapes, built at once.
    Helixor::GUISetups& BuildStore(std::vector<std::unique_ptr<Helixor::GUISetup_Generic>> shapes) {
        engine::Handle<engine::GameObject> object = engine::GameObject::Create("GUISetups");
        Helixor::GUISetups& setups = object->AddComponent<Helixor::GUISetups>();
        // The shapes must be in place before initSingleton, which builds the store from them.
        setups.allShapes = std::move(shapes);
        setups.initSingleton();
        return setups;
    }
    Helixor::GUISetups& BuildSquareStore(const std::string& group = "square") {
        std::vector<std::unique_ptr<Helixor::GUISetup_Generic>> shapes;
        // Added with push_back because a unique_ptr cannot be copied out of an initializer list.
        shapes.push_back(FixtureShape("Square", {group}));
        return BuildStore(std::move(shapes));
    }

    std::vector<std::string> log;

private:
    engine::Log::Sink previous_;
};

}  // namespace uikit_test
