#pragma once
/// A checked reference to an enemy on the field. Towers and ground areas keep lists of the
/// enemies inside them; an enemy whose object is destroyed leaves no trigger exit behind, so
/// each entry reads as null from then on instead of pointing at freed memory.

#include "core/battle_actors.h"
#include "engine/component.h"
#include "engine/handle.h"

namespace Mox {

class EnemyRef {
  public:
    EnemyRef() = default;
    explicit EnemyRef(Common::EnemyActor* enemy)
        : actor(enemy), component(dynamic_cast<engine::Component*>(enemy)) {
        checked = component.Get() != nullptr;
    }

    /// Null once the enemy's object is gone.
    Common::EnemyActor* Get() const { return checked && !component ? nullptr : actor; }
    Common::EnemyActor* operator->() const { return Get(); }
    bool Is(const Common::EnemyActor* enemy) const { return actor == enemy; }
    bool operator==(const EnemyRef& other) const { return actor == other.actor; }

  private:
    Common::EnemyActor* actor = nullptr;
    engine::Handle<engine::Component> component;
    bool checked = false;  // an enemy that is not a scene component cannot be destroyed under us
};

}  // namespace Mox
