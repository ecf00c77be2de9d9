// The picture families of the game folder beyond the interface pictures:
// each function draws one family and names its files.
#pragma once

#include "picture_kit.h"

#include <string>
#include <vector>

namespace art {

// gfx/: the banners of the five news sites, "ZVD_net1.jpg" to "ZVD_net5.jpg".
std::vector<Picture> news_site_banners();

// gfx/: the default loading picture "ZVD_load1.jpg" and the loading pictures
// of graphics sets 1 and 2 ("ZVD_Set1_01.jpg" ...).
std::vector<Picture> loading_pictures();

// gfx/: the alternative skins offered by the options screen (a background
// and three button faces each).
std::vector<Picture> skin_pictures();

// pics/: the default portrait "Unknown.jpg", the assistant "Maelis.jpg" and
// the two owners of the laboratory promotions, "Zaruv.jpg" and "Gorvy.jpg".
std::vector<Picture> portraits();

// Who a portrait of the database shows: what the database knows of a worker
// or a staff member. The name seeds everything the rest leaves open (face,
// skin, hair, colours, gear), so a name always draws the same picture.
struct Sitter {
    enum class Kind { wrestler, manager, staff };
    enum class Heritage { other, japan, mexico };
    std::string name;
    Kind kind = Kind::wrestler;
    bool male = true;
    int age = 30;
    bool heavyweight = false;
    bool heel = false;
    Heritage heritage = Heritage::other;
    int staff_role = 0;  // the staff record's role, for staff
};

// pics/: the portrait of a worker or staff member of the database.
QImage sitter_portrait(const Sitter& sitter);

// logos/: the logos of the two laboratory promotions.
std::vector<Picture> fantasy_logos();

// logos/: the logos of the twelve Japanese touring promotions, from
// "logo_NOZOMI.jpg" to "logo_WILDMOUNTAIN.jpg", drawn as a promotion's logo
// from the promotion's name.
std::vector<Picture> japan_logos();

// A promotion's logo (logos/) and web banner (banners/), drawn from its name
// and initials; the colours and the emblem follow the name, so a promotion
// always gets the same pictures.
QImage promotion_logo(const std::string& name, const std::string& initials);
QImage promotion_banner(const std::string& name, const std::string& initials);

// Sizes shared by the families.
inline constexpr int loading_width = 640;
inline constexpr int loading_height = 480;
inline constexpr int banner_width = 468;
inline constexpr int banner_height = 60;
inline constexpr int logo_width = 160;
inline constexpr int logo_height = 120;
inline constexpr int portrait_width = 120;
inline constexpr int portrait_height = 150;

// A wrestler's silhouette, shared by the scenes and the banners.
enum class Pose { ready, arms_raised, walking, pointing };
void draw_figure(QPainter& painter, QPointF feet, double height, Pose pose, QColor body, QColor rim,
                 bool facing_left = false);

} // namespace art
