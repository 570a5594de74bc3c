/*
 * Registers two components that hold nothing but an id, and describes that id as a field under its
 * own name.
 */
#include "map/city/map_markers.h"

namespace brisolet {

void ChapterInfo::Describe(Schema& schema) {
    Component::Describe(schema);
    schema.Field("ChapterId", &ChapterInfo::ChapterId);
}
REGISTER_COMPONENT(ChapterInfo);

void RegionInfo::Describe(Schema& schema) {
    Component::Describe(schema);
    schema.Field("RegionId", &RegionInfo::RegionId);
}
REGISTER_COMPONENT(RegionInfo);

}  // namespace brisolet
