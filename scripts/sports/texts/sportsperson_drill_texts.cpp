/*
 * Holds the texts for a sportsperson's drill and finds the right list for a sport and a skill. The
 * tables are constants: one of titles, shared by the sports, and one of ten sentences for each
 * skill of five sports. LinesOf picks the sport's vector of table pointers and then the table by
 * the skill's number; it returns the whole table, so choosing a sentence is left to the caller.
 * Sentences hold tokens such as $_You_I, which spell the second-person form and then the
 * first-person form, and nothing here replaces them.
 */
#include "scripts/sports/texts/sportsperson_drill_texts.h"

namespace TOVRENNA_FILES::Scripts {

using Drill = InteractionDataTexts::InteractionSportspersonDrillAndImprove;

// Thirty titles that serve the sports alike, so none names a sport and none holds a token; a title
// can be shown as it stands. Titles and sentences come from separate tables, with no link between
// their positions. The last entry has no comma behind it, so one must be added before another
// title is appended.
const engine::TextTable Drill::Titles = {
    "Training Complete", "Hard Work Pays Off", "Great Session", "Sharper Than Ever", "Level Up",         "Sweat Equity",
    "Back To Basics",    "Coach Approves",     "Progress Made", "Personal Best",     "Practice Perfect", "Grind Mode",
    "Getting Stronger",  "Drill Done",         "Extra Mile",    "Locked In",         "On The Rise",      "Fine Tuning",
    "Solid Work",        "Game Ready",         "Rising Star",   "Strong Showing",    "Training Day",     "All Effort",
    "Big Strides",       "Raising The Bar",    "Step Forward",  "Well Earned",       "In The Zone",      "Keep Going"};

// Soccer skill 0 in LinesOf, and also the table for a soccer skill number out of range. It shows
// four forms of the tokens: $_You_I opens a sentence, $_you_I is the subject further in, $_you_me
// is the object and $_your_my the possessive.
const engine::TextTable Drill::Soccer::SoccerSkillBallHandlingTexts = {
    "$_You_I kept the ball glued to $_your_my boots through a tight slalom of cones.",
    "$_You_I juggled the ball two hundred times without letting it touch the grass.",
    "The coach said ‘That first touch is getting softer every week’ as $_you_I trapped long balls dead.",
    "$_You_I worked the ball out of tight corners while two defenders pressed from behind.",
    "$_You_I practiced cushioning awkward bounces until every pass settled at $_your_my feet.",
    "$_You_I shielded the ball for whole minutes in the rondo and nobody could win it back.",
    "$_You_I dribbled figure eights with both feet until the weaker one felt just as sure.",
    "A teammate tried to nutmeg $_you_me all session and never managed it once.",
    "$_You_I finished the close-control circuit faster than anyone else on the squad.",
    "$_You_I learned to receive on the half-turn and it opened the whole pitch in front of $_you_me.",
};

// Soccer skill 1. Speech stands in curly quotes and apostrophes are straight, as in ‘Not again’
// and "The analyst's numbers". The curly ones lie outside ASCII, so saving the file in another
// encoding would change the bytes of these strings.
const engine::TextTable Drill::Soccer::SoccerSkillShootingTexts = {
    "$_You_I struck volley after volley into the top corners of the training goal.",
    "$_You_I practiced low drilled shots across the keeper until they found the far post every time.",
    "The keeping coach groaned ‘Not again’ as $_you_I curled another one past his fingertips.",
    "$_You_I worked on shooting first time from cut-backs and scored from eight in a row.",
    "$_You_I spent the afternoon on placement over power and the accuracy chart climbed steadily.",
    "$_You_I hit the crossbar target three times in a row, a record at the training ground.",
    "$_You_I practiced finishing with the weaker foot and started burying chances with it.",
    "$_You_I stayed late taking shots from the edge of the box until the net sagged.",
    "$_You_I learned to open $_your_my hips and bend the ball around a wall of mannequins.",
    "The analyst's numbers showed $_your_my shots on target had gone up by a third.",
};

// Soccer skill 2. In ‘That's a pass that wins matches’ the apostrophe is straight inside curly
// quotes. A curly apostrophe is the same character as the closing quote, so it would seem to end
// the speech after "That".
const engine::TextTable Drill::Soccer::SoccerSkillPassingTexts = {
    "$_You_I zipped one-touch passes through a grid of cones without a single stray ball.",
    "$_You_I practiced switching play with long diagonals that landed right on a teammate's chest.",
    "The coach said ‘That's a pass that wins matches’ after $_you_I threaded one between two defenders.",
    "$_You_I worked on disguising passes so the defenders leaned the wrong way every time.",
    "$_You_I completed ninety-four out of a hundred passes in the possession game.",
    "$_You_I learned to weight through balls so the runner never had to break stride.",
    "$_You_I drilled wall passes with the midfield until the combinations flowed without thinking.",
    "$_You_I practiced clipped balls over the top and dropped them perfectly into space.",
    "$_You_I kept the ball moving at a high tempo and the whole session seemed to speed up.",
    "$_You_I scanned before every receive and found the free player before anyone else saw him.",
};

// Soccer skill 3. In ‘You're flying today’ the "You" is plain text and not a token: the coach
// speaks to the player, so it stays the same whichever person tells the story. Outside the quotes,
// "$_your_my fastest run" does change.
const engine::TextTable Drill::Soccer::SoccerSkillSpeedTexts = {
    "$_You_I blasted through thirty-metre sprints and set a new personal best on the timing gates.",
    "$_You_I practiced explosive first steps and left the defenders a yard behind.",
    "The fitness coach said ‘You're flying today’ after $_your_my fastest run of the season.",
    "$_You_I worked on sprinting with the ball and barely lost any pace doing it.",
    "$_You_I ran hill repeats until $_your_my legs burned and then ran two more.",
    "$_You_I trained acceleration out of a backpedal and turned defence into attack in a flash.",
    "$_You_I raced the club's fastest winger and crossed the line level with him.",
    "$_You_I refined $_your_my running form and shaved a tenth off the forty-metre dash.",
    "$_You_I practiced curved runs behind the back line and arrived in the box first every time.",
    "$_You_I finished the speed ladder drills with quicker feet than ever before.",
};

const engine::TextTable Drill::Soccer::SoccerSkillStaminaTexts = {
    "$_You_I ran the bleep test further than anyone else in the squad.",
    "$_You_I kept pressing hard in the last ten minutes of a full-length practice match.",
    "The coach said ‘You could run all day’ as $_you_I finished the interval session still sharp.",
    "$_You_I completed a long endurance run and recovered quicker than ever before.",
    "$_You_I practiced repeated sprints with short rests and held the same pace to the end.",
    "$_You_I trained in the heat of the afternoon and barely slowed down.",
    "$_You_I covered more ground in the small-sided games than the tracker had ever recorded.",
    "$_You_I built $_your_my engine with a cycling session and felt the difference on the pitch.",
    "$_You_I kept $_your_my breathing steady through a brutal circuit that flattened the others.",
    "$_You_I finished the double session and still asked for extra shooting practice.",
};

const engine::TextTable Drill::Soccer::SoccerSkillDefenseTexts = {
    "$_You_I timed $_your_my slide tackles perfectly and won every ball cleanly.",
    "$_You_I practiced jockeying attackers onto their weaker foot until they ran out of room.",
    "The coach said ‘Nobody gets past you today’ after $_you_I shut down the first-team winger.",
    "$_You_I worked on reading crosses and cleared every one from the danger zone.",
    "$_You_I drilled the offside trap with the back line until it snapped shut on cue.",
    "$_You_I won nine out of ten aerial duels in the defensive heading drill.",
    "$_You_I learned to stay on $_your_my feet and wait for the attacker to make the mistake.",
    "$_You_I practiced recovery runs and caught the striker before he could shoot.",
    "$_You_I blocked shots with $_your_my body shape just right and never turned $_your_my back.",
    "$_You_I $_are_am becoming the wall the team needs.",
};

// Soccer skill 6. Other people are "he" or "they" in plain words, while the player appears through
// tokens or as "you" inside speech. The player's gender is therefore not needed to show these
// lines.
const engine::TextTable Drill::Soccer::SoccerSkillLeadershipTexts = {
    "$_You_I led the warm-up and the whole squad matched $_your_my energy.",
    "$_You_I organised the team's shape during the practice match and the mistakes dried up.",
    "The coach said ‘They listen to you’ after $_you_I rallied the side when it went a goal down.",
    "$_You_I talked the younger players through the pressing triggers until they clicked.",
    "$_You_I took charge of the set-piece routines and every runner knew his job.",
    "$_You_I kept everyone calm in the penalty shoot-out drill and set the tone by scoring first.",
    "$_You_I gave a short speech before the training match that lifted the mood on the pitch.",
    "$_You_I pointed out the gaps in the midfield and the team closed them within minutes.",
    "$_You_I stayed behind to help a struggling teammate and earned the respect of the dressing room.",
    "$_You_I wore the training captain's armband and the session ran like clockwork.",
};

// Soccer skill 7. A token may have punctuation directly behind it, as in "behind $_you_me.", so
// its end is the end of its last word and not a space. Splitting a line at spaces would leave the
// full stop attached to the token.
const engine::TextTable Drill::Soccer::SoccerSkillTricksTexts = {
    "$_You_I pulled off a perfect rainbow flick over a bewildered defender.",
    "$_You_I practiced step-overs at full speed until the defenders bit every time.",
    "The coach laughed ‘Save some of that for the match’ after $_your_my elastico beat two players.",
    "$_You_I mastered a drag-back and turn that left the marker facing the wrong way.",
    "$_You_I landed a rabona cross right onto the striker's head in the crossing drill.",
    "$_You_I learned a roulette spin that kept the ball safe under heavy pressure.",
    "$_You_I juggled the ball from foot to shoulder to head and back without it dropping once.",
    "$_You_I chipped the goalkeeper with a cheeky scoop and the whole squad cheered.",
    "$_You_I practiced a heel flick pass that found a teammate running behind $_you_me.",
    "$_You_I strung three feints together and skipped past the last defender in the drill.",
};

// Soccer skill 8, the last of nine: LinesOf accepts 0 to 8 for soccer, and 9 gives the ball
// handling lines. A further table would be reached only once its address is in the soccer vector
// as well.
const engine::TextTable Drill::Soccer::SoccerSkillTeamworkTexts = {
    "$_You_I combined with the midfield in quick triangles that sliced through the defence.",
    "$_You_I tracked back to cover a teammate's run and the coach clapped from the touchline.",
    "The coach said ‘That's how a team plays’ after $_your_my unselfish pass set up an easy goal.",
    "$_You_I practiced overlapping runs with the full-back until the timing was perfect.",
    "$_You_I communicated constantly in the rondo and the team kept the ball for ages.",
    "$_You_I pressed in sync with the front line and won the ball back high up the pitch.",
    "$_You_I learned every teammate's favourite pass and started arriving exactly where they aimed.",
    "$_You_I rotated positions smoothly with the winger and the defenders lost track of us both.",
    "$_You_I stayed patient in possession and waited for the right moment to release the ball.",
    "$_You_I celebrated a teammate's goal in training as if it were $_your_my own, and the squad noticed.",
};

// Football skill 0, and football's fallback. The football vector holds seven tables, so LinesOf
// returns this one for 0, for 7 and for -1 alike; seeing these lines does not prove that the
// number passed in was 0.
const engine::TextTable Drill::Football::FootballSkillStrengthTexts = {
    "$_You_I set a new personal best on the bench press in the weight room.",
    "$_You_I drove the blocking sled the length of the field without stopping.",
    "The strength coach said ‘You moved the whole line’ after $_your_my final rep on the sled.",
    "$_You_I powered through squats with heavier plates than ever before.",
    "$_You_I won every rep in the one-on-one push drill against the linemen.",
    "$_You_I practiced breaking tackles and kept $_your_my legs churning through contact.",
    "$_You_I flipped the heavy tyre up and down the practice field faster than the whole unit.",
    "$_You_I built core strength with medicine-ball slams until $_your_my arms shook.",
    "$_You_I finished the power cleans with perfect form and a new lifting record.",
    "$_You_I held $_your_my ground against a double team in the trench drill.",
};

// Football skill 1. LinesOf receives the sport and the skill but not the playing position, so the
// choice of this table, with its quarterback coach and its pocket, does not depend on whether the
// player is a quarterback.
const engine::TextTable Drill::Football::FootballSkillThrowingAccuracyTexts = {
    "$_You_I hit the moving target net on eighteen of twenty throws.",
    "$_You_I practiced the back-shoulder throw until it landed where only the receiver could reach it.",
    "The quarterback coach said ‘Right on the numbers’ after $_your_my deep ball dropped into the bucket.",
    "$_You_I worked on footwork in the pocket and $_your_my throws got tighter with every rep.",
    "$_You_I threaded passes between two defenders in the seven-on-seven drill.",
    "$_You_I practiced throwing on the run to both sides and kept the spiral tight.",
    "$_You_I hit every receiver in stride during the timing routes.",
    "$_You_I lofted fade routes into the corner of the end zone again and again.",
    "$_You_I sharpened $_your_my release and the ball came out faster and truer.",
    "$_You_I put a perfect touch pass over a linebacker and into the running back's hands.",
};

// Football skill 2. Each entry ends with a comma, the last one too. Leaving out a comma between
// two entries still compiles, because adjacent string literals are joined: two sentences would run
// together and the table would have nine entries instead of ten.
const engine::TextTable Drill::Football::FootballSkillCatchingTexts = {
    "$_You_I caught every pass from the jugs machine, even the ones fired at full speed.",
    "$_You_I practiced one-handed grabs and pulled in a spectacular one on the sideline.",
    "The receivers coach said ‘Soft hands’ after $_you_I snatched a pass out of the air over a defender.",
    "$_You_I worked on catching in traffic and held on through every hit.",
    "$_You_I tracked deep balls over $_your_my shoulder and brought them all in.",
    "$_You_I tapped both feet in bounds on every sideline catch in the drill.",
    "$_You_I caught tennis balls in quick succession to sharpen $_your_my focus on the ball.",
    "$_You_I secured the ball before turning upfield and didn't drop a single one all day.",
    "$_You_I high-pointed the ball in the jump-ball drill and won every contest.",
    "$_You_I caught punts in a swirling wind without a single muff.",
};

// Football skill 3. The last line holds both $_You_I and $_you_I, which differ only in the case of
// one letter: "You finished the sprints at the same pace as you started them". Replacing tokens
// without regard to case would put a capital in the middle of the sentence.
const engine::TextTable Drill::Football::FootballSkillSpeedTexts = {
    "$_You_I ran the fastest forty-yard dash of the practice week.",
    "$_You_I exploded out of $_your_my stance and beat the defender off the line every time.",
    "The speed coach said ‘That's elite burst’ as $_you_I flew through the finish cones.",
    "$_You_I practiced sharp cuts at full speed without losing a step.",
    "$_You_I raced the cornerbacks in the open-field drill and pulled away from them.",
    "$_You_I did parachute sprints until $_your_my legs felt like springs.",
    "$_You_I trained acceleration on the sand pit and felt lighter on the grass afterwards.",
    "$_You_I shaved time off the shuttle drill with cleaner turns.",
    "$_You_I chased down a breakaway in the scrimmage that nobody thought could be caught.",
    "$_You_I finished the stadium-stair sprints at the same pace as $_you_I started them.",
};

// Football skill 4. Each sentence is complete by itself, since the table fixes no order in which
// they are read. "Memorised the opponent's tendencies on third down" makes sense without the line
// about studying film, and a new line should stand alone in the same way.
const engine::TextTable Drill::Football::FootballSkillTacticsTexts = {
    "$_You_I studied film of the next opponent and spotted a weakness in their coverage.",
    "$_You_I learned the new playbook pages and called every play without a mistake.",
    "The coordinator said ‘You see the field like a coach’ after $_you_I read the blitz early.",
    "$_You_I practiced audibles at the line and changed the play at the perfect moment.",
    "$_You_I drew up a trick play on the whiteboard that the coaches put into the plan.",
    "$_You_I recognised every defensive front in the walkthrough.",
    "$_You_I worked on clock management in the two-minute drill and scored with seconds left.",
    "$_You_I memorised the opponent's tendencies on third down.",
    "$_You_I adjusted $_your_my routes to beat the zone and found the soft spot every time.",
    "$_You_I quizzed the younger players on their assignments and they all passed.",
};

// Football skill 5, the number defence has in soccer as well, though it is 3 in basketball and 4
// in hockey. A number within range but meant for another sport still finds a table, so such a
// mix-up shows only in the wording and not as an error.
const engine::TextTable Drill::Football::FootballSkillDefenseTexts = {
    "$_You_I made textbook tackles, wrapping up and driving through the ball carrier.",
    "$_You_I read the quarterback's eyes and jumped a route for an interception.",
    "The defensive coach said ‘That's how you close’ after $_you_I broke up a pass at the last instant.",
    "$_You_I shed blocks in the run-defence drill and filled the gap every time.",
    "$_You_I practiced pass rush moves and got to the quarterback dummy in record time.",
    "$_You_I stayed in the receiver's hip pocket through every route in man coverage.",
    "$_You_I forced a fumble in the tackling circuit by punching the ball loose.",
    "$_You_I kept contain on the edge and nothing bounced outside.",
    "$_You_I communicated the coverage changes and the secondary stayed in sync.",
    "$_You_I recovered from a misstep and still made the tackle in the open field.",
};

// Football skill 6, the last of seven. The head coach's line holds no token at all, which is
// allowed: it names the drive and not the player, so it reads the same in both persons.
const engine::TextTable Drill::Football::FootballSkillTeamCoordinationTexts = {
    "$_You_I worked through the snap counts with the line until everyone moved as one.",
    "$_You_I practiced the no-huddle offence and the unit ran play after play without confusion.",
    "The head coach said ‘That looked like a team’ after a flawless scrimmage drive.",
    "$_You_I synchronised $_your_my blocking with the running back and the holes opened wide.",
    "$_You_I ran option plays with perfect timing between the quarterback and the pitch man.",
    "$_You_I helped organise the special teams units and the coverage stayed in its lanes.",
    "$_You_I passed the signals from the sideline clearly and nobody lined up wrong.",
    "$_You_I practiced screen passes where everyone released on the same beat.",
    "$_You_I backed up a teammate's assignment and covered his mistake before it hurt.",
    "$_You_I stayed after practice to walk through the new formations with the whole group.",
};

// Basketball skill 0, and what a number outside 0 to 6 gets for basketball. Possessives in the
// narration are tokens, as in "with $_your_my weaker hand only"; a plain "your" there would clash
// with the "I" that opens the line in the first person.
const engine::TextTable Drill::Basketball::BasketballSkillDribblingTexts = {
    "$_You_I dribbled two balls at once through the cone course without losing either.",
    "$_You_I practiced a crossover so quick that the defender stumbled trying to follow it.",
    "The coach said ‘Handles like that get you anywhere’ as $_you_I split a double team.",
    "$_You_I worked on keeping the dribble low and protected against heavy pressure.",
    "$_You_I mastered a hesitation move that froze the defender for a full second.",
    "$_You_I dribbled the length of the court with $_your_my weaker hand only.",
    "$_You_I practiced spin moves into the lane until they felt natural at full speed.",
    "$_You_I beat the full-court press alone in the scrimmage.",
    "$_You_I finished the ball-handling circuit with blindfold drills and never lost control.",
    "$_You_I learned a behind-the-back change of direction that left $_your_my marker flat-footed.",
};

// Basketball skill 1. "Forty-two of fifty" and "twenty-five in a row" are fixed prose. LinesOf is
// not given the skill's level, so it returns the same lines at a level of 5 as at 95; a text that
// followed the level would need another parameter.
const engine::TextTable Drill::Basketball::BasketballSkillShootingAccuracyTexts = {
    "$_You_I sank forty-two of fifty three-pointers from around the arc.",
    "$_You_I practiced free throws until $_you_I made twenty-five in a row.",
    "The shooting coach said ‘Pure’ after $_your_my jumper swished through without touching the rim.",
    "$_You_I worked on shooting off screens and kept the same smooth release every time.",
    "$_You_I drilled mid-range pull-ups and made them from every spot on the floor.",
    "$_You_I practiced step-back jumpers and hit them with a hand in $_your_my face.",
    "$_You_I refined $_your_my follow-through and the ball started dropping softly into the net.",
    "$_You_I won the team's shooting contest in the final round.",
    "$_You_I made corner threes on the catch faster than the rebounder could pass them back.",
    "$_You_I shot fadeaways from the post and the chart turned green across the board.",
};

// Basketball skill 2. Tables of a like skill are separate for each sport: this one speaks of
// outlet passes and the pick and roll, hockey's of saucer passes. A change here leaves the passing
// texts of soccer and hockey as they are.
const engine::TextTable Drill::Basketball::BasketballSkillPassingTexts = {
    "$_You_I threw no-look passes that landed right in the cutter's hands.",
    "$_You_I practiced outlet passes and started fast breaks before the defence could turn.",
    "The coach said ‘You make everyone better’ after $_your_my bounce pass set up an easy dunk.",
    "$_You_I worked on pocket passes out of the pick and roll until the timing was perfect.",
    "$_You_I whipped skip passes across the court to open shooters in the corner.",
    "$_You_I practiced lobs to the rim and the big men finished every one.",
    "$_You_I made the extra pass in the scrimmage and the team moved the ball beautifully.",
    "$_You_I drilled chest passes at full speed and never threw one away.",
    "$_You_I found cutters through tiny windows in the three-man weave.",
    "$_You_I tallied more assists in the practice game than anyone else on the roster.",
};

const engine::TextTable Drill::Basketball::BasketballSkillDefenseTexts = {
    "$_You_I stayed in front of the quickest guard on the team for a whole possession drill.",
    "$_You_I practiced closeouts and contested every shot without fouling.",
    "The coach said ‘That's lockdown defence’ after $_you_I forced a shot-clock violation.",
    "$_You_I slid $_your_my feet through the defensive shell drill until $_your_my thighs burned.",
    "$_You_I jumped passing lanes and came up with three steals in the scrimmage.",
    "$_You_I worked on fighting over screens and never lost $_your_my man.",
    "$_You_I took a charge in the drill and the whole bench stood up.",
    "$_You_I practiced help-side rotations and the team's defence held like a wall.",
    "$_You_I boxed out bigger players and secured the defensive rebounds.",
    "$_You_I kept $_your_my hands active and deflected pass after pass.",
};

// Basketball skill 4. Speed and agility share one table, so lateral shuffles and cone weaves stand
// beside plain sprints. Splitting it in two at this place would move the vertical leap from 5 to 6
// and court vision from 6 to 7.
const engine::TextTable Drill::Basketball::BasketballSkillSpeedAndAgilityTexts = {
    "$_You_I flew through the ladder drills with the quickest feet on the team.",
    "$_You_I practiced lateral shuffles and cut $_your_my time in the lane agility test.",
    "The trainer said ‘You're a blur out there’ after $_your_my fastest baseline-to-baseline sprint.",
    "$_You_I worked on changing direction at full speed without losing balance.",
    "$_You_I beat everyone down the court on the fast-break drill.",
    "$_You_I trained with resistance bands and felt lighter once they came off.",
    "$_You_I raced through the cone weave faster than the previous season's record.",
    "$_You_I practiced quick first steps and blew past the defender on every drive.",
    "$_You_I sprinted suicides and finished each one stronger than the last.",
    "$_You_I kept $_your_my footwork sharp even at the end of a long session.",
};

// Basketball skill 5. The depth-jump line holds $_your_my twice, once for the calves and once for
// the spring, so a replacement has to cover each occurrence in a line. Stopping at the first would
// leave a raw token in the text.
const engine::TextTable Drill::Basketball::BasketballSkillVerticalLeapTexts = {
    "$_You_I touched a new mark on the backboard in the vertical jump test.",
    "$_You_I practiced box jumps onto the tallest platform in the gym.",
    "The trainer said ‘You just found two more inches’ after $_your_my best leap of the year.",
    "$_You_I worked on explosive take-offs and grabbed rebounds above the rim.",
    "$_You_I threw down a dunk in practice that had the whole team shouting.",
    "$_You_I did depth jumps until $_your_my calves burned and $_your_my spring felt stronger.",
    "$_You_I practiced tip-ins at the top of $_your_my jump and put back every miss.",
    "$_You_I timed $_your_my jumps for blocked shots and swatted three in the scrimmage.",
    "$_You_I trained single-leg take-offs and rose higher off the drive.",
    "$_You_I won the jump ball drill against the team's tallest centre.",
};

// Basketball skill 6, the last of seven. The number 6 passes the range check, as 6 is less than 7,
// and the seventh pointer leads here; 7 fails the check and returns the dribbling table.
const engine::TextTable Drill::Basketball::BasketballSkillCourtVisionTexts = {
    "$_You_I read the defence before the ball arrived and always knew the next pass.",
    "$_You_I practiced scanning the floor while dribbling and spotted every open teammate.",
    "The coach said ‘You saw that before anyone else did’ after $_your_my pass beat a rotation.",
    "$_You_I studied spacing on film and started finding gaps nobody else noticed.",
    "$_You_I ran the offence in the scrimmage and every possession ended in a good shot.",
    "$_You_I anticipated the help defender and kicked the ball out to the open shooter.",
    "$_You_I called out the plays and put every teammate in the right spot.",
    "$_You_I recognised the zone instantly and attacked its weak seam.",
    "$_You_I worked on reading the pick and roll and made the right choice every time.",
    "$_You_I kept $_your_my head up through the press and picked it apart with calm passes.",
};

// Baseball skill 0, and baseball's fallback. Power and accuracy at the bat are separate skills, so
// the lines keep to their own half: distance and exit speed here, contact and placement in the
// next table. A sentence about bunting would describe the wrong skill here.
const engine::TextTable Drill::Baseball::BaseballSkillBattingPowerTexts = {
    "$_You_I focused on core strength and crushed batting practice.",
    "$_You_I launched pitch after pitch over the left-field wall.",
    "The hitting coach said ‘That ball is still travelling’ after $_your_my longest drive of the day.",
    "$_You_I worked on hip rotation and the exit speed on the tracker jumped.",
    "$_You_I practiced with a weighted bat and the regular one felt like a feather afterwards.",
    "$_You_I drove line drives into the gap that rolled all the way to the fence.",
    "$_You_I hit a ball off the scoreboard in batting practice and the whole dugout cheered.",
    "$_You_I trained explosive lower-body lifts and felt the power come through $_your_my swing.",
    "$_You_I practiced turning on inside fastballs and pulled them deep.",
    "$_You_I won the team's home-run derby in the final round.",
};

// Baseball skill 1. The number of sentences is not fixed anywhere in this file: LinesOf returns
// the table by reference, and its size comes with it. An eleventh line can be added here without
// another edit in the file.
const engine::TextTable Drill::Baseball::BaseballSkillBattingAccuracyTexts = {
    "$_You_I sprayed line drives to every part of the field on command.",
    "$_You_I practiced laying off pitches outside the zone and drew walk after walk.",
    "The hitting coach said ‘Great eye’ after $_you_I fouled off six tough pitches in a row.",
    "$_You_I worked on hitting to the opposite field and found holes in the shift.",
    "$_You_I made contact on every pitch from the machine set at top speed.",
    "$_You_I practiced bunting and dropped the ball dead on the chalk line.",
    "$_You_I tracked breaking balls all the way into the catcher's mitt.",
    "$_You_I shortened $_your_my swing with two strikes and put every ball in play.",
    "$_You_I hit the target cones in the outfield gaps more often than anyone on the team.",
    "$_You_I studied the pitcher's release point and started timing his fastball perfectly.",
};

// Baseball skill 2. The number comes from the place in the baseball vector and not from the place
// of this definition. Moving the definition above the batting tables would change no result;
// moving its pointer within the vector would.
const engine::TextTable Drill::Baseball::BaseballSkillPitchControlTexts = {
    "$_You_I painted the corners of the strike zone on twelve straight pitches.",
    "$_You_I practiced a changeup that dove under the bat at the last moment.",
    "The pitching coach said ‘Command like that wins games’ after $_your_my bullpen session.",
    "$_You_I worked on repeating $_your_my delivery and the walks disappeared.",
    "$_You_I threw a curveball that dropped off the table in the simulated game.",
    "$_You_I practiced pitching from the stretch and kept the runners close.",
    "$_You_I hit every spot the catcher called in the target drill.",
    "$_You_I added a few miles an hour to $_your_my fastball without losing accuracy.",
    "$_You_I struck out the side in live batting practice.",
    "$_You_I kept $_your_my pitch count low by working ahead of every hitter.",
};

// Baseball skill 3. The table is constant and is handed out by reference, so tokens have to be
// filled in on a copy of a sentence. The original keeps both forms and can be read in either
// person the next time.
const engine::TextTable Drill::Baseball::BaseballSkillFieldingTexts = {
    "$_You_I fielded a hundred ground balls without a single error.",
    "$_You_I practiced diving stops and turned them into outs at first base.",
    "The infield coach said ‘Vacuum cleaner’ after $_you_I scooped up a wicked short hop.",
    "$_You_I worked on double plays and turned them in a flash.",
    "$_You_I tracked fly balls in the sun and caught every one.",
    "$_You_I charged slow rollers and made the barehanded play cleanly.",
    "$_You_I practiced backhand picks deep in the hole and still got the runner.",
    "$_You_I read the ball off the bat faster than ever and got a great jump.",
    "$_You_I made a sliding catch at the warning track in the fielding drill.",
    "$_You_I kept $_your_my glove low and steady through the whole grounder session.",
};

// Baseball skill 4. These are throws from the outfield, in the relay and by the catcher; the
// pitcher's work has its own table at 2. Keeping the two apart matters, because the reader tells
// from the sentence alone which skill was drilled.
const engine::TextTable Drill::Baseball::BaseballSkillThrowingTexts = {
    "$_You_I threw strikes to home plate from deep in the outfield.",
    "$_You_I practiced long toss and stretched $_your_my arm further than ever.",
    "The coach said ‘That's a cannon’ after $_your_my throw beat the runner by two steps.",
    "$_You_I worked on quick transfers and released the ball in a blink.",
    "$_You_I hit the cut-off man on every throw in the relay drill.",
    "$_You_I practiced throwing from awkward angles and kept the ball on target.",
    "$_You_I gunned down runners trying to steal in the catching drill.",
    "$_You_I strengthened $_your_my shoulder with band work and felt the ball jump from $_your_my hand.",
    "$_You_I made accurate throws across the diamond from the knees.",
    "$_You_I one-hopped throws right onto the bag from centre field.",
};

// Baseball skill 5, although speed is 3 in soccer, football and hockey. LinesOf with baseball and
// 3 gives the fielding lines, and with baseball and 5 these.
const engine::TextTable Drill::Baseball::BaseballSkillSpeedTexts = {
    "$_You_I ran from home to first faster than anyone on the team.",
    "$_You_I practiced leads and jumps and stole second base easily in the drill.",
    "The base coach said ‘Nobody can throw you out’ after $_your_my fastest steal of the season.",
    "$_You_I worked on rounding the bases tightly and took the extra base every time.",
    "$_You_I raced the team's quickest outfielder and won by a stride.",
    "$_You_I practiced sliding cleanly under the tag at full speed.",
    "$_You_I trained sprint starts from a crossover step and felt quicker off the mark.",
    "$_You_I scored from second on a single in the scrimmage.",
    "$_You_I ran down fly balls in the gap that looked like sure hits.",
    "$_You_I finished the base-running circuit with a personal best.",
};

// Baseball skill 6, the last of seven. A line that begins with a setback ends in success, as in
// "bounced back from a bad at-bat and hit the next pitch hard". Titles such as "Progress Made"
// presume a good session, so a sentence that ended in failure would contradict them.
const engine::TextTable Drill::Baseball::BaseballSkillFocusTexts = {
    "$_You_I stayed locked in through a long practice game and never lost concentration.",
    "$_You_I practiced breathing routines in the batter's box and felt calm with two strikes.",
    "The coach said ‘Ice in your veins’ after $_you_I delivered in the pressure drill.",
    "$_You_I worked with the team's mental coach on shutting out the noise of the crowd.",
    "$_You_I kept track of every count and situation without a single mental mistake.",
    "$_You_I practiced visualising each pitch before it came and reacted faster.",
    "$_You_I bounced back from a bad at-bat and hit the next pitch hard.",
    "$_You_I stayed patient through a long rain delay and came out just as sharp.",
    "$_You_I kept $_your_my mind on the next play and made the routine ones look easy.",
    "$_You_I read the pitcher's patterns over nine simulated innings and never lost the thread.",
};

// Hockey skill 0, and hockey's fallback. "Two checkers leaned on $_you_me" needs the object form:
// $_you_I would still read well in the second person, but give "leaned on I" in the first. A new
// line has to be tried in both persons.
const engine::TextTable Drill::Hockey::HockeySkillStickHandlingTexts = {
    "$_You_I weaved the puck through a maze of pylons at full speed.",
    "$_You_I practiced toe drags that pulled the puck around the defender's stick.",
    "The coach said ‘The puck's on a string’ as $_you_I danced through two defenders.",
    "$_You_I worked on handling bouncing pucks and settled every one.",
    "$_You_I kept possession along the boards while two checkers leaned on $_you_me.",
    "$_You_I practiced quick hands in tight spaces and never lost the puck.",
    "$_You_I dangled the goalie in the breakaway drill and slid it home.",
    "$_You_I handled the puck with $_your_my head up and saw every passing lane.",
    "$_You_I learned a between-the-legs move that brought a cheer from the bench.",
    "$_You_I carried the puck through the neutral zone under pressure without a turnover.",
};

const engine::TextTable Drill::Hockey::HockeySkillShootingTexts = {
    "$_You_I snapped wrist shots into the top corners of the net.",
    "$_You_I practiced one-timers from the point and the radar gun showed a new best.",
    "The goalie coach winced ‘I didn't even see that one’ after $_your_my slapshot.",
    "$_You_I worked on quick releases and beat the goalie before he set.",
    "$_You_I hit the crossbar target five times in a row.",
    "$_You_I practiced backhand shots and roofed them over the goalie's shoulder.",
    "$_You_I scored on deflections in front of the net again and again.",
    "$_You_I fired shots through traffic and found the back of the net.",
    "$_You_I stayed late shooting pucks until the bucket was empty.",
    "$_You_I changed $_your_my shooting angle at the last second and fooled every goalie.",
};

// Hockey skill 2. The hockey vector holds this table's address and no copy of the sentences, so
// they are edited here alone. A caller's reference leads to this same object, which exists until
// the program ends.
const engine::TextTable Drill::Hockey::HockeySkillCheckingTexts = {
    "$_You_I delivered clean hits along the boards and separated the puck from the carrier.",
    "$_You_I practiced angling opponents into the corner and pinned them there.",
    "The coach said ‘You're hard to play against’ after $_you_I won every board battle.",
    "$_You_I worked on keeping $_your_my balance through contact.",
    "$_You_I laid a textbook shoulder check in the scrimmage that changed possession.",
    "$_You_I stick-checked the puck away from the best forward on the team.",
    "$_You_I practiced timing $_your_my hits so they landed clean every time.",
    "$_You_I won the puck in the corners and moved it out quickly.",
    "$_You_I kept $_your_my stick on the ice and poke-checked pucks loose all practice.",
    "$_You_I protected the front of the net and cleared the traffic away.",
};

// Hockey skill 3. "Set a new best on the timed lap" is not compared with any earlier time, and
// LinesOf keeps no note of what it returned before. Nothing here prevents the same sentence from
// following two drills in a row.
const engine::TextTable Drill::Hockey::HockeySkillSkatingSpeedTexts = {
    "$_You_I flew around the rink and set a new best on the timed lap.",
    "$_You_I practiced explosive crossovers and gained speed through every turn.",
    "The skating coach said ‘You're the fastest on the ice’ after $_your_my sprint.",
    "$_You_I worked on quick starts and stops until the ice sprayed behind $_you_me.",
    "$_You_I won every race to the loose puck in the chase drill.",
    "$_You_I practiced backward skating and kept up with the fastest forwards.",
    "$_You_I lengthened $_your_my stride and covered more ice with each push.",
    "$_You_I skated suicides and finished the last one as fast as the first.",
    "$_You_I pulled away from the defender on a breakaway in the scrimmage.",
    "$_You_I improved $_your_my edge work and turned on a dime.",
};

// Hockey skill 4. The lines name no player, club or league and have no place for one: opponents
// are "the attacker" or "the top line". They therefore fit whatever team the player belongs to.
const engine::TextTable Drill::Hockey::HockeySkillDefenseTexts = {
    "$_You_I kept the attacker to the outside and gave him nothing in front of the net.",
    "$_You_I practiced gap control and closed on the puck carrier at just the right moment.",
    "The coach said ‘Smart defending’ after $_you_I broke up a two-on-one.",
    "$_You_I blocked shots from the point without hesitation.",
    "$_You_I worked on breakout passes and moved the puck out of the zone cleanly.",
    "$_You_I read the play and intercepted a cross-ice pass.",
    "$_You_I tied up the forward's stick in front of the crease.",
    "$_You_I practiced defensive-zone coverage and the whole unit stayed in position.",
    "$_You_I cleared the rebound away before anyone could pounce.",
    "$_You_I shut down the top line in the scrimmage.",
};

// Hockey skill 5, whereas passing is 2 in soccer and basketball. Carrying that 2 over to hockey
// would return the checking lines without any sign of an error.
const engine::TextTable Drill::Hockey::HockeySkillPassingTexts = {
    "$_You_I tape-to-tape passed the puck across the ice without a wobble.",
    "$_You_I practiced saucer passes over sticks and they landed flat every time.",
    "The coach said ‘That's a perfect feed’ after $_your_my pass set up an easy tap-in.",
    "$_You_I worked on passing on the backhand and hit every target.",
    "$_You_I threaded stretch passes through the neutral zone to spring breakaways.",
    "$_You_I made quick give-and-goes with the winger that opened the defence.",
    "$_You_I practiced drop passes and the trailer always found it.",
    "$_You_I kept $_your_my passes soft so teammates could one-time them.",
    "$_You_I led the power play drill in assists.",
    "$_You_I found the open man behind the net every time.",
};

const engine::TextTable Drill::Hockey::HockeySkillStaminaTexts = {
    "$_You_I finished the long skating session still pushing hard.",
    "$_You_I practiced double shifts and held $_your_my pace through both.",
    "The trainer said ‘Your lungs are made of steel’ after the endurance drill.",
    "$_You_I worked through an intense bike session off the ice and felt fresh afterwards.",
    "$_You_I kept $_your_my legs under $_you_me through the third period of the scrimmage.",
    "$_You_I practiced recovery breathing and got $_your_my heart rate down quickly between shifts.",
    "$_You_I completed the interval laps faster at the end than at the start.",
    "$_You_I stayed strong in the battle drills long after the others tired.",
    "$_You_I trained in the early morning and then again in the evening.",
    "$_You_I skated the whole overtime drill without slowing down.",
};

// Takes no sport, as there is a single list of titles. The reference leads to the constant table
// itself. A static initialiser in another source file must not read it, because the order in which
// different files set up their statics is not fixed and the table might still be unfilled.
const engine::TextTable& SportspersonDrillTexts::Titles()
{
    return Drill::Titles;
}

// Finds a table in two steps: the switch selects the sport's vector, and the skill's number is the
// position in it, so hockey with 5 reaches the passing texts. No result means failure: a sport
// without tables gets a stand-alone table of one entry, and a number out of range gets the sport's
// first table. A caller that has to tell these cases apart must check its arguments beforehand.
const engine::TextTable& SportspersonDrillTexts::LinesOf(SportspersonSportType sport, int skill)
{
    // Static because a reference to it is returned; an ordinary local would be gone when the
    // caller used it. It has one entry rather than zero, so position 0 exists here just as in the
    // other tables.
    static const engine::TextTable none{""};
    // Built once, on the first call, and reused after that; the language makes other threads wait
    // while it is being built. The order is the numbering of the soccer skills: swapping the speed
    // and stamina pointers would exchange the texts of 3 and 4, and the compiler would not object.
    static const std::vector<const engine::TextTable*> soccer{
        &Drill::Soccer::SoccerSkillBallHandlingTexts, &Drill::Soccer::SoccerSkillShootingTexts,
        &Drill::Soccer::SoccerSkillPassingTexts,      &Drill::Soccer::SoccerSkillSpeedTexts,
        &Drill::Soccer::SoccerSkillStaminaTexts,      &Drill::Soccer::SoccerSkillDefenseTexts,
        &Drill::Soccer::SoccerSkillLeadershipTexts,   &Drill::Soccer::SoccerSkillTricksTexts,
        &Drill::Soccer::SoccerSkillTeamworkTexts};
    // Seven tables, so football takes 0 to 6. A new skill can go at the end without disturbing the
    // rest; inserted after strength, it would push throwing accuracy from 1 to 2 and shift each
    // later table by one.
    static const std::vector<const engine::TextTable*> football{
        &Drill::Football::FootballSkillStrengthTexts,        &Drill::Football::FootballSkillThrowingAccuracyTexts,
        &Drill::Football::FootballSkillCatchingTexts,        &Drill::Football::FootballSkillSpeedTexts,
        &Drill::Football::FootballSkillTacticsTexts,         &Drill::Football::FootballSkillDefenseTexts,
        &Drill::Football::FootballSkillTeamCoordinationTexts};
    // Also numbered 0 to 6, but in an order of its own: 5 is the vertical leap here and defence in
    // football.
    static const std::vector<const engine::TextTable*> basketball{
        &Drill::Basketball::BasketballSkillDribblingTexts,
        &Drill::Basketball::BasketballSkillShootingAccuracyTexts,
        &Drill::Basketball::BasketballSkillPassingTexts,
        &Drill::Basketball::BasketballSkillDefenseTexts,
        &Drill::Basketball::BasketballSkillSpeedAndAgilityTexts,
        &Drill::Basketball::BasketballSkillVerticalLeapTexts,
        &Drill::Basketball::BasketballSkillCourtVisionTexts};
    // Batting has 0 and 1, pitching 2, fielding 3, throwing 4, speed 5 and focus 6. A table that
    // is defined above but missing from its vector cannot be reached through LinesOf.
    static const std::vector<const engine::TextTable*> baseball{
        &Drill::Baseball::BaseballSkillBattingPowerTexts, &Drill::Baseball::BaseballSkillBattingAccuracyTexts,
        &Drill::Baseball::BaseballSkillPitchControlTexts, &Drill::Baseball::BaseballSkillFieldingTexts,
        &Drill::Baseball::BaseballSkillThrowingTexts,     &Drill::Baseball::BaseballSkillSpeedTexts,
        &Drill::Baseball::BaseballSkillFocusTexts};
    // The five vectors are all set up by the first call, whichever sport it asks for, because
    // their definitions stand before the switch. None of them may be left empty, since the
    // fallback at the end takes the front element.
    static const std::vector<const engine::TextTable*> hockey{
        &Drill::Hockey::HockeySkillStickHandlingTexts, &Drill::Hockey::HockeySkillShootingTexts,
        &Drill::Hockey::HockeySkillCheckingTexts,      &Drill::Hockey::HockeySkillSkatingSpeedTexts,
        &Drill::Hockey::HockeySkillDefenseTexts,       &Drill::Hockey::HockeySkillPassingTexts,
        &Drill::Hockey::HockeySkillStaminaTexts};
    // A pointer and not a reference, as the vector is known only after the switch. The null does
    // not reach the last line: each branch either sets the pointer or returns.
    const std::vector<const engine::TextTable*>* lists = nullptr;
    switch (sport) {
    case SportspersonSportType::Soccer: lists = &soccer; break;
    case SportspersonSportType::Football: lists = &football; break;
    case SportspersonSportType::Basketball: lists = &basketball; break;
    case SportspersonSportType::Baseball: lists = &baseball; break;
    case SportspersonSportType::Hockey: lists = &hockey; break;
    // Takes volleyball, tennis, golf and any value outside the enumeration. Returning from here is
    // what lets the line below use the pointer without a null test.
    default: return none;
    }
    // The test against zero is as necessary as the upper one: -1 is less than the size and would
    // otherwise be used as an index far beyond the end. With seven tables, 6 gives the last one
    // and 7 falls back to the first. The outer star follows the stored pointer, so the caller gets
    // a reference to the constant table and no text is copied.
    return skill >= 0 && skill < static_cast<int>(lists->size()) ? *(*lists)[skill] : *lists->front();
}

} // namespace TOVRENNA_FILES::Scripts
