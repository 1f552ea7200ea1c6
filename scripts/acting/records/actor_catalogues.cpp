// The castings of one platform and genre.
#include "scripts/acting/records/actor_profession.h"
#include "scripts/foundation/content/content_file.h"
#include "scripts/foundation/content/load_json_service.h"

#include <fmt/core.h>

namespace TOVRENNA_FILES::Scripts {

using ActorRoleJsonNew = JsonModel::ActorRoleJsonNew;

// A Movie and Drama casting list comes from "UniqueProfessionActor/MovieProjects/MovieGenreDrama":
// the kind fills both {0} places and the genre's name closes the path.
std::vector<ActorRoleJsonNew> LoadJsonService::LoadJSON_ActorCastingRoles(ActorProductionPlatformType platform,
                                                                          ProductionGenreType genre)
{
    // Theater has to leave here, because the choice below takes each platform other than Movie for
    // a TV show.
    if (platform == ActorProductionPlatformType::Theater)
        return {};
    const char* kind = platform == ActorProductionPlatformType::Movie ? "Movie" : "TVShow";
    return ContentList<ActorRoleJsonNew>(
        fmt::format("UniqueProfessionActor/{0}Projects/{0}Genre{1}", kind, engine::NameOf(genre)));
}

} // namespace TOVRENNA_FILES::Scripts
