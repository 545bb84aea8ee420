/*
 * Builds record XML as a string and turns parsed elements back into typed values. The Writer
 * appends to one buffer and tracks the nesting depth; its calls must pair each Open with a Close
 * and end with Finish. Reading starts at ParseRoot, after which the FromText overloads convert the
 * text of single elements. Bad input ends in a ReadError.
 */
#include "core/record_xml.h"

#include <array>
#include <cstring>

namespace Mox::Common::RecordXml {

namespace {

constexpr std::string_view Declaration = "<?xml version=\"1.0\" encoding=\"utf-16\"?>";
constexpr std::string_view Namespaces =
    " xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\" xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\"";

// Indexed by the enum's numeric value in both directions, so the order here must match
// SkillCategory.
constexpr std::array<std::string_view, 6> SkillCategoryNames{"Ice",   "Fire",  "Lightning",
                                                             "Earth", "Relic", "None"};

[[noreturn]] void Fail(std::string_view what, std::string_view text) {
    throw ReadError(std::string(what) + ": '" + std::string(text) + "'");
}

}  // namespace

Writer::Writer(std::string_view root) : root(root) {
    // The root tag is written directly, not through Open; depth already starts at 1, so the root's
    // children are indented by two spaces.
    out.append(Declaration).append("\n<").append(root).append(Namespaces).append(">");
}

void Writer::Indent() {
    out += '\n';
    out.append(static_cast<std::size_t>(depth) * 2, ' ');
}

// The text is inserted as it stands, so strings must be escaped beforehand, as ToText does.
void Writer::Leaf(std::string_view name, std::string_view text) {
    if (text.empty()) return Empty(name);
    Indent();
    out.append("<").append(name).append(">").append(text).append("</").append(name).append(">");
}

void Writer::Open(std::string_view name) {
    Indent();
    out.append("<").append(name).append(">");
    ++depth;
}

void Writer::Close(std::string_view name) {
    // Stepping out first lines the closing tag up with its opening tag.
    --depth;
    // An element that received nothing since it opened takes the short form.
    const std::string opening = "<" + std::string(name) + ">";
    if (out.size() >= opening.size() &&
        out.compare(out.size() - opening.size(), opening.size(), opening) == 0) {
        // Only the opening tag is cut off; the line break and indentation that Open wrote before
        // it stay in place for the short form.
        out.resize(out.size() - opening.size());
        out.append("<").append(name).append(" />");
        return;
    }
    Indent();
    out.append("</").append(name).append(">");
}

void Writer::Empty(std::string_view name) {
    Indent();
    out.append("<").append(name).append(" />");
}

std::string Writer::Finish() {
    out.append("\n</").append(root).append(">");
    // Moves the buffer out, so the writer no longer holds the document.
    return std::move(out);
}

std::string ToText(Utils::SkillCategory value) {
    const auto index = static_cast<std::size_t>(value);
    // A negative value would wrap to a huge index, so one comparison guards both ends of the
    // table.
    return index < SkillCategoryNames.size() ? std::string(SkillCategoryNames[index]) : std::to_string(index);
}

void FromText(std::string_view text, int& value) {
    const auto parsed = RecordText::ParseInt(text);
    if (!parsed) Fail("not a whole number", text);
    // Assigned only after a successful parse, so a throw leaves the field as it was.
    value = *parsed;
}

void FromText(std::string_view text, bool& value) {
    const auto parsed = RecordText::ParseBool(text);
    if (!parsed) Fail("not true or false", text);
    value = *parsed;
}

void FromText(std::string_view text, double& value) {
    const auto parsed = RecordText::ParseDouble(text);
    if (!parsed) Fail("not a number", text);
    value = *parsed;
}

void FromText(std::string_view text, std::string& value) {
    // Strings are not trimmed; surrounding blanks belong to the value.
    value = text;
}

void FromText(std::string_view text, SavedDate& value) {
    const auto parsed = SavedDate::Parse(text);
    if (!parsed) Fail("not a date", text);
    value = *parsed;
}

void FromText(std::string_view text, Utils::SkillCategory& value) {
    for (std::size_t i = 0; i < SkillCategoryNames.size(); ++i) {
        if (SkillCategoryNames[i] == text) {
            value = static_cast<Utils::SkillCategory>(i);
            return;
        }
    }
    Fail("not a skill tree", text);
}

std::string_view TextOf(const pugi::xml_node& element) {
    // The view points into the parsed document and must not outlive it. An element without text
    // gives an empty view.
    return element.child_value();
}

pugi::xml_node ParseRoot(pugi::xml_document& document, std::string_view text, std::string_view root) {
    // The encoding is passed explicitly because the declaration names utf-16 while the bytes are
    // read as UTF-8. Keeping white-space text lets a string made only of blanks survive.
    const pugi::xml_parse_result parsed = document.load_buffer(
        text.data(), text.size(), pugi::parse_default | pugi::parse_declaration | pugi::parse_ws_pcdata,
        pugi::encoding_utf8);
    if (!parsed) throw ReadError(std::string("not well-formed XML: ") + parsed.description());
    const pugi::xml_node element = document.document_element();
    if (element.name() != root) Fail("the record is not a", root);
    // Only a default namespace is refused; prefixed declarations such as xmlns:xsd have other
    // attribute names.
    if (element.attribute("xmlns"))
        Fail("the record lies in a namespace", element.attribute("xmlns").value());
    for (const pugi::xml_attribute& attribute : element.attributes()) {
        const std::string_view name = attribute.name();
        // Accepts whatever prefix is bound, as in "xsi:nil", but needs at least one character
        // before the colon.
        const bool nil = name.size() > 4 && name.substr(name.size() - 4) == ":nil";
        if (nil && attribute.as_bool()) return {};
    }
    return element;
}

}  // namespace Mox::Common::RecordXml
