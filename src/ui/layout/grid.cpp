/*
 * Places an object's active children in lines along one axis, aligned round a pivot. Refresh
 * compares the children's version and the rows' sizes with what was last placed; if either
 * differs, Reposition measures each row, cuts the list into lines and sets the positions. A table
 * refreshes the layouts inside a row before it measures that row.
 */
#include "ui/layout/grid.h"

#include <span>

#include "ui/objects.h"

namespace brisolet::ui {
namespace {

struct Cell {
    Object* Row;
    Rect Room;
};

/// The size of cells that stand side by side along an axis.
Vec2 LineSize(std::span<const Cell> line, int along, Vec2 gap) {
    Vec2 size{0};
    // A line is never empty here; for no cells the unsigned count minus one would wrap round.
    size[along] = gap[along] * float(line.size() - 1);
    for (const Cell& cell : line) {
        size[along] += cell.Room.Size()[along];
        size[1 - along] = std::max(size[1 - along], cell.Room.Size()[1 - along]);
    }
    return size;
}

}  // namespace

void RowLayout::Describe(Schema& schema) {
    Component::Describe(schema);
    schema.Field("direction", &RowLayout::mDirection);
    schema.Field("wrap", &RowLayout::mPerLine);
    schema.Field("pivot", &RowLayout::mPivot);
}

void RowLayout::RefreshAll(const Object& object) {
    // Children come first, because an outer layout measures what the inner ones have placed.
    for (int i = 0; i < object.ChildCount(); ++i) {
        if (object.Child(i)->IsActiveSelf()) RefreshAll(*object.Child(i));
    }
    if (auto* layout = object.Get<RowLayout>(); layout && layout->IsEnabled()) layout->Refresh();
}

std::vector<Object*> RowLayout::Rows() const {
    auto rows = GetObject().Children();
    std::erase_if(rows, [](const Object* child) { return !child->IsActiveSelf(); });
    return rows;
}

Object& RowLayout::AddRow(const Object& rowTemplate, std::string_view name) {
    Object& row = AddChild(GetObject(), rowTemplate);
    if (!name.empty()) row.SetName(name);
    row.SetActive(true);
    return row;
}

void RowLayout::Clear() {
    for (Object* row : Rows()) row->Destroy();
    MarkStale();
}

void RowLayout::SetPerLine(int count) {
    mPerLine = count;
    MarkStale();
}

void RowLayout::MarkStale() {
    // An empty value equals no version, so the next Refresh places the rows again.
    mPlacedFor.reset();
    Widget::NoteLayoutChange();
}

void RowLayout::Refresh() {
    // Asked first, a table records its rows' sizes even when the children have changed anyway.
    if (HaveRowsResized() || mPlacedFor != GetObject().ChildrenVersion()) Reposition();
}

void RowLayout::Reposition() {
    mPlacedFor = GetObject().ChildrenVersion();
    Widget::NoteLayoutChange();
    std::vector<Cell> cells;
    for (Object* row : Rows()) cells.push_back({row, RoomFor(*row)});
    if (cells.empty()) return;

    // Worked out as a page is read: from the top left of the block, with y pointing down.
    const int along = IndexOf(mDirection);
    const int across = 1 - along;
    const Vec2 gap = Gap();
    // The pivot's height counts upwards and the pen downwards, hence the 1 minus.
    const Vec2 alignment{FractionOf(mPivot).x, 1 - FractionOf(mPivot).y};
    const size_t perLine = mPerLine > 0 ? size_t(mPerLine) : cells.size();
    std::vector<std::span<const Cell>> lines;
    Vec2 block{0};
    for (size_t first = 0; first < cells.size(); first += perLine) {
        lines.emplace_back(&cells[first], std::min(perLine, cells.size() - first));
        const Vec2 size = LineSize(lines.back(), along, gap);
        block[along] = std::max(block[along], size[along]);
        block[across] += size[across] + (first > 0 ? gap[across] : 0);
    }
    const Rect pivotBox = PivotBox({Vec2(0), block});
    const Vec2 origin = glm::mix(pivotBox.Min, pivotBox.Max, alignment);

    Vec2 pen{0};
    for (const auto line : lines) {
        const Vec2 size = LineSize(line, along, gap);
        // A line shorter than the block is shifted: 100 in a centred block of 300 starts at 100.
        pen[along] = (block - size)[along] * alignment[along];
        for (const auto& [row, room] : line) {
            Vec2 corner = pen - origin;
            corner[across] += (size - room.Size())[across] * alignment[across];
            // Sets the room's top left on the corner, with y turned up again. For corner (0, 50)
            // and a room from (-20, -10) to (20, 10), the row goes to (20, -60), so its top is at
            // -50.
            row->SetLocalPosition({corner.x - room.Min.x, -corner.y - room.Max.y, row->LocalPosition().z});
            pen[along] += (room.Size() + gap)[along];
        }
        pen[across] += (size + gap)[across];
    }
}

void Grid::Describe(Schema& schema) {
    RowLayout::Describe(schema);
    schema.Field("cell", &Grid::mCell);
}
REGISTER_COMPONENT(Grid);

void Grid::SetCellWidth(float width) {
    mCell.x = width;
    MarkStale();
}

void Grid::SetCellHeight(float height) {
    mCell.y = height;
    MarkStale();
}

void Table::Describe(Schema& schema) {
    RowLayout::Describe(schema);
    schema.Field("gap", &Table::mGap);
}
REGISTER_COMPONENT(Table);

Rect Table::RoomFor(const Object& row) const {
    RefreshAll(row);
    const Rect bounds = LocalBounds(row).value_or(Rect{});
    const Vec2 scale = row.LocalScale();
    // A mirrored row has a negative scale, which must move the centre but not make the size
    // negative.
    return Rect::Around(bounds.Center() * scale, bounds.Size() * glm::abs(scale));
}

bool Table::HaveRowsResized() {
    if (mMeasuredAt == Widget::LayoutVersion()) return false;
    std::vector<Rect> bounds;
    for (const Object* row : Rows()) {
        RefreshAll(*row);
        bounds.push_back(LocalBounds(*row).value_or(Rect{}));
    }
    // Read after the rows are refreshed, since that can itself note a layout change.
    mMeasuredAt = Widget::LayoutVersion();
    std::swap(bounds, mRowBounds);
    return bounds != mRowBounds;
}

}  // namespace brisolet::ui
