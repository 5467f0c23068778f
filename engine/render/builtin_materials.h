#pragma once
// Materials the engine itself provides. UIDefault is what UI graphics draw with when they are given
// no material of their own ("ui_default"); it lives for the whole run and World::Reset keeps it.
namespace engine {

class Material;

class BuiltinMaterials {
public:
    static Material* UIDefault();
};

}  // namespace engine
