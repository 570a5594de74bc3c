#pragma once

#include <pugixml.hpp>

#include <string>

#include "pack/source.h"

namespace brisolet::pack {

/// False, with the mistake reported, unless the file is well formed.
bool ParseXml(const Source& source, pugi::xml_document& document, Problems& problems);
std::string XmlText(const pugi::xml_document& document);

}  // namespace brisolet::pack
