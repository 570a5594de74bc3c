#pragma once

#include "data/codec/table_file.h"
#include "data/tables/row_fields.h"
#include "engine/ports/files.h"

namespace brisolet {

/// Makes these rows the built-in table. Call it before the table's first use.
template <class Row>
void ProvideTable(std::vector<Row> rows) {
    const std::string path = PathIn(EFolder::Resources, Fields<Row>::kName);
    if (const auto error = Port<Files>::Get().Write(path, EncodeTable(std::move(rows)))) throw std::system_error(error);
}

}  // namespace brisolet
