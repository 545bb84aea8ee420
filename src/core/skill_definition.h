#pragma once
/// One node of an upgrade tree as the upgrade screen shows it: its text key, tree, price, the
/// nodes that open it and its place in the tree. Made on demand, never saved.

#include <string>

#include "core/utils_enums.h"

namespace Mox::Common {

struct SkillDefinition {
    SkillDefinition(int skillIndex, Utils::SkillCategory skillCategory, int skillCost, int skillPrerequisite1,
                    int skillPrerequisite2, std::string skillLocaliseKey, std::string iconName,
                    bool incremental = false)
        : SkillLocaliseKey(std::move(skillLocaliseKey)),
          SkillCategory(skillCategory),
          SkillCost(skillCost),
          SkillPrerequisite1(skillPrerequisite1),
          SkillPrerequisite2(skillPrerequisite2),
          SkillIndex(skillIndex),
          IconName(std::move(iconName)),
          Incremental(incremental) {}

    std::string SkillLocaliseKey;
    Utils::SkillCategory SkillCategory;
    int SkillCost;
    int SkillPrerequisite1;  // -1 for none; either prerequisite opens the node
    int SkillPrerequisite2;
    int SkillIndex;
    std::string IconName;
    bool Incremental;
};

}  // namespace Mox::Common
