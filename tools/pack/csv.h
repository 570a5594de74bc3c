#pragma once

#include <string>
#include <vector>

#include "pack/source.h"

namespace brisolet::pack {

struct CsvRow {
    Place Where;
    std::vector<std::string> Cells;
};

/// The rows, header first, without blank lines and lines that start with #. Cells stand as written, except
/// that `\n` is a line break and a quoted cell may hold commas and doubled quotes. A row with an open quote,
/// or with another number of cells than the header, is reported and left out.
std::vector<CsvRow> ReadCsv(const Source& source, Problems& problems);

}  // namespace brisolet::pack
