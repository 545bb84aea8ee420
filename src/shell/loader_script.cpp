/*
 * Leaves the boot scene at once by loading the scene named SplashScene.
 */
#include "shell/loader_script.h"

#include "engine/scene.h"

void LoaderScript::Start() {
    GetWorld().LoadScene("SplashScene");
}
