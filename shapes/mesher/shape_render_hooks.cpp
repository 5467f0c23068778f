/*
 * Keeps the one hook set shared program-wide, built on first use.
 */
#include "shapes/mesher/shape_render_hooks.h"

namespace QORMaths::QORShape {

ShapeRenderHooks& ShapeRenderHooks::Current() {
    static ShapeRenderHooks hooks;
    return hooks;
}

}  // namespace QORMaths::QORShape
