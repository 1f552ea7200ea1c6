#pragma once

#include "engine/scene/component.h"
#include "scripts/business/office/house_builder.h"
#include "scripts/business/records/building_office_data.h"
#include "scripts/business/records/business_type.h"
#include "scripts/foundation/common.h"

#include <vector>

namespace TOVRENNA_FILES::Scripts {

// The fixed furniture of a shop interior for a kind of shop: the template's resource path, a point of the interior's
// floor (its door on the origin, its back wall towards +z) and a turn about the vertical axis. Offices, kinds that
// are no shop and values outside the enumerations have none.
class PrebuiltOfficesItemSpawnerHelper {
public:
    std::vector<Ref<SavedItemModel>> GetAllItems(BusinessOfficeInteriorType businessOfficeInteriorType,
                                                 BusinessType businessType) const;
};

// Furnishes the building in play in one step with its prebuilt layout and records every piece as a placement of
// that building. A piece for a counter top gets a table counter under it, which is neither named nor recorded.
class BusinessOfficeBuilder : public engine::Component {
public:
    static BusinessOfficeBuilder* Instance();

    void ExecutePrebuildOffice(PlacedObjects& savedObjects, engine::Object& businessObjectsHolder);

    // A later visit: a placement that the prebuild step recorded names its template's object and its identity, and
    // no owned piece stands behind it. Puts the piece back as it was recorded, its counter under it, named as
    // before; nothing for any other placement.
    static engine::Object* RestorePrebuiltPiece(const SavedItemModel& placement, engine::Object& businessObjectsHolder);
};

} // namespace TOVRENNA_FILES::Scripts
