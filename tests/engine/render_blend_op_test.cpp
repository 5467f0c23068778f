// The blend equation in a material's state: read from a shader's "blendop" line and from the
// "_BlendOp" property, numbered as the other state tables are, and a state that only changes the
// equation still blends.
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "engine/render/property_names.h"
#include "engine/render/render_state.h"
#include "engine/render/shader.h"
#include "tests/support/log_capture.h"

namespace {

using engine::BlendFactor;
using engine::BlendOp;
using engine::RenderState;

// Builds small shaders from source strings and bare RenderState values, then reads their fields
// back, so nothing is drawn. The first two tests look at the default state that parsing leaves
// behind; the other two change a RenderState by hand, once through a property id and once
// directly.
TEST(BlendOp, TheShaderLineNamesTheEquation) {
    struct Case {
        const char* word;
        BlendOp op;
    };
    const Case cases[] = {{"add", BlendOp::Add},
                          {"sub", BlendOp::Subtract},
                          {"revsub", BlendOp::ReverseSubtract},
                          {"min", BlendOp::Min},
                          {"max", BlendOp::Max}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.word);
        // The name stays the same on each pass while the source differs, so FromSource has to
        // honour the new text and not hand back the earlier shader.
        engine::Shader* shader = engine::Shader::FromSource(
            "blend_op_for_test",
            std::string("#pragma helixor blend 1 1\n#pragma helixor blendop ") + c.word + "\n");
        EXPECT_EQ(shader->defaultState().blendOp, c.op);
        EXPECT_EQ(shader->defaultState().srcBlend, BlendFactor::One);
        EXPECT_EQ(shader->defaultState().dstBlend, BlendFactor::One);
    }
}

TEST(BlendOp, AShaderWithoutTheLineAddsAndAnUnknownWordIsLoggedAndIgnored) {
    EXPECT_EQ(engine::Shader::FromSource("blend_op_plain_for_test", "#pragma helixor blend 5 10\n")
                  ->defaultState()
                  .blendOp,
              BlendOp::Add);
    // The capture starts after the plain shader is built, so the one line counted below belongs to
    // the unknown word.
    helixor::testing::LogCapture logs;
    engine::Shader* shader =
        engine::Shader::FromSource("blend_op_unknown_for_test", "#pragma helixor blendop darkest\n");
    EXPECT_EQ(shader->defaultState().blendOp, BlendOp::Add);
    ASSERT_EQ(logs.Lines().size(), 1u);
    EXPECT_NE(logs.Lines()[0].find("blendop darkest"), std::string::npos);
}

TEST(BlendOp, ThePropertyTakesTheTableNumbersAndIgnoresOthers) {
    const int id = engine::PropertyNames::ToID("_BlendOp");
    EXPECT_TRUE(RenderState::IsStateProperty(id));
    RenderState state;
    EXPECT_TRUE(state.ApplyProperty(id, 3.0f));
    EXPECT_EQ(state.blendOp, BlendOp::Min);
    EXPECT_TRUE(state.ApplyProperty(id, 4.0f));
    EXPECT_EQ(state.blendOp, BlendOp::Max);
    // Max is 4, so 5 is the first number past the table. NaN fails every ordered comparison and
    // needs a range check that rejects it.
    for (float outside : {5.0f, -1.0f, std::numeric_limits<float>::quiet_NaN()}) {
        state.ApplyProperty(id, outside);
        EXPECT_EQ(state.blendOp, BlendOp::Max) << outside;
    }
    EXPECT_TRUE(state.ApplyProperty(id, 0.0f));
    EXPECT_EQ(state.blendOp, BlendOp::Add);
}

TEST(BlendOp, OnlyTheEquationChangedStillBlends) {
    RenderState state;  // One, Zero, Add: writes the source as it is
    EXPECT_FALSE(state.blends());
    // One and Zero alone give source * 1 + destination * 0. Min compares both colours, so the
    // destination now matters.
    state.blendOp = BlendOp::Min;
    EXPECT_TRUE(state.blends());
    EXPECT_NE(state, RenderState());
}

}  // namespace
