#pragma once
// Small scenes for the render tests: cameras, quads facing the camera and their materials.
#include <string>
#include <vector>

#include "engine/math/color.h"
#include "engine/render/camera.h"
#include "engine/render/gl_material.h"
#include "engine/render/gl_mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"

namespace render_test {

// A camera at (0, 0, -10) looking along +z with a 60 degree view, clearing to the colour.
inline engine::Camera& MakeCamera(const std::string& name, engine::Color clear, float depth = 0.0f) {
    auto object = engine::GameObject::Create(name);
    object->transform().SetPosition({0.0f, 0.0f, -10.0f});
    engine::Camera& camera = object->AddComponent<engine::Camera>();
    camera.backgroundColor = clear;
    camera.depth = depth;
    camera.nearClipPlane = 0.3f;
    camera.farClipPlane = 100.0f;
    return camera;
}

// A square of side `size` in the plane z = 0 of its object, its front (normal -z) to a camera on -z:
// corners bottom-left, top-left, top-right, bottom-right, wound clockwise as that camera sees them.
inline engine::GLMesh& MakeQuadMesh(float size = 2.0f, engine::Color32 color = {255, 255, 255, 255}) {
    engine::GLMesh& mesh = *engine::GLMesh::Create();
    const float h = size * 0.5f;
    const engine::Vector3 vertices[] = {{-h, -h, 0}, {-h, h, 0}, {h, h, 0}, {h, -h, 0}};
    const engine::Vector2 uvs[] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    const engine::Color32 colors[] = {color, color, color, color};
    const int triangles[] = {0, 1, 2, 2, 3, 0};
    mesh.SetVertices(vertices);
    mesh.SetUVs(0, std::span<const engine::Vector2>(uvs));
    mesh.SetColors(colors);
    mesh.SetTriangles(triangles, 0);
    mesh.SetBounds(engine::Bounds({0, 0, 0}, {size, size, 0.01f}));
    return mesh;
}

// An unlit material of one colour (the white built-in texture tinted), or of another shader kind.
inline engine::GLMaterial& MakeMaterial(engine::Color color, const std::string& shader = "ui_default") {
    engine::GLMaterial& material = *engine::GLMaterial::Create(shader);
    material.SetColor("_Color", color);
    return material;
}

// An object at `position` drawing `mesh` with `material` on `layer`.
inline engine::GameObject& MakeQuad(const std::string& name, engine::GLMesh& mesh,
                                    engine::GLMaterial& material, engine::Vector3 position, int layer = 0) {
    auto object = engine::GameObject::Create(name);
    object->layer = layer;
    object->transform().SetPosition(position);
    object->AddComponent<engine::MeshFilter>().SetSharedMesh(&mesh);
    object->AddComponent<engine::MeshRenderer>().SetSharedMaterial(&material);
    return *object;
}

}  // namespace render_test
