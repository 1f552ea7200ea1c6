#pragma once

#include "engine/core/text_rows.h"
#include "engine/core/text_table.h"

#include <string_view>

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
    // Kept in reserve, unread: closing a business, changing a salary, an employee resigning and promoting a product,
    // each a list of titles and one of second-person texts.
    static const engine::TextRows CloseBusinessTitles;
    static const engine::TextRows CloseBusinessTexts;
    static const engine::TextRows ChangeSalaryEmployeeTitles;
    static const engine::TextRows ChangeSalaryEmployeeTexts;
    static const engine::TextRows ResignEmployeeTitles;
    static const engine::TextRows ResignEmployeeTexts;
    static const engine::TextRows PromoteProductTitles;
    static const engine::TextRows PromoteProductTexts;
    // How a candidate introduces themselves.
    static const engine::TextTable EmployeeCandidateBioTexts;
    // Kept in reserve, unread: what an employee tells the boss on taking on work.
    static const engine::TextRows EmployeeStartWorkOnFeatureTexts;
    // What an employee calls out when their work runs out.
    static const engine::TextTable EmployeeFinishWorkOnFeatureTexts;
    // Kept in reserve, unread: an employee owning up to unfinished work, and an employee who is worn out.
    static const engine::TextRows EmployeeDidntFinishWorkOnFeatureTexts;
    static const engine::TextRows EmployeeTiredTexts;
    // The owner's first thought, for the story log.
    static const engine::TextTable PlayerStartsBusinessTexts;
};

} // namespace TOVRENNA_FILES::Scripts
