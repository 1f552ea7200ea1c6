#pragma once

#include "engine/storage/record.h"
#include "scripts/foundation/common.h"

namespace TOVRENNA_FILES::Scripts {

namespace JsonModel {
class NationalityData;
}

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
