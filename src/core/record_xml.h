#pragma once
/// The XML text of the saved records. Each record lists its fields once, as a table of
/// descriptors that both writes and reads them, so the two can never drift apart. The text is
/// written by hand rather than by the XML library, because stored saves rely on its exact form:
/// two-space indentation, short empty elements, and number and date texts of our own.

#include <pugixml.hpp>

#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

#include "core/record_text.h"
#include "core/saved_date.h"
#include "core/utils_enums.h"

namespace Mox::Common::RecordXml {

/// Any text that does not make a whole record.
struct ReadError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

class Writer {
  public:
    /// Starts a document whose root is named after the record.
    explicit Writer(std::string_view root);

    /// An element holding text; empty text gives the short form.
    void Leaf(std::string_view name, std::string_view text);
    void Open(std::string_view name);
    void Close(std::string_view name);
    void Empty(std::string_view name);
    /// Closes the root; nothing may be written afterwards.
    std::string Finish();

  private:
    void Indent();

    std::string out;
    std::string root;
    int depth = 1;
};

template <typename R>
struct Field {
    std::string_view name;
    void (*write)(const R& record, Writer& writer, std::string_view name);
    void (*read)(R& record, const pugi::xml_node& element);
};

// Value texts by type.
inline std::string ToText(int value) {
    return RecordText::FormatInt(value);
}
inline std::string ToText(bool value) {
    return RecordText::FormatBool(value);
}
inline std::string ToText(double value) {
    return RecordText::FormatDouble(value);
}
inline std::string ToText(const std::string& value) {
    return RecordText::Escape(value);
}
inline std::string ToText(const SavedDate& value) {
    return value.Format();
}
std::string ToText(Utils::SkillCategory value);

void FromText(std::string_view text, int& value);
void FromText(std::string_view text, bool& value);
void FromText(std::string_view text, double& value);
void FromText(std::string_view text, std::string& value);
void FromText(std::string_view text, SavedDate& value);
void FromText(std::string_view text, Utils::SkillCategory& value);

/// The text of an element that should hold only text.
std::string_view TextOf(const pugi::xml_node& element);

template <typename T>
struct MemberOf;
template <typename R, typename T>
struct MemberOf<T R::*> {
    using Record = R;
    using Type = T;
};

/// A field that holds one value.
template <auto Member>
constexpr Field<typename MemberOf<decltype(Member)>::Record> Value(std::string_view name) {
    using R = typename MemberOf<decltype(Member)>::Record;
    return {
        name,
        [](const R& record, Writer& writer, std::string_view n) { writer.Leaf(n, ToText(record.*Member)); },
        [](R& record, const pugi::xml_node& element) { FromText(TextOf(element), record.*Member); }};
}

/// A field whose element is always written empty and never read: its value lives elsewhere.
template <typename R>
constexpr Field<R> Blank(std::string_view name) {
    return {name, [](const R&, Writer& writer, std::string_view n) { writer.Empty(n); },
            [](R&, const pugi::xml_node&) {}};
}

template <typename R>
void WriteFields(const R& record, std::span<const Field<R>> fields, Writer& writer) {
    for (const Field<R>& field : fields)
        field.write(record, writer, field.name);
}

/// Matches child elements to fields by name, in any order; unknown elements are passed over.
template <typename R>
void ReadFields(R& record, std::span<const Field<R>> fields, const pugi::xml_node& element) {
    for (const pugi::xml_node& child : element.children()) {
        if (child.type() != pugi::node_element) continue;
        for (const Field<R>& field : fields) {
            if (field.name == child.name()) {
                field.read(record, child);
                break;
            }
        }
    }
}

/// A record nested in an array: an element named after its type holding its fields.
template <typename R>
void WriteNested(const R& record, std::string_view typeName, std::span<const Field<R>> fields,
                 Writer& writer) {
    writer.Open(typeName);
    WriteFields(record, fields, writer);
    writer.Close(typeName);
}

/// Parses a document and checks that its root is the named record; nullptr for a root marked nil.
/// Throws ReadError for anything else that is wrong.
pugi::xml_node ParseRoot(pugi::xml_document& document, std::string_view text, std::string_view root);

}  // namespace Mox::Common::RecordXml
