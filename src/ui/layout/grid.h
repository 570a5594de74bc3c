#pragma once

#include <vector>

#include "ui/widget.h"

namespace brisolet::ui {

/// What grids and tables share: they place their shown children, the rows, in lines, and do so again by
/// themselves before a frame is drawn if those changed. A hidden child, such as a template, is no row.
class RowLayout : public Component {
public:
    static void Describe(Schema& schema);

    /// Brings every layout on and under the object up to date, the innermost first.
    static void RefreshAll(const Object& object);

    std::vector<Object*> Rows() const;
    int RowCount() const { return static_cast<int>(Rows().size()); }
    /// A shown copy of the template, as the last row. It keeps the template's name unless it is given one.
    Object& AddRow(const Object& rowTemplate, std::string_view name = {});
    /// Destroys the rows.
    void Clear();
    /// Places the rows now, for code that goes on to read their positions.
    void Reposition();

    /// 0 puts all rows in one line.
    void SetPerLine(int count);
    /// The way that the rows of a line follow each other.
    EAxis Direction() const { return mDirection; }
    /// Shows or hides the layout's object.
    void SetActive(bool active) { GetObject().SetActive(active); }

protected:
    void MarkStale();

private:
    /// The room that a row takes, round its position.
    virtual Rect RoomFor(const Object& row) const = 0;
    /// Between rows, and between lines.
    virtual Vec2 Gap() const { return Vec2(0); }
    /// The part of the block of all rows that the pivot refers to.
    virtual Rect PivotBox(const Rect& block) const { return block; }
    virtual bool HaveRowsResized() { return false; }

    void OnLayout() override { Refresh(); }
    void Refresh();

    EAxis mDirection = EAxis::Horizontal;
    int mPerLine = 0;
    ESide mPivot = ESide::Center;
    /// The children's version that the rows were last placed for.
    std::optional<uint32_t> mPlacedFor;
};

/// Rows in cells of one size. The pivot refers to the cells' centres, so with "top-left" the first row
/// stands on the grid's own position.
class Grid final : public RowLayout {
public:
    static void Describe(Schema& schema);

    Vec2 CellSize() const { return mCell; }
    void SetCellWidth(float width);
    void SetCellHeight(float height);

private:
    Rect RoomFor(const Object&) const override { return Rect::Around(Vec2(0), mCell); }
    Rect PivotBox(const Rect& block) const override { return {block.Min + mCell / 2.0f, block.Max - mCell / 2.0f}; }

    Vec2 mCell{100};
};

/// Rows that each take the room of their widgets. The pivot refers to the outer edges.
class Table final : public RowLayout {
public:
    static void Describe(Schema& schema);

private:
    Rect RoomFor(const Object& row) const override;
    Vec2 Gap() const override { return mGap; }
    bool HaveRowsResized() override;

    Vec2 mGap{0};
    uint32_t mMeasuredAt = 0;
    /// Unscaled, so that a row that dips or pulses doesn't shake its neighbours.
    std::vector<Rect> mRowBounds;
};

}  // namespace brisolet::ui
