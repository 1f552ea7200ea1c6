#pragma once

#include "engine/core/text_table.h"

namespace TOVRENNA_FILES::Scripts {

// What is said around a business and its staff. None holds a placeholder.
struct BusinessInteractionTexts {
    // Titles for firing an employee.
    static const engine::TextTable FireEmployeeTitles;
    // How the firing went.
    static const engine::TextTable FireEmployeeTexts;
    // Titles for praising an employee.
    static const engine::TextTable AppreciateEmployeeTitles;
    // How the praise was taken.
    static const engine::TextTable AppreciateEmployeeTexts;
    // Titles for giving a raise.
    static const engine::TextTable GiveRaiseEmployeeTitles;
    // How the raise was taken.
    static const engine::TextTable GiveRaiseEmployeeTexts;
    // Titles for hiring.
    static const engine::TextTable HireEmployeeTitles;
    // How the new hire arrived.
    static const engine::TextTable HireEmployeeTexts;
    // Titles for selling a business or a military company.
    static const engine::TextTable SellBusinessTitles;
    // How the sale went.
    static const engine::TextTable SellBusinessTexts;
    // How a candidate introduces themselves.
    static const engine::TextTable EmployeeCandidateBioTexts;
    // What an employee calls out when their work runs out.
    static const engine::TextTable EmployeeFinishWorkOnFeatureTexts;
    // The owner's first thought, for the story log.
    static const engine::TextTable PlayerStartsBusinessTexts;
};

} // namespace TOVRENNA_FILES::Scripts
