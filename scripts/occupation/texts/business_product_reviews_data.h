#pragma once

#include "engine/core/text_table.h"

namespace TOVRENNA_FILES::Scripts {

// What customers write about a product.
struct BusinessProductReviewsData {
    // One-star reviews.
    static const engine::TextTable Review_Star_1_MockData;
    // Two-star reviews.
    static const engine::TextTable Review_Star_2_MockData;
    // Three-star reviews.
    static const engine::TextTable Review_Star_3_MockData;
    // Four-star reviews.
    static const engine::TextTable Review_Star_4_MockData;
    // Five-star reviews.
    static const engine::TextTable Review_Star_5_MockData;
};

} // namespace TOVRENNA_FILES::Scripts
