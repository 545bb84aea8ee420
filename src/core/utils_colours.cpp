/*
 * Looks up chapter and cloud tints by chapter index in two fixed tables of six rows. The range
 * checks spell out the last index, 5, so a new row stays unreachable until they change too.
 */
#include "core/utils_colours.h"

namespace Mox::Common::Utils {

namespace {

// Red, green, blue, alpha.
constexpr glm::vec4 ChapterTints[] = {
    {1.0f, 0.91f, 0.87f, 1.0f}, {1.0f, 1.0f, 1.0f, 1.0f},  {1.0f, 0.93f, 0.87f, 1.0f},
    {0.89f, 0.93f, 1.0f, 1.0f}, {0.85f, 0.9f, 1.0f, 1.0f}, {0.7f, 0.6f, 0.7f, 1.0f},
};
constexpr glm::vec4 ChapterTint_05_Menu{0.471f, 0.392f, 0.471f, 1.0f};
constexpr glm::vec4 CloudTints[] = {
    {0.922f, 0.765f, 0.78f, 0.882f}, {0.969f, 0.969f, 0.969f, 0.882f}, {0.945f, 0.859f, 0.8f, 0.882f},
    {0.859f, 0.91f, 0.941f, 0.882f}, {0.537f, 0.702f, 0.835f, 0.882f}, {0.31f, 0.251f, 0.302f, 0.882f},
};
constexpr glm::vec4 White{1, 1, 1, 1};

}  // namespace

glm::vec4 GetChapterTint(int index, bool isMenu) {
    // Tested before the table, whose own row 5 serves the same chapter outside the menu.
    if (index == 5 && isMenu) return ChapterTint_05_Menu;
    return index >= 0 && index <= 5 ? ChapterTints[index] : White;
}

glm::vec4 GetCloudTint(int index) {
    return index >= 0 && index <= 5 ? CloudTints[index] : White;
}

}  // namespace Mox::Common::Utils
