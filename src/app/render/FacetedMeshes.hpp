#pragma once

#include "app/render/ShapeMeshes.hpp"

// The faceted solids, from MeshShape::Wedge on: every face has vertices of its own carrying the
// face's normal, so that light shows each facet as one flat tone. They fill the unit cube around
// the origin as the smooth primitives do; the rocks are made from fixed seeds, so every run and
// every machine gets the same shapes.
namespace FacetedMeshes {

// The shape's triangles; `shape` is one of the faceted ones.
MeshData Build(MeshShape shape);

}  // namespace FacetedMeshes
