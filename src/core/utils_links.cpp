/*
 * Builds links and hands them to the device, doing nothing more when there is no device. Only
 * OpenURL reports an event.
 */
#include "core/utils_links.h"

#include "core/utils_analytics.h"
#include "core/utils_developer_switches.h"
#include "core/utils_setup.h"
#include "engine/device.h"

namespace Mox::Common::Utils {

std::string StorePackageId = "com.example.vellmoor";
std::string FeedbackAddress = "feedback@vellmoor.example";

void OpenURL(std::string_view urlSourcePage, std::string_view url) {
    // Logged first, so the request is recorded even without a device to open it; the source page
    // is put before the address.
    LogEvent("Open URL", "URL", std::string(urlSourcePage) + ": " + std::string(url), false, true);
    if (engine::Device* device = Device()) device->OpenUrl(url);
}

void ReviewGame() {
    if (engine::Device* device = Device()) device->OpenUrl("market://details?id=" + StorePackageId);
}

void EmailFeedback() {
    // Marks the subject line of mails sent while BetaMode is on.
    const std::string beta = BetaMode ? "%20Beta" : "";
    const std::string link =
        "mailto:" + FeedbackAddress + "?subject=Vellmoor" + beta + " v" + VersionNumber + " - Android";
    if (engine::Device* device = Device()) device->OpenUrl(link);
}

}  // namespace Mox::Common::Utils
