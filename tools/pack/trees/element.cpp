/*
 * Turns parsed XML into Element trees that carry source places, and turns such a tree back into
 * XML text whose offsets lead to its elements. Convert copies what it needs, so the result
 * outlives the pugixml document. Write notes where each element begins while it emits the text,
 * and ElementAt searches those notes.
 */
#include "pack/trees/element.h"

#include <algorithm>

#include "pack/xml.h"

namespace brisolet::pack {
namespace {

Element Convert(pugi::xml_node node, const Source& source, Problems& problems) {
    Element element{node.name(), source.AtOffset(node.offset_debug())};
    for (const pugi::xml_attribute attribute : node.attributes()) {
        // Attributes get the place of their element, so a problem with one is reported where the
        // element stands.
        element.Attributes.push_back({attribute.name(), WithLineBreaks(attribute.value()), element.Where});
    }
    for (const pugi::xml_node child : node.children()) {
        if (child.type() == pugi::node_element) {
            element.Children.push_back(Convert(child, source, problems));
        } else {
            // Comments and blank text don't get here, since pugixml drops both by default.
            problems.Error(element.Where, "<{}> holds loose text; values go into attributes", element.Tag);
        }
    }
    return element;
}

void AppendEscaped(std::string& text, std::string_view value) {
    for (const char c : value) {
        if (std::string_view("&<>\"\n\t").find(c) == std::string_view::npos) {
            text += c;
        } else {
            // A parser turns a raw newline or tab in an attribute into a space, so both become
            // numeric references, a newline being &#10;.
            text += fmt::format("&#{};", int(c));
        }
    }
}

}  // namespace

std::optional<Element> Element::Read(const Source& source, Problems& problems) {
    pugi::xml_document document;
    if (!ParseXml(source, document, problems)) return std::nullopt;
    if (const pugi::xml_node second = document.document_element().next_sibling()) {
        problems.Error(source.AtOffset(second.offset_debug()), "a file has only one root element");
    }
    return Convert(document.document_element(), source, problems);
}

const Element::Attribute* Element::Find(std::string_view name) const {
    const auto found = std::ranges::find(Attributes, name, &Attribute::Name);
    return found != Attributes.end() ? &*found : nullptr;
}

std::optional<Element::Attribute> Element::Take(std::string_view name) {
    const auto found = std::ranges::find(Attributes, name, &Attribute::Name);
    if (found == Attributes.end()) return std::nullopt;
    Attribute taken = std::move(*found);
    Attributes.erase(found);
    return taken;
}

void Element::Set(Attribute attribute) {
    Take(attribute.Name);
    Attributes.push_back(std::move(attribute));
}

const Element& WrittenTree::ElementAt(size_t offset) const {
    // The last start at or before the offset wins: with starts 0 and 4, offset 3 gives the first
    // element and 4 the second. The root starts at 0, so there is one to step back to.
    return *std::prev(mStarts.upper_bound(offset))->second;
}

void WrittenTree::Write(const Element& element) {
    mStarts[mText.size()] = &element;
    mText += '<' + element.Tag;
    for (const auto& attribute : element.Attributes) {
        mText += ' ' + attribute.Name + "=\"";
        AppendEscaped(mText, attribute.Value);
        mText += '"';
    }
    if (element.Children.empty()) {
        mText += "/>\n";
        return;
    }
    mText += ">\n";
    for (const Element& child : element.Children) Write(child);
    mText += "</" + element.Tag + ">\n";
}

}  // namespace brisolet::pack
