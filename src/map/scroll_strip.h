#pragma once

namespace brisolet {

class Object;

/// Makes a map's scroll view span the stretch between two objects of the scene: its children "StartPos" and
/// "EndPos" go over those, and "CenterPos" becomes the strip between them that the player drags.
void SpanScrollView(const Object& scrollView, const Object& start, const Object& end);

}  // namespace brisolet
