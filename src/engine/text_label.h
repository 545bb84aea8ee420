#pragma once
/// A line or a box of text. It shows either literal text or a localised term, which it sets again
/// whenever the language changes. In a box it wraps at the places the language allows and, when
/// asked, shrinks until it fits, never below MinFontSize. Sizes are tenths of a design unit.
/// Markup: "<size=-70>%</size>" draws a part smaller (or larger with +, or at an absolute size).

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/drawable.h"

namespace engine {

enum class HAlign { Left, Center, Right };
enum class VAlign { Top, Middle, Bottom };

class TextLabel : public Drawable {
  public:
    /// Where a Chinese line may end: anywhere the language allows, only after a phrase, or after
    /// a phrase or where a word surely ends.
    enum class Breaks { Anywhere, Phrases, Words };

    /// Shows literal text (no term).
    void SetText(std::string_view text);
    /// Shows the term's text; "[X]" and "[Y]" in it are replaced by the values given.
    void SetTerm(std::string_view term, std::vector<std::pair<std::string, std::string>> values = {});
    const std::string& Text() const { return text; }
    const std::string& Term() const { return term; }

    int FontSize = 300;
    int MinFontSize = 150;
    glm::vec4 Color{1, 1, 1, 1};
    HAlign Horizontal = HAlign::Center;
    VAlign Vertical = VAlign::Middle;
    /// The box, centred on the object; zero width means one line without wrapping. Centred text
    /// that wraps is spread evenly over its lines, so that no word is left alone on the last;
    /// other text that would end on one short word takes a second word down to it.
    glm::vec2 Box{0, 0};
    bool ShrinkToFit = true;
    bool UpperCase = false;
    float LineSpacing = 1.0f;
    /// Outline thickness in design units; 0 for none.
    float Outline = 0;
    glm::vec4 OutlineColor{0.169f, 0.102f, 0.122f, 1};
    /// How far down and to the right a soft copy of the text, outline and all, falls behind it;
    /// 0 for none. It keeps a line readable over a busy picture.
    float Shadow = 0;
    glm::vec4 ShadowColor{0, 0, 0, 0.55f};

    /// How the last layout turned out, for the checks of the picture gallery.
    struct Fit {
        int fontSize = 0;        // tenths, after shrinking
        bool overflows = false;  // still larger than the box at the smallest size
        bool missingGlyph = false;
        glm::vec2 size{0, 0};  // design units of the laid-out text
    };
    const Fit& LastFit();
    /// The laid-out text's rectangle in the object's local units.
    void Bounds(glm::vec2& min, glm::vec2& max);
    /// The text of each laid-out line, markup taken out: where the wrapping broke it.
    std::vector<std::string> LineTexts();

    void Awake() override;
    void Draw(DrawContext& context) override;

  private:
    struct Run {
        std::string utf8;
        int size;     // tenths
        float x;      // design units from the line's left
        float width;  // design units
    };
    struct Line {
        std::vector<Run> runs;
        float width = 0, height = 0, ascent = 0;
    };
    void Refresh();
    void Layout(float pixelsPerUnit);
    /// Lays the text out at one size, wrapping at wrapWidth (the box's width when negative).
    bool LayoutAt(int size, float pixelsPerUnit, std::vector<Line>& out, float& height, float wrapWidth = -1);
    void Balance(int size, float pixelsPerUnit);
    void TakeInRunt(int size, float pixelsPerUnit);
    /// Balances the lines of a text with Chinese characters breaking only between phrases, when
    /// the text reads well so; false leaves the lines as they were.
    bool KeepPhrasesTogether(int size, float pixelsPerUnit);
    /// Re-breaks three or more balanced lines where they come out most even, at the same breaks
    /// allowed, the same count of lines and no line longer than the longest.
    void EvenOut(int size, float pixelsPerUnit);
    /// Whether the text holds Chinese characters, whose lines may break between any two.
    static bool HasHanzi(const std::string& text);

    std::string text;
    std::string term;
    std::vector<std::pair<std::string, std::string>> values;
    std::vector<Line> lines;
    Fit fit;
    float laidOutFor = 0;  // pixels per unit of the last layout
    std::string laidOutText;
    int laidOutSize = 0;
    glm::vec2 laidOutBox{0, 0};
    Breaks allowedBreaks = Breaks::Anywhere;  // narrowed while trying to keep phrases whole
    std::vector<std::size_t> chosenEnds;      // where the lines end, when chosen rather than wrapped
};

}  // namespace engine
