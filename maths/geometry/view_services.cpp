/*
 * Forwards a ray cast to the raycast function, reporting no hit without one.
 */
#include "maths/geometry/view_services.h"

namespace QORMaths {

bool ViewServices::Raycast(const engine::Ray& ray, float maxDistance, RaycastHit& hit) {
    if (raycast == nullptr) return false;
    return raycast(ray, maxDistance, hit);
}

}  // namespace QORMaths
