#pragma once
/// A developer's aid: in test builds it steps the game through its ten languages, to check how
/// every screen reads in each. In the shipped game it does nothing.

#include <string_view>

#include "engine/component.h"

class LanguageToggleScript : public engine::Component {
  public:
    /// The language after this one in the round of ten; one outside the ten stays as it is.
    static std::string_view NextLanguage(std::string_view current);
    void ToggleLanguage();
    void Update() override;
};
