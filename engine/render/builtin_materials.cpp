#include "engine/render/builtin_materials.h"

#include <memory>

#include "engine/render/gl_material.h"
#include "engine/render/shader.h"

namespace engine {

Material* BuiltinMaterials::UIDefault() {
    // Owned here, not by the World: it outlives every reset. Never destroyed (exit order).
    static auto* material = [] {
        auto* owner =
            new std::shared_ptr<GLMaterial>(std::make_shared<GLMaterial>(Shader::Find("ui_default")));
        (*owner)->SetName("Default UI Material");
        return owner;
    }();
    return material->get();
}

}  // namespace engine
