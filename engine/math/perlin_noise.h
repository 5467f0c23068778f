#pragma once
// 2D gradient noise in 0..1: Ken Perlin's improved noise (2002: quintic fade, the reference
// permutation table) evaluated in the z = 0 plane and mapped from -1..1 to 0..1. It is smooth,
// repeats every 256 units on each axis and is exactly 0.5 at every integer lattice point.
// The result never leaves [0, 1]; an argument that is not finite gives 0.5.
// Pure and lock-free: safe from any thread.

namespace engine {

float PerlinNoise(float x, float y);

}  // namespace engine
