#pragma once
// Cutting flat triangles to a rectangle on the CPU, so that a masked element
// is drawn with the same texture and program as any other and batches with
// them. Texture coordinates and colours are interpolated along the cut edges.

#include <vector>

#include "math/Types.h"
#include "render/TriangleSink.h"

namespace engine {

// Keeps of the triangles (three vertices each) only what lies inside clip:
// a triangle wholly inside stays as it is, one wholly outside goes, and one
// that crosses an edge is replaced by the triangles of its inside part.
// scratch is a buffer the caller keeps between calls.
void ClipTriangles(std::vector<Vertex2D>& triangles, const Rect& clip, std::vector<Vertex2D>& scratch);

}  // namespace engine
