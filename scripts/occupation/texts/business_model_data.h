#pragma once

#include "engine/core/text_table.h"

namespace TOVRENNA_FILES::Scripts {

// Invented wholesalers.
struct BusinessModelData {
    // Who sells a product's ingredients.
    static const engine::TextTable BusinessSupplierNames;
};

} // namespace TOVRENNA_FILES::Scripts
