#pragma once
// Data for the rendering tests and benchmarks that stands in for the game's authored stores: fixture curve
// stores and lookup-texture settings registered under the stores' template paths (small profiles written
// for the tests), and the reset of every static store of the renderer.
#include <string>
#include <vector>

namespace render_test {

// Forgets the hub, store, generator, curve stores, pool, families, rim groups and the explosions' lists,
// and resets the World.
void ResetRendering();
// Registers the fixture templates of the five curve stores and of the lookup-texture generator.
void RegisterFixtureCurves();
// The JSON text of a fixture store (its fields in the store's order).
std::string FixtureCurveJson(const std::vector<std::string>& fields);

}  // namespace render_test
