/*
 * Parses a source into a pugixml document, with an added check for repeated attributes, and writes
 * a document out as compact text.
 */
#include "pack/xml.h"

#include <sstream>

namespace brisolet::pack {
namespace {

/// The parser itself lets an attribute stand twice.
pugi::xml_attribute RepeatedAttribute(pugi::xml_node node) {
    for (const pugi::xml_attribute attribute : node.attributes()) {
        // The lookup by name gives the first match, so in a, b, a the third attribute differs from
        // it and is returned.
        if (node.attribute(attribute.name()) != attribute) return attribute;
    }
    return {};
}

}  // namespace

bool ParseXml(const Source& source, pugi::xml_document& document, Problems& problems) {
    const auto result = document.load_buffer(source.Text().data(), source.Text().size());
    if (!result) {
        problems.Error(source.AtOffset(result.offset), "malformed XML: {}", result.description());
        return false;
    }
    // An empty attribute counts as false, so the search goes on until a node has a repeat.
    if (const pugi::xml_node node = document.find_node(RepeatedAttribute)) {
        problems.Error(source.AtOffset(node.offset_debug()), "\"{}\" is given twice", RepeatedAttribute(node).name());
        return false;
    }
    return true;
}

std::string XmlText(const pugi::xml_document& document) {
    std::ostringstream text;
    document.save(text, "", pugi::format_raw | pugi::format_no_declaration);
    return text.str();
}

}  // namespace brisolet::pack
