#pragma once

#include "engine/storage/record.h"
#include "scripts/foundation/common.h"

namespace TOVRENNA_FILES::Scripts {

// How one of the careers with a game of its own appears as a person's full-time occupation.
class UniqueProfession : public engine::Record {
    RECORD(UniqueProfession, engine::Record);
    GUARDED_PROPERTY(std::string, ProfessionTitle);
    GUARDED_PROPERTY(std::string, IconImg);
    GUARDED_PROPERTY(std::string, SubIconImg);
    GUARDED_PROPERTY(std::string, CompanyName);
    GUARDED_PROPERTY(int64_t, Salary);

public:
    UniqueProfession() = default;
    UniqueProfession(std::string title, int64_t salary, std::string iconImg, std::string subIconImg,
                     std::string companyName);
};

// The subclass tells which career made the record.
class UniqueProfessionActor : public UniqueProfession {
    RECORD(UniqueProfessionActor, UniqueProfession);

public:
    using UniqueProfession::UniqueProfession;
};

class UniqueProfessionMusician : public UniqueProfession {
    RECORD(UniqueProfessionMusician, UniqueProfession);

public:
    using UniqueProfession::UniqueProfession;
};

class UniqueProfessionSportsperson : public UniqueProfession {
    RECORD(UniqueProfessionSportsperson, UniqueProfession);

public:
    using UniqueProfession::UniqueProfession;
};

class UniqueProfessionWarlord : public UniqueProfession {
    RECORD(UniqueProfessionWarlord, UniqueProfession);

public:
    using UniqueProfession::UniqueProfession;
};

// Names held for careers that cannot be taken up.
struct UniqueProfessionArmy {};
struct UniqueProfessionLawEnforcement {};
struct UniqueProfessionMafia {};
struct UniqueProfessionPolitician {};

} // namespace TOVRENNA_FILES::Scripts
