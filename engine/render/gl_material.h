#pragma once
// The renderer's material: a shader kind, its named values and its render state. The state starts
// as the shader declares it; the float properties "_SrcBlend", "_DstBlend", "_Cull", "_ZWrite" and
// "_ZTest" change it as they are set, and SetRenderQueue moves it between queues (-1: the shader's).
// A copy (the backend's clone) copies values and state and shares the shader.
//
// A material is an engine asset (the World owns it; destroy with World::Destroy or the backend).
#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/render/material_property.h"
#include "engine/render/mesh_backend.h"
#include "engine/render/render_state.h"
#include "engine/scene/handle.h"

namespace engine {

class Shader;

class GLMaterial final : public Material {
public:
    // A new material owned by the World. A missing shader (null, or a name with no source) gives a
    // material that draws the debug program.
    static Handle<GLMaterial> Create(Shader* shader);
    static Handle<GLMaterial> Create(std::string_view shaderName);
    static Handle<GLMaterial> CreateCopy(const GLMaterial& source);

    explicit GLMaterial(Shader* shader);
    GLMaterial(const GLMaterial& source);

    Shader* shader() const { return shader_; }
    // Takes the new shader's render state; the values stay.
    void SetShader(Shader* shader);
    const RenderState& state() const { return state_; }

    void SetTexture(std::string_view name, Texture* value) override;
    void SetFloat(std::string_view name, float value) override;
    void SetVector(std::string_view name, const Vector4& value) override;
    void SetMatrix(std::string_view name, const Matrix4x4& value) override;
    void SetTextureByID(int id, Texture* value) override;
    void SetFloatByID(int id, float value) override;
    void SetVectorByID(int id, const Vector4& value) override;
    bool HasProperty(std::string_view name) const override;
    float GetFloat(std::string_view name) const override;
    Vector4 GetVector(std::string_view name) const override;
    Matrix4x4 GetMatrix(std::string_view name) const override;
    Texture* GetTexture(std::string_view name) const override;
    int renderQueue() const override { return state_.queue; }
    void SetRenderQueue(int queue) override;

    // The value the shader reads for a property number: this material's, else the shader's default,
    // else null.
    const MaterialProperty* FindValue(int id) const;
    // Counts every change, so a program holding this material's values knows when they are old.
    std::uint64_t version() const { return version_; }
    // Draws exactly as the other does: the same shader and state, and the same value for every property
    // either one holds (its own or the shader's default). Copies made alike compare equal.
    bool DrawsLike(const GLMaterial& other) const;

private:
    MaterialProperty& Slot(std::string_view name, PropertyKind kind);
    MaterialProperty& Slot(int id, PropertyKind kind);
    const MaterialProperty* Own(int id) const;
    // Where the material's own value for the id lies; values_.size() when it has none.
    std::size_t OwnIndex(int id) const;

    Shader* shader_ = nullptr;
    RenderState state_;
    std::vector<MaterialProperty> values_;
    mutable std::array<std::uint16_t, 16> lookupHints_{};
    std::uint64_t version_ = 1;
};

}  // namespace engine
