/*
 * Keeps the fixed names of 13 angle categories and, for each category, a table that pairs type
 * codes with type names. All three public lookups take a 1-based category number and share one
 * range check, is_category. A number outside that range yields an empty result rather than an
 * array index. Types are found by their code, never by their place in a table, because codes need
 * not run without gaps: category 7 goes from 7 straight to 11. Every name and span handed out
 * views constexpr data with static storage, so it stays valid for the whole run.
 */
#include "booking/angle_names.h"

#include <array>

namespace {

// Entry i names category i + 1, so this array and categories below must list the categories in the
// same order. For example, category 3 reads category_names[2], "Video", and takes its types from
// categories[2], which is category_3. A category added here must also be added there, and
// angle_category_count must match.
constexpr std::array<std::string_view, 13> category_names{
    "Debut", "Authority", "Video", "Turn", "Romance", "Manager", "Stable",
    "1 vs 1", "2 vs 2", "Ambush", "Diva", "Other", "Host"};

// 1: Debut
constexpr std::array<core::CodeText, 31> category_1{{
    {1, "Singles Debut Attack"},
    {2, "Singles Debut Call Out"},
    {3, "Singles Debut With Authority"},
    {4, "Singles Debut Attack Authority"},
    {5, "Singles Debut To Make Save"},
    {6, "Singles Debut As Ally"},
    {7, "Singles Debut As Client"},
    {8, "Singles Debut As Stable Member"},
    {9, "Tag Debut Attack"},
    {10, "Tag Debut Call Out"},
    {11, "Tag Debut With Authority"},
    {12, "Tag Debut Attack Authority"},
    {13, "Tag Debut To Make Save"},
    {14, "Tag Debut As Ally"},
    {15, "Tag Debut As Client"},
    {16, "Tag Debut As Stable Members"},
    {17, "Manager Debuted By Wrestler"},
    {18, "Manager Debuted By Tag Team"},
    {19, "Stable Debut Attack"},
    {20, "Stable Debut With Authority"},
    {21, "Stable Debut Attack Authority"},
    {22, "Stable Debut As Client"},
    {23, "Authority Debuts"},
    {24, "Singles Debut Via Limo"},
    {25, "Singles Asks For Opportunity"},
    {26, "Tag Ask For Opportunity"},
    {27, "Singles Debut Attack And Steal Title"},
    {28, "Tag Debut Attack And Steal Titles"},
    {29, "Singles Debut To Save From 2-on-1"},
    {30, "Tag Debut To Save From 3-on-1"},
    {31, "Singles Debut Duelling Microphones"},
}};

// 2: Authority
constexpr std::array<core::CodeText, 60> category_2{{
    {1, "Authority Books 1 vs 1 Tonight"},
    {2, "Authority Books 2 vs 2 Tonight"},
    {3, "Authority Books 1 vs 2 Tonight"},
    {4, "Authority Books 2 vs 3 Tonight"},
    {5, "Authority Books 1 vs 1 Suspension Tonight"},
    {6, "Authority Books 1 vs 1 Fired Tonight"},
    {7, "Authority Books 2 vs 2 Suspension Tonight"},
    {8, "Authority Books 2 vs 2 Fired Tonight"},
    {9, "Authority Books 1 vs 2 Suspension Tonight"},
    {10, "Authority Books 1 vs 2 Fired Tonight"},
    {11, "Authority Strips Singles Title"},
    {12, "Authority Strips Tag Title"},
    {13, "Authority Awards Singles Title"},
    {14, "Authority Awards Tag Title"},
    {15, "Authority Gets Beaten Up And Suspends"},
    {16, "Authority Gets Beaten Up And Fires"},
    {17, "Authority Gets Beaten Up And Arrests"},
    {18, "Authority Steps Down"},
    {19, "Authority Announces Firing"},
    {20, "Authority Books 1 vs 1 Next Show"},
    {21, "Authority Books 2 vs 2 Next Show"},
    {22, "Authority Books 1 vs 1 vs 1 Next Show"},
    {23, "Authority Books 1 vs 1 vs 1 vs 1 Next Show"},
    {24, "Authority Allows A Replacement Partner"},
    {25, "Authority Refuses A Replacement Partner"},
    {26, "Authority Allows A Replacement Third Partner"},
    {27, "Authority Refuses A Replacement Third Partner"},
    {28, "Authority Refuses To Let An Injured Worker Wrestle"},
    {29, "Authority Makes A Worker Sign A Waiver"},
    {30, "Authority Announces A New Signing For His Show"},
    {31, "Authority Announces A New Team Signing For His Show"},
    {32, "Authority Announces That A Worker Will Be Here Next Week"},
    {33, "Authority Announces A New Worker Will Be Signing Next Week"},
    {34, "Worker Signs Contract And Beats Up Authority"},
    {35, "Worker Signs Contract For Authority"},
    {36, "Authority vs Authority Confrontation"},
    {37, "Two Authority Figures Compete Over Worker, Signs For One"},
    {38, "Two Authority Figures Compete Over Worker, Refuses Both"},
    {39, "Two Authority Figures Compete Over Worker, Signs And Attacks"},
    {40, "Two Authority Figures Compete Over Worker, Refuses And Attacks"},
    {41, "Authority Announces Steal"},
    {42, "Authority Announces Tag Steal"},
    {43, "Authority Announces Firing Of Another Authority"},
    {44, "Authority Gives 1 Month Deadline"},
    {45, "Authority Announces New Authority"},
    {46, "Authority Books 1 vs 1 vs 1 Tonight"},
    {47, "Authority Books 1 vs 1 vs 1 vs 1 Tonight"},
    {48, "Authority Books 1 vs 2 Next Show"},
    {49, "Authority Books 2 vs 3 Next Show"},
    {50, "Authority Books 1 vs 1 Next Big Event"},
    {51, "Authority Books 2 vs 2 Next Big Event"},
    {52, "Authority Books 1 vs 1 vs 1 Next Big Event"},
    {53, "Authority Books 1 vs 1 vs 1 vs 1 Next Big Event"},
    {54, "Authority Books 1 vs 2 Next Big Event"},
    {55, "Authority Books 2 vs 3 Next Big Event"},
    {56, "Introduction Of New Authority Figure"},
    {57, "Authority Makes A Title Active"},
    {58, "Authority Suspends A Title"},
    {59, "Authority Gets Beaten Up"},
    {60, "Authority Announces Special Guest Referee"},
}};

// 3: Video
constexpr std::array<core::CodeText, 12> category_3{{
    {1, "Hype Video For Debuting Worker"},
    {2, "Hype Video For Debuting Tag"},
    {3, "Hype Video For Worker"},
    {4, "Hype Video For Tag Team"},
    {5, "Hype Video For Stable"},
    {6, "Hype Video For 1 vs 1 Match"},
    {7, "Hype Video For 2 vs 2 Match"},
    {8, "Hype Video For 1 vs 1 vs 1 Match"},
    {9, "Hype Video For 1 vs 1 vs 1 vs 1 Match"},
    {10, "Hype Video For Singles Feud"},
    {11, "Hype Video For Tag Feud"},
    {12, "Hype Video For Diva"},
}};

// 4: Turn
constexpr std::array<core::CodeText, 33> category_4{{
    {1, "Singles Face Turn Via Save"},
    {2, "Singles Face Turn Via Call Out"},
    {3, "Tag Face Turn Via Save"},
    {4, "Tag Face Turn Via Call Out"},
    {5, "Singles Heel Turn On Partner"},
    {6, "Singles Heel Turn By Joining Manager"},
    {7, "Singles Heel Turn By Joining Stable"},
    {8, "Tag Heel Turn On Single Worker"},
    {9, "Tag Heel Turn On Other Team"},
    {10, "Tag Heel Turn By Joining Manager"},
    {11, "Tag Heel Turn By Joining Stable"},
    {12, "Face Found Talking To Heel"},
    {13, "Face Acts Heelish In Front Of Friend"},
    {14, "Stable Kick Out Singles Member"},
    {15, "Stable Kick Out Tag Team"},
    {16, "Heel Turn After Swerve Run In"},
    {17, "Tag Heel Turn After Swerve Run In"},
    {18, "Heel Turn After Revealing As Mastermind"},
    {19, "Heel Turn Aligning With Other Heel"},
    {20, "Authority Heel Turn Aligning With Other Heel"},
    {21, "Authority Heel Turn Aligning With Stable"},
    {22, "Tweener Caught Between Face And Heel, Attacks Face"},
    {23, "Tweener Caught Between Face And Heel, Attacks Heel"},
    {24, "Stable Offers Tag Team Spot, One Partner Joins"},
    {25, "Marriage, Bride Turns on Groom"},
    {26, "Manager Heel Turn, Reveals Alignment With Heel"},
    {27, "Manager Face Turn, Stands Up To Heel"},
    {28, "Heel Turn By Dumping Girlfriend"},
    {29, "Heel Turn By Dumping Boyfriend For Another Man"},
    {30, "Heel Turn After Faking Team"},
    {31, "Face Turn By Appearing As Surprise Partner"},
    {32, "Manager Face Turn, Appears With Face"},
    {33, "Manager Heel Turn, Appears With Heel"},
}};

// 5: Romance
constexpr std::array<core::CodeText, 18> category_5{{
    {1, "Face Saves Girl From Heel"},
    {2, "Face Saves Girl From Heel Team"},
    {3, "Face Saves Girl From Stable"},
    {4, "Face Buys Flowers For Girl"},
    {5, "Face Kisses Girl"},
    {6, "Marriage Proposal Accepted"},
    {7, "Marriage Proposal Rejected"},
    {8, "Face Gets Destroyed Saving Girl From Heel"},
    {9, "Face Gets Destroyed Saving Girl From Heel Team"},
    {10, "Face Gets Destroyed Saving Girl From Stable"},
    {11, "Marriage"},
    {12, "Marriage Interupted"},
    {13, "Face Asks Out Girl On Date, Accepted"},
    {14, "Face Asks Out Girl On Date, Rejected"},
    {15, "Heel Beats Up Enemy For Girl"},
    {16, "Heel Couple Plot Backstage"},
    {17, "Heel Couple Destroy Enemy In Ring"},
    {18, "Girl Compliments Heel And Leaves With Him"},
}};

// 6: Manager
constexpr std::array<core::CodeText, 15> category_6{{
    {1, "Manager Has A Plan"},
    {2, "Manager Motivates Worker"},
    {3, "Manager Lures Face Into Trap"},
    {4, "Manager Gets Beaten Up As A Message"},
    {5, "Manager Gets Beaten Up To Lure Face Out"},
    {6, "Manager Introduces New Singles Client"},
    {7, "Manager Introduces New Tag Team Client"},
    {8, "Manager Gets Beaten Up By Ex-Client"},
    {9, "Manager Asks Other Worker To Give Client Match, Accepted"},
    {10, "Manager Asks Other Worker To Give Client Match, Rejected"},
    {11, "Two Managers Argue About Whose Client Is Better"},
    {12, "Two Managers Argue About Whose Clients Are Better"},
    {13, "Two Managers Agree To Put Two Of Their Clients In A Team"},
    {14, "Manager Lures Face Into Tag Trap"},
    {15, "Manager Lures Face Team Into Trap"},
}};

// 7: Stable
constexpr std::array<core::CodeText, 24> category_7{{
    {1, "Stable Attack Singles In Ring"},
    {2, "Stable Attack Tag Team In Ring"},
    {3, "Stable Attack Singles Backstage"},
    {4, "Stable Attack Tag Team Backstage"},
    {5, "Stable Attack Authority"},
    {6, "Stable Introduce New Singles Member"},
    {7, "Stable Introduce New Tag Team Member"},
    {11, "Stable Kidnap Female"},
    {12, "Stable Kidnap Male"},
    {13, "Stable Blood Bath Singles"},
    {14, "Stable Blood Bath Tag Team"},
    {15, "Stable Crucify Singles"},
    {16, "Stable Black Wedding"},
    {17, "Stable Hanging Out Backstage"},
    {18, "Stable Beats Down Both Competitors Before Match"},
    {19, "Stable Sets Gauntlet"},
    {20, "Stable Offer Worker Spot, Turned Down, Beat Him Up"},
    {21, "Stable Offer Worker Spot, Thinks About It"},
    {22, "Stable Offer Tag Team Spot, Turned Down, Beat Them Up"},
    {23, "Stable Offer Tag Team Spot, Think About It"},
    {24, "Stable Ask Worker For Decision, Rejected, Beat Him Up"},
    {25, "Stable Ask Worker For Decision, Accepted"},
    {26, "Stable Ask Tag Team For Decision, Rejected, Beat Them Up"},
    {27, "Stable Ask Tag Team For Decision, Accepted"},
}};

// 8: 1 vs 1
constexpr std::array<core::CodeText, 38> category_8{{
    {1, "Run In Attack"},
    {2, "Run Off"},
    {3, "Run In Failed"},
    {4, "Run In Ladder Attack"},
    {5, "Run In Ladder Attack Failed"},
    {6, "Run In Blood Attack"},
    {7, "Run In Blood Attack Failed"},
    {8, "Run In Table Attack"},
    {9, "Run In Table Attack Failed"},
    {10, "Contract Signing"},
    {11, "Challenge For Tonight"},
    {12, "Confrontation"},
    {13, "Assault Needs Paramedics"},
    {14, "Call Out And Brawl"},
    {15, "Call Out Unanswered"},
    {16, "Call Out And Accepted Challenge"},
    {17, "Midget Impression And Brawl"},
    {18, "Held Apart From Brawl"},
    {19, "Halloween Brawl"},
    {20, "Christmas Brawl"},
    {21, "New Year Brawl"},
    {22, "Insult Trading"},
    {23, "Returning Singles Attack"},
    {24, "Sit Down Protest"},
    {25, "Backstage Attack"},
    {26, "Backstage Sneak Attack"},
    {27, "Celebration Ceremony Ruined"},
    {28, "Finger Breaking"},
    {29, "Daskellizing"},
    {30, "Run In Attack And Title Steal"},
    {31, "Returning Worker Attack And Title Steal"},
    {32, "Worker Announces Retirement And Gets Challenged"},
    {33, "Challenge For Next Show"},
    {34, "Challenge For Next Big Event"},
    {35, "Finisher Theft"},
    {36, "Finisher No Sell"},
    {37, "Challenger Floors Champion And Poses With Belt"},
    {38, "Champion Floors Challenger And Poses With Belt"},
}};

// 9: 2 vs 2
constexpr std::array<core::CodeText, 27> category_9{{
    {1, "Tag Run In Attack"},
    {2, "Tag Run Off"},
    {3, "Tag Run In Failed"},
    {4, "Tag Run In Ladder Attack"},
    {5, "Tag Run In Ladder Attack Failed"},
    {6, "Tag Run In Blood Attack"},
    {7, "Tag Run In Blood Attack Failed"},
    {8, "Tag Run In Table Attack"},
    {9, "Tag Run In Table Attack Failed"},
    {10, "Tag Challenge For Tonight"},
    {11, "Tag Confrontation"},
    {12, "Tag Assault Needs Paramedics"},
    {13, "Tag Call Out And Brawl"},
    {14, "Tag Call Out Unanswered"},
    {15, "Tag Held Apart From Brawl"},
    {16, "Returning Team Attack"},
    {17, "Tag Backstage Attack"},
    {18, "Tag Backstage Sneak Attack"},
    {19, "Tag Celebration Ceremony Ruined"},
    {20, "Tag Run In Attack And Title Steal"},
    {21, "Returning Team Attack And Title Steal"},
    {22, "Tag Challenge And Mystery Partner"},
    {23, "Run In For Quick Partner Save"},
    {24, "Run In For Late Partner Save"},
    {25, "Run In For Failed Partner Save"},
    {26, "Tag Challenge For Next Show"},
    {27, "Tag Challenge For Next Big Event"},
}};

// 10: Ambush
constexpr std::array<core::CodeText, 8> category_10{{
    {1, "2 on 1 Ambush"},
    {2, "3 on 1 Ambush"},
    {3, "3 on 2 Ambush"},
    {4, "2 on 1 Backstage Ambush"},
    {5, "3 on 1 Ringpost Attack"},
    {6, "3 on 1 Backstage Ambush"},
    {7, "3 on 2 Backstage Ambush"},
    {8, "Distraction And Henchmen Attack"},
}};

// 11: Diva
constexpr std::array<core::CodeText, 13> category_11{{
    {1, "Catfight"},
    {2, "Bikini Contest"},
    {3, "Stripping"},
    {4, "Flirting To An Ambush"},
    {5, "Heel Hits On Diva Leading To Fight"},
    {6, "Diva Kidnapping"},
    {7, "Protects Her Man"},
    {8, "Protects Her Man And Gets Floored"},
    {9, "Catches Another Woman Flirting With Her Man"},
    {10, "Backstage Argument With Her Man"},
    {11, "Diva Walks In On An Unintentional Compromising Situation"},
    {12, "Diva Flirts With Guy"},
    {13, "Diva Argument"},
}};

// 12: Other
constexpr std::array<core::CodeText, 25> category_12{{
    {1, "Wrestler Thanks Another For Help"},
    {2, "Calling Someone"},
    {3, "Limo Arrival"},
    {4, "Wrestler Has Friend's Back"},
    {5, "Mystery Stalker"},
    {6, "Stalker Attacks Without Revealing"},
    {7, "Stalker Attacks And Reveals"},
    {8, "Stalker Attacked And Revealed"},
    {9, "Walking Backstage"},
    {10, "Arriving"},
    {11, "Leaving"},
    {12, "Warming Up"},
    {13, "Wrestler Goes Into Another's Locker Room"},
    {14, "Two Partners Hanging Out"},
    {15, "Famous Person At Ringside"},
    {16, "Piran's Angle"},
    {17, "Wrestler On Strike"},
    {18, "Celebration Ceremony"},
    {19, "Tag Celebration Ceremony"},
    {20, "Tag Champion Partner Switch"},
    {21, "Retirement And Passing Of Torch"},
    {22, "Retirement And Beating"},
    {23, "Worker Proposes A Team, Accepted"},
    {24, "Worker Proposes A Team, Rejected"},
    {25, "Worker Attacked, Who Did It?"},
}};

// 13: Host
constexpr std::array<core::CodeText, 10> category_13{{
    {1, "Host Interviews Worker"},
    {2, "Host Interviews Two Enemies"},
    {3, "Host Interviews Worker, Then Brawls"},
    {4, "Host Interviews Two Enemies, Who Then Brawl"},
    {5, "Host Taunts Worker And Cheap Shots"},
    {6, "Host Taunts Worker And Gets Attacked"},
    {7, "Host Gets Taunted And Cheap Shotted"},
    {8, "Host Gets Taunted And Attacks"},
    {9, "Run In Attack On Guest"},
    {10, "Run In Attack On Guest Fails"},
}};

// Each span views its whole table, so its size is that table's entry count: 31 for category 1, 60
// for category 2, 8 for category 10. If an initializer were left out, the remaining elements would
// be value-initialized as empty spans and the code would still compile; that category would then
// quietly have no types.
constexpr std::array<std::span<const core::CodeText>, 13> categories{
    category_1, category_2, category_3, category_4, category_5, category_6, category_7,
    category_8, category_9, category_10, category_11, category_12, category_13};

// Both bounds are inclusive: 1 and angle_category_count pass, while 0, negative numbers and
// angle_category_count + 1 fail. The callers subtract 1 only after this check, so the index is
// never negative. The upper bound must not exceed the 13 entries of category_names and categories.
bool is_category(int16_t category) { return category >= 1 && category <= angle_category_count; }

}  // namespace

