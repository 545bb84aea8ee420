#pragma once
/// The tints of each chapter's look, for the scenery and the menu's backdrop: 0 survival, 1 to 4
/// the campaign chapters, 5 the bonus levels. Any other index gives opaque white.

#include <glm/vec4.hpp>

namespace Mox::Common::Utils {

glm::vec4 GetChapterTint(int index, bool isMenu);
glm::vec4 GetCloudTint(int index);

}  // namespace Mox::Common::Utils
