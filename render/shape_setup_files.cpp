// Authored shape files for the mesh set-up families: the shape data reader turns a file into the
// modeller's objects (shapes/shape_data_reader.h); this adapter hands them to a set-up as its hierarchy.
// A file that cannot be read gives no set-up (the reader has said why, once).
#include <nlohmann/json.hpp>

#include <optional>
#include <unordered_map>

#include "engine/scene/json_text.h"
#include "engine/scene/log.h"
#include "engine/scene/resources.h"
#include "render/mesh_setup_families.h"
#include "shapes/shape_data_reader.h"

namespace Helixor {

namespace {

using QORShape::ShapeNode;

// Owns the data that was read and answers a set-up's calls from it. order_ and parent_ hold plain
// pointers into that data and are filled once, at construction, so an object added or given
// another parent later would not show up in them.
class ShapeDataHierarchy final : public ShapeSetupHierarchy {
public:
    // data must not be null: the body dereferences it at once. ReadShapeSetupFile tests it first.
    explicit ShapeDataHierarchy(std::unique_ptr<QORShape::ShapeData> data) : data_(std::move(data)) {
        // Hierarchy order (depth first, children in order), with each object's parent.
        collect(&data_->root(), nullptr);
    }

    std::string_view Name() const override { return data_->name(); }
    QORShape::ShapeCollector* collector() override { return &data_->collector(); }
    ShapeNode* Part(std::string_view field) override { return data_->SetupPart(field); }
    float Value(std::string_view field, float fallback) override {
        // A linear search, so the first entry wins when a key is listed twice.
        for (const auto& [key, value] : data_->setupValues)
            if (key == field) return value;
        return fallback;
    }
    void SetLocalPosition(ShapeNode& node, engine::Vector3 localPosition) override {
        data_->PlacementOf(node).position = localPosition;
    }
    void SetLocalRotationZ(ShapeNode& node, float zDegrees) override {
        // Only z is written; the x and y turns keep their values.
        data_->PlacementOf(node).eulerAngles.z = zDegrees;
    }
    void UpdateMatrices() override { data_->UpdateMatrices(); }
    // Changes this object's own flag only; IsActiveInHierarchy takes the ancestors into account.
    void SetActive(ShapeNode& node, bool active) override { node.activeSelf = active; }
    void AllShapes(std::vector<QORShape::ShapeBase*>& out) override {
        for (ShapeNode* n : order_)
            if (n->shape != nullptr) out.push_back(n->shape);
    }
    void AllGroups(std::vector<QORShape::ShapeRawGroup*>& out) override {
        for (ShapeNode* n : order_) {
            QORShape::ShapeRawGroup* g = data_->FindGroup(n->name);
            // FindGroup goes by name, so another object with the group's name finds it too.
            // Comparing the nodes lets a group in only at its own object, hence at most once.
            if (g != nullptr && g->node == n) out.push_back(g);
        }
    }
    bool IsActiveInHierarchy(const ShapeNode& node) override {
        for (const ShapeNode* n = &node; n != nullptr;) {
            if (!n->activeSelf) return false;
            // The root is stored with a null parent, which ends the walk; a node that is not in
            // the map ends it as well.
            auto up = parent_.find(n);
            n = up != parent_.end() ? up->second : nullptr;
        }
        return true;
    }

private:
    void collect(ShapeNode* node, ShapeNode* parent) {
        // A parent goes in before its children: root, first child, that child's children, second
        // child.
        order_.push_back(node);
        parent_[node] = parent;
        for (ShapeNode* child : node->children) collect(child, node);
    }

    std::unique_ptr<QORShape::ShapeData> data_;
    std::vector<ShapeNode*> order_;
    std::unordered_map<const ShapeNode*, ShapeNode*> parent_;
};

}  // namespace

std::shared_ptr<ShapeSetupHierarchy> ReadShapeSetupFile(const std::string& path, std::string& setupClass) {
    setupClass.clear();
    std::unique_ptr<QORShape::ShapeData> data = QORShape::ShapeDataReader::Load(path);
    if (!data) return nullptr;
    // Copied before the move below, which leaves data null.
    setupClass = data->setupType;
    return std::make_shared<ShapeDataHierarchy>(std::move(data));
}

// Adds one child object under root for each listed file that can be read. An entry that is not a
// string or cannot be read is skipped and the rest still load; a missing list file ends the call
// without a warning here.
void AddSetupsOfShapeList(const std::string& path, engine::GameObject& root, engine::LogChannel channel,
                          ShapeSetupBase& (*addSetup)(engine::GameObject& object,
                                                      std::string_view className)) {
    const std::optional<std::string> text = engine::Resources::LoadText(path);
    if (!text) return;
    std::string invalid;
    // A failed parse becomes JSON null here; the text in invalid is what tells it apart.
    const nlohmann::json data = engine::ParseJsonText(*text, invalid).value_or(nlohmann::json());
    if (!invalid.empty()) {
        engine::Log::WarningOnce(channel, "\"" + path + "\" is not valid JSON (" + invalid + ")");
        return;
    }
    // The order matters: on a const JSON object, operator[] may only be used with a key that
    // exists.
    if (!data.is_object() || !data.contains("allShapes") || !data["allShapes"].is_array()) {
        engine::Log::WarningOnce(channel, "\"" + path + "\" has no allShapes list");
        return;
    }
    for (const nlohmann::json& entry : data["allShapes"]) {
        if (!entry.is_string()) continue;
        std::string setupClass;
        std::shared_ptr<ShapeSetupHierarchy> hierarchy =
            ReadShapeSetupFile(entry.get<std::string>(), setupClass);
        if (!hierarchy) continue;
        engine::Handle<engine::GameObject> child = engine::GameObject::Create(std::string(hierarchy->Name()));
        child->transform().SetParent(&root.transform(), false);
        addSetup(*child, setupClass).shape = std::move(hierarchy);
    }
}

}  // namespace Helixor
