#pragma once

#include "data/codec/table_file.h"
#include "data/resources/resources_manager.h"
#include "data/tables/row_fields.h"
#include "engine/ports/files.h"
#include "support/make_bundle.h"

namespace brisolet {

/// Makes these rows the built-in table. Call it before the table's first use.
template <class Row>
void ProvideTable(std::vector<Row> rows) {
    const std::string path = PathIn(EFolder::Resources, Fields<Row>::kName);
    if (const auto error = Port<Files>::Get().Write(path, EncodeTable(std::move(rows)))) throw std::system_error(error);
}

/// The same in a game that runs on the shipped content, which stays as it is.
template <class Manager>
void UseTable(std::vector<typename Manager::Row> rows) {
    const std::string name(Fields<typename Manager::Row>::kName);
    ResourcesManager::Instance().OnAssetBundle("table", MakeBundle({{name, EncodeTable(std::move(rows))}}));
    Manager::Instance();
    ResourcesManager::Instance().Remove("table");
}

}  // namespace brisolet
