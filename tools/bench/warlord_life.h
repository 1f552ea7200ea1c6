#pragma once

#include "scripts/warlord/records/private_military_company.h"

namespace TOVRENNA_FILES::Scripts {

// The old life as a warlord of 70 whose company has run fifty years, current and saved: sixty members, forty items
// and this year's offers on its board.
Ref<PrivateMilitaryCompany> BeginWarlordLife();

// Members never leave in the years measured: the account is deep, everyone is loyal, of working age and whole.
void KeepTheCompanyWhole(PrivateMilitaryCompany& company);

} // namespace TOVRENNA_FILES::Scripts
