// Authored shape files for the mesh set-up families. The shape data reader of the shape modeller turns a
// file into the modeller's objects; until it is part of the program no file can be read here, so every
// family built from its text asset stays empty (one line per file) and the pool builds nothing.
#include "engine/scene/log.h"
#include "render/mesh_setup_families.h"

namespace Helixor {

std::shared_ptr<ShapeSetupHierarchy> ReadShapeSetupFile(const std::string& path, std::string& setupClass) {
    setupClass.clear();
    engine::Log::WarningOnce(engine::LogChannel::Render,
                             "no reader for the shape file \"" + path + "\"; its set-up is left out");
    return nullptr;
}

}  // namespace Helixor
