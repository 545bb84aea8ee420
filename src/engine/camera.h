#pragma once
/// An orthographic camera. It shows the objects on its layers, centred on its object's position,
/// OrthoSize design units from the centre to the top edge. Cameras draw in order of Depth, the
/// lowest first; a camera with Blur set shows everything drawn up to and including it blurred.

#include <glm/vec2.hpp>

#include "engine/component.h"

namespace engine {

class Camera : public Component {
  public:
    float OrthoSize = 480;
    /// Larger shows less: the visible height is 2 * OrthoSize / Zoom. With OrthoSize at half the
    /// screen's height in pixels, Zoom is screen pixels per design unit.
    float Zoom = 1;
    int Depth = 0;
    unsigned CullingMask = ~0u;
    float Blur = 0;

    /// Screen pixels per design unit.
    float PixelsPerUnit() const;
    glm::vec2 WorldToScreen(glm::vec2 world) const;
    glm::vec2 ScreenToWorld(glm::vec2 pixel) const;
    /// Half the visible width and height in design units.
    glm::vec2 HalfExtents() const;
    bool Shows(int layer) const { return (CullingMask >> layer) & 1u; }

    void OnEnable() override;
    void OnDisable() override;

    /// The enabled camera with the lowest depth that shows the layer, or null.
    static Camera* ForLayer(int layer);
    static const std::vector<Camera*>& All();
};

}  // namespace engine
