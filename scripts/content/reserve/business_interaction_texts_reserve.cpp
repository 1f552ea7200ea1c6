/*
 * Holds the English wording shown around running a business: closing it, changing pay, staff
 * leaving, promoting a product, and what an employee says about a task. The wording is written as
 * plain constant arrays private to this source file. Each array is then handed at compile time to
 * the engine's packing template, and the result defines a constant field of the class, which is
 * how other code reaches the rows. Nothing here picks a row or ties a title to a text, so that
 * choice rests with whoever reads the fields.
 */
#include "scripts/occupation/texts/business_interaction_texts.h"

namespace TOVRENNA_FILES::Scripts {
namespace {

// The array length is deduced from the rows, so a title can be added or dropped without touching a
// count. Every row needs its comma: two neighbouring literals without one join into a single row,
// which still compiles and leaves the list one shorter.
constexpr std::string_view CloseBusinessTitlesRows[] = {
    "Closing Business",    "Business Closed", "Goodbye and Thanks", "That Was Hard",
    "All That Work Gone…", "Moving On",       "Brighter Pastures",
};

// Titles and texts are separate lists, not pairs. There are 7 titles but 11 texts, so a position
// taken from this list, such as 9, is past the end of the titles, and each list must be indexed
// within its own size. The inner quotation marks are curly because a straight one would end the
// literal.
constexpr std::string_view CloseBusinessTextsRows[] = {
    "You have closed your business.",
    "You turned the sign to “Closed” for the last time. The lights went off and so did your savings.",
    "You have shut the doors of your business for good. At least you get your weekends back.",
    "Your business is closed. The accountant cried, but mostly with relief.",
    "You locked up one final time and posted the keys through the letterbox. Then you realised you needed them.",
    "Your business has closed its doors. Somewhere, a rival is opening a bottle of champagne.",
    "You have wound up your business. The staff took the good chairs on their way out.",
    "It’s over. You closed the business and sold the coffee machine to pay the last bill.",
    "You have closed your business. Your mum says she always knew it was a phase.",
    "The shutters are down and the business is no more. You’ll tell people it was a learning experience.",
    "You closed the business before it closed you. Your blood pressure thanks you already.",
};

// Some titles, such as “Here Have Some More”, read as a raise, while “Salary Changed” fits a move
// in either direction.
constexpr std::string_view ChangeSalaryEmployeeTitlesRows[] = {
    "Salary Changed",      "Looking Better", "A Hefty Sum", "Better Pay Better Worker", "Changing Times and Salaries",
    "Here Have Some More",
};

// These rows leave open whether the pay went up or down and name neither the employee nor an
// amount, so they can be shown as they stand, with nothing to fill in.
constexpr std::string_view ChangeSalaryEmployeeTextsRows[] = {
    "You have changed the salary of an employee and they don’t know yet. What a surprise that’ll be.",
    "You adjusted an employee’s pay. Payroll has been told to look very busy if anyone asks.",
    "The salary has been changed. You can already hear the rumours spreading round the kitchen.",
    "You have set a new salary for your employee. They will find out on payday, like a lottery.",
    "You changed the numbers on an employee’s contract. It felt powerful, and a little bit evil.",
    "A new salary has been agreed. Well, you agreed it, which is nearly the same thing.",
    "Your employee’s wages have been updated. Expect either a thank-you card or a strongly worded email.",
    "You have changed the salary. The spreadsheet looks much tidier now, which is what really matters.",
    "The employee’s pay is different now. You told them it was “market conditions” and walked off quickly.",
    "You have reworked a salary. The employee has started smiling at you, or possibly at the vending machine.",
};

// The rows mix straight and curly apostrophes, as in the first and fifth titles. The two are
// different characters, so a search or comparison must use the exact form stored.
constexpr std::string_view ResignEmployeeTitlesRows[] = {
    "I'm Done With You",      "Sad to See You Go",           "Farewell and Good Luck",
    "Have a Nice Retirement", "Thank Goodness They’re Gone", "Alas Another One Gone",
};

// The reasons for leaving vary by row and no title is bound to one. “Have a Nice Retirement” is at
// position 3, where this list has the stolen staplers; the retirement text is at position 9,
// beyond the last title at 5.
constexpr std::string_view ResignEmployeeTextsRows[] = {
    "An employee has handed you their notice. They left a card signed by nobody.",
    "Thankfully, that employee decided to take another job! You couldn’t be happier.",
    "Your employee has resigned to follow their dream of opening a llama farm. Good luck to them.",
    "One of your staff has quit. They took three staplers and your favourite mug with them.",
    "An employee resigned by email at three in the morning. The subject line you woke up to was just “Bye”.",
    "Your employee has left for a rival business. You hope they enjoy the worse coffee.",
    "A member of your staff has resigned. The office is quieter now, and the printer works again.",
    "Your employee quit to travel the world. You gave them a week’s pay and a pocket map.",
    "An employee resigned during your team meeting. It was the most exciting meeting you have held in years.",
    "Your employee has retired. The leaving cake was mostly eaten before they arrived.",
};

constexpr std::string_view PromoteProductTitlesRows[] = {
    "Marketing Promotion Success", "Buy One Get One Free!",  "A Good Sale",
    "Marketing Strategy",          "Deals Attract Business", "Promotions For Days",
};

// Every row reports a promotion that worked, so the list suits only that outcome. Some rows also
// assume a kind of business: one mentions servers, another a till.
constexpr std::string_view PromoteProductTextsRows[] = {
    "Your users are extremely happy with your deal. They are buying loads now!",
    "Your promotion went live and the orders started flooding in. The servers are sweating.",
    "You ran a half-price deal and customers queued round the block. Some of them even paid.",
    "The marketing campaign worked! People are talking about your product on the bus.",
    "Your promotion was a hit. Nobody reads the small print, which is good for you.",
    "You handed out free samples and now everyone wants the full size. Clever.",
    "The discount codes are flying around the internet. Sales are up and so is your heart rate.",
    "Your product promotion reached thousands of people. At least three of them were not your relatives.",
    "The advert you paid for is everywhere. Customers keep humming the jingle at the till.",
    "Your special offer has brought in new customers. Now to keep them once the offer ends.",
};

// From here on the rows are the employee's own words in the first person, not narration addressed
// to the player, and they have no titles. None names the feature, so any row fits any task.
constexpr std::string_view EmployeeStartWorkOnFeatureTextsRows[] = {
    "I’ll get right on it! I’ll make it work.",
    "On it, boss! Give me a little while.",
    "Seems easy enough. Give me an hour or two.",
    "Leave it with me. I’ve done harder things before breakfast.",
    "Right, headphones on, world off. Let’s do this.",
    "Sure thing. I’ll start as soon as this coffee kicks in.",
    "That sounds fun, actually. I’ll have a first go by this afternoon.",
    "Challenge accepted! Don’t expect me at lunch.",
    "Okay, I’ve got a plan. It’s a bad plan, but it’s a plan.",
    "I’ll start now. If I go quiet, I’m concentrating, not asleep.",
    "No problem. I’ve been waiting for something like this.",
    "I’m not sure how yet, but I’ll figure it out as I go.",
    "Got it. I’ll ping you if I get stuck, which I won’t.",
    "Starting now! This is going to be my best work yet.",
    "Fine, I’ll drop everything else. Again.",
};

// Spoken when the work is still undone. The rows give different causes, from lack of time to
// deleted work, so a caller that tracks a real cause can't rely on a row to match it.
constexpr std::string_view EmployeeDidntFinishWorkOnFeatureTextsRows[] = {
    "I ran out of time, boss. I need another day, maybe two.",
    "It might have exploded… please don’t fire me?",
    "I got halfway and then the whole thing stopped making sense.",
    "Sorry, I’m not done. The computer and I had a disagreement.",
    "It’s nearly finished, if you don’t count the parts that don’t work.",
    "I had it working, then I changed one thing. Now nothing works.",
    "I didn’t finish. In my defence, there was cake in the kitchen.",
    "I’m stuck. I’ve stared at it so long it’s started staring back.",
    "It’s not done yet, but I’ve learned a lot about what not to do.",
    "Bad news, boss. I deleted a week of work by accident.",
    "I’ll need more time. The deadline came a lot faster than I expected.",
    "It’s broken, but it’s broken in a really interesting way.",
    "Sorry, I got pulled into three meetings and none of them were useful.",
    "I tried my best and my best wasn’t enough. I’ll try harder tomorrow.",
    "Not finished, boss. I think it needs someone smarter than me.",
};

// These lines speak of tiredness alone and don't say whether a task was finished, so they hold
// whatever the state of the work.
constexpr std::string_view EmployeeTiredTextsRows[] = {
    "I’m so freaking exhausted. Can I get a break?",
    "My eyes keep closing on their own. Is that normal?",
    "I’ve had four coffees and I can still hear my bed calling me.",
    "I need a holiday, or a nap under my desk. Either will do.",
    "If I yawn one more time my jaw might fall off.",
    "I can’t feel my brain any more. I think it’s gone home without me.",
    "Please tell me it’s nearly the weekend.",
    "I’ve been staring at the same line for twenty minutes.",
    "I’m running on fumes and biscuits at this point.",
    "Can we have a quiet room with a sofa? Asking for me.",
    "I’ve worked so late the cleaners know my life story.",
    "I’m tired, boss. Not lazy, just really, really tired.",
    "My keyboard is starting to look like a pillow.",
    "One more task and I think I might cry.",
    "I dreamt about spreadsheets last night. I need rest.",
};

} // namespace

// The arrays carry the suffix Rows for a reason: the initialiser of a static member is looked up
// in the class first, so an array named just like the field would be hidden by the field itself.
const engine::TextRows BusinessInteractionTexts::CloseBusinessTitles = engine::PackedTextRows<CloseBusinessTitlesRows>;
const engine::TextRows BusinessInteractionTexts::CloseBusinessTexts = engine::PackedTextRows<CloseBusinessTextsRows>;
// The array is a template argument, so it must stay a compile-time constant with static storage;
// rows loaded at run time could not be passed this way.
const engine::TextRows BusinessInteractionTexts::ChangeSalaryEmployeeTitles =
    engine::PackedTextRows<ChangeSalaryEmployeeTitlesRows>;
const engine::TextRows BusinessInteractionTexts::ChangeSalaryEmployeeTexts =
    engine::PackedTextRows<ChangeSalaryEmployeeTextsRows>;
const engine::TextRows BusinessInteractionTexts::ResignEmployeeTitles =
    engine::PackedTextRows<ResignEmployeeTitlesRows>;
const engine::TextRows BusinessInteractionTexts::ResignEmployeeTexts = engine::PackedTextRows<ResignEmployeeTextsRows>;
const engine::TextRows BusinessInteractionTexts::PromoteProductTitles =
    engine::PackedTextRows<PromoteProductTitlesRows>;
const engine::TextRows BusinessInteractionTexts::PromoteProductTexts = engine::PackedTextRows<PromoteProductTextsRows>;
// This field and the two after it share one type, so swapping their arrays would still compile and
// merely put the wrong words in the employee's mouth. Check the names on both sides when editing.
const engine::TextRows BusinessInteractionTexts::EmployeeStartWorkOnFeatureTexts =
    engine::PackedTextRows<EmployeeStartWorkOnFeatureTextsRows>;
const engine::TextRows BusinessInteractionTexts::EmployeeDidntFinishWorkOnFeatureTexts =
    engine::PackedTextRows<EmployeeDidntFinishWorkOnFeatureTextsRows>;
const engine::TextRows BusinessInteractionTexts::EmployeeTiredTexts = engine::PackedTextRows<EmployeeTiredTextsRows>;

} // namespace TOVRENNA_FILES::Scripts
