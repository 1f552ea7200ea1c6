#pragma once

#include "engine/storage/record.h"
#include "scripts/foundation/common.h"
#include "scripts/foundation/content/json_model.h"

namespace TOVRENNA_FILES::Scripts {

// The place chosen for a new life or a move.
class ChooseNation : public engine::Record {
    RECORD(ChooseNation, engine::Record);
    UNSAVED_PROPERTY(std::string, Country);
    UNSAVED_PROPERTY(std::string, City);
    UNSAVED_PROPERTY(std::string, FlagIconImg);
    UNSAVED_PROPERTY(std::string, Id);
    UNSAVED_PROPERTY(Ref<JsonModel::NationalityData>, NationalityData);
};

} // namespace TOVRENNA_FILES::Scripts
