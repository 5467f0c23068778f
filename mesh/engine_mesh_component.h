#pragma once
// EngineMeshComponent: an EngineMesh owned by a component of the object it draws on, for pooled records
// that keep a scene object of their own (flare mesh objects, volume lasers). The mesh's renderer and
// material clones go when the object is destroyed, whoever destroys it (a scene unload, the World's
// reset), and a record that holds the component by handle sees the object as gone and builds a new one.
// Main thread only.
#include <memory>

#include "engine/scene/component.h"
#include "mesh/engine_mesh.h"

namespace QORMesh {

class EngineMeshComponent final : public engine::Component {
public:
    EngineMesh& mesh() {
        if (!mesh_) mesh_ = std::make_unique<EngineMesh>();
        return *mesh_;
    }
    // Copies of the object get a mesh of their own on first use.
    std::shared_ptr<engine::Component> Clone() const override {
        return std::make_shared<EngineMeshComponent>();
    }
    void OnDestroy() override {
        if (!mesh_) return;
        mesh_->Clean();
        mesh_.reset();
    }

private:
    std::unique_ptr<EngineMesh> mesh_;
};

}  // namespace QORMesh
