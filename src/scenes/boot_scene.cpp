#include "engine/scene.h"
#include "scenes/builders.h"
#include "shell/loader_script.h"

namespace scenes {

void BuildBootScene(engine::Scene& scene) {
    auto& loader = scene.Create("Loader").AddComponent<LoaderScript>();
    scene.SetController(loader);
}

}  // namespace scenes
