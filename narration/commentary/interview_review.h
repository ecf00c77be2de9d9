// The frame of a commentary voice's interview review: which of the voice's
// blocks speaks for the interview's type and purpose, and the crowd's cut
// for an interview without a point. Each voice derives its review and
// writes the blocks from its own pools.
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "core/records.h"
#include "narration/commentary/spot_lines.h"

namespace narration {

// The interview types and purposes as booking stores them.
namespace interview_kind {
constexpr int16_t single = 1, tag_team = 2, with_manager = 3, team_with_manager = 4, stable = 5;
}
namespace interview_purpose {
constexpr int16_t verbal_attack = 1, hype_match = 2, turn = 3, continue_feud = 4, self_promotion = 5, none = 6,
                  stable_promotion = 7;
}

class InterviewReview {
 public:
  explicit InterviewReview(const core::SegmentRecord& segment) : segment_(segment) {}
  virtual ~InterviewReview() = default;

  // The review, written once: a stable's block, else the self-promotion
  // block, else the block of the speakers' type. A review that found the
  // interview pointless costs the crowd 10; a crowd below 0 is raised to 0.
  std::string write(int16_t& match_crowd);

 protected:
  virtual void stable() = 0;
  virtual void self_promotion() = 0;
  virtual void single() = 0;
  virtual void tag_team() = 0;
  virtual void with_manager() = 0;
  virtual void team_with_manager() = 0;

  // Participant entry k (1 up).
  int16_t entry(int k) const { return segment_.participants[static_cast<std::size_t>(k - 1)]; }
  // A sentence of the pool for the interview's participants, drawn now.
  std::string speak(const PlainLine& line) const {
    return line.speak(std::span<const int16_t>(segment_.participants.data(), segment_.participants.size()));
  }
  void say(const PlainLine& line) { text_ += speak(line); }
  // The interview had no point: the crowd pays for it.
  void mark_pointless() { pointless_ = true; }

  const core::SegmentRecord& segment_;
  std::string text_;

 private:
  bool pointless_ = false;
};

}  // namespace narration
