#pragma once

#include <any>
#include <map>
#include <typeindex>
#include <vector>

#include "pack/source.h"

namespace brisolet::pack {

template <class Row>
struct PlacedRow {
    Row Value;
    Place Where;
};

/// The rows of all tables, as read from their files.
class Tables {
public:
    template <class Row>
    std::vector<PlacedRow<Row>>& Rows() {
        using List = std::vector<PlacedRow<Row>>;
        return std::any_cast<List&>(mLists.try_emplace(typeid(Row), List()).first->second);
    }

private:
    std::map<std::type_index, std::any> mLists;
};

/// Reports the rows that break a rule which the game relies on.
void CheckTables(Tables& tables, Problems& problems);

}  // namespace brisolet::pack
