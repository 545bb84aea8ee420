#pragma once
/// The packed sprites of the chosen set ("1x" or "2x"), found by name. Atlas pages are uploaded
/// when a sprite of their group is first drawn and released when no renderer uses the group.

#include <functional>
#include <glm/vec2.hpp>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/render.h"

namespace engine {

struct Sprite {
    std::string name;
    int group = 0;
    int page = 0;
    float u0 = 0, v0 = 0, u1 = 0, v1 = 0;            // texture coordinates of the packed rectangle
    glm::vec2 size{0, 0};                            // design units
    glm::vec2 pivot{0, 0};                           // design units from the top-left corner
    float left = 0, top = 0, right = 0, bottom = 0;  // slice borders, design units
};

class SpriteLibrary {
  public:
    static SpriteLibrary& Instance();

    /// Reads every "<group>@<set>.atlas" in the folder. Returns false, with a line in the log, when an
    /// atlas is malformed or none is found.
    bool Load(const std::string& atlasFolder, const std::string& set);
    /// Unloads every sprite; afterwards no set is loaded.
    void Clear();
    /// The set loaded last; empty while nothing is loaded.
    const std::string& Set() const { return set; }
    /// Changes whenever the sprites are loaded anew, so that cached pointers can be refreshed.
    int Generation() const { return generation; }

    /// The sprite of that name; a missing one is logged once and gives null.
    const Sprite* Find(std::string_view name);
    bool Has(std::string_view name) const { return sprites.count(std::string(name)) != 0; }
    std::vector<std::string> Names() const;

    /// The page texture of a sprite, uploading its group when needed. 0 without a renderer.
    TextureId Texture(const Sprite& sprite);
    void SetRenderer(Renderer* renderer);

    /// Frees the pages of groups that no sprite renderer in the world refers to.
    void ReleaseUnused(const std::vector<int>& groupsInUse);
    int LoadedGroupCount() const;
    /// How many times a group has been loaded so far.
    int GroupLoads() const { return groupLoads; }

  private:
    struct Group {
        std::string name;
        std::vector<std::string> pageFiles;
        std::vector<TextureId> textures;
        bool loaded = false;
    };
    bool LoadAtlas(const std::string& path, const std::string& groupName);
    void LoadGroup(Group& group);
    void UnloadGroup(Group& group);

    std::string folder;
    std::string set;
    std::vector<Group> groups;
    /// Looks a name up as it is given, without copying it into a string first.
    struct NameHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view name) const { return std::hash<std::string_view>{}(name); }
    };
    std::unordered_map<std::string, Sprite, NameHash, std::equal_to<>> sprites;
    Renderer* renderer = nullptr;
    int generation = 0;
    int groupLoads = 0;
};

}  // namespace engine
