#pragma once

#include "engine/core/run_wide.h"
#include "scripts/foundation/common.h"
#include "scripts/foundation/records/question_files.h"

#include <map>

namespace TOVRENNA_FILES::Scripts {

class QuestionDataModel;

// The questions that have been read, so that each file is parsed once. A list is empty until the question engine
// fills it, and is emptied again when the character outgrows it. The other content is cached by its own loader.
struct QuestionCache {
    using Questions = std::vector<Ref<QuestionDataModel>>;

    // By age band, from the newborn's to the oldest's.
    Questions CACHED_QUESTIONS_DATA_JSON_AGE_0;
    Questions CACHED_QUESTIONS_DATA_JSON_AGE_1_2;
    Questions CACHED_QUESTIONS_DATA_JSON_AGE_3_5;
    Questions CACHED_QUESTIONS_DATA_JSON_AGE_6_8;
    Questions CACHED_QUESTIONS_DATA_JSON_AGE_9_11;
    Questions CACHED_QUESTIONS_DATA_JSON_AGE_12_17;
    Questions CACHED_QUESTIONS_DATA_JSON_AGE_18_22;
    Questions CACHED_QUESTIONS_DATA_JSON_AGE_23_34;
    Questions CACHED_QUESTIONS_DATA_JSON_AGE_35_49;
    Questions CACHED_QUESTIONS_DATA_JSON_AGE_50_79;
    Questions CACHED_QUESTIONS_DATA_JSON_AGE_80_100;

    // By life situation, profession and type of business, one list per file under the file's own name: that of a
    // business (CACHED_QUESTIONS_DATA_JSON_BUSINESS_CoffeeShop and the rest) is the entry of its
    // Expanded_Business_Questions_ file.
    std::map<QuestionsServiceType, Questions> CACHED_QUESTIONS_DATA_JSON;

    // About other people.
    Questions CACHED_QUESTIONS_DATA_JSON_FRIENDS;
    Questions CACHED_QUESTIONS_DATA_JSON_MYKIDS;
    Questions CACHED_QUESTIONS_DATA_JSON_SIBLINGS;
    Questions CACHED_QUESTIONS_DATA_JSON_PARENTS;
    Questions CACHED_QUESTIONS_DATA_JSON_PARTNER;
};

inline QuestionCache& CachedData()
{
    return engine::RunWide<QuestionCache>();
}

} // namespace TOVRENNA_FILES::Scripts
