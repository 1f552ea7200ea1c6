#pragma once

#include "engine/core/named_enum.h"

namespace TOVRENNA_FILES::Scripts {

// ISO 3166 codes. Countries are drawn by number, so the order is fixed and None stays last.
NAMED_ENUM(CountryCodeType, AF, DZ, AR, AU, AT, BS, BD, BE, BO, BR, CA, CL, CN, HK, CO, CD, CR, HR, CU, CZ, DK, DJ, DO,
           EC, EG, EE, ET, FI, FR, GE, DE, GR, HU, IS, IN, ID, IR, IQ, IE, IL, IT, JM, JP, JO, KZ, KE, KR, KW, KG, LB,
           LT, MY, MX, MC, MN, MA, NL, NZ, NG, NO, PK, PA, PE, PH, PL, PT, PR, QA, RO, RU, SA, RS, SG, SK, ZA, ES, SE,
           CH, SY, TW, TH, TR, UA, AE, GB, US, UY, VE, VN, ZW, None);

} // namespace TOVRENNA_FILES::Scripts
