#pragma once
/// The boot scene's only script. When created it starts the game's shared state (which loads the
/// saved progress) and picks the sprite set for this machine; before its first frame it starts
/// the analytics session, logs the start and hands over to the splash.

#include <string>

#include "core/utils_setup.h"
#include "engine/component.h"

class LoaderScript : public engine::Component {
  public:
    /// What the program hands the game at start: its services and where the content lies.
    struct Boot {
        Mox::Common::Utils::Services services;
        std::string contentFolder;
        std::string deviceModel;
        int systemMemoryMegabytes = 4096;
    };
    static void SetBoot(Boot boot);

    /// "1x" when the longer screen side is at most 1280 pixels, the machine has at most 1024 MB, or
    /// it is one of the phones known to struggle; otherwise "2x".
    static const char* ChooseSpriteSet(int screenWidth, int screenHeight, int memoryMegabytes,
                                       const std::string& model);

    void Awake() override;
    void Start() override;
};
