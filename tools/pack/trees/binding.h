#pragma once

#include "pack/trees/element.h"

namespace brisolet::pack {

/// A copy of a piece with its `$values`, conditions and repeats worked out. The arguments for the parameters
/// that it declares are taken off `instance`.
Element Bind(const Element& piece, Element& instance, Problems& problems);

}  // namespace brisolet::pack
