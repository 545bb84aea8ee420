#include "engine/text_label.h"

#include <linebreak.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/camera.h"
#include "engine/fonts.h"
#include "engine/localization.h"
#include "engine/numbers.h"

namespace engine {
namespace {

// Sizes that markup may ask for, in tenths of a design unit: from a speck to far beyond the
// screen, and never a number the layout's arithmetic cannot hold.
constexpr int SmallestMarkupSize = 10;
constexpr int LargestMarkupSize = 10000;

struct Span {
    std::u32string text;
    int size;
};

/// Splits the text at its size tags. Unknown tags stay as they are.
std::vector<Span> ParseMarkup(const std::u32string& source, int baseSize) {
    std::vector<Span> spans{{U"", baseSize}};
    std::vector<int> sizes{baseSize};
    std::size_t i = 0;
    auto startsWith = [&](std::size_t at, std::u32string_view tag) {
        return source.compare(at, tag.size(), tag) == 0;
    };
    while (i < source.size()) {
        if (startsWith(i, U"</size>")) {
            if (sizes.size() > 1) sizes.pop_back();
            spans.push_back({U"", sizes.back()});
            i += 7;
            continue;
        }
        if (startsWith(i, U"<size=")) {
            std::size_t close = source.find(U'>', i);
            if (close != std::u32string::npos) {
                std::string value = EncodeUtf8(source.substr(i + 6, close - i - 6));
                bool percent = !value.empty() && value.back() == '%';
                if (percent) value.pop_back();
                if (auto number = ParseDouble(value)) {
                    // Worked out in double and held to a drawable range: a term or a news text
                    // may carry any number, and an int would overflow on the way.
                    double size = *number;
                    if (percent)
                        size = sizes.back() * *number / 100.0;
                    else if (value[0] == '-' || value[0] == '+')
                        size = sizes.back() + *number;
                    if (std::isnan(size)) size = sizes.back();
                    sizes.push_back(
                        RoundToInt(std::clamp(size, double(SmallestMarkupSize), double(LargestMarkupSize))));
                    spans.push_back({U"", sizes.back()});
                    i = close + 1;
                    continue;
                }
            }
        }
        spans.back().text.push_back(source[i]);
        ++i;
    }
    std::erase_if(spans, [](const Span& s) { return s.text.empty(); });
    return spans;
}

int PixelSize(int tenths, float pixelsPerUnit) {
    return std::max(1, static_cast<int>(std::lround(tenths / 10.0f * pixelsPerUnit)));
}

/// The spans run together into one string, with the size of each character and the places the
/// language allows a line to break after it.
struct SizedText {
    std::u32string chars;
    std::vector<int> sizes;
    std::vector<char> breaks;

    bool IsSpace(std::size_t i) const { return chars[i] == U' ' || chars[i] == U'\n' || chars[i] == 0x3000; }

