// The story of an angle: one text routine per angle category, each telling
// the segment's angle type (match_rec.style is the category, match_type the
// type) from fixed templates (angle_text.h). A type with no story tells
// nothing. None of them writes a record: the angle's consequences (managers,
// stables, titles) are carried out after the story is told.
#pragma once

#include <string>

namespace narration {

std::string angle_text_debut();
std::string angle_text_authority();
std::string angle_text_video();
std::string angle_text_turn();
std::string angle_text_romance();
std::string angle_text_manager();
std::string angle_text_stable();
std::string angle_text_1v1();
std::string angle_text_2v2();
std::string angle_text_ambush();
std::string angle_text_diva();
std::string angle_text_other();
std::string angle_text_host();

}  // namespace narration

namespace narration {

// The story of the angle in match_rec, told by its category's routine
// (match_rec.style 1 Debut to 13 Host); "" for any other category.
std::string narrate_angle();

}  // namespace narration
