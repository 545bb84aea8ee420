#pragma once
/// The pool of one kind of short-lived battle object. Instances are made up front and reused; an
/// inactive instance is free. The pool never deactivates anything itself: what it hands out
/// switches itself off when its effect, flight or text is over.

#include <functional>
#include <vector>

#include "engine/handle.h"
#include "engine/scene_object.h"

namespace Mox::Common {

/// Builds one instance of a template object under the given parent.
using TemplateBuilder = std::function<engine::SceneObject&(engine::SceneObject& parent)>;

class ManagedCollectionPool {
  public:
    ManagedCollectionPool() = default;
    ManagedCollectionPool(TemplateBuilder templateBuilder, engine::SceneObject* parent, int startSize);

    /// A new inactive instance under the parent; null without a template or parent.
    engine::SceneObject* Create();
    /// The next instance in turn. When that one is still busy, a new one is made right behind it,
    /// so the pool grows instead of running out.
    engine::SceneObject* GetAvailable();
    int Count() const { return static_cast<int>(collection.size()); }

  private:
    TemplateBuilder Template;
    engine::Handle<engine::SceneObject> ParentTransform;
    int index = 0;
    std::vector<engine::Handle<engine::SceneObject>> collection;
};

}  // namespace Mox::Common