// Gives the category's fixed name, so 8 gives "1 vs 1". A number that fails is_category gives
// nullopt, which a caller can tell apart from any name.
std::optional<std::string_view> angle_category_name(int16_t category) {
  if (!is_category(category)) return std::nullopt;
  // category - 1 is computed in int and is known to be between 0 and angle_category_count - 1 at
  // this point, so the conversion to std::size_t cannot wrap.
  return category_names[static_cast<std::size_t>(category - 1)];
}

// The span keeps table order, which follows the codes, not alphabetical order. For an unknown
// category it is empty, so a caller's loop runs zero times; angle_name depends on this.
std::span<const core::CodeText> angle_types(int16_t category) {
  if (!is_category(category)) return {};
  return categories[static_cast<std::size_t>(category - 1)];
}

// Scans the category's table in order and returns the name of the first entry whose code equals
// number. For example, angle_name(7, 11) skips seven entries and returns "Stable Kidnap Female".
// angle_name(7, 9) finds no entry in the gap and gives nullopt, and so does any number paired with
// an invalid category, because its span is empty. Each call costs at most one pass over a table,
// at most 60 entries for category 2.
std::optional<std::string_view> angle_name(int16_t category, int16_t number) {
  for (const core::CodeText& type : angle_types(category)) {
    // The returned view points into the constexpr table, so the caller may keep it without
    // copying.
    if (type.code == number) return type.text;
  }
  // nullopt covers both an unknown category and an unknown code within a valid one; a caller that
  // needs to tell these apart must check the category separately.
  return std::nullopt;
}