    /// Calls each(from, to) for every stretch of characters of one size within [first, last).
    template <typename Each>
    void ForEachRun(std::size_t first, std::size_t last, Each&& each) const {
        std::size_t i = first;
        while (i < last) {
            std::size_t j = i;
            while (j < last && sizes[j] == sizes[i])
                ++j;
            each(i, j);
            i = j;
        }
    }
};

/// Chinese may break between any two characters, but a line reads best when it ends where a
/// phrase does: after a comma, a full stop or another mark of the kind, or at a space.
bool EndsAPhrase(char32_t c) {
    constexpr std::u32string_view marks = U" \n\u3000、。，！？；：」』》）”…,.!?;:";
    return marks.find(c) != std::u32string_view::npos;
}

}  // namespace

bool TextLabel::HasHanzi(const std::string& text) {
    const std::u32string chars = DecodeUtf8(text);
    return std::any_of(chars.begin(), chars.end(), [](char32_t c) { return c >= 0x3400 && c <= 0x9FFF; });
}

namespace {

bool IsCyrillicLetter(char32_t c) {
    return c >= 0x0400 && c <= 0x045F;
}

bool IsLetter(char32_t c) {
    return (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z') ||
           (c >= 0xC0 && c <= 0x24F && c != 0xD7 && c != 0xF7) || IsCyrillicLetter(c);
}

/// Breaks that the line-breaking rules allow but a reader trips over: between a sign and the
/// percent sign after it (Turkish writes "+%15"), a dash set between spaces at the start of a
/// line, and a one-letter Russian word ("в", "с", "и") at the end of one. The last goes by the
/// letters, not by the language, as it is a rule of Cyrillic type. (A number and its unit need
/// nothing here: the texts join them with a no-break space.) Nor does a hyphened word break
/// before a short last part: "celle-ci", "dépensez-les" and "tiendrez-vous" stay whole.
void KeepWordsTogether(SizedText& joined) {
    const std::u32string& c = joined.chars;
    for (std::size_t i = 1; i + 1 < c.size(); ++i) {
        if ((c[i] != U'-' && c[i] != U'\u2010') || joined.breaks[i] != LINEBREAK_ALLOWBREAK ||
            !IsLetter(c[i - 1]))
            continue;
        std::size_t tail = i + 1;
        while (tail < c.size() && IsLetter(c[tail]))
            ++tail;
        if (tail - (i + 1) <= 4) joined.breaks[i] = LINEBREAK_NOBREAK;
    }
    for (std::size_t i = 0; i + 1 < c.size(); ++i)
        if ((c[i] == U'+' || c[i] == U'-' || c[i] == U'\u2212') && c[i + 1] == U'%' &&
            joined.breaks[i] == LINEBREAK_ALLOWBREAK)
            joined.breaks[i] = LINEBREAK_NOBREAK;
    for (std::size_t i = 1; i + 1 < c.size(); ++i) {
        if (c[i] != U' ' || joined.breaks[i] != LINEBREAK_ALLOWBREAK) continue;
        const bool dash = c[i + 1] == U'\u2014' || c[i + 1] == U'\u2013';
        const bool wordStart = i == 1 || c[i - 2] == U' ' || c[i - 2] == U'\u00AB' || c[i - 2] == U'(';
        if (dash || (IsCyrillicLetter(c[i - 1]) && wordStart)) joined.breaks[i] = LINEBREAK_NOBREAK;
    }
}

/// Where a phrase runs longer than a line, the next best place to end one is where a word ends
/// for sure: after the particles that close a word ("的", "了", "和", "与", "與"), or before an
/// opening bracket or quote.
bool EndsAWord(const std::u32string& chars, std::size_t i) {
    constexpr std::u32string_view closers = U"的了和与與";
    constexpr std::u32string_view openers = U"（「『《“";
    return closers.find(chars[i]) != std::u32string_view::npos ||
           (i + 1 < chars.size() && openers.find(chars[i + 1]) != std::u32string_view::npos);
}

SizedText JoinSpans(const std::vector<Span>& spans, TextLabel::Breaks allowed) {
    SizedText joined;
    for (const auto& span : spans) {
        joined.chars += span.text;
        joined.sizes.insert(joined.sizes.end(), span.text.size(), span.size);
    }
    joined.breaks.resize(joined.chars.size());
    if (!joined.chars.empty()) {
        static bool initialised = (init_linebreak(), true);
        (void)initialised;
        const std::string& language = Localization::Language();
        set_linebreaks_utf32(reinterpret_cast<const utf32_t*>(joined.chars.data()), joined.chars.size(),
                             language.rfind("zh", 0) == 0 ? "zh" : language.substr(0, 2).c_str(),
                             joined.breaks.data());
        KeepWordsTogether(joined);
        if (allowed != TextLabel::Breaks::Anywhere)
            for (std::size_t i = 0; i < joined.chars.size(); ++i)
                if (joined.breaks[i] == LINEBREAK_ALLOWBREAK && !EndsAPhrase(joined.chars[i]) &&
                    !(allowed == TextLabel::Breaks::Words && EndsAWord(joined.chars, i)))
                    joined.breaks[i] = LINEBREAK_NOBREAK;
    }
    return joined;
}

/// Splits the text into lines: at every forced break and, when width is positive, at the last
/// allowed break before a line would grow wider than that. Clears fits when a single word is
/// wider than the width.
std::vector<std::pair<std::size_t, std::size_t>> WrapLines(const SizedText& text, float width, Fonts& fonts,
                                                           float ppu, bool& fits) {
    auto widthOf = [&](std::size_t from, std::size_t to) {
        float w = 0;
        text.ForEachRun(from, to, [&](std::size_t i, std::size_t j) {
            w += fonts.Width(EncodeUtf8(text.chars.substr(i, j - i)), PixelSize(text.sizes[i], ppu)) / ppu;
        });
        return w;
    };
    const std::size_t count = text.chars.size();
    std::vector<std::pair<std::size_t, std::size_t>> ranges;
    const bool wrap = width > 0;
    std::size_t lineStart = 0, lastBreak = std::string::npos;
    for (std::size_t i = 0; i < count; ++i) {
        bool must = text.breaks[i] == LINEBREAK_MUSTBREAK && i + 1 < count;
        if (text.chars[i] == U'\n') must = true;
        if (wrap && !text.IsSpace(i)) {
            std::size_t end = i + 1;
            if (widthOf(lineStart, end) > width + 1e-3f) {
                if (lastBreak != std::string::npos && lastBreak >= lineStart) {
                    ranges.emplace_back(lineStart, lastBreak + 1);
                    lineStart = lastBreak + 1;
                    lastBreak = std::string::npos;
                    if (widthOf(lineStart, end) > width + 1e-3f) fits = false;
                } else {
                    fits = false;  // one word wider than the box
                }
            }
        }
        if (must) {
            ranges.emplace_back(lineStart, i + 1);
            lineStart = i + 1;
            lastBreak = std::string::npos;
        } else if (text.breaks[i] == LINEBREAK_ALLOWBREAK) {
            lastBreak = i;
        }
    }
    if (lineStart < count || ranges.empty()) ranges.emplace_back(lineStart, count);
    return ranges;
}

std::string ReplaceAll(std::string text, const std::string& from, const std::string& to) {
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

}  // namespace

void TextLabel::Awake() {
    Localization::Changed.connect(sigc::mem_fun(*this, &TextLabel::Refresh));
}

void TextLabel::SetText(std::string_view value) {
    term.clear();
    values.clear();
    text = value;
}

void TextLabel::SetTerm(std::string_view key, std::vector<std::pair<std::string, std::string>> replacements) {
    term = key;
    values = std::move(replacements);
    Refresh();
}

void TextLabel::Refresh() {
    if (term.empty()) return;
    std::string translated = Localization::Text(term);
    for (auto& [placeholder, value] : values)
        translated = ReplaceAll(translated, placeholder, value);
    text = translated;
}

bool TextLabel::LayoutAt(int size, float ppu, std::vector<Line>& out, float& height, float wrapWidth) {
    if (wrapWidth < 0) wrapWidth = Box.x;
    Fonts* fonts = Fonts::Instance();
    out.clear();
    height = 0;
    const SizedText all =
        JoinSpans(ParseMarkup(DecodeUtf8(UpperCase ? Localization::Upper(text) : text), size), allowedBreaks);
    for (char32_t c : all.chars)
        if (c != U'\n' && !fonts->Covers(c)) fit.missingGlyph = true;

    bool fits = true;
    std::vector<std::pair<std::size_t, std::size_t>> ranges;
    if (chosenEnds.empty()) {
        ranges = WrapLines(all, wrapWidth, *fonts, ppu, fits);
    } else {
        std::size_t start = 0;
        for (std::size_t end : chosenEnds) {
            ranges.emplace_back(start, end);
            start = end;
        }
        ranges.emplace_back(start, all.chars.size());
    }
    for (auto [from, to] : ranges) {
        while (to > from && all.IsSpace(to - 1))
            --to;  // trailing spaces and breaks do not count
        Line line;
        int tallest = size;
        all.ForEachRun(from, to, [&](std::size_t i, std::size_t j) {
            Run run{EncodeUtf8(all.chars.substr(i, j - i)), all.sizes[i], line.width, 0};
            run.width = fonts->Width(run.utf8, PixelSize(run.size, ppu)) / ppu;
            line.width += run.width;
            tallest = std::max(tallest, run.size);
            line.runs.push_back(std::move(run));
        });
        int px = PixelSize(tallest, ppu);
        line.height = fonts->LineHeight(px) / ppu * LineSpacing;
        line.ascent = fonts->Ascent(px) / ppu;
        height += line.height;
        if (wrapWidth > 0 && line.width > wrapWidth + 1e-3f) fits = false;
        out.push_back(std::move(line));
    }
    if (Box.y > 0 && height > Box.y + 1e-3f) fits = false;
    return fits;
}

void TextLabel::Layout(float ppu) {
    if (ppu == laidOutFor && text == laidOutText && FontSize == laidOutSize && Box == laidOutBox) return;
    laidOutFor = ppu;
    laidOutText = text;
    laidOutSize = FontSize;
    laidOutBox = Box;
    fit = Fit{};
    float height = 0;
    int size = FontSize;
    bool fits = LayoutAt(size, ppu, lines, height);
    while (!fits && ShrinkToFit && size > MinFontSize) {
        size = std::max(MinFontSize, size - 10);
        fits = LayoutAt(size, ppu, lines, height);
    }
    fit.overflows = !fits;
    if (fits && Box.x > 0 && lines.size() >= 2) {
        if (Horizontal == HAlign::Center) {
            const bool hanzi = HasHanzi(text);
            bool kept = hanzi && KeepPhrasesTogether(size, ppu);
            // Chinese that keeps its words whole only a step or two smaller is set so, rather than
            // cut a word such as 战斗 across two lines at the larger size.
            for (int smaller = size - 10;
                 !kept && ShrinkToFit && hanzi && smaller >= std::max(MinFontSize, size - 20);
                 smaller -= 10) {
                std::vector<Line> before = std::move(lines);
                float smallerHeight = 0;
                if (LayoutAt(smaller, ppu, lines, smallerHeight) && lines.size() >= 2 &&
                    KeepPhrasesTogether(smaller, ppu)) {
                    size = smaller;
                    kept = true;
                } else {
                    lines = std::move(before);
                }
            }
            if (!kept) Balance(size, ppu);
        } else {
            TakeInRunt(size, ppu);
        }
    }
    // Keeping Chinese phrases whole may have taken a line more than the first wrap, or a step
    // smaller: the size and height are those of the lines as they now stand, or the block would be
    // placed half a line low.
    fit.fontSize = size;
    float width = 0;
    height = 0;
    for (auto& line : lines) {
        width = std::max(width, line.width);
        height += line.height;
    }
    fit.size = {width, height};
}

void TextLabel::Balance(int size, float ppu) {
    // The narrowest wrap that keeps the same number of lines, found by halving: the lines come
    // out about as long as each other, at the same size and height.
    const std::size_t count = lines.size();
    float narrow = 0, wide = Box.x;
    for (int step = 0; step < 7; ++step) {
        const float width = (narrow + wide) / 2;
        std::vector<Line> trial;
        float height = 0;
        if (LayoutAt(size, ppu, trial, height, width) && trial.size() == count) {
            wide = width;
            lines = std::move(trial);
        } else {
            narrow = width;
        }
    }
}

bool TextLabel::KeepPhrasesTogether(int size, float ppu) {
    // Centred lines of Chinese are evened out as any others, but only between phrases when that
    // takes no more lines and leaves none much shorter than the longest: a word such as the
    // name of a tower is then never cut in two across lines. Where a phrase is too long for
    // that, the lines may also end where a word surely does, and take one line more when the
    // box has the room for it at the same size.
    const std::size_t count = lines.size();
    std::vector<Line> anyWhere = std::move(lines);
    bool kept = false;
    for (Breaks allowed : {Breaks::Phrases, Breaks::Words}) {
        allowedBreaks = allowed;
        std::vector<Line> trial;
        float height = 0;
        const std::size_t most = allowed == Breaks::Words && Box.y > 0 ? count + 1 : count;
        if (!LayoutAt(size, ppu, trial, height) || trial.size() > most) continue;
        lines = std::move(trial);
        Balance(size, ppu);
        EvenOut(size, ppu);
        float longest = 0, shortest = Box.x;
        for (const Line& line : lines) {
            longest = std::max(longest, line.width);
            shortest = std::min(shortest, line.width);
        }
        kept = shortest >= longest * 0.4f;
        if (kept) break;
    }
    allowedBreaks = Breaks::Anywhere;
    if (!kept) lines = std::move(anyWhere);
    return kept;
}

void TextLabel::EvenOut(int size, float ppu) {
    // The narrowest wrap fills the first lines as far as it can, so that a long last phrase leaves
    // a short line in the middle ("8座城楼，1道城门。每当有敌人突破，" / "就会爆发冲击波，" / ...).
    // Among the breaks allowed, the lines that fall least short of the longest, by the sum of the
    // squares, are taken instead.
    const std::size_t count = lines.size();
    if (count < 3) return;
    Fonts* fonts = Fonts::Instance();
    const SizedText all =
        JoinSpans(ParseMarkup(DecodeUtf8(UpperCase ? Localization::Upper(text) : text), size), allowedBreaks);
    std::vector<std::size_t> ends;  // a line may end after this many characters
    for (std::size_t i = 0; i + 1 < all.chars.size(); ++i) {
        if (all.breaks[i] == LINEBREAK_MUSTBREAK || all.chars[i] == U'\n') return;
        if (all.breaks[i] == LINEBREAK_ALLOWBREAK) ends.push_back(i + 1);
    }
    ends.push_back(all.chars.size());
    auto widthOf = [&](std::size_t from, std::size_t to) {
        while (to > from && all.IsSpace(to - 1))
            --to;
        float w = 0;
        all.ForEachRun(from, to, [&](std::size_t i, std::size_t j) {
            w += fonts->Width(EncodeUtf8(all.chars.substr(i, j - i)), PixelSize(all.sizes[i], ppu)) / ppu;
        });
        return w;
    };
    float longest = 0;
    for (const Line& line : lines)
        longest = std::max(longest, line.width);
    auto shortfall = [&](float width) { return (longest - width) * (longest - width); };
    float now = 0;
    for (const Line& line : lines)
        now += shortfall(line.width);
    // least[k][e]: the least shortfall of k lines that end after ends[e]; from[k][e]: the end before.
    const std::size_t m = ends.size();
    constexpr float None = std::numeric_limits<float>::infinity();
    std::vector<std::vector<float>> least(count + 1, std::vector<float>(m, None));
    std::vector<std::vector<std::size_t>> from(count + 1, std::vector<std::size_t>(m, 0));
    for (std::size_t e = 0; e < m; ++e)
        if (const float w = widthOf(0, ends[e]); w <= longest + 1e-3f) least[1][e] = shortfall(w);
    for (std::size_t k = 2; k <= count; ++k)
        for (std::size_t e = 1; e < m; ++e)
            for (std::size_t s = 0; s < e; ++s) {
                if (least[k - 1][s] == None) continue;
                const float w = widthOf(ends[s], ends[e]);
                if (w > longest + 1e-3f || least[k - 1][s] + shortfall(w) >= least[k][e]) continue;
                least[k][e] = least[k - 1][s] + shortfall(w);
                from[k][e] = s;
            }
    if (!(least[count][m - 1] < now - 1e-3f)) return;
    chosenEnds.assign(count - 1, 0);
    for (std::size_t k = count, e = m - 1; k > 1; --k) {
        e = from[k][e];
        chosenEnds[k - 2] = ends[e];
    }
    std::vector<Line> trial;
    float height = 0;
    const bool fits = LayoutAt(size, ppu, trial, height);
    chosenEnds.clear();
    if (fits && trial.size() == count) lines = std::move(trial);
}

void TextLabel::TakeInRunt(int size, float ppu) {
    // A last line of a word or two that fill little of it ("1.", "ab.", "daño.") reads as left
    // behind. Wrapping a hair narrower than the line before it sends that line's last word down
    // to keep it company, a few times over while the last line stays that short; each new wrap
    // is taken only when it keeps the size and the number of lines.
    const std::size_t count = lines.size();
    for (int step = 0; step < 3 && lines.back().width < Box.x / 4; ++step) {
        std::vector<Line> trial;
        float height = 0;
        if (!LayoutAt(size, ppu, trial, height, lines[count - 2].width - 0.5f) || trial.size() != count)
            return;
        lines = std::move(trial);
    }
}

const TextLabel::Fit& TextLabel::LastFit() {
    Camera* camera = Camera::ForLayer(Object().Layer());
    Layout(camera ? camera->PixelsPerUnit() : 1.0f);
    return fit;
}

std::vector<std::string> TextLabel::LineTexts() {
    LastFit();
    std::vector<std::string> texts;
    for (const Line& line : lines) {
        std::string& text = texts.emplace_back();
        for (const Run& run : line.runs)
            text += run.utf8;
    }
    return texts;
}

void TextLabel::Bounds(glm::vec2& min, glm::vec2& max) {
    const Fit& f = LastFit();
    float top = Vertical == VAlign::Top      ? (Box.y > 0 ? Box.y / 2 : 0)
                : Vertical == VAlign::Middle ? f.size.y / 2
                                             : (Box.y > 0 ? -Box.y / 2 : 0) + f.size.y;
    float left = Horizontal == HAlign::Left     ? (Box.x > 0 ? -Box.x / 2 : 0)
                 : Horizontal == HAlign::Center ? -f.size.x / 2
                                                : (Box.x > 0 ? Box.x / 2 : 0) - f.size.x;
    min = {left, top - f.size.y};
    max = {left + f.size.x, top};
}

void TextLabel::Draw(DrawContext& c) {
    if (text.empty() || Color.a <= 0) return;
    Layout(c.pixelsPerUnit);
    Fonts* fonts = Fonts::Instance();
    glm::vec2 min, max;
    Bounds(min, max);
    const Affine& t = Object().WorldTransform();
    int outlinePx = Outline > 0 ? std::max(1, static_cast<int>(std::lround(Outline * c.pixelsPerUnit))) : 0;
    float y = max.y;
    for (auto& line : lines) {
        float baseline = y - line.ascent;
        float x = Horizontal == HAlign::Left     ? min.x
                  : Horizontal == HAlign::Center ? -line.width / 2
                                                 : max.x - line.width;
        for (auto& run : line.runs) {
            int px = PixelSize(run.size, c.pixelsPerUnit);
            // Each image stands on the line's baseline by its own ascent: a run in the second
            // face rises higher above its baseline than the main face's.
            auto place = [&](const Fonts::Line& r, float grow, glm::vec4 colour, glm::vec2 shift = {0, 0}) {
                if (!r.texture) return;
                c.list.UseTexture(r.texture, c.clip);
                const float top = baseline + r.ascent / c.pixelsPerUnit;
                glm::vec2 lo{x + run.x - grow + shift.x, top - r.height / c.pixelsPerUnit + shift.y};
                glm::vec2 hi{lo.x + r.width / c.pixelsPerUnit, top + shift.y};
                c.LocalQuad(t, lo, hi, {0, 0}, {1, 1}, colour);
            };
            if (Shadow > 0) {
                glm::vec4 sc = ShadowColor;
                sc.a *= Color.a;
                place(fonts->Render(run.utf8, px, outlinePx), outlinePx / c.pixelsPerUnit, sc,
                      {Shadow, -Shadow});
            }
            if (outlinePx > 0) {
                glm::vec4 oc = OutlineColor;
                oc.a *= Color.a;
                place(fonts->Render(run.utf8, px, outlinePx), outlinePx / c.pixelsPerUnit, oc);
            }
            place(fonts->Render(run.utf8, px, 0), 0, Color);
        }
        y -= line.height;
    }
}

// ---- Fonts ----

namespace {
Fonts* instance = nullptr;

class FixedWidthFonts : public Fonts {
  public:
    float Width(std::string_view utf8, int px) override { return DecodeUtf8(utf8).size() * px * 0.5f; }
    float LineHeight(int px) override { return px * 1.2f; }
    float Ascent(int px) override { return px * 0.9f; }
    bool Covers(char32_t c) override { return c != 0xFFFD; }
    Line Render(std::string_view utf8, int px, int outline) override {
        return {0, static_cast<int>(Width(utf8, px)) + 2 * outline,
                static_cast<int>(LineHeight(px)) + 2 * outline, static_cast<int>(Ascent(px)) + outline};
    }
};
}  // namespace

Fonts* Fonts::Instance() {
    static FixedWidthFonts fallback;
    return instance ? instance : &fallback;
}

void Fonts::SetInstance(Fonts* fonts) {
    instance = fonts;
}

std::unique_ptr<Fonts> MakeFixedWidthFonts() {
    return std::make_unique<FixedWidthFonts>();
}

}  // namespace engine
