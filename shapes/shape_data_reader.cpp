/*
 * Turns the JSON description of a modelled object into a ShapeData: a tree of nodes, the shapes
 * and groups on them, one collector and the setup entries. Load fetches the text and hands it to
 * Read, which walks the object tree first, then reads the collector and the setup, because both
 * look up objects and groups by name. References from one shape to another are gathered during the
 * walk and filled in after it, and the world matrices come last. ShapeData owns what is made, and
 * the objects refer to each other through raw pointers. Bad input is logged and replaced by a
 * default, so reading goes on to the end.
 */
#include "shapes/shape_data_reader.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <initializer_list>
#include <set>
#include <sstream>

#include "engine/math/matrix4x4.h"
#include "engine/math/quaternion.h"
#include "engine/scene/json_text.h"
#include "engine/scene/log.h"
#include "engine/scene/resources.h"
#include "shapes/mesher/shape_collector_kinds.h"
#include "shapes/mesher/shape_mesher.h"
#include "shapes/shape_effect.h"
#include "shapes/shape_mirror.h"
#include "shapes/shape_modifier.h"
#include "shapes/shape_raw.h"

namespace QORMaths::QORShape {

namespace {

using engine::Vector2;
using engine::Vector3;
using nlohmann::json;
using QORLoopTools::BooleanMode;

// A list of this type is only a view of its pairs. A named list keeps its backing array alive for
// as long as the variable lives, which is why the tables below can be passed around by value.
template <class E>
using Names = std::initializer_list<std::pair<const char*, E>>;

// Fields the values are limited to when no editor range is known: large enough for any authored
// size, small enough that a typo of a few orders of magnitude is caught.
constexpr float kLarge = 10000.0f;

}  // namespace

// Reads the fields of one JSON object into a modeller object, each checked for type and range;
// a bad field keeps its default and logs one line naming the file and the field. The fields not
// read are reported as unknown when the reader goes away.
class ShapeDataReader::Fields {
public:
    // Keeps references only: the JSON object and the characters behind the file name must outlive
    // this reader. The path is the prefix for logged field names and is empty for the top object.
    Fields(const json& object, std::string path, std::string_view file)
        : object_(object), path_(std::move(path)), file_(file) {}
    // Compares the object's keys with those that were asked for, so all reads must be done before
    // the scope ends. A value that is not an object has no keys to compare and is passed over.
    ~Fields() {
        if (!object_.is_object()) return;
        for (const auto& item : object_.items()) {
            if (read_.count(item.key()) == 0) Log(item.key(), "unknown field");
        }
    }
    // A copy would run the destructor's check a second time and log the unknown fields twice.
    Fields(const Fields&) = delete;
    Fields& operator=(const Fields&) = delete;

    // The key is marked as read before the lookup, so a field with a bad value is reported by its
    // type check alone and not again as unknown. The pointer leads into the parsed document and is
    // null when the key is absent. An explicit JSON null counts as present and goes on to the
    // caller's type check.
    const json* Find(const std::string& key) {
        read_.insert(key);
        if (!object_.is_object()) return nullptr;
        const auto it = object_.find(key);
        return it == object_.end() ? nullptr : &*it;
    }
    // Marks a key as known without looking at its value, for entries that are accepted but have no
    // effect.
    void Skip(const std::string& key) { read_.insert(key); }

    // Both limits are inclusive. The number is narrowed to float before it is compared, so
    // 10000.0001 becomes 10000 and still passes the default upper limit. The result goes through a
    // local, which leaves the caller's default untouched on failure.
    void Float(const std::string& key, float& value, float low = -kLarge, float high = kLarge) {
        const json* v = Find(key);
        if (v == nullptr) return;
        float read = 0.0f;
        if (!Number(*v, read) || read < low || read > high) {
            Log(key, "must be a number from " + Text(low) + " to " + Text(high) + "; the default is kept");
            return;
        }
        value = read;
    }
    // Accepts integers as JSON writes them: 3 passes, 3.0 is a floating value and is refused. The
    // comparison is made in long long before the cast, since 4294967301 cut down to 32 bits would
    // turn into 5 and look valid.
    void Int(const std::string& key, int& value, int low, int high) {
        const json* v = Find(key);
        if (v == nullptr) return;
        if (!v->is_number_integer() || v->get<long long>() < low || v->get<long long>() > high) {
            Log(key, "must be a whole number from " + std::to_string(low) + " to " + std::to_string(high) +
                         "; the default is kept");
            return;
        }
        value = static_cast<int>(v->get<long long>());
    }
    void Bool(const std::string& key, bool& value) {
        const json* v = Find(key);
        if (v == nullptr) return;
        if (!v->is_boolean()) {
            Log(key, "must be true or false; the default is kept");
            return;
        }
        value = v->get<bool>();
    }
    // All or nothing: with the default limits [0.5, 20000] changes neither component, because the
    // second one is out of range. The array and size tests stand first so that the element
    // accesses behind them stay within bounds.
    void Vec2(const std::string& key, Vector2& value, float low = -kLarge, float high = kLarge) {
        const json* v = Find(key);
        if (v == nullptr) return;
        float x = 0, y = 0;
        if (!v->is_array() || v->size() != 2 || !Number((*v)[0], x) || !Number((*v)[1], y) || x < low ||
            x > high || y < low || y > high) {
            Log(key, "must be [x, y] with numbers from " + Text(low) + " to " + Text(high) +
                         "; the default is kept");
            return;
        }
        value = {x, y};
    }
    void Vec3(const std::string& key, Vector3& value, float low = -kLarge, float high = kLarge) {
        const json* v = Find(key);
        if (v == nullptr) return;
        float x = 0, y = 0, z = 0;
        if (!v->is_array() || v->size() != 3 || !Number((*v)[0], x) || !Number((*v)[1], y) ||
            !Number((*v)[2], z) || x < low || x > high || y < low || y > high || z < low || z > high) {
            Log(key, "must be [x, y, z] with numbers from " + Text(low) + " to " + Text(high) +
                         "; the default is kept");
            return;
        }
        value = {x, y, z};
    }
    // Returns whether a text was read, which callers use to log a required field as missing or to
    // keep a preset value. A value of the wrong type is logged here and also gives false. An empty
    // text counts as read, so callers that need content test for it themselves.
    bool String(const std::string& key, std::string& value) {
        const json* v = Find(key);
        if (v == nullptr) return false;
        if (!v->is_string()) {
            Log(key, "must be a text");
            return false;
        }
        value = v->get<std::string>();
        return true;
    }
    // The match is exact, including upper and lower case. A value that is not a text falls through
    // to the same message as an unknown name, and that message lists the accepted names in table
    // order.
    template <class E>
    void Enum(const std::string& key, E& value, Names<E> names) {
        const json* v = Find(key);
        if (v == nullptr) return;
        if (v->is_string()) {
            for (const auto& [name, member] : names) {
                if (v->get<std::string>() == name) {
                    value = member;
                    return;
                }
            }
        }
        std::string list;
        for (const auto& entry : names) list += (list.empty() ? "" : ", ") + std::string(entry.first);
        Log(key, "must be one of " + list + "; the default is kept");
    }
    // An enumeration stored as its number (the rendering side's curve types and colour sets).
    void EnumIndex(const std::string& key, int& value, std::initializer_list<const char*> names) {
        // The position of the name in the list is the number stored: in the curve type list
        // "Laser3" is the third entry and gives 2. The order of the list is therefore part of its
        // meaning.
        const json* v = Find(key);
        if (v == nullptr) return;
        int index = 0;
        for (const char* name : names) {
            if (v->is_string() && v->get<std::string>() == name) {
                value = index;
                return;
            }
            ++index;
        }
        std::string list;
        for (const char* name : names) list += (list.empty() ? "" : ", ") + std::string(name);
        Log(key, "must be one of " + list + "; the default is kept");
    }

