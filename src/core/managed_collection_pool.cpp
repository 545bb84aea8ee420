/*
 * Fills a pool when it is built and then hands its objects out in rotation, lengthening the list
 * whenever the next one in turn cannot be used.
 */
#include "core/managed_collection_pool.h"

namespace Mox::Common {

ManagedCollectionPool::ManagedCollectionPool(TemplateBuilder templateBuilder, engine::SceneObject* parent,
                                             int startSize)
    : Template(std::move(templateBuilder)), ParentTransform(parent) {
    for (int i = 0; i < startSize; ++i) {
        if (engine::SceneObject* instance = Create()) collection.emplace_back(instance);
    }
}

engine::SceneObject* ManagedCollectionPool::Create() {
    engine::SceneObject* parent = ParentTransform.Get();
    if (!Template || parent == nullptr) return nullptr;
    engine::SceneObject& instance = Template(*parent);
    if (instance.Parent() != parent) instance.SetParent(parent);
    instance.SetActive(false);
    return &instance;
}

engine::SceneObject* ManagedCollectionPool::GetAvailable() {
    if (collection.empty()) return nullptr;
    // The index moves before it is read, so with three objects the first calls look at slots 1, 2
    // and 0.
    index = index + 1 >= Count() ? 0 : index + 1;
    engine::SceneObject* current = collection[index].Get();
    // A busy object, or one the scene has already taken away, gets a fresh one behind it.
    if (current == nullptr || current->ActiveSelf()) {
        engine::SceneObject* fresh = Create();
        if (fresh == nullptr) return current;
        // With slot 2 busy the new object takes slot 3 and the old slot 3 becomes 4, which is
        // where the next call looks.
        collection.insert(collection.begin() + index + 1, engine::Handle<engine::SceneObject>(fresh));
        ++index;
        return fresh;
    }
    return current;
}

}  // namespace Mox::Common
