/*
 * Turns one JSON object into flare settings, field by field. The settings start at their defaults,
 * and each reading step writes its output only after the value has passed every check, so a bad
 * field costs only itself and the rest of the record is still used. Refusals all go through one
 * log call that names the file, the record and the field.
 */
#include "effects/flares/flare_mesh_parameters.h"

#include <cmath>
#include <initializer_list>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/scene/log.h"

namespace Helixor::Flares {

namespace {

using Settings = FlareMeshParameters::FlareSettings;

// Counts above these would build meshes past what one engine mesh holds.
constexpr int kMaxStreaks = 2048;
constexpr int kMaxClones = 31;

// Every reader method has the same contract: it either writes a checked value to `out` or logs and
// leaves `out` alone. The reader keeps references to the record and the file name, so both must
// outlive it.
class RecordReader {
public:
    RecordReader(const nlohmann::ordered_json& record, const std::string& file)
        : record_(record), file_(file) {
        // Read ahead of the other fields so that their log lines can name the record; without a
        // usable text the name stays "?".
        if (record_.is_object() && record_.contains("refName") && record_["refName"].is_string())
            name_ = record_["refName"].get<std::string>();
    }

    // Only logs; the default survives because callers return without writing.
    void Refuse(const char* field, const char* why) const {
        engine::Log::WarningOnce(engine::LogChannel::Render, "flare mesh records \"" + file_ + "\", \"" +
                                                                 name_ + "\": " + field + " " + why +
                                                                 "; its default is kept");
    }

    const nlohmann::ordered_json* Field(const char* field) const {
        // A record that is not a JSON object is not fatal: every field then reports as missing and
        // the settings come out as the defaults.
        if (!record_.is_object() || !record_.contains(field)) {
            Refuse(field, "is missing");
            return nullptr;
        }
        return &record_[field];
    }

    void Text(const char* field, std::string& out) const {
        const nlohmann::ordered_json* value = Field(field);
        if (value == nullptr) return;
        if (!value->is_string()) return Refuse(field, "is not a text");
        out = value->get<std::string>();
    }

    bool Number(const nlohmann::ordered_json& value, const char* field, bool nonNegative, float& out) const {
        // Whole numbers pass as well, so 1 and 1.0 are equally good for a float field.
        if (!value.is_number()) {
            Refuse(field, "is not a number");
            return false;
        }
        const double v = value.get<double>();
        // Tested as a double, before narrowing. Magnitudes above 1000000 are refused together with
        // infinities; exactly 1000000 is accepted.
        if (!std::isfinite(v) || std::fabs(v) > 1.0e6) {
            Refuse(field, "is not a finite number");
            return false;
        }
        if (nonNegative && v < 0.0) {
            Refuse(field, "is negative");
            return false;
        }
        out = static_cast<float>(v);
        return true;
    }

    void Float(const char* field, bool nonNegative, float& out) const {
        const nlohmann::ordered_json* value = Field(field);
        if (value != nullptr) Number(*value, field, nonNegative, out);
    }

    void Vector(const char* field, bool nonNegative, engine::Vector2& out) const {
        const nlohmann::ordered_json* value = Field(field);
        if (value == nullptr) return;
        if (!value->is_array() || value->size() != 2) return Refuse(field, "is not a pair of numbers");
        // Both numbers are read into locals first, so [0.5, "x"] keeps the whole default pair
        // instead of mixing a new x with an old y.
        float x = 0.0f, y = 0.0f;
        if (!Number((*value)[0], field, nonNegative, x) || !Number((*value)[1], field, nonNegative, y))
            return;
        out = {x, y};
    }

    void Count(const char* field, int limit, int& out) const {
        const nlohmann::ordered_json* value = Field(field);
        if (value == nullptr) return;
        // The JSON type decides, not the value: 12 is accepted, while 12.0 is stored as a
        // floating-point number and refused.
        if (!value->is_number_integer()) return Refuse(field, "is not a whole number");
        const long long v = value->get<long long>();
        if (v < 0) return Refuse(field, "is negative");
        // The limit itself is allowed: 31 copies pass and 32 are refused, keeping the default
        // count of 0.
        if (v > limit) return Refuse(field, "is too large");
        out = static_cast<int>(v);
    }

    void Type(const char* field, FlareMeshParameters::MeshType& out) const {
        const nlohmann::ordered_json* value = Field(field);
        if (value == nullptr) return;
        using MT = FlareMeshParameters::MeshType;
        static const std::initializer_list<std::pair<const char*, MT>> names = {
            {"Star", MT::Star}, {"Ring", MT::Ring}, {"Circle", MT::Circle}, {"Anamorphic", MT::Anamorphic}};
        if (value->is_string()) {
            for (const auto& [name, type] : names) {
                // The match is exact and case-sensitive, so "ring" is refused. A value that is not
                // a text skips the loop and ends in the same refusal.
                if (value->get<std::string>() == name) {
                    out = type;
                    return;
                }
            }
        }
        Refuse(field, "is not Star, Ring, Circle or Anamorphic");
    }

private:
    const nlohmann::ordered_json& record_;
    const std::string& file_;
    std::string name_ = "?";
};

}  // namespace

// Negative values are let through only where they have a meaning: the lerp position, angles, the
// squeeze, the copy offset and the spin range. Lengths, scales and radii must be 0 or more. The
// two settings marked as not read in the struct are not looked up here, so they stay at their
// defaults.
Settings ReadFlareSettings(const nlohmann::ordered_json& record, const std::string& file) {
    Settings s;
    const RecordReader in(record, file);
    in.Text("refName", s.refName);
    in.Type("meshType", s.meshType);
    in.Count("streakCount", kMaxStreaks, s.streakCount);
    in.Float("globalScale", true, s.globalScale);
    in.Float("streakLength", true, s.streakLength);
    in.Float("midLength", true, s.midLength);
    in.Float("midPointLocationLerpInStreak", false, s.midPointLocationLerpInStreak);
    in.Float("brightestUVScale", true, s.brightestUVScale);
    in.Float("middleUVScale", true, s.middleUVScale);
    in.Vector("randomGenerator1", true, s.randomGenerator1);
    in.Vector("effectMinMaxValues", true, s.effectMinMaxValues);
    in.Float("angleOffset", false, s.angleOffset);
    in.Vector("squeeze", false, s.squeeze);
    in.Count("cloneCount", kMaxClones, s.cloneCount);
    in.Float("cloneDistance", false, s.cloneDistance);
    in.Vector("cloneRandomRotationRange", false, s.cloneRandomRotationRange);
    return s;
}

}  // namespace Helixor::Flares