    // Public because the readers below also report problems that the typed methods cannot judge,
    // such as a missing required field or an unknown object name.
    void Log(const std::string& key, const std::string& what) const {
        engine::Log::Error(engine::LogChannel::Shapes,
                           "Shape data \"" + std::string(file_) + "\": " + Field(key) + ": " + what);
    }
    // Builds the dotted path of a field. In a reader whose path is "children[1]" the key "shape"
    // becomes "children[1].shape", and that string is passed on as the path of the nested reader.
    // The top reader has an empty path, so no leading dot appears.
    std::string Field(const std::string& key) const { return path_.empty() ? key : path_ + "." + key; }
    std::string_view file() const { return file_; }

private:
    // Takes whole and fractional numbers alike and writes to out only on success. The finite test
    // is needed because a NaN would slip through range checks written with < and >, as each such
    // comparison is false.
    static bool Number(const json& v, float& out) {
        if (!v.is_number()) return false;
        const double d = v.get<double>();
        if (!std::isfinite(d)) return false;
        out = static_cast<float>(d);
        return true;
    }
    // Stream output drops trailing zeros, so a limit reads "0.1" in the log where std::to_string
    // would give "0.100000".
    static std::string Text(float v) {
        std::ostringstream out;
        out << v;
        return out.str();
    }

