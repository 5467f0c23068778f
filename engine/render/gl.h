#pragma once
// The GL entry points (libepoxy) for the renderer's own source files. Nothing outside engine/render
// includes this: the rest of the program sees meshes, materials, textures and cameras only.
//
// The renderer keeps to what OpenGL 3.3 core and OpenGL ES 3.0 share: vertex array objects, 32-bit
// indices, framebuffer objects, texture swizzles, glMapBufferRange; no clip control, no direct state
// access, no sRGB framebuffers.
#include <epoxy/gl.h>
