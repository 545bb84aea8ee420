#pragma once
/// Links the game opens: web pages, the store page and the feedback mail.

#include <string>
#include <string_view>

namespace Mox::Common::Utils {

/// Settings of the build.
extern std::string StorePackageId;
extern std::string FeedbackAddress;

void OpenURL(std::string_view urlSourcePage, std::string_view url);
void ReviewGame();
void EmailFeedback();

}  // namespace Mox::Common::Utils
