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

    // By age band, life situation, profession and type of business, one list per file under the file's own name: the
    // cache of an age band (CACHED_QUESTIONS_DATA_JSON_AGE_0 to _AGE_80_100) is the entry of its AP_ file, that of a
    // business (CACHED_QUESTIONS_DATA_JSON_BUSINESS_CoffeeShop and the rest) the entry of its
    // Expanded_Business_Questions_ file, and every question set of the game takes the same road instead of a field of
    // its own.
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
