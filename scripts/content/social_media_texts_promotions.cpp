/*
 * Supplies the wording for paid promotion posts: headlines that stand alone and, for 18 kinds of
 * sponsor, a table of product names paired with a table of pitch sentences. The sentences are
 * stored with their $_ tokens unfilled, and nothing here replaces them. PromotionTextsByCategory
 * joins each pair under a display name in a fixed order, and PromotionTextsAt turns a number into
 * one of those rows. Rows point at the constant tables instead of holding text, so every caller
 * reads the same strings.
 */
#include "scripts/content/social_media_texts.h"

namespace TOVRENNA_FILES::Scripts {

using Promotion = InteractionSocialMediaDataTexts::InteractionSocialMedia::InteractionPromotion;

// Headlines hold no token and name no product category, so one can stand above a pitch of any
// kind. This table is not part of the rows built by PromotionTextsByCategory and has to be reached
// by its own name. Keep the comma after each string: C++ joins neighbouring literals, so without
// it "Paid to Post" and "Influence Pays Off" would silently become one title and the table would
// be one entry shorter.
const engine::TextTable Promotion::PromotionTitles = {
    "Incoming Brand Deal", "Sponsored and Sealed", "Deal Accepted",          "Brand Partner Unlocked",
    "Paid to Post",        "Influence Pays Off",   "The Offer Went Through", "Signed the Deal",
    "Money for Content",   "Partnership Secured",  "Ad Read Complete",       "Brand New Paycheck",
    "Hashtag Ad Time",     "Sellout or Smart?",    "Worth the Hype?",        "Too Good to Refuse?",
    "Creator Cash Flow",   "Another Brand Deal",   "Sponsored Content Live", "Collab Confirmed",
};

// Entries are written to drop into the place of $_PRODUCT, so each is a bare name with no article
// and no closing punctuation. "Pearl Drop Earrings" in the second sentence below gives "A high-end
// label will pay for one elegant post featuring Pearl Drop Earrings." A name with its own full
// stop would end that sentence twice.
const engine::TextTable Promotion::Product_LuxuryProduct = {
    "Diamond Watch",         "Quilted Leather Handbag", "Gold Chain Bracelet",         "Cashmere Overcoat",
    "Silk Evening Scarf",    "Tailored Velvet Blazer",  "Sapphire Pendant Necklace",   "Croc-Print Wallet",
    "Platinum Cufflinks",    "Pearl Drop Earrings",     "Handcrafted Leather Loafers", "Limited Edition Sunglasses",
    "Monogram Travel Trunk", "Gold Signet Ring",        "Hand-Stitched Silk Tie",      "Crystal Evening Clutch",
    "Merino Wool Suit",      "Emerald Tennis Bracelet", "Italian Leather Belt",        "Engraved Fountain Pen",
};

// Five tokens occur in the sentences of this file: $_You_I, $_you_I, $_you_me, $_your_my and
// $_PRODUCT. None of them is the beginning of another, so they can be replaced in any order.
// $_You_I and $_you_I differ by one capital letter, so matching has to respect case. Each sentence
// in all 18 pitch tables holds $_PRODUCT exactly once, and a new one should too, or the post would
// not say what is being promoted.
const engine::TextTable Promotion::PromotionTexts_LuxuryProduct = {
    "$_You_I got a luxury offer: $_PRODUCT wants an exclusive paid feature.",
    "A high-end label will pay for one elegant post featuring $_PRODUCT.",
    "$_PRODUCT is looking for a face — the brand has chosen you.",
    "$_You_I received a premium invitation to showcase $_PRODUCT on $_your_my feed.",
    "A luxury house wants $_you_me to unveil $_PRODUCT before anyone else.",
    "Exclusive deal — your followers get the very first look at $_PRODUCT.",
    "$_You_I got a gilded envelope asking for a single post about $_PRODUCT.",
    "The atelier behind $_PRODUCT wants a refined, paid spotlight on your page.",
    "You’ve been chosen for a private preview — $_PRODUCT, one post, top fee.",
    "$_You_I got a premium offer to promote $_PRODUCT online.",
    "A heritage brand is paying handsomely for one post about $_PRODUCT.",
    "$_PRODUCT deserves a tasteful spotlight — and the fee is generous.",
    "$_You_I got a call: a boutique label wants $_PRODUCT on $_your_my page.",
    "Quiet luxury, loud paycheck — promote $_PRODUCT in one classy post.",
    "A couture brand pays top money to feature $_PRODUCT in your story.",
    "$_You_I got an exclusive pitch: wear $_PRODUCT, post once, get paid well.",
    "The brand wants $_PRODUCT on your feed — understated, polished, paid.",
    "Your audience has taste, says the label offering cash to feature $_PRODUCT.",
    "A members-only jeweller pays for a close-up of $_PRODUCT on your feed.",
    "Limited release, limited posts — $_PRODUCT wants yours to be one of them.",
};

// Apps, cards, accounts and planners are mixed, so a new name should read well after "explain",
// "review" and "powered by". For example, "Budget Tracker Pro" gives "a budgeting routine powered
// by Budget Tracker Pro".
const engine::TextTable Promotion::Product_FinanceProduct = {
    "Micro Investing App",     "Round-Up Savings Account",  "Budget Tracker Pro",        "Zero-Fee Debit Card",
    "Index Fund Starter Kit",  "Student Savings Planner",   "Tax Return Helper",         "Split Bill Wallet",
    "Retirement Goal Planner", "High-Interest Savings Pot", "Credit Score Coach",        "Peer Payment App",
    "Stock Trading Simulator", "Rainy Day Fund Tool",       "Expense Sorting Assistant", "Digital Piggy Bank",
    "Invoice Maker Plus",      "Smart Spending Card",       "Pension Pot Tracker",       "Cashback Rewards Card",
};

// Seven of these twenty lines open with $_You_I, and the next word is "got" or "received" each
// time, as it is after that token in the whole file. Both verbs fit "you" and "I" alike, so the
// sentence holds with either word. A verb such as "are" or "am" would fit only one of them.
const engine::TextTable Promotion::PromotionTexts_FinanceProduct = {
    "$_You_I got a finance deal: $_PRODUCT wants a sponsored money-tips post.",
    "$_PRODUCT will pay for a post about saving smarter this year.",
    "$_You_I received an offer to explain $_PRODUCT to followers who hate spreadsheets.",
    "A money app wants your honest take on $_PRODUCT — and it pays well.",
    "$_You_I got a pitch to share a budgeting routine powered by $_PRODUCT.",
    "Smart money move — $_PRODUCT is sponsoring a post on your account.",
    "The team behind $_PRODUCT wants a calm, clear post about money habits.",
    "$_You_I received a sponsorship to show how $_PRODUCT tracks every coin.",
    "Your followers could use a budget boost — $_PRODUCT wants to fund that post.",
    "A fintech start-up offers a tidy fee to feature $_PRODUCT in a story.",
    "$_You_I got an email: promote $_PRODUCT and get paid in more than exposure.",
    "$_PRODUCT pays creators to talk about savings goals — you made the list.",
    "Compound interest, but for your wallet — post about $_PRODUCT and earn.",
    "$_You_I received a polished pitch to review $_PRODUCT over a month of budgeting.",
    "A banking brand wants $_PRODUCT explained simply, in your own words.",
    "Money talks — and $_PRODUCT would like it to talk on your page.",
    "$_You_I got a sponsored offer from $_PRODUCT, with a fee worth budgeting for.",
    "A finance brand will pay for one honest post about $_PRODUCT and saving.",
    "Money know-how sells — $_PRODUCT wants a sponsored post from you.",
    "The makers of $_PRODUCT offer real money for a post about real money.",
};

// Names may contain digits and signs, as in "30-Day Core Plan" and "Electrolyte+ Hydration Mix".
// Code that searches finished text for a name has to match it literally, because a plus sign is an
// operator in a regular expression.
const engine::TextTable Promotion::Product_Fitness = {
    "Adjustable Dumbbell Set", "Whey Protein Blend",         "Smart Jump Rope",     "Deluxe Yoga Mat",
    "Resistance Band Kit",     "Pre-Workout Powder",         "Trail Running Shoes", "Home Rowing Machine",
    "Kettlebell Starter Set",  "Fitness Tracker Band",       "Plant Protein Shake", "Foam Recovery Roller",
    "Doorway Pull-Up Bar",     "Electrolyte+ Hydration Mix", "30-Day Core Plan",    "Padded Boxing Gloves",
    "Cycling Training App",    "Weighted Training Vest",     "Mini Massage Gun",    "Stretch Coach App",
};

// The name can open a sentence, stand inside it or close it. "$_PRODUCT wants to be in your next
// gym video" starts with the token, and "post a thirty-day challenge using $_PRODUCT." ends with
// it. The names already carry their capitals, so "Resistance Band Kit" can open a line without any
// change of case. The dollar sign is an anchor in common regular expression syntax and has to be
// escaped if the token is searched for that way.
const engine::TextTable Promotion::PromotionTexts_Fitness = {
    "$_You_I got a fitness sponsorship: $_PRODUCT wants a starring role in your workouts.",
    "$_PRODUCT wants to be in your next gym video — and it pays.",
    "$_You_I received an offer to feature $_PRODUCT in a full workout routine.",
    "A wellness brand will sponsor your sweat — just show $_PRODUCT on camera.",
    "$_You_I got a deal to film a morning routine built around $_PRODUCT.",
    "Leg day just got sponsored — $_PRODUCT wants a spot in your training clip.",
    "The coaches behind $_PRODUCT want a thirty-second demo from your account.",
    "$_You_I received a pitch: post a thirty-day challenge using $_PRODUCT.",
    "A fitness label offers a solid fee for a post featuring $_PRODUCT.",
    "Your followers love your workouts, and $_PRODUCT wants in on the action.",
    "$_You_I got an offer to test $_PRODUCT for a week and share the results.",
    "Reps, sweat and a paycheck — $_PRODUCT is sponsoring your next session.",
    "$_PRODUCT is looking for energetic creators — your name came up.",
    "$_You_I received a sponsorship to show $_PRODUCT in a post-workout stretch.",
    "A sports brand wants $_PRODUCT in your gym mirror selfie — for a fee.",
    "Gains come with perks — $_PRODUCT will pay for an honest training update.",
    "$_You_I got a message from $_PRODUCT asking for a high-energy sponsored reel.",
    "A wellness start-up will pay for your next workout post if $_PRODUCT is in it.",
    "Strong content, stronger offer — promote $_PRODUCT in your fitness story.",
    "The team at $_PRODUCT wants your honest review after a week of training.",
};

// Entries are things to wear or carry, because the sentences say "wearing $_PRODUCT", "style
// $_PRODUCT" and "in your wardrobe". "Canvas Tote Bag" fits "a street-style shot with $_PRODUCT",
// while an app or a service would not.
const engine::TextTable Promotion::Product_FashionAndStyle = {
    "Oversized Denim Jacket",   "High-Waist Wide Jeans", "Satin Slip Dress",        "Cropped Knit Cardigan",
    "Chunky Platform Trainers", "Pleated Midi Skirt",    "Vintage Wash Hoodie",     "Linen Summer Shirt",
    "Quilted Shoulder Bag",     "Layered Gold Necklace", "Wool Bucket Hat",         "Faux Leather Trousers",
    "Striped Rugby Shirt",      "Flowing Maxi Dress",    "Cargo Utility Trousers",  "Ribbed Tank Top",
    "Canvas Tote Bag",          "Corduroy Overshirt",    "Statement Hoop Earrings", "Puffer Vest Jacket",
};

// The sixth line uses $_you_me, the object form, since the word follows "wants" and comes before
// "to debut". $_You_I in that place would put a capitalised subject there. Reuse one of the
// existing spellings in a new line: a token the replacing code does not know would stay in the
// text as typed.
const engine::TextTable Promotion::PromotionTexts_FashionAndStyle = {
    "$_You_I got a style offer: $_PRODUCT wants a spot in your next outfit post.",
    "A streetwear label wants $_PRODUCT styled three ways on your feed.",
    "$_PRODUCT would look great in your lookbook, says a very eager brand.",
    "$_You_I received a collab offer to build a whole fit around $_PRODUCT.",
    "Outfit of the day, sponsored — $_PRODUCT is paying for the spotlight.",
    "A new designer wants $_you_me to debut $_PRODUCT before it hits the shops.",
    "Your style caught a label’s eye — they’re sending $_PRODUCT with a fee.",
    "$_You_I got a pitch to post a mirror shot wearing $_PRODUCT.",
    "The brand behind $_PRODUCT wants a seasonal lookbook with your name on it.",
    "Fit check, paid edition — feature $_PRODUCT in your next reel.",
    "$_You_I received an offer to style $_PRODUCT for a whole week of posts.",
    "A fashion house wants $_PRODUCT in your wardrobe and on your feed.",
    "$_PRODUCT is trending — and the label wants you to push it further.",
    "Fresh drop alert — a boutique will pay for one post featuring $_PRODUCT.",
    "$_You_I got an invite to a paid styling challenge built around $_PRODUCT.",
    "Your followers copy your outfits — $_PRODUCT wants to be in the next one.",
    "An indie label offers a tidy fee for a street-style shot with $_PRODUCT.",
    "The designers of $_PRODUCT want your honest styling tips in a paid post.",
    "Closet upgrade, paid — $_PRODUCT wants a haul video on your account.",
    "A style brand wants $_PRODUCT in a before-and-after outfit post from you.",
};

// The columns have no meaning of their own. Entries run from left to right and then down, so
// counting from 0, item 3 is "Volume Lash Mascara" and item 4 is "Tinted Lip Balm", the first of
// the second line. Inserting a name moves the position of all that follow it.
const engine::TextTable Promotion::Product_CosmeticsAndBeauty = {
    "Dewy Glow Serum",         "Velvet Matte Lipstick", "Hydrating Night Cream", "Volume Lash Mascara",
    "Tinted Lip Balm",         "Vitamin Glow Drops",    "Bond Repair Mask",      "Mineral Sun Fluid",
    "Satin Finish Foundation", "Clay Detox Mask",       "Rosewater Face Mist",   "Shimmer Highlighter Stick",
    "Curl Defining Cream",     "Gentle Foam Cleanser",  "Brow Shaping Gel",      "Nourishing Scalp Oil",
    "Peach Cream Blush",       "Overnight Lip Mask",    "Heat Protect Spray",    "Twelve-Shade Eye Palette",
};

// The curly apostrophe in "You’ve" and the long dash each take three bytes in UTF-8. A line is
// therefore longer in bytes than in visible characters, and cutting it at a byte count can split
// one of them. The sentences use the curly form for apostrophes throughout, so a new line should
// do the same to match.
const engine::TextTable Promotion::PromotionTexts_CosmeticsAndBeauty = {
    "$_You_I got a beauty deal: $_PRODUCT wants a glam tutorial on your page.",
    "A skin-care brand is offering a paid collab to show off $_PRODUCT.",
    "You’ve been tapped for a beauty collab — $_PRODUCT wants in.",
    "$_You_I received an offer to film a get-ready-with-me using $_PRODUCT.",
    "Glow up, get paid — $_PRODUCT is sponsoring your next make-up look.",
    "A cosmetics start-up wants $_you_me to try $_PRODUCT live on camera.",
    "$_PRODUCT wants a before-and-after post — and the fee is flawless.",
    "$_You_I got a pitch for a sponsored skin-care routine featuring $_PRODUCT.",
    "Your followers trust your reviews, and $_PRODUCT is paying for an honest one.",
    "The lab behind $_PRODUCT wants a close-up demo on your feed.",
    "$_You_I received a shimmering invite to launch $_PRODUCT with a glam post.",
    "A beauty brand will pay well for a ten-second swatch of $_PRODUCT.",
    "Fresh face, fresh deal — post a routine with $_PRODUCT and earn.",
    "$_PRODUCT is looking for real reviews — your account made the shortlist.",
    "$_You_I got a sponsored offer to add $_PRODUCT to your morning routine.",
    "A cruelty-free label wants $_PRODUCT front and centre in your next story.",
    "Self-care, sponsored — $_PRODUCT wants a calm evening pamper post.",
    "Honesty pays here — the brand offers a glowing fee for one review of $_PRODUCT.",
    "A salon brand wants a hair-day post starring $_PRODUCT on your feed.",
    "Lashes, lips or glow — $_PRODUCT will pay for the spotlight on your page.",
};

// Entries are physical devices, because the sentences promise an unboxing, a delivery and a place
// on a desk. "Mini Projector is shipping to a few creators" makes sense, while an app in the same
// place would not.
const engine::TextTable Promotion::Product_TechGadgets = {
    "Wireless Earbuds",      "Fast Charging Brick",         "Foldable Camera Drone",   "Ring Light Kit",
    "4K Streaming Webcam",   "Noise Cancelling Headphones", "Portable Power Bank",     "Smart Desk Lamp",
    "Clip-On Microphone",    "Mechanical Keyboard",         "Mini Projector",          "Action Camera Pro",
    "Smart Home Speaker",    "Elite Gaming Mouse",          "Phone Gimbal Stabiliser", "Tablet Drawing Pen",
    "Bluetooth Tracker Tag", "Curved Monitor Screen",       "Solar Phone Charger",     "Retro Pocket Console",
};

// One line is a question, "Want to be the first creator to show off $_PRODUCT for a fee?", and the
// others here are statements. Each pitch in this file brings its own full stop or question mark,
// so code that displays one should not add another. The second line has $_you_me inside the
// sentence, so a person token is not always the first word.
const engine::TextTable Promotion::PromotionTexts_TechGadgets = {
    "$_You_I got a tech offer: $_PRODUCT wants a launch-day unboxing on your feed.",
    "A new gadget brand wants $_you_me to help launch $_PRODUCT online.",
    "$_PRODUCT just dropped — the makers want your first impressions on camera.",
    "$_You_I received an offer to test $_PRODUCT and post an honest review.",
    "Unboxing day, sponsored — $_PRODUCT will pay for a ten-minute feature.",
    "A tech start-up offers a solid fee to show $_PRODUCT in your setup tour.",
    "$_You_I got a pitch to film a whole day using nothing but $_PRODUCT.",
    "Your setup could use an upgrade — $_PRODUCT is sending one, with a cheque.",
    "The engineers behind $_PRODUCT want a clean, quick demo on your page.",
    "$_You_I received a sponsorship for a side-by-side test featuring $_PRODUCT.",
    "A gadget company will pay for one post showing $_PRODUCT in action.",
    "Want to be the first creator to show off $_PRODUCT for a fee?",
    "$_PRODUCT is shipping to a few creators — and yours is on the list.",
    "$_You_I got an invitation to a paid launch stream for $_PRODUCT.",
    "Specs, speed and a sponsorship — feature $_PRODUCT in your next video.",
    "A hardware brand wants $_PRODUCT on your desk and in your story.",
    "Tech reviewers get paid — and $_PRODUCT would like to pay you.",
    "The brand is offering top money for a short clip with $_PRODUCT.",
    "New gear, new deal — $_PRODUCT wants a spot in your daily routine.",
    "A tech label offers a sponsored giveaway of $_PRODUCT through your page.",
};

// The straight apostrophe in "Nana's Granola Clusters" needs no backslash inside double quotes. It
// is a different character from the curly one in the sentences, so a search for one does not find
// the other.
const engine::TextTable Promotion::Product_FoodAndDrinks = {
    "Sparkling Berry Water",   "Crunchy Chili Chips", "Oat Milk Latte Mix",  "Protein Cookie Bites",
    "Mango Iced Tea",          "Dark Chocolate Bar",  "Spicy Ramen Cup",     "Cold Brew Coffee Can",
    "Nana's Granola Clusters", "Sea Salt Popcorn",    "Vegan Burger Patty",  "Green Smoothie Pack",
    "Caramel Rice Cakes",      "Lemon Ginger Shot",   "Frozen Yogurt Bites", "Peanut Butter Spread",
    "Tropical Fruit Soda",     "Cheesy Veggie Puffs", "Matcha Oat Bar",      "Strawberry Kombucha",
};

// In one line the name describes another noun: "take the $_PRODUCT challenge on camera" becomes
// "take the Spicy Ramen Cup challenge on camera". This is a further reason why names carry no
// article, since "the a Spicy Ramen Cup challenge" would result otherwise. The jokes rest on taste
// and crunch, so a new line should suit drinks as well as snacks where it can.
const engine::TextTable Promotion::PromotionTexts_FoodAndDrinks = {
    "$_You_I got a tasty food deal: $_PRODUCT wants a delicious sponsored post.",
    "A snack brand will pay you to crunch $_PRODUCT loudly on camera.",
    "$_PRODUCT wants a taste test on your feed — and the fee is juicy.",
    "$_You_I received an offer to feature $_PRODUCT in a mouth-watering recipe reel.",
    "Snack attack, sponsored — $_PRODUCT is paying for your next food post.",
    "A drinks brand wants a refreshing sip of $_PRODUCT in your story.",
    "$_You_I got a pitch to try $_PRODUCT live and react honestly, crumbs and all.",
    "Your followers are hungry for content, and $_PRODUCT is serving a paycheck.",
    "The makers of $_PRODUCT want a cheeky unboxing with plenty of crunch.",
    "$_You_I received a sweet offer — post a recipe starring $_PRODUCT and get paid.",
    "A coffee chain wants $_PRODUCT in your morning routine post, extra foam.",
    "Deliciously easy money — one tasty post featuring $_PRODUCT and the fee is yours.",
    "$_PRODUCT is hunting for creators with good taste, quite literally.",
    "$_You_I got an unusual offer — host a blind taste test with $_PRODUCT.",
    "A health-food brand wants $_PRODUCT in your lunch post, served with a fee.",
    "Fizz, crunch and cash — $_PRODUCT wants a spot in your next video.",
    "$_You_I received a spicy pitch to take the $_PRODUCT challenge on camera.",
    "The brand will pay for a slow, crunchy tasting clip with $_PRODUCT.",
    "A food start-up wants your honest verdict on $_PRODUCT, sweetened with a fee.",
    "Snack time is paid time — post $_PRODUCT with your best reaction.",
};

// Stays, tours, passes and journeys share this list. The sentences put the name after "at", "to"
// and "from", so it has to work as a destination: "Lakeside Cabin Stay" gives "sunrise photos
// taken at Lakeside Cabin Stay".
const engine::TextTable Promotion::Product_TravelAndHotels = {
    "Cliffside Boutique Hotel", "Island Villa Retreat",   "Mountain Lodge Weekend", "City Rail Pass",
    "Desert Glamping Tour",     "Lakeside Cabin Stay",    "Northern Lights Cruise", "Rooftop Pool Suite",
    "Countryside Cycling Tour", "Beachfront Surf Camp",   "Historic Castle Stay",   "Rainforest Treehouse Lodge",
    "Overnight Sleeper Train",  "Coastal Road Trip Pass", "Ski Chalet Getaway",     "Floating Water Bungalow",
    "Old Town Walking Tour",    "Hot Spring Spa Resort",  "Orchard Cottage Break",  "Backpacker Hostel Pass",
};

// $_you_I appears in this table alone, in "if $_you_I post the view" and "if $_you_I film a tour".
// The lower-case form is needed because the word falls in the middle of a sentence. "Post" and
// "film" are the same after "you" and "I", so the verb needs no change. Code that handles only
// $_You_I would leave these two lines unfinished.
const engine::TextTable Promotion::PromotionTexts_TravelAndHotels = {
    "$_You_I got a travel offer: $_PRODUCT wants to host a sponsored trip.",
    "A tourism board wants your travel diary from $_PRODUCT, all expenses paid.",
    "$_PRODUCT is offering a free stay if $_you_I post the view from the balcony.",
    "$_You_I received an invitation to spend three nights at $_PRODUCT for content.",
    "Pack your bags — $_PRODUCT wants a sponsored holiday post.",
    "A hotel group will pay for sunrise photos taken at $_PRODUCT.",
    "$_You_I got a pitch: a weekend at $_PRODUCT in exchange for a story series.",
    "Wanderlust pays — $_PRODUCT is sponsoring your next adventure.",
    "The team at $_PRODUCT promise a room upgrade if $_you_I film a tour.",
    "$_You_I received a sunny offer to vlog a trip to $_PRODUCT.",
    "A travel brand wants $_PRODUCT on your feed — the postcard views are guaranteed.",
    "Passport ready? $_PRODUCT will cover the trip in return for a few posts.",
    "Your followers love travel content — $_PRODUCT would make a perfect backdrop.",
    "$_You_I got an email — $_PRODUCT is offering a paid getaway for one post.",
    "A resort chain will fly you out to feature $_PRODUCT in a reel.",
    "Room with a view, sponsored — post from $_PRODUCT and earn.",
    "The owners of $_PRODUCT want a cosy, honest review on your page.",
    "A travel app offers real cash for a local guide to $_PRODUCT.",
    "Adventure, sponsored — $_PRODUCT wants a weekend of stories from you.",
    "An airline partner wants $_PRODUCT in your next travel vlog.",
};

// Entries describe a kind of show instead of giving a title, and films, series, contests and live
// events are mixed. What they share is a date to look forward to, which the sentences count on:
// "Heist Action Movie premieres soon".
const engine::TextTable Promotion::Product_StreamingAndEntertainment = {
    "Sci-Fi Thriller Series",   "Mystery Docuseries Season", "Animated Fantasy Movie",  "Stand-Up Comedy Special",
    "Cooking Competition Show", "Space Adventure Film",      "Period Drama Season Two", "Reality Island Show",
    "Live Concert Stream",      "Superhero Origin Movie",    "Teen Mystery Series",     "Nature Documentary Series",
    "Horror Anthology Season",  "Online Gaming Tournament",  "Musical Theatre Film",    "Heist Action Movie",
    "Sitcom Reunion Special",   "Virtual Fan Festival",      "Detective Drama Series",  "Survival Challenge Show",
};

// Punctuation often touches the token, as in "an early screening of $_PRODUCT, post included."
// Code that splits a line at blanks and compares whole words would miss it there, because the word
// it sees is "$_PRODUCT," with the comma. The token has to be found inside the text and the
// character after it kept.
const engine::TextTable Promotion::PromotionTexts_StreamingAndEntertainment = {
    "$_You_I got an entertainment offer: $_PRODUCT wants hype before its release.",
    "A streaming service will pay for a reaction post about $_PRODUCT.",
    "$_PRODUCT premieres soon — and the studio wants your followers talking.",
    "$_You_I received an invitation to an early screening of $_PRODUCT, post included.",
    "Binge-worthy deal — promote $_PRODUCT and get paid before the credits roll.",
    "The producers of $_PRODUCT want a trailer reaction on your feed.",
    "$_You_I got a pitch to host a sponsored watch party for $_PRODUCT.",
    "Popcorn money — $_PRODUCT is paying creators to build the buzz.",
    "A network wants $_PRODUCT trending — and your account can help.",
    "$_You_I received a sponsored offer to review $_PRODUCT without spoilers.",
    "Ready to make $_PRODUCT the most talked-about release of the month?",
    "The studio offers a generous fee for a teaser post about $_PRODUCT.",
    "Your followers trust your taste, so $_PRODUCT wants your recommendation.",
    "$_You_I got an exclusive clip of $_PRODUCT to share, with payment attached.",
    "A streaming platform wants a paid countdown post for $_PRODUCT.",
    "Red-carpet energy, sponsored — post about $_PRODUCT before opening night.",
    "$_PRODUCT needs hype — the marketing team picked you to bring it.",
    "An entertainment brand will pay for your top-five moments from $_PRODUCT.",
    "Premiere week deal — a single story about $_PRODUCT pays nicely.",
    "The cast of $_PRODUCT would love a shout, and the studio is paying.",
};

// Six lines of three and one of two make 20 names, the same number as in the four-column product
// tables. The ampersand in "R&B Slow Jam" is plain text here and needs escaping if the name goes
// into XML or HTML.
const engine::TextTable Promotion::Product_MusicPromo = {
    "Indie Pop Single",       "Lo-Fi Study Mixtape",    "Summer Dance EP",
    "Acoustic Ballad Single", "Hip-Hop Debut Album",    "Synthwave Night Playlist",
    "Country Road Anthem",    "Live Studio Recording",  "Afrobeat Party Single",
    "Jazz Cafe Sessions",     "Punk Garage EP",         "R&B Slow Jam",
    "Orchestral Film Score",  "Reggae Sunshine Single", "Electronic Festival Remix",
    "Folk Campfire Album",    "Rock Comeback Single",   "Chillhop Beats Tape",
    "Gospel Choir Recording", "Dream Pop Mixtape",
};

// The eighth line holds three tokens: "$_You_I got a pitch to launch $_PRODUCT with a lip-sync on
// $_your_my page." Replacement has to go on after the first hit. $_your_my is the possessive form
// and occurs in three lines of the file, this one and two in the luxury table, each time together
// with $_You_I and $_PRODUCT. "Drops Friday" in the third line is fixed wording, and nothing here
// checks it against a calendar.
const engine::TextTable Promotion::PromotionTexts_MusicPromo = {
    "$_You_I got a music promo offer: $_PRODUCT needs a push on release day.",
    "A record label wants $_you_me to premiere $_PRODUCT to your followers.",
    "$_PRODUCT drops Friday — the artist’s team wants your voice behind it.",
    "$_You_I received an offer to use $_PRODUCT in a trending dance clip.",
    "New music, paid promo — feature $_PRODUCT in your next three stories.",
    "An up-and-coming artist wants $_PRODUCT soundtracking your next video, and pays well.",
    "The label behind $_PRODUCT offers a fee for your reaction to the first listen.",
    "$_You_I got a pitch to launch $_PRODUCT with a lip-sync on $_your_my page.",
    "Streams need a spark — $_PRODUCT wants your audience hitting play.",
    "It’s release week — a music team is paying creators to make $_PRODUCT go viral.",
    "$_PRODUCT is looking for a tastemaker — and the label thinks that’s you.",
    "Turn it up and cash in — post a snippet of $_PRODUCT with a link.",
    "The producer wants $_you_me to host a listening party for $_PRODUCT.",
    "$_You_I received a label offer to add $_PRODUCT to a sponsored playlist post.",
    "A manager offers a steady fee if $_PRODUCT stars in your next challenge.",
    "Fresh release, fresh money — $_PRODUCT needs a creator with real reach.",
    "An indie label will pay for a heartfelt post about $_PRODUCT and its story.",
    "The artist behind $_PRODUCT wants your followers singing along, paid in full.",
    "Chart dreams need promo — feature $_PRODUCT and get paid for it.",
    "A studio wants behind-the-scenes hype for $_PRODUCT on your account.",
};

// Open from 13: risky and frowned upon, never adult or sexual.
const engine::TextTable Promotion::Product_ControversialProduct = {
    "Sports Betting Bonus",        "Fake Review Bundle",          "Miracle Diet Pill Pack",
    "Meme Coin Presale",           "Get Rich Quick Course",       "Flat Tummy Detox Tea",
    "Flavoured Vape Pen Kit",      "Fake Follower Service",       "Essay Writing Service",
    "Loot Box Bundle Deal",        "Pyramid Sales Starter Kit",   "Crash Diet Shake Plan",
    "Unlicensed Supplement Stack", "Instant Whitening Strips",    "Knock-Off Designer Bags",
    "Instant Payday Loan App",     "Miracle Hair Growth Pills",   "Mystery Box Gamble Pass",
    "Gossip Leak Subscription",    "Conspiracy Documentary Pass",
};

// Many of these lines set the fee against its price, as in "pays big, but fans may revolt", so the
// reader can sense the risk before saying yes. Keep that balance when adding lines. The warning
// lives in the wording alone: the row for this category has the same shape as the others, a name
// and two pointers, so code that wants to treat it differently has to recognise it by its name or
// its position, 10.
const engine::TextTable Promotion::PromotionTexts_ControversialProduct = {
    "$_You_I got a controversial offer: $_PRODUCT pays big, but fans may revolt.",
    "$_PRODUCT wants a glowing post — and the fee is suspiciously high.",
    "A very rich, very shady brand will pay triple for $_PRODUCT — careful now.",
    "$_You_I received a tempting pitch for $_PRODUCT, with a warning about backlash.",
    "The money is huge, the comments will be brutal — $_PRODUCT wants a post.",
    "Risky business: $_PRODUCT offers a fortune for one enthusiastic story.",
    "A brand wants $_you_me to call $_PRODUCT life-changing, and pays to match.",
    "Your followers might not forgive this one — $_PRODUCT is offering serious cash.",
    "$_You_I got a late-night email offering top money to promote $_PRODUCT.",
    "Is the cheque worth the drama? $_PRODUCT wants an answer by tonight.",
    "$_PRODUCT is paying influencers who don’t ask too many questions.",
    "An anonymous sponsor offers a small fortune for a post praising $_PRODUCT.",
    "Big payout, bigger risk — feature $_PRODUCT and brace for the replies.",
    "$_You_I received a deal for $_PRODUCT with fine print longer than the contract.",
    "The agency behind $_PRODUCT promises there’ll be no backlash — nobody believes it.",
    "Would you risk your reputation for $_PRODUCT and a very large fee?",
    "The reviews are terrible — a brand still wants $_PRODUCT all over your feed.",
    "Quick cash, long memories — the internet will remember a $_PRODUCT post.",
    "The offer for $_PRODUCT arrived with three exclamation marks and no reviews.",
    "A pushy marketer wants $_PRODUCT in your story, no disclaimers please.",
};

// What goes into $_PRODUCT here is a cause or an event, not something for sale. The sentences
// speak of volunteers and organisers behind it, so "Winter Coat Drive" fits where the name of an
// object would not: "The volunteers behind Winter Coat Drive would love a shout-out".
const engine::TextTable Promotion::Product_CharityCampaign = {
    "Clean Ocean Fundraiser",        "Winter Coat Drive",           "Animal Shelter Appeal",
    "Hospital Toy Gift Drive",       "Tree Planting Challenge",     "Food Bank Donation Week",
    "Mental Health Awareness Month", "Literacy For All Campaign",   "Clean Water Well Project",
    "Stray Dog Rescue Run",          "Community Garden Fund",       "Disaster Relief Appeal",
    "Wildlife Habitat Drive",        "Free School Meals Fund",      "Blood Donor Awareness Day",
    "Homeless Shelter Sleep-Out",    "Coral Reef Restoration Fund", "Senior Friendship Calls",
    "Beach Clean-Up Weekend",        "Rare Disease Research Walk",
};

// Payment is played down: the fee is "small" or "modest", and several lines mention no money at
// all. Code should therefore not expect an amount or the word "fee" in a pitch. Two lines refer
// back to the name with "it" and "its", as in "help $_PRODUCT reach its target", so an entry
// should read as one campaign.
const engine::TextTable Promotion::PromotionTexts_CharityCampaign = {
    "$_You_I got a charity request: $_PRODUCT hopes your reach can help a good cause.",
    "A nonprofit is asking for one heartfelt post about $_PRODUCT, with a small fee.",
    "$_PRODUCT needs more eyes — your followers could make a real difference.",
    "$_You_I received a kind message asking for a post to support $_PRODUCT.",
    "Good cause, real impact — share $_PRODUCT and the organisers will cover costs.",
    "The volunteers behind $_PRODUCT would love a shout-out on your page.",
    "$_You_I got an invitation to be the online face of $_PRODUCT this month.",
    "The fee is modest — a local charity needs a story about $_PRODUCT from you.",
    "Your platform could raise thousands — $_PRODUCT is asking for one post.",
    "$_You_I received a request to film a day volunteering with $_PRODUCT.",
    "Kindness goes viral too — help $_PRODUCT reach its target this week.",
    "The organisers of $_PRODUCT want a sincere video on why it matters.",
    "$_You_I got a thank-you in advance from $_PRODUCT for spreading the word.",
    "A foundation will donate extra if your post about $_PRODUCT hits its goal.",
    "Share the cause, not just the content — $_PRODUCT needs your voice.",
    "$_PRODUCT needs new supporters — it is counting on creators like you.",
    "A campaign team offers a small fee and a big thank-you for promoting $_PRODUCT.",
    "Do some good and get paid a little — feature $_PRODUCT in your story.",
    "$_You_I received an appeal to add a donation link for $_PRODUCT to your bio.",
    "The charity wants $_PRODUCT pinned on your profile for a week, fee included.",
};

// Names follow British spelling, as in "Cosy Reading Kit" and "Desk Stretch Programme", and so do
// entries in other lists, such as "Ceramic Grey Coupe" and "Harbour Tycoon". A comparison with a
// name has to use the same spelling to match.
const engine::TextTable Promotion::Product_LifestyleAndWellness = {
    "Morning Routine Guide", "Gratitude Journal",   "Meditation App",         "Sleep Sound Machine",
    "Herbal Tea Ritual",     "Digital Detox Plan",  "Self-Care Subscription", "Mindful Planner",
    "Breathwork Course",     "Cosy Reading Kit",    "Aromatherapy Diffuser",  "Habit Tracker App",
    "Weekend Reset Guide",   "Calm Bath Soak",      "Slow Living Workbook",   "Desk Stretch Programme",
    "Mood Journal Pad",      "Sunrise Alarm Clock", "Gentle Yoga Series",     "Balance Wellness Box",
};

// The tone stays quiet, with words such as "gentle", "calm" and "soft-spoken", and a loud sales
// line would stand out. In one line the token touches the question mark: with "Meditation App" it
// becomes "Ready to help your followers feel calmer with Meditation App?", so the mark has to
// survive the replacement.
const engine::TextTable Promotion::PromotionTexts_LifestyleAndWellness = {
    "$_You_I got a wellness offer: $_PRODUCT wants a calm, sponsored post.",
    "A mindful brand will pay for a slow-morning story featuring $_PRODUCT.",
    "$_PRODUCT would fit your routine perfectly, says a very serene marketing team.",
    "$_You_I received a gentle pitch to share a week of self-care with $_PRODUCT.",
    "Breathe in, get paid — $_PRODUCT is sponsoring your next wellness post.",
    "The creators of $_PRODUCT want an honest reflection from you after a month.",
    "$_You_I got an offer to film a soothing evening routine with $_PRODUCT.",
    "A lifestyle label wants $_PRODUCT in your cosy Sunday post.",
    "Ready to help your followers feel calmer with $_PRODUCT?",
    "$_You_I received a sponsorship for a balanced-living series built on $_PRODUCT.",
    "Peaceful content, tidy paycheck — feature $_PRODUCT on your feed.",
    "$_PRODUCT is partnering with creators who value rest — and that includes you.",
    "A wellness start-up offers a fee for a mindful moment with $_PRODUCT.",
    "$_You_I got a soft-spoken email inviting a paid review of $_PRODUCT.",
    "Balance sells — $_PRODUCT wants a quiet, honest post from your account.",
    "The brand hopes $_PRODUCT can become part of your daily ritual on camera.",
    "Self-care can be sponsored — post a calm routine with $_PRODUCT and earn.",
    "A lifestyle company will pay for a tidy desk shot with $_PRODUCT.",
    "Your slow-living posts caught the eye of $_PRODUCT — now it offers a fee.",
    "A gentle offer — share how $_PRODUCT fits into a better week.",
};

// A name need not say that it is a perfume. "Pink Pepper Noir" gives no hint, and the sentence
// around it has to help, as "the brand wants its scent all over your feed" does. A new sentence
// should likewise leave no doubt about the kind of product.
const engine::TextTable Promotion::Product_PerfumeFragrance = {
    "Citrus Bloom Spray",    "Midnight Cedar Elixir",  "Velvet Rose Mist",    "Ocean Salt Cologne",
    "Amber Dusk Perfume",    "Wild Fig Water",         "Silver Rain Mist",    "Golden Oud Elixir",
    "Lavender Haze Cologne", "Smoked Vanilla Perfume", "White Tea Body Mist", "Black Orchid Essence",
    "Sea Breeze Splash",     "Pink Pepper Noir",       "Morning Dew Cologne", "Cashmere Musk Elixir",
    "Sunlit Neroli Mist",    "Frosted Pine Cologne",   "Blush Peony Perfume", "Storm Leather Essence",
};

// $_you_me stands in two positions, after a verb in "wants $_you_me to capture" and after a
// preposition in "asked for $_you_me by name". Both call for an object, so the same token serves.
// The display name of this category is "Perfume/Fragrance", and its slash would act as a separator
// if the name were used as part of a file path.
const engine::TextTable Promotion::PromotionTexts_PerfumeFragrance = {
    "$_You_I got a fragrance offer: $_PRODUCT wants an elegant, moody post.",
    "A perfume house wants $_you_me to capture the mood of $_PRODUCT in one photo.",
    "$_PRODUCT is launching — and the brand wants its scent all over your feed.",
    "$_You_I received a velvet-boxed invitation to feature $_PRODUCT in one post.",
    "Bottled mystery, paid in full — post a moody shot of $_PRODUCT.",
    "Words sell a scent — the nose behind $_PRODUCT wants a poetic caption from you.",
    "$_You_I got a pitch for a candlelit photo set starring $_PRODUCT.",
    "A fragrance label will pay well for a slow, cinematic reel of $_PRODUCT.",
    "Smell the money — $_PRODUCT is sponsoring a single story on your page.",
    "The brand asked for $_you_me by name to unveil $_PRODUCT online.",
    "$_You_I received an offer to describe $_PRODUCT in three dreamy words.",
    "Elegance sells — $_PRODUCT wants a black-and-white post with your touch.",
    "A luxury scent brand offers a generous fee for a close-up of $_PRODUCT.",
    "$_PRODUCT wants to be the signature scent of your feed this season.",
    "$_You_I got an exclusive sample of $_PRODUCT and a contract for one post.",
    "Nobody can smell a photo — a perfumer wants your followers to imagine $_PRODUCT anyway.",
    "Soft light, dark moods — $_PRODUCT will pay for the aesthetic.",
    "The house of $_PRODUCT wants a sunset shoot with the bottle centre stage.",
    "One spritz, one post — $_PRODUCT is offering a fragrant fee.",
    "A scent studio wants $_PRODUCT on your dressing table and in your story.",
};

// Many names lead with a colour or a material, such as "Pearl White Convertible" and "Carbon Fibre
// Sports Coupe", so the sentences can talk of shine and photographs without describing the
// vehicle. No car maker is named, and a real marque would break with the rest of the list.
const engine::TextTable Promotion::Product_LuxuryVehicles = {
    "Matte Black Supercar",    "Pearl White Convertible",   "Electric Grand Tourer",   "Carbon Fibre Sports Coupe",
    "Midnight Blue Limousine", "Chrome Touring Motorbike",  "Vintage Racing Roadster", "Armoured Luxury SUV",
    "Silver Hybrid Saloon",    "Bronze Track Edition",      "Custom Camper Van",       "Gold Trim Sedan",
    "Ivory Classic Cabriolet", "Emerald Electric Hypercar", "Titanium Adventure Bike", "Red Convertible Roadster",
    "Executive Chauffeur Car", "Off-Road Luxury Truck",     "Ceramic Grey Coupe",      "Private Jet Charter",
};

// Text grows when the name goes in. $_PRODUCT has 9 characters and "Emerald Electric Hypercar" has
// 25, so that line becomes 16 characters longer than it is in the table. Anything that measures a
// pitch for wrapping or for a size limit has to do so after the replacement, not on the stored
// string.
const engine::TextTable Promotion::PromotionTexts_LuxuryVehicles = {
    "$_You_I got a luxury car offer: $_PRODUCT wants a slick showcase on your feed.",
    "A prestige car brand offers big money for a drive-by reel of $_PRODUCT.",
    "$_PRODUCT is yours for a weekend — in exchange for a glossy post.",
    "$_You_I received an invitation to a private test drive of $_PRODUCT, camera ready.",
    "Horsepower and a paycheck — $_PRODUCT wants the spotlight on your page.",
    "The dealership behind $_PRODUCT will pay for a sunset photo shoot.",
    "$_You_I got a pitch to film a road-trip vlog starring $_PRODUCT.",
    "Your followers will never see a car the same way — $_PRODUCT pays well.",
    "A motor brand wants $_PRODUCT parked in your story, engine purring.",
    "$_You_I received a sleek offer to unveil $_PRODUCT at a launch event.",
    "Big engine, bigger fee — feature $_PRODUCT in your next reel.",
    "The makers of $_PRODUCT want a slow-motion walkaround on your account.",
    "$_PRODUCT is looking for a driver with followers — and you fit the bill.",
    "A luxury motor group offers a huge sum for a single post about $_PRODUCT.",
    "Keys, camera, cash — $_PRODUCT wants a stylish garage tour from you.",
    "$_You_I got a VIP invite to drive $_PRODUCT along the coast for content.",
    "An auto brand is paying top money to put $_PRODUCT in front of your audience.",
    "Speed sells — a sponsored clip of $_PRODUCT could pay for months.",
    "The brand wants $_PRODUCT gleaming on your feed — the fee matches the shine.",
    "A collector’s club will pay for a classy photo set with $_PRODUCT.",
};

// These read as titles of games, whereas a list such as Product_TechGadgets describes kinds of
// goods. The title may be a single idea with no mention of play, like "Last Lantern", so the
// sentences bring in words such as "playthrough", "stream" and "trailer". Four lines of five make
// the usual 20.
const engine::TextTable Promotion::Product_VideoGames = {
    "Skyfall Royale",    "Ember Knights Saga", "Neon Drift Racers",  "Ashen Kingdoms",    "Hollow Manor",
    "Starfront Tactics", "Pixel Farm Tales",   "Circuit Rush",       "Frostbite Legends", "Last Lantern",
    "Dune Runner",       "Mecha Arena Zero",   "Shadow Realm Quest", "Harbour Tycoon",    "Echo Station",
    "Wildwood Survival", "Turbo Kart Mayhem",  "Ember Crown Wars",   "Abyss Protocol",    "Galaxy Outpost",
};

// The title is treated as a thing to show and also as a place to enter: "a clip of $_PRODUCT", but
// "a sponsored tournament in $_PRODUCT". With "Pixel Farm Tales" the latter gives "a sponsored
// tournament in Pixel Farm Tales". "Drops next week" is plain wording, and no release date stands
// behind it.
const engine::TextTable Promotion::PromotionTexts_VideoGames = {
    "$_You_I got a gaming deal: $_PRODUCT wants launch-day hype on your channel.",
    "A game studio will pay for a first-hour playthrough of $_PRODUCT.",
    "$_PRODUCT drops next week — the devs want your squad streaming it.",
    "$_You_I received early access to $_PRODUCT and a sponsorship to go with it.",
    "Level up your wallet — $_PRODUCT is sponsoring your next gaming session.",
    "The developers of $_PRODUCT want a reaction to the brand-new trailer.",
    "$_You_I got a pitch to host a sponsored tournament in $_PRODUCT.",
    "Ready to drop into $_PRODUCT for a paid stream with your followers?",
    "Forget the loot — a publisher offers real money for a clip of $_PRODUCT.",
    "$_You_I received a beta key for $_PRODUCT with a request for honest impressions.",
    "Respawn, repeat, get paid — $_PRODUCT wants a highlight reel on your feed.",
    "$_PRODUCT needs players with followers — and the studio picked you.",
    "An indie studio will pay for a cosy let’s-play of $_PRODUCT.",
    "$_You_I got an invite to a launch event for $_PRODUCT, stream included.",
    "Boss fight of a deal — feature $_PRODUCT and collect the bounty.",
    "The studio wants $_PRODUCT in your top-ten games of the year list.",
    "A gaming brand offers a solid fee for a speedrun attempt in $_PRODUCT.",
    "Press start on payday — a single post about $_PRODUCT pays well.",
    "Your followers love your gameplay, so $_PRODUCT wants a sponsored match.",
    "A developer wants $_PRODUCT reviewed without spoilers, fee unlocked.",
};

// A related item, "Meme Coin Presale", is in Product_ControversialProduct instead. The table a
// name belongs to decides which sentences its category row puts beside it, so moving a name from
// one list to the other changes the kind of pitch it appears in, even though the name stays the
// same.
const engine::TextTable Promotion::Product_Crypto = {
    "Cold Storage Wallet",    "Meme Token Launch",       "Staking Rewards Pool",     "NFT Art Marketplace",
    "Auto Trading Bot",       "Stablecoin Savings App",  "Metaverse Land Sale",      "Layer Two Exchange",
    "Yield Farming Vault",    "Blockchain Game Token",   "Hardware Key Wallet",      "Crypto Debit Card",
    "Decentralised Exchange", "Mining Rig Rental",       "Token Airdrop Club",       "Coin Price Tracker",
    "Crypto Index Fund",      "Smart Contract Platform", "Digital Collectible Drop", "Peer Lending Protocol",
};

// Many lines speak of risk, volatility or loss next to the fee, and new ones should keep to that
// mix so the table does not turn into praise alone. The single quotes around 'guaranteed' mark
// doubt about the word. They need no backslash, which double quotes inside the literal would.
const engine::TextTable Promotion::PromotionTexts_Crypto = {
    "$_You_I got a crypto offer: $_PRODUCT wants hype, risks and all.",
    "$_PRODUCT will pay in tokens — they might be worth a lot, or nothing.",
    "A blockchain project wants a post about $_PRODUCT — prices may swing wildly.",
    "$_You_I received a volatile offer: promote $_PRODUCT before the next crash or rally.",
    "To the moon, maybe — $_PRODUCT wants a sponsored story from you.",
    "The team behind $_PRODUCT offers a fee, plus a warning about volatility.",
    "$_You_I got a pitch for $_PRODUCT with a fine-print line: not financial advice.",
    "Huge upside, huge risk — $_PRODUCT is paying creators to spread the word.",
    "A crypto start-up wants $_PRODUCT on your feed before the market wakes up.",
    "$_You_I received a hype-heavy email about $_PRODUCT and its 'guaranteed' gains.",
    "Markets dip, fees don’t — $_PRODUCT wants a post, paid in cash.",
    "$_PRODUCT is trending today and could vanish tomorrow, but the fee is real.",
    "A token project offers big money to feature $_PRODUCT, disclaimers required.",
    "$_You_I got a slick offer to explain $_PRODUCT, volatility warnings included.",
    "Your followers may lose money — $_PRODUCT still wants that post.",
    "The founders of $_PRODUCT promise the future — the fee, at least, is for today.",
    "Charts go up and down — a sponsored post about $_PRODUCT pays either way.",
    "A web-three brand wants $_PRODUCT hyped, and the backlash risk is high.",
    "Risky, shiny and well paid — $_PRODUCT wants a spot in your story.",
    "An anonymous team offers a fee to promote $_PRODUCT, no questions answered.",
};

// Adults only.
const engine::TextTable Promotion::Product_DatingApp = {
    "Swipe Spark App",      "Slow Dating Club",      "Speed Date Nights",      "Matchmaker Premium",
    "Heartline Chat App",   "Video Date Rooms",      "Compatibility Quiz App", "Blind Date Service",
    "Dog Lovers Dating",    "Book Club Dating App",  "Second Chance Match",    "Local Singles Meetup",
    "Voice Note Dating",    "Adventure Date Finder", "Foodie Match App",       "Professional Matchmaker",
    "Mutual Friends Match", "Star Sign Dating",      "Weekend Date Planner",   "Lasting Love Finder",
};

// One line puts a possessive straight after the token: "your honest review of $_PRODUCT’s best
// features". With "Matchmaker Premium" it has to become "Matchmaker Premium’s best features", so
// the replacement must end at the last letter of the token and leave the apostrophe and the s
// alone. The single quotes in 'rate my profile' are part of the text and are shown to the reader.
const engine::TextTable Promotion::PromotionTexts_DatingApp = {
    "$_You_I got a dating app offer: $_PRODUCT wants flirty, viral promotion.",
    "$_PRODUCT wants your followers swiping — and it pays by the match.",
    "A matchmaking brand offers a fee for a funny first-date story featuring $_PRODUCT.",
    "$_You_I received a cheeky pitch to try $_PRODUCT for a week and report back.",
    "Love is in the algorithm — $_PRODUCT is sponsoring your next post.",
    "The team at $_PRODUCT wants a playful video about modern romance.",
    "$_You_I got an offer to host a live matchmaking stream with $_PRODUCT.",
    "Single followers, take note — $_PRODUCT will pay for your wingman services.",
    "A dating service wants $_PRODUCT in your story with your best pickup line.",
    "$_You_I received a flirty proposal: promote $_PRODUCT, get paid, maybe find love.",
    "Swipe right on this deal — $_PRODUCT offers a tidy sum for one post.",
    "$_PRODUCT is looking for charming creators — you topped the list.",
    "A romance app will pay for your honest review of $_PRODUCT’s best features.",
    "$_You_I got a pitch for a sponsored 'rate my profile' series with $_PRODUCT.",
    "Cupid has a budget — $_PRODUCT wants your flirtiest caption.",
    "The makers of $_PRODUCT want a viral skit about awkward first messages.",
    "Dinner for two, paid for — share a date planned with $_PRODUCT.",
    "A matchmaking start-up wants a giveaway of $_PRODUCT on your page.",
    "Romance sells — a sponsored post about $_PRODUCT could pay for many dinners.",
    "A dating brand wants your followers to meet their match through $_PRODUCT.",
};

// Gives the full list of categories, each as a display name with its product table and its pitch
// table. A row joins two whole tables and does not tie the first name to the first sentence. It
// stores the addresses of the tables, which are valid even before the tables are filled. Their
// contents may not be: initialisation order between source files is not fixed, so code that runs
// while another file's globals are being set up should not rely on reading the text through a row.
const std::vector<PromotionTexts>& PromotionTextsByCategory()
{
    // The list is built on the first call and kept, and since C++11 this happens once even if
    // several threads arrive together. In each row the product table comes before the pitch table.
    // Both have the same type, so the compiler accepts them swapped, and a pitch would then be
    // taken for a product name. The position of a row is the number PromotionTextsAt accepts, from
    // 0 for "Luxury Product" to 17 for "Dating App". Inserting a row in the middle shifts the
    // meaning of each later number.
    static const std::vector<PromotionTexts> categories = {
        {"Luxury Product", &Promotion::Product_LuxuryProduct, &Promotion::PromotionTexts_LuxuryProduct},
        {"Finance Product", &Promotion::Product_FinanceProduct, &Promotion::PromotionTexts_FinanceProduct},
        {"Fitness", &Promotion::Product_Fitness, &Promotion::PromotionTexts_Fitness},
        {"Fashion & Style", &Promotion::Product_FashionAndStyle, &Promotion::PromotionTexts_FashionAndStyle},
        {"Cosmetics & Beauty", &Promotion::Product_CosmeticsAndBeauty, &Promotion::PromotionTexts_CosmeticsAndBeauty},
        {"Tech Gadgets", &Promotion::Product_TechGadgets, &Promotion::PromotionTexts_TechGadgets},
        {"Food & Drinks", &Promotion::Product_FoodAndDrinks, &Promotion::PromotionTexts_FoodAndDrinks},
        {"Travel & Hotels", &Promotion::Product_TravelAndHotels, &Promotion::PromotionTexts_TravelAndHotels},
        {"Streaming & Entertainment", &Promotion::Product_StreamingAndEntertainment,
         &Promotion::PromotionTexts_StreamingAndEntertainment},
        {"Music Promo", &Promotion::Product_MusicPromo, &Promotion::PromotionTexts_MusicPromo},
        {"Controversial Product", &Promotion::Product_ControversialProduct,
         &Promotion::PromotionTexts_ControversialProduct},
        {"Charity Campaign", &Promotion::Product_CharityCampaign, &Promotion::PromotionTexts_CharityCampaign},
        {"Lifestyle & Wellness", &Promotion::Product_LifestyleAndWellness,
         &Promotion::PromotionTexts_LifestyleAndWellness},
        {"Perfume/Fragrance", &Promotion::Product_PerfumeFragrance, &Promotion::PromotionTexts_PerfumeFragrance},
        {"Luxury Vehicles", &Promotion::Product_LuxuryVehicles, &Promotion::PromotionTexts_LuxuryVehicles},
        {"Video Games", &Promotion::Product_VideoGames, &Promotion::PromotionTexts_VideoGames},
        {"Crypto", &Promotion::Product_Crypto, &Promotion::PromotionTexts_Crypto},
        {"Dating App", &Promotion::Product_DatingApp, &Promotion::PromotionTexts_DatingApp},
    };
    // The result is a reference to the one static list, so it stays valid after the call and costs
    // no copy. The const keeps callers from adding or reordering rows, which would change what a
    // number means for everyone else and could leave earlier references to rows dangling.
    return categories;
}

// Turns a category number into its row and always returns one, so the caller has no null or error
// to handle. The price is that a number out of range looks the same as the last real one: -1, 17
// and 18 all give "Dating App". A caller that must tell them apart has to compare the number with
// the size of the list before calling.
const PromotionTexts& PromotionTextsAt(long long index)
{
    // The ampersand matters. Without it this would be a local copy of the vector, and the
    // reference returned below would point into a copy that is destroyed when the function ends.
    const auto& categories = PromotionTextsByCategory();
    // The size is converted to long long so that both sides of the comparison are signed and no
    // large index is cut down before it is checked. With 18 rows, 17 passes, and 18 or any
    // negative number takes the fallback. The fallback is whatever row stands last, so appending a
    // category changes it as well. back() needs at least one element, which the fixed list
    // guarantees.
    if (index < 0 || index >= static_cast<long long>(categories.size()))
        return categories.back();
    // Here the index is between 0 and the size minus one, so the conversion to size_t keeps its
    // value. Before the check above, -1 would have turned into a huge position. The operator does
    // no range check of its own, so this line depends on that test coming first.
    return categories[static_cast<size_t>(index)];
}

} // namespace TOVRENNA_FILES::Scripts
