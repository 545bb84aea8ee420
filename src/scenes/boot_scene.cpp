#include "engine/scene.h"
#include "scenes/builders.h"
#include "shell/services/app_services.h"
#include "shell/services/partner_ads.h"
#include "shell/start/loader_script.h"

namespace scenes {

void BuildBootScene(engine::Scene& scene) {
    auto& loader = scene.Create("Loader").AddComponent<LoaderScript>();
    scene.SetController(loader);

    // The second advertising service lives on one object that keeps itself for the whole run.
    auto& partner = scene.Create("PartnerAds");
    partner.AddComponent<AdMgr>().Service = Services().videoAds;
    partner.AddComponent<BannerAdsMgr>().Service = Services().videoAds;
    partner.AddComponent<RewardedAdsMgr>().Service = Services().videoAds;
    partner.AddComponent<QelInit>();
}

}  // namespace scenes
