#pragma once

#include "scripts/warlord/records/pmc_contracts.h"

namespace TOVRENNA_FILES::Scripts {

class PrivateMilitaryCompany;

// The company's clients. Made for the company at each use; it keeps nothing.
class PMCClientSystem {
public:
    explicit PMCClientSystem(Ref<PrivateMilitaryCompany> company) : company(std::move(company)) {}

    // A name from the faction's table; empty for a faction that has none.
    std::string GetNameForClient(FactionType faction) const;
    // Enters the client once and saves the life.
    void AddClient(const Ref<PMCClient>& client);

private:
    Ref<PrivateMilitaryCompany> company;
};

} // namespace TOVRENNA_FILES::Scripts