    const json& object_;
    std::string path_;
    std::string_view file_;
    // Keys asked for so far, including those the object does not contain; the destructor checks
    // the object against this set.
    std::set<std::string> read_;
};

namespace {

using Fields = ShapeDataReader::Fields;

const Names<BooleanMode> kBlending = {
    {"Merge", BooleanMode::Merge}, {"Drill", BooleanMode::Drill}, {"Common", BooleanMode::Common}};
// Shared by the fitType of a raw shape and the fitType of a group, so a name added here is
// accepted in both places.
const Names<RegionFitMode> kFit = {
    {"None", RegionFitMode::None},
    {"CenteredOOBB", RegionFitMode::CenteredOOBB},
    {"FitRectangle_OrigoToUpRight", RegionFitMode::FitRectangle_OrigoToUpRight},
    {"FitCentered", RegionFitMode::FitCentered},
    {"CenteredMass", RegionFitMode::CenteredMass},
    {"BottomYZero", RegionFitMode::BottomYZero},
    {"FitRectangle_LeftOrigo_Height", RegionFitMode::FitRectangle_LeftOrigo_Height},
    {"SimpleScale", RegionFitMode::SimpleScale},
    {"FitHeightKeepAspect", RegionFitMode::FitHeightKeepAspect}};
// The rendering side's enumerations, stored by number in the modeller.
const std::initializer_list<const char*> kCurveTypes = {
    "Laser1",     "Laser2",     "Laser3", "Laser4", "GlowWide", "GlowSmooth", "GlowCutout",
    "Secondary1", "Secondary2", "Star1",  "Star2",  "Linear",   "Gamma"};
// The position is the stored number: Brown is 0, Purple2 is 8 and Gray is 11. Inserting a name in
// the middle would shift the number of each one after it.
const std::initializer_list<const char*> kColorSets = {"Brown",    "Yellow", "Green", "Lime",
                                                       "Metallic", "Aqua",   "Blue",  "Purple",
                                                       "Purple2",  "Pink",   "Red",   "Gray"};

// Reads the fields common to the shape kinds. It must get the same reader as the kind's own
// fields; with a second reader on the same object, each would report the other's keys as unknown.
void ReadShapeBase(Fields& in, ShapeBase& shape) {
    in.Enum("blending", shape.blending, kBlending);
    in.Bool("imSourceForOtherShapes", shape.imSourceForOtherShapes);
    in.Bool("enabled", shape.enabled);
}

// Fills a freshly made shape, so a field left out of the JSON keeps the value the ShapeRaw was
// constructed with. Calls without limits use the wide range of -10000 to 10000. Fields are checked
// one by one and not against each other.
void ReadShapeRaw(Fields& in, ShapeRaw& s) {
    in.Enum<ShapeRaw::ShapeType>(
        "shape", s.shape,
        {{"Primitive", ShapeRaw::ShapeType::Primitive}, {"Star", ShapeRaw::ShapeType::Star}});
    in.Int("subdivision", s.subdivision, 3, 1024);
    in.Vec2("radiusInnerOuter", s.radiusInnerOuter);
    in.Vec2("preScale", s.preScale);
    in.Float("preAngle", s.preAngle);
    in.Vec2("angleStartEnd", s.angleStartEnd);
    in.Vec2("arcShifter", s.arcShifter);
    in.Vec2("squeezeTopBot", s.squeezeTopBot);
    in.Enum<ShapeRaw::CloneType>("cloneType", s.cloneType,
                                 {{"None", ShapeRaw::CloneType::None},
                                  {"Linear", ShapeRaw::CloneType::Linear},
                                  {"Grid", ShapeRaw::CloneType::Grid},
                                  {"Radial", ShapeRaw::CloneType::Radial}});
    in.Int("cloneCount", s.cloneCount, 0, 1000);
    in.Int("cloneColumns", s.cloneColumns, 0, 1000);
    in.Vec2("cloneSpacing", s.cloneSpacing);
    in.Vec2("cloneAngleRange", s.cloneAngleRange);
    in.Bool("cloneHalfShiftEveryLine", s.cloneHalfShiftEveryLine);
    in.Bool("cloneCenterResultAfter", s.cloneCenterResultAfter);
    in.Enum("fitType", s.fitType, kFit);
    in.Vec2("fitArea", s.fitArea);
    in.Vec2("finalScale", s.finalScale);
    in.Float("finalRotation", s.finalRotation);
    in.Enum<ShapeRaw::HelperFlip>("flipMode", s.flipMode,
                                  {{"None", ShapeRaw::HelperFlip::None},
                                   {"Flip_X", ShapeRaw::HelperFlip::Flip_X},
                                   {"Flip_Y", ShapeRaw::HelperFlip::Flip_Y},
                                   {"Flip_90", ShapeRaw::HelperFlip::Flip_90}});
    in.Bool("debugInverseAllStripDirections", s.debugInverseAllStripDirections);
    in.Bool("rotateHalfSubdivisionAngle", s.rotateHalfSubdivisionAngle);
}

// Does not touch copyFrom: the object it names may not exist yet, so ReadObject records the name
// and Read fills the pointer in later. The same holds for the effect reader below.
void ReadShapeMirror(Fields& in, ShapeMirror& s) {
    using M = ShapeMirror;
    in.Enum<M::CopyMode>("copyMode", s.copyMode,
                         {{"Copy", M::CopyMode::Copy},
                          {"Mirror_X", M::CopyMode::Mirror_X},
                          {"Mirror_Y", M::CopyMode::Mirror_Y},
                          {"Mirror_XY", M::CopyMode::Mirror_XY},
                          {"Clone_Grid_Columns", M::CopyMode::Clone_Grid_Columns},
                          {"Clone_Grid_Rows", M::CopyMode::Clone_Grid_Rows},
                          {"Clone_Linear", M::CopyMode::Clone_Linear},
                          {"Clone_Radial", M::CopyMode::Clone_Radial},
                          {"Clone_Sectors", M::CopyMode::Clone_Sectors}});
    in.Bool("centerInputBeforeUsing", s.centerInputBeforeUsing);
    in.Int("cloneCount", s.cloneCount, 0, 1000);
    in.Int("gridModulus", s.gridModulus, 0, 1000);
    in.Enum<M::HalfShiftMode>("halfShiftMode", s.halfShiftMode,
                              {{"None", M::HalfShiftMode::None},
                               {"Sideways", M::HalfShiftMode::Sideways},
                               {"UpDown", M::HalfShiftMode::UpDown}});
    in.Enum<M::EachRotationMode>("rotationMode", s.rotationMode,
                                 {{"None", M::EachRotationMode::None},
                                  {"Each", M::EachRotationMode::Each},
                                  {"Column", M::EachRotationMode::Column},
                                  {"Row", M::EachRotationMode::Row}});
    in.Vec2("eachAngleRange", s.eachAngleRange);
    in.Vec2("eachPosOffset", s.eachPosOffset);
    in.Enum<M::EachScalingMode>("sizeMode", s.sizeMode,
                                {{"None", M::EachScalingMode::None},
                                 {"Each_Centered", M::EachScalingMode::Each_Centered},
                                 {"Each_Bottom", M::EachScalingMode::Each_Bottom},
                                 {"Each_Top", M::EachScalingMode::Each_Top}});
    in.Vec2("sizeStart", s.sizeStart);
    in.Vec2("sizeEnd", s.sizeEnd);
    in.Vec2("cloneArcRange", s.cloneArcRange);
    in.Vec2("cloneArcOffset", s.cloneArcOffset);
    in.Bool("skipLastClone", s.skipLastClone);
    in.Float("sectorSpacing", s.sectorSpacing);
}

void ReadShapeEffect(Fields& in, ShapeEffect& s) {
    using E = ShapeEffect::EffectType;
    in.Enum<E>("effectType", s.effectType,
               {{"GrowShrink", E::GrowShrink},
                {"Rotate", E::Rotate},
                {"Shear_X", E::Shear_X},
                {"Shear_Y", E::Shear_Y},
                {"Squeeze_Linear_X", E::Squeeze_Linear_X},
                {"Squeeze_Radial_Y", E::Squeeze_Radial_Y}});
    in.Float("effectValue", s.effectValue);
    in.Float("effectCenter", s.effectCenter);
    in.Vec2("effectSpecial", s.effectSpecial);
}

// Unlike a mirror or an effect, a modifier gets no source by name, so a copyFrom key on one is
// logged as an unknown field. The effect names ending in OBSOLETE are still accepted, and data
// that uses them reads without an error.
void ReadShapeModifier(Fields& in, ShapeModifier& s) {
    using E = ShapeModifier::EffectType;
    using B = ShapeModifier::BevelMode;
    in.Enum<E>("effectType", s.effectType,
               {{"Rotate", E::Rotate},
                {"Shear_OBSOLETE", E::Shear_OBSOLETE},
                {"Squeeze_Linear", E::Squeeze_Linear},
                {"Bevel_OBSOLETE", E::Bevel_OBSOLETE},
                {"SeparateX", E::SeparateX}});
    in.Bool("flipAxis", s.flipAxis);
    in.Float("effectValue", s.effectValue);
    in.Float("effectCenter", s.effectCenter);
    in.Float("rotateValue", s.rotateValue);
    in.Float("shearPower", s.shearPower);
    in.Vec2("squeezeParameters", s.squeezeParameters);
    in.Bool("removeLineVertices", s.removeLineVertices);
    in.Float("removeStraightAngleThreshold", s.removeStraightAngleThreshold, 0.0f, 180.0f);
    in.Bool("doInitialVertexMerging", s.doInitialVertexMerging);
    in.Float("mergeInitialVerticesDistance", s.mergeInitialVerticesDistance, 0.0f, 10.0f);
    in.Enum<B>("bevelMode", s.bevelMode,
               {{"None", B::None},
                {"RelativeRadiusToLineLength", B::RelativeRadiusToLineLength},
                {"AbsoluteRadius", B::AbsoluteRadius}});
    in.Float("bevelConvexAnglesBiggerThan", s.bevelConvexAnglesBiggerThan, 0.0f, 180.0f);
    in.Float("bevelConcaveAnglesBiggerThan", s.bevelConcaveAnglesBiggerThan, 0.0f, 180.0f);
    in.Int("bevelSegments", s.bevelSegments, 1, 64);
    in.Float("bevelSegmentsPerRad", s.bevelSegmentsPerRad, 0.0f, 1000.0f);
    in.Float("bevelRadius", s.bevelRadius, 0.0f, kLarge);
    in.Float("bevelRadiusScale", s.bevelRadiusScale, 0.0f, kLarge);
    in.Float("bevelRadiusLimit", s.bevelRadiusLimit, 0.0f, 0.5f);
    in.Bool("doFinalVertexMerging", s.doFinalVertexMerging);
    in.Float("mergeFinalVerticesDistance", s.mergeFinalVerticesDistance, 0.0f, 10.0f);
    in.Bool("debugEnableBoxKiller", s.debugEnableBoxKiller);
    in.Vec2("debugKillBoxCenter", s.debugKillBoxCenter);
    in.Vec2("debugKillBoxSize", s.debugKillBoxSize);
}

// The curve type and the colour are plain ints here, set through the list positions, while
// extrudeMode and fitType are real enumerations matched by name.
void ReadGroup(Fields& in, ShapeRawGroup& g) {
    using X = ShapeRawGroup::ExtrudeDetailMode;
    in.EnumIndex("falloff", g.falloff, kCurveTypes);
    in.EnumIndex("color", g.color, kColorSets);
    in.Bool("imUniqueMaterial", g.imUniqueMaterial);
    in.Float("brightness", g.brightness);
    in.Float("power", g.power);
    in.Enum<X>("extrudeMode", g.extrudeMode,
               {{"Weld_Collapsed_Vertices_Only", X::Weld_Collapsed_Vertices_Only},
                {"New_Loop_On_Each_Weld_3D", X::New_Loop_On_Each_Weld_3D}});
    in.Float("extrudeGlowSize", g.extrudeGlowSize, 0.0f, kLarge);
    in.Float("extrudeMergeThreshold", g.extrudeMergeThreshold, 0.0f, kLarge);
    in.Enum("fitType", g.fitType, kFit);
    in.Vec2("fitArea", g.fitArea);
    in.Vec2("finalScale", g.finalScale);
    in.Float("finalAngle", g.finalAngle);
    in.Bool("mergeFinalVertices", g.mergeFinalVertices);
    in.Float("mergeVerticesDistance", g.mergeVerticesDistance, 0.0f, kLarge);
}

void ReadEdgeRules(Fields& in, EdgeRuleSettings& e) {
    using R = EdgeRuleSettings::RimLoopMode;
    if (const json* rules = in.Find("edgeRules")) {
        if (!rules->is_array()) {
            in.Log("edgeRules", "must be a list of rules");
        } else {
            for (std::size_t i = 0; i < rules->size(); ++i) {
                // Each rule has a reader of its own that ends with the loop pass, so its unknown
                // fields are logged under its own index, for example
                // "collector.edgeRuleSettings.edgeRules[2]". A rule with a bad field is still
                // added, with the default in that field, so the later rules keep their places.
                Fields rule((*rules)[i], in.Field("edgeRules[" + std::to_string(i) + "]"), in.file());
                EdgeRuleSettings::EdgeRuleSetting r;
                rule.Enum<R>("loopMode", r.loopMode,
                             {{"None", R::None},
                              {"ExtrudeLoopBorders", R::ExtrudeLoopBorders},
                              {"ExtrudeSegmentBorders", R::ExtrudeSegmentBorders},
                              {"FaceOutline", R::FaceOutline},
                              {"BevelLoopBorders", R::BevelLoopBorders},
                              {"BevelSegmentBorders", R::BevelSegmentBorders},
                              {"AllEdges", R::AllEdges}});
                rule.Int("nthBorder", r.nthBorder, 0, 1000);
                rule.Int("offset", r.offset, 0, 1000);
                e.edgeRules.push_back(r);
            }
        }
    }
    in.Float("aspectOfEnds", e.aspectOfEnds, 0.0f, kLarge);
    in.Float("baseScale", e.baseScale, 0.0f, kLarge);
    in.EnumIndex("laserType", e.laserType, kCurveTypes);
    in.EnumIndex("color", e.color, kColorSets);
}

// The mesh stores raw pointers to the curve and the edge rules, while the two unique_ptr
// parameters own them. ReadCollector passes members of ShapeData for these, so the pointers stay
// good as long as that data lives and the members are not replaced.
void ReadSingleMesh(Fields& c, ShapeCollector_SingleMesh& mesh,
                    std::unique_ptr<engine::AnimationCurve>& curveOut,
                    std::unique_ptr<EdgeRuleSettings>& rulesOut) {
    using S = ShapeCollector_SingleMesh;
    using P = QORMesh::MesherHelper::PrimitiveTypes;
    c.Enum<P>("imPrimitive", mesh.imPrimitive,
              {{"None", P::None},
               {"Tetrahedron", P::Tetrahedron},
               {"Cube", P::Cube},
               {"Octahedron", P::Octahedron},
               {"Icosahedron", P::Icosahedron}});
    c.Bool("makeFlippedMirrorSideAlso", mesh.makeFlippedMirrorSideAlso);
    c.Enum<S::UVCreationMode1>("uvFrontMode", mesh.uvFrontMode,
                               {{"None", S::UVCreationMode1::None},
                                {"FitEachFace", S::UVCreationMode1::FitEachFace},
                                {"FirAllFaces", S::UVCreationMode1::FirAllFaces},
                                {"World", S::UVCreationMode1::World}});
    c.Vec2("flipFaceUV", mesh.flipFaceUV);
    c.Bool("flipBackFace", mesh.flipBackFace);
    c.Vec2("uvWorldScale", mesh.uvWorldScale);
    c.Enum<S::UVCreationMode2>(
        "uvBevelMode", mesh.uvBevelMode,
        {{"Quads", S::UVCreationMode2::Quads}, {"RunAround", S::UVCreationMode2::RunAround}});
    c.Vec2("flipBevelUV", mesh.flipBevelUV);
    // Extrude and inset share one set of mapping names; the base of the inset uses an enumeration
    // of its own, without the plain stretched quads.
    const Names<S::UVCreationMode3> mode3 = {
        {"Quads", S::UVCreationMode3::Quads},
        {"QuadsStretchedFullLength", S::UVCreationMode3::QuadsStretchedFullLength},
        {"RunAround", S::UVCreationMode3::RunAround},
        {"RunAroundStretchedFullLength", S::UVCreationMode3::RunAroundStretchedFullLength}};
    c.Enum("uvExtrudeMode", mesh.uvExtrudeMode, mode3);
    c.Vec2("flipExtrudeUV", mesh.flipExtrudeUV);
    c.Enum("uvInsetMode", mesh.uvInsetMode, mode3);
    c.Vec2("flipInsetUV", mesh.flipInsetUV);
    c.Enum<S::UVCreationInsetMode>(
        "uvInsetBaseMode", mesh.uvInsetBaseMode,
        {{"Quads", S::UVCreationInsetMode::Quads},
         {"RunAround", S::UVCreationInsetMode::RunAround},
         {"RunAroundStretchedFullLength", S::UVCreationInsetMode::RunAroundStretchedFullLength}});
    c.Vec2("flipInsetBaseUV", mesh.flipInsetBaseUV);
    c.Float("extrusionDistance", mesh.extrusionDistance, 0.0f, 5.0f);
    c.Float("extrusionCurveScale", mesh.extrusionCurveScale, 0.1f, 2.0f);
    c.Enum<S::NormalMode>("normalSmoothing", mesh.normalSmoothing,
                          {{"Remove", S::NormalMode::Remove},
                           {"Ignore", S::NormalMode::Ignore},
                           {"HardEdges", S::NormalMode::HardEdges},
                           {"SmoothAll", S::NormalMode::SmoothAll},
                           {"SmoothBevel", S::NormalMode::SmoothBevel},
                           {"SmoothExtrusion", S::NormalMode::SmoothExtrusion},
                           {"SmoothBevelAndExtrusion", S::NormalMode::SmoothBevelAndExtrusion}});
    c.Float("normalFlatness", mesh.normalFlatness, 0.0f, 1.0f);
    c.Bool("keepFacesFlat", mesh.keepFacesFlat);
    // The names are combined with OR, so their order and repeats make no difference. The result is
    // stored only if each entry is known: one wrong name rejects the whole list and keeps the
    // default. An empty list is valid and sets the flags to 0, which is not the same as leaving
    // the field out.
    if (const json* flags = c.Find("partPreAlignment")) {
        static const std::pair<const char*, int> names[] = {
            {"ZBottomToOrigo", ShapeMesher::ZBottomToOrigo},
            {"ZBottomToUpwards", ShapeMesher::ZBottomToUpwards},
            {"YBottomToOrigo", ShapeMesher::YBottomToOrigo},
            {"Rotate180FaceForwardZ", ShapeMesher::Rotate180FaceForwardZ},
            {"YMassCentered", ShapeMesher::YMassCentered},
            {"ZMassCentered", ShapeMesher::ZMassCentered},
            {"XMassCentered", ShapeMesher::XMassCentered}};
        int value = 0;
        bool ok = flags->is_array();
        // A value that is not a list is replaced by an empty array, so the body never runs on it.
        // The conditional yields a temporary, which the range-based for keeps alive until the loop
        // ends.
        for (const json& flag : ok ? *flags : json::array()) {
            bool known = false;
            for (const auto& [name, bit] : names) {
                if (flag.is_string() && flag.get<std::string>() == name) {
                    value |= bit;
                    known = true;
                }
            }
            ok = ok && known;
        }
        if (ok)
            mesh.partPreAlignment = value;
        else
            c.Log("partPreAlignment", "must be a list of alignment flags; the default is kept");
    }
    c.Float("partPreScale", mesh.partPreScale, 0.1f, 2.0f);
    c.Float("insetEffectScale", mesh.insetEffectScale, -1.0f, 10.0f);
    c.Float("explosionTriangleSize", mesh.explosionTriangleSize, 0.0f, 100.0f);
    c.Bool("createRaycast2D", mesh.createRaycast2D);
    // Each key is a list of four numbers, as in [[0, 0, 1, 1], [1, 1, 1, 1]]. The ok flag stays
    // false once one key fails, so nothing more is collected and the partial list is dropped. An
    // empty list is refused as well, so a curve made here has at least one key.
    if (const json* curve = c.Find("extrusionCurve")) {
        std::vector<engine::Keyframe> keys;
        bool ok = curve->is_array() && !curve->empty();
        for (const json& key : ok ? *curve : json::array()) {
            // The size is tested before any element is accessed, because indexing a constant JSON
            // array past its end is undefined.
            ok = ok && key.is_array() && key.size() == 4;
            for (std::size_t i = 0; ok && i < 4; ++i)
                ok = key[i].is_number() && std::isfinite(key[i].get<double>());
            if (ok)
                keys.emplace_back(key[0].get<float>(), key[1].get<float>(), key[2].get<float>(),
                                  key[3].get<float>());
        }
        if (ok) {
            curveOut = std::make_unique<engine::AnimationCurve>(keys);
            mesh.extrusionCurve = curveOut.get();
        } else {
            c.Log("extrusionCurve", "must be a list of [time, value, in, out] keys; none is used");
        }
    }
    // The mere presence of the field creates the settings, with their defaults where nothing valid
    // is given. Without it the mesh's pointer stays as constructed.
    if (const json* rules = c.Find("edgeRuleSettings")) {
        Fields e(*rules, c.Field("edgeRuleSettings"), c.file());
        rulesOut = std::make_unique<EdgeRuleSettings>();
        ReadEdgeRules(e, *rulesOut);
        mesh.edgeRuleSettings = rulesOut.get();
    }
}
}  // namespace

// The root exists from the start, as element 0 of both lists and with no parent. From here on
// nodes_ and entries_ grow together, so the same index means the same object in both; ReadObject
// relies on this.
ShapeData::ShapeData() {
    nodes_.push_back(std::make_unique<ShapeNode>());
    entries_.push_back({nodes_.front().get(), nullptr, {}});
}

ShapeData::~ShapeData() {
    // Groups hold pooled loops built from the shapes; they go first.
    groups_.clear();
}

// Linear search in hierarchy order, where the first match wins. The result points at the node
// itself and not into the vector, so it stays valid when more nodes are added.
ShapeNode* ShapeData::FindNode(std::string_view name) {
    for (const auto& node : nodes_)
        if (node->name == name) return node.get();
    return nullptr;
}

// A group has no name of its own and is found by the name of the object that carries it.
ShapeRawGroup* ShapeData::FindGroup(std::string_view name) {
    for (const auto& group : groups_)
        if (group->node != nullptr && group->node->name == name) return group.get();
    return nullptr;
}

// Null has two possible causes: no object has the name, or the object has no shape.
ShapeBase* ShapeData::FindShape(std::string_view name) {
    ShapeNode* node = FindNode(name);
    return node != nullptr ? node->shape : nullptr;
}

// The setup keeps object names rather than pointers, so the node is looked up again on each call.
// The field is the JSON key without the "setup." prefix used in log lines.
ShapeNode* ShapeData::SetupPart(std::string_view field) {
    for (const auto& [key, object] : setupParts)
        if (key == field) return FindNode(object);
    return nullptr;
}

// The node must belong to this data; for any other node the root's placement is returned, and
// writing to it would move the whole object. A change reaches the world matrices only with the
// next UpdateMatrices. The reference points into a vector and does not survive the adding of
// entries.
ShapeData::Placement& ShapeData::PlacementOf(ShapeNode& node) {
    for (Entry& entry : entries_)
        if (entry.node == &node) return entry.placement;
    return entries_.front().placement;
}

// One pass is enough, because a parent's world matrix is already new when its children multiply by
// it. The parent stands on the left: with a parent at x = 2 scaled by 2, unrotated, a child at
// local x = 3 ends up at 2 + 2 * 3 = 8. Must run again after any placement changes.
void ShapeData::UpdateMatrices() {
    // Parents come before their children in hierarchy order.
    for (Entry& entry : entries_) {
        const Placement& p = entry.placement;
        const engine::Matrix4x4 local =
            engine::Matrix4x4::TRS(p.position, engine::Quaternion::Euler(p.eulerAngles), p.scale);
        entry.node->localPosition = p.position;
        entry.node->localToWorld = entry.parent != nullptr ? entry.parent->localToWorld * local : local;
    }
}

// State carried through the recursion over the object tree. It refers to the ShapeData and the
// file name without owning them, so it must not outlive the call to Read.
struct ShapeDataReader::Reading {
    ShapeData& data;
    std::string_view file;
    // Mirrors and effects wait for every object to exist before their source is looked up:
    // the source slot, the field's path and the object's name.
    struct Source {
        // Address of the pointer member inside the waiting shape. The shape lives on the heap, so
        // the address holds while the shape is handed from one unique_ptr to the next and while
        // the list of shapes grows.
        ShapeBase** slot;
        std::string field;
        std::string object;
    };
    std::vector<Source> sources;
};

// Reads one object and then, by recursion, its children. The caller has already added the node and
// its entry at the given index. The node pointer taken here stays valid while deeper calls enlarge
// the vectors, since only the unique_ptrs move.
void ShapeDataReader::ReadObject(Reading& r, Fields& in, std::size_t index) {
    ShapeData& data = r.data;
    ShapeNode* node = data.nodes_[index].get();
    // An object without a name is logged but kept, so its shape and its children are still read.
    if (!in.String("name", node->name) || node->name.empty()) in.Log("name", "missing");
    in.Bool("activeSelf", node->activeSelf);
    in.Vec3("localPosition", data.entries_[index].placement.position);
    in.Vec3("localEulerAngles", data.entries_[index].placement.eulerAngles, -3600.0f, 3600.0f);
    in.Vec3("localScale", data.entries_[index].placement.scale);
    if (const json* group = in.Find("group")) {
        Fields g(*group, in.Field("group"), r.file);
        auto made = std::make_unique<ShapeRawGroup>();
        // Needed for lookup: FindGroup compares the name of this node and skips groups without
        // one.
        made->node = node;
        ReadGroup(g, *made);
        data.groups_.push_back(std::move(made));
    }
    if (const json* shape = in.Find("shape")) {
        // This reader lives to the end of the block, so the type, the fields of the kind, copyFrom
        // and the common fields are all marked in one set before unknown keys are reported.
        Fields s(*shape, in.Field("shape"), r.file);
        std::string type;
        if (!s.String("type", type)) s.Log("type", "missing: the object has no shape");
        std::unique_ptr<ShapeBase> made;
        ShapeBase** source = nullptr;
        if (type == "ShapeRaw") {
            auto raw = std::make_unique<ShapeRaw>();
            ReadShapeRaw(s, *raw);
            made = std::move(raw);
        } else if (type == "ShapeMirror") {
            auto mirror = std::make_unique<ShapeMirror>();
            ReadShapeMirror(s, *mirror);
            // Taken before the move on the next line, which leaves mirror empty. The move
            // transfers ownership only, so the address remains correct afterwards.
            source = &mirror->copyFrom;
            made = std::move(mirror);
        } else if (type == "ShapeEffect") {
            auto effect = std::make_unique<ShapeEffect>();
            ReadShapeEffect(s, *effect);
            source = &effect->copyFrom;
            made = std::move(effect);
        } else if (type == "ShapeModifier") {
            auto modifier = std::make_unique<ShapeModifier>();
            ReadShapeModifier(s, *modifier);
            made = std::move(modifier);
        } else if (!type.empty()) {
            s.Log("type", "'" + type + "' is none of ShapeRaw, ShapeMirror, ShapeEffect, ShapeModifier");
        }
        if (source != nullptr) {
            std::string object;
            // The name is only recorded, because the source may come later in the file: the first
            // child can mirror the fourth. The full field path is stored with it, as this reader
            // is gone by the time the name is resolved.
            if (s.String("copyFrom", object) && !object.empty())
                r.sources.push_back({source, s.Field("copyFrom"), object});
            else
                s.Log("copyFrom", "missing: the shape has no source");
        }
        // Empty when the type was missing or unknown; the node then stays in the tree without a
        // shape. Otherwise shapes_ takes ownership, and the node and the shape point at each
        // other.
        if (made) {
            ReadShapeBase(s, *made);
            made->node = node;
            node->shape = made.get();
            data.shapes_.push_back(std::move(made));
        }
    }
    const json* children = in.Find("children");
    if (children == nullptr) return;
    if (!children->is_array()) {
        in.Log("children", "must be a list of objects");
        return;
    }
    for (std::size_t i = 0; i < children->size(); ++i) {
        // The size before the push is the index of the new child in both lists. Each child is
        // added before its own children and after its parent, which is the order UpdateMatrices
        // needs. A root with children A and B, where A has a child A1, gives root 0, A 1, A1 2 and
        // B 3.
        const std::size_t child = data.nodes_.size();
        data.nodes_.push_back(std::make_unique<ShapeNode>());
        data.entries_.push_back({data.nodes_.back().get(), node, {}});
        node->children.push_back(data.nodes_.back().get());
        Fields c((*children)[i], in.Field("children[" + std::to_string(i) + "]"), r.file);
        // The node has already been added, so a bad element stays as an unnamed child with default
        // placement, and the positions in node->children keep matching the JSON list.
        if (!(*children)[i].is_object()) {
            c.Log("", "must be an object");
            continue;
        }
        ReadObject(r, c, child);
    }
}

// Runs after the object tree has been read, as it picks from the finished groups. A collector is
// set on each path through the function, falling back to a single mesh, so the code after the
// branches can use it without a check.
void ShapeDataReader::ReadCollector(Reading& r, Fields& top) {
    ShapeData& data = r.data;
    const json* collector = top.Find("collector");
    std::vector<std::string> groupNames;
    bool groupsListed = false;
    if (collector == nullptr) {
        top.Log("collector", "missing: a single-mesh collector with its defaults is used");
        data.collector_ = std::make_unique<ShapeCollector_SingleMesh>();
    } else {
        Fields c(*collector, "collector", r.file);
        // Preset so that a missing or wrongly typed "type" leads to the single-mesh branch, where
        // the remaining fields are still read.
        std::string kind = "ShapeCollector_SingleMesh";
        if (!c.String("type", kind)) c.Log("type", "missing: a single-mesh collector is used");
        if (kind == "ShapeCollector_2D") {
            auto flat = std::make_unique<ShapeCollector_2D>();
            c.Float("BakeAntialiasingDistance", flat->BakeAntialiasingDistance, 0.0f, 0.1f);
            c.Bool("killFrontFaceNGON", flat->killFrontFaceNGON);
            data.collector_ = std::move(flat);
        } else if (kind == "ShapeCollector") {
            data.collector_ = std::make_unique<ShapeCollector>();
        } else {
            if (kind != "ShapeCollector_SingleMesh")
                c.Log("type", "'" + kind + "' is no collector; a single-mesh collector is used");
            auto mesh = std::make_unique<ShapeCollector_SingleMesh>();
            ReadSingleMesh(c, *mesh, data.extrusionCurve_, data.edgeRules_);
            data.collector_ = std::move(mesh);
        }
        // Common to the collector kinds, hence read through the base pointer once the kind is
        // settled and before the reader reports unknown keys.
        c.Float("globalScale", data.collector_->globalScale, 1.0f, 100.0f);
        c.Float("bevelZShift", data.collector_->bevelZShift, 0.0f, 0.5f);
        c.Int("BevelSubdivision", data.collector_->BevelSubdivision, 0, 10);
        c.Float("BevelRoundness", data.collector_->BevelRoundness, 0.0f, 1.0f);
        // Three cases: without the list, all groups are used and nothing is logged; a value that
        // is not a list, or a list with an entry that is not a text, is logged and also gives all
        // groups; an empty list is valid and gives none.
        if (const json* list = c.Find("shapeRawGroups")) {
            groupsListed = list->is_array();
            // The range is evaluated once, so clearing the flag inside the loop does not change
            // the list being walked. Names gathered before a bad entry go unused, because the flag
            // decides below.
            for (const json& name : groupsListed ? *list : json::array()) {
                groupsListed = groupsListed && name.is_string();
                if (name.is_string()) groupNames.push_back(name.get<std::string>());
            }
            if (!groupsListed) c.Log("shapeRawGroups", "must be a list of group names; every group is used");
        }
    }
    data.collector_->node = &data.root();
    if (!groupsListed) {
        for (const auto& group : data.groups_) data.collector_->shapeRawGroups.push_back(group.get());
        return;
    }
    // Groups are taken in the order the JSON lists them, not in hierarchy order, and a name listed
    // twice is added twice. An unknown name is logged and the others are still used.
    for (const std::string& name : groupNames) {
        if (ShapeRawGroup* group = data.FindGroup(name))
            data.collector_->shapeRawGroups.push_back(group);
        else
            top.Log("collector.shapeRawGroups", "no group '" + name + "'");
    }
}

// Apart from "type" the keys are free, and the kind of the value decides its meaning: a text names
// an object, a number is a value. This is why the entries are walked directly and no key is
// reported as unknown. The JSON object keeps its keys sorted, so the entries arrive in
// alphabetical order and not as written.
void ShapeDataReader::ReadSetup(Reading& r, Fields& top) {
    ShapeData& data = r.data;
    const json* setup = top.Find("setup");
    if (setup == nullptr || !setup->is_object()) {
        top.Log("setup", setup == nullptr ? "missing" : "must be an object");
        return;
    }
    for (const auto& item : setup->items()) {
        const std::string field = "setup." + item.key();
        if (item.key() == "type") {
            if (item.value().is_string())
                data.setupType = item.value().get<std::string>();
            else
                top.Log(field, "must be a text");
        } else if (item.value().is_string()) {
            const std::string object = item.value().get<std::string>();
            // Checked while reading so that a wrong name is logged with its field; this needs the
            // object tree to be complete. Only names that were found are stored.
            if (data.FindNode(object) == nullptr)
                top.Log(field, "no object '" + object + "'");
            else
                data.setupParts.emplace_back(item.key(), object);
        } else if (item.value().is_number() && std::isfinite(item.value().get<double>())) {
            data.setupValues.emplace_back(item.key(), item.value().get<float>());
        } else {
            top.Log(field, "must name an object or be a number");
        }
    }
    if (data.setupType.empty()) top.Log("setup.type", "missing");
}

// Never returns null. Text that does not hold a JSON object is logged and gives data with just the
// root and a default single-mesh collector.
std::unique_ptr<ShapeData> ShapeDataReader::Read(std::string_view text, std::string_view fileName) {
    auto data = std::make_unique<ShapeData>();
    Reading r{*data, fileName, {}};
    std::string invalid;
    // Text that cannot be parsed becomes a JSON null and fails the same test as valid JSON of
    // another kind; whether invalid is empty then selects the message. The document needs a name
    // of its own, because the field readers hold references into it.
    const json root = engine::ParseJsonText(text, invalid).value_or(json());
    if (!root.is_object()) {
        engine::Log::Error(engine::LogChannel::Shapes,
                           "Shape data \"" + std::string(fileName) + "\": " +
                               (invalid.empty() ? "not a JSON object" : "not valid JSON (" + invalid + ")"));
        data->collector_ = std::make_unique<ShapeCollector_SingleMesh>();
        data->collector_->node = &data->root();
        return data;
    }
    {
        // The block ends the top reader as soon as the three readers have asked for their keys, so
        // its unknown fields are logged here. ReadObject has to come first, since the other two
        // search the nodes and groups it creates.
        Fields top(root, "", fileName);
        top.Skip("note");
        ReadObject(r, top, 0);
        ReadCollector(r, top);
        ReadSetup(r, top);
    }
    // Now that the whole tree exists, a source may stand anywhere in it, before or after the shape
    // that uses it. The slot is written even when nothing is found, so it then holds null and an
    // error names the field.
    for (const Reading::Source& source : r.sources) {
        *source.slot = data->FindShape(source.object);
        if (*source.slot == nullptr)
            engine::Log::Error(engine::LogChannel::Shapes, "Shape data \"" + std::string(fileName) +
                                                               "\": " + source.field + ": no shape on '" +
                                                               source.object + "'");
    }
    // Repeated names are only reported and both objects stay. Unnamed objects are left out, as
    // ReadObject has already logged each of them and they would otherwise count as repeats of one
    // another.
    std::set<std::string> seen;
    for (const auto& node : data->nodes_) {
        if (!node->name.empty() && !seen.insert(node->name).second)
            engine::Log::Error(engine::LogChannel::Shapes, "Shape data \"" + std::string(fileName) +
                                                               "\": the object name '" + node->name +
                                                               "' is used twice; references find the first");
    }
    // Last step: the placements read from the JSON have no effect on localToWorld until this has
    // run.
    data->UpdateMatrices();
    return data;
}

// Null means that the text asset does not exist; an asset with bad content still gives usable data
// through Read. The path also serves as the file name in the log lines.
std::unique_ptr<ShapeData> ShapeDataReader::Load(std::string_view resourcePath) {
    const std::optional<std::string> text = engine::Resources::LoadText(resourcePath);
    if (!text) {
        engine::Log::Error(engine::LogChannel::Shapes,
                           "Shape data \"" + std::string(resourcePath) + "\": no such text asset");
        return nullptr;
    }
    return Read(*text, resourcePath);
}

}  // namespace QORMaths::QORShape
