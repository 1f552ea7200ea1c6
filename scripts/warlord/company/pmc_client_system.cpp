/*
 * Supplies names for clients and enters clients in the company's list. The two steps are separate:
 * drawing a name changes nothing in the company, and AddClient expects a client that is already
 * made, with its name and faction set.
 */
#include "scripts/warlord/company/pmc_client_system.h"

#include "engine/core/lists.h"
#include "engine/core/log.h"
#include "scripts/character/character_service.h"
#include "scripts/warlord/content/warlord_content_data.h"
#include "scripts/warlord/records/private_military_company.h"

#include <fmt/format.h>

namespace TOVRENNA_FILES::Scripts {

std::string PMCClientSystem::GetNameForClient(FactionType faction) const
{
    using Data = WarlordContentData;
    switch (faction) {
    case FactionType::Government: return DrawWarlordText(Data::NamesOfClientGovernment);
    case FactionType::Corporation: return DrawWarlordText(Data::NamesOfClientCorporation);
    case FactionType::RebelGroup: return DrawWarlordText(Data::NamesOfClientRebelGroup);
    case FactionType::PrivateIndividual: return DrawWarlordText(Data::NamesOfClientPrivateIndividual);
    case FactionType::NGO: return DrawWarlordText(Data::NamesOfClientNGO);
    }
    return {};
}

void PMCClientSystem::AddClient(const Ref<PMCClient>& client)
{
    // The test guards only the entry in the list. A client already there still passes through the
    // log line and the save below.
    if (!engine::Has(company->Clients(), client))
        company->Clients().push_back(client);
    engine::Log(
        fmt::format("New client '{}' from faction '{}' added.", client->Name(), engine::NameOf(client->Faction())));
    CharacterService().SaveMainCharacterDataToFile();
}

} // namespace TOVRENNA_FILES::Scripts
