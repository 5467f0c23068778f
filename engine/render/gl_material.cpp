/*
 * Holds a material's own property values in a small unsorted list, over a shader that supplies
 * defaults and the initial render state. Setters go through Slot, which finds or adds the value
 * and raises version_; a float is also applied to state_, because some properties control the
 * render state. Most getters go through FindValue, which falls back to the shader's defaults,
 * while GetTexture looks at the material's own values. DrawsLike compares two materials by the
 * values they resolve to, not by which of them stores a value.
 */
#include "engine/render/gl_material.h"

#include "engine/render/property_names.h"
#include "engine/render/shader.h"
#include "engine/scene/world.h"

namespace engine {

Handle<GLMaterial> GLMaterial::Create(Shader* shader) {
    return World::Instance().AdoptAsset(std::make_shared<GLMaterial>(shader));
}

// The name is set to the one asked for, whatever Find returned; the constructor accepts a null
// shader.
Handle<GLMaterial> GLMaterial::Create(std::string_view shaderName) {
    Handle<GLMaterial> made = Create(Shader::Find(shaderName));
    made->SetName(std::string(shaderName));
    return made;
}

Handle<GLMaterial> GLMaterial::CreateCopy(const GLMaterial& source) {
    return World::Instance().AdoptAsset(std::make_shared<GLMaterial>(source));
}

GLMaterial::GLMaterial(Shader* shader) : shader_(shader) {
    // Without a shader, state_ keeps its default value, as it does in SetShader.
    if (shader_ != nullptr) state_ = shader_->defaultState();
    values_.reserve(8);
}

// The base is constructed afresh and its object fields are then copied by CopyObjectFieldsFrom.
// The copy has its own list of values, so later writes to one material do not reach the other.
GLMaterial::GLMaterial(const GLMaterial& source)
    : Material(), shader_(source.shader_), state_(source.state_), values_(source.values_) {
    CopyObjectFieldsFrom(source);
}

void GLMaterial::SetShader(Shader* shader) {
    shader_ = shader;
    // Starts again from the new shader's state, so a queue set earlier through SetRenderQueue is
    // replaced as well. The property values themselves are kept.
    state_ = shader_ != nullptr ? shader_->defaultState() : RenderState();
    // The state properties this material holds still apply over the new shader's state.
    for (const MaterialProperty& value : values_) {
        if (value.kind == PropertyKind::Float) state_.ApplyProperty(value.id, value.number);
    }
    ++version_;
}

// Returns the place of an id in values_, or values_.size() when the material does not hold it. A
// negative id still gives a valid bucket, because it is cast to unsigned before the modulo.
std::size_t GLMaterial::OwnIndex(int id) const {
    // The place last found for an id of this bucket is checked before it is trusted, so it needs no
    // upkeep when the values are copied, replaced or grow. The per-frame writes and every draw's
    // reads ask for the same few ids of a material again and again.
    std::uint16_t& hint = lookupHints_[static_cast<std::size_t>(id) % lookupHints_.size()];
    // The range test comes first, since a hint may be stale and point past the end of the list.
    if (hint < values_.size() && values_[hint].id == id) return hint;
    for (std::size_t i = 0; i < values_.size(); ++i) {
        if (values_[i].id == id) {
            // A hint has 16 bits; a place beyond that is not remembered and is found by the scan
            // each time.
            if (i <= UINT16_MAX) hint = static_cast<std::uint16_t>(i);
            return i;
        }
    }
    return values_.size();
}

// The pointer leads into values_, so it must not be kept across a setter that may add a value and
// move the list.
const MaterialProperty* GLMaterial::Own(int id) const {
    const std::size_t index = OwnIndex(id);
    return index < values_.size() ? &values_[index] : nullptr;
}

// The material's own value hides the shader's default of the same id. Null means neither has one.
const MaterialProperty* GLMaterial::FindValue(int id) const {
    if (const MaterialProperty* own = Own(id)) return own;
    if (shader_ != nullptr) {
        for (const MaterialProperty& value : shader_->defaults()) {
            if (value.id == id) return &value;
        }
    }
    return nullptr;
}

MaterialProperty& GLMaterial::Slot(std::string_view name, PropertyKind kind) {
    return Slot(PropertyNames::ToID(name), kind);
}

// Raises version_ even when the caller then writes the value already there. A value that changes
// kind keeps its place and its other fields. The reference holds until the next value is added, so
// it should be used at once.
MaterialProperty& GLMaterial::Slot(int id, PropertyKind kind) {
    ++version_;
    const std::size_t index = OwnIndex(id);
    if (index < values_.size()) {
        MaterialProperty& value = values_[index];
        value.kind = kind;
        return value;
    }
    MaterialProperty& added = values_.emplace_back();
    added.id = id;
    added.kind = kind;
    return added;
}

void GLMaterial::SetTexture(std::string_view name, Texture* value) {
    SetTextureByID(PropertyNames::ToID(name), value);
}

void GLMaterial::SetFloat(std::string_view name, float value) {
    SetFloatByID(PropertyNames::ToID(name), value);
}

void GLMaterial::SetVector(std::string_view name, const Vector4& value) {
    SetVectorByID(PropertyNames::ToID(name), value);
}

void GLMaterial::SetTextureByID(int id, Texture* value) {
    MaterialProperty& slot = Slot(id, PropertyKind::Texture);
    // The same texture again (the per-frame updates) keeps its handle: making one costs a lock.
    if (value != nullptr && slot.texture.Get() == value) return;
    slot.texture = WeakHandleOf(value);
}

void GLMaterial::SetFloatByID(int id, float value) {
    MaterialProperty& slot = Slot(id, PropertyKind::Float);
    slot.number = value;
    // Keeps the render state in step with the value; SetShader repeats this for the floats already
    // held.
    state_.ApplyProperty(slot.id, value);
}

void GLMaterial::SetVectorByID(int id, const Vector4& value) {
    Slot(id, PropertyKind::Vector).vector = value;
}

void GLMaterial::SetMatrix(std::string_view name, const Matrix4x4& value) {
    Slot(name, PropertyKind::Matrix).matrix = value;
}

bool GLMaterial::HasProperty(std::string_view name) const {
    const int id = PropertyNames::Find(name);
    // A negative id means Find knows no such name, and the lookup is skipped. A default of the
    // shader counts as having the property.
    return id >= 0 && FindValue(id) != nullptr;
}

float GLMaterial::GetFloat(std::string_view name) const {
    const MaterialProperty* value = FindValue(PropertyNames::Find(name));
    return value != nullptr ? value->AsFloat() : 0.0f;
}

Vector4 GLMaterial::GetVector(std::string_view name) const {
    const MaterialProperty* value = FindValue(PropertyNames::Find(name));
    return value != nullptr ? value->AsVector() : Vector4();
}

Matrix4x4 GLMaterial::GetMatrix(std::string_view name) const {
    const MaterialProperty* value = FindValue(PropertyNames::Find(name));
    // A value of another kind gives a default Matrix4x4, the same as no value at all.
    return value != nullptr && value->kind == PropertyKind::Matrix ? value->matrix : Matrix4x4();
}

Texture* GLMaterial::GetTexture(std::string_view name) const {
    // Own and not FindValue: a texture property the material has not set gives null, even if the
    // shader has a default for it.
    const MaterialProperty* value = Own(PropertyNames::Find(name));
    return value != nullptr && value->kind == PropertyKind::Texture ? value->texture.Get() : nullptr;
}

namespace {
// Exact: the engine's vector comparison allows a tiny distance; a draw's uniforms must not differ at all.
bool Same(const Vector4& a, const Vector4& b) { return a.x == b.x && a.y == b.y && a.z == b.z && a.w == b.w; }

bool SameValue(const MaterialProperty* a, const MaterialProperty* b) {
    // Two absent values are equal; an absent one differs from any present one.
    if (a == nullptr || b == nullptr) return a == b;
    if (a->kind != b->kind) return false;
    switch (a->kind) {
        case PropertyKind::Float:
            return a->number == b->number;
        case PropertyKind::Vector:
            return Same(a->vector, b->vector);
        case PropertyKind::Matrix:
            return a->matrix == b->matrix;  // exact
        case PropertyKind::Texture:
            // An unset texture stands for its default colour, which "number" names.
            return a->texture.Get() == b->texture.Get() && a->texture.IsSet() == b->texture.IsSet() &&
                   a->number == b->number;
    }
    return false;
}
}  // namespace

bool GLMaterial::DrawsLike(const GLMaterial& other) const {
    if (this == &other) return true;
    if (shader_ != other.shader_ || !(state_ == other.state_)) return false;
    // A value one side lacks is compared with the shader's default, so a material that sets 0.5
    // where the default is 0.5 draws like one that sets nothing. The second loop is needed for
    // values that the other material alone holds.
    for (const MaterialProperty& value : values_) {
        if (!SameValue(&value, other.FindValue(value.id))) return false;
    }
    for (const MaterialProperty& value : other.values_) {
        if (!SameValue(FindValue(value.id), &value)) return false;
    }
    return true;
}

void GLMaterial::SetRenderQueue(int queue) {
    // -1 asks for the shader's own queue. Without a shader there is none to take, and -1 is stored
    // as it is.
    state_.queue = queue == -1 && shader_ != nullptr ? shader_->defaultState().queue : queue;
    ++version_;
}

}  // namespace engine
