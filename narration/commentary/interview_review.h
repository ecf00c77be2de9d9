// The frame of a commentary voice's interview review: which of the voice's
// blocks speaks for the interview's type and purpose, and the crowd's cut
// for an interview without a point. Each voice derives its review and
// writes the blocks from its own pools.
#pragma once

#include <cstdint>
#include <functional>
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

// What a review reads of a worker, as the file has him now. One the file
// lacks is nobody's gender, has no charisma and counts as a face.
struct ReviewedWorker {
  int16_t gender = 1;
  int16_t charisma = 0;
  int16_t speaks = 0;
  std::string alignment = "F";  // in the player's promotion

  bool man_or_woman() const { return gender == -1 || gender == 0; }
};
// Loads the worker into the buffer and reads him.
ReviewedWorker reviewed(int16_t id);

class InterviewReview {
 public:
  explicit InterviewReview(const core::SegmentRecord& segment) : segment_(segment) {}
  virtual ~InterviewReview() = default;

  // The review, written once: a stable's block, else the self-promotion
  // block, else the block of the speakers' type. A review that found the
  // interview pointless costs the crowd 10; a crowd below 0 is raised to 0.
  std::string write(int16_t& match_crowd);

  // The pools of the purposes every speaker has; a turn is the speaker's own.
  struct Purposes {
    const PlainLine& pointless;
    const PlainLine& verbal_attack;
    const PlainLine& hype_match;
    const PlainLine& continue_feud;
  };
  // A stable's pools: against its target (the attack and the hype worded for
  // a man or a woman), and without one.
  struct StablePools {
    const PlainLine& verbal_attack;
    const PlainLine& hype_match;
    const PlainLine& pointless;
    const PlainLine& put_over;
    const PlainLine& nothing_to_say;
  };
  // The self-promotion pools: the openers, then the speakers putting
  // themselves (or the manager his worker or team) over.
  struct SelfPromotionPools {
    const PlainLine& he_or_she;  // worded for a man or a woman
    const PlainLine& they;
    const PlainLine& single;        // of the speaker's gender
    const PlainLine& team;
    const PlainLine& manager_worker;  // of the worker's gender
    const PlainLine& manager_team;
  };

 protected:
  virtual void stable() = 0;
  virtual void self_promotion() = 0;
  virtual void single() = 0;
  virtual void tag_team() = 0;
  virtual void with_manager() = 0;
  virtual void team_with_manager() = 0;

  // Participant entry k (1 up).
  int16_t entry(int k) const { return segment_.participants[static_cast<std::size_t>(k - 1)]; }
  // The participant entries, which the pools' slots number.
  std::span<const int16_t> participants() const {
    return std::span<const int16_t>(segment_.participants.data(), segment_.participants.size());
  }
  // A sentence of the pool for the interview's participants, drawn now.
  std::string speak(const PlainLine& line) const { return line.speak(participants()); }
  void say(const PlainLine& line) { text_ += speak(line); }
  // Loads the worker of entry k: true for a man or a woman (gender -1 or 0),
  // false for anyone else or an id the file lacks.
  bool man_or_woman(int k) const;
  // A pool worded for a man or a woman throughout: loads the worker of
  // entry k and draws only for one of them.
  void say_for(const PlainLine& line, int k) {
    if (man_or_woman(k)) say(line);
  }

  // What was said for the interview's purpose: the purpose's pool ("None"
  // marks the interview pointless), the speaker's own `turn`, or nothing for
  // a purpose the speaker has no words for.
  void close(const Purposes& purposes, const std::function<void()>& turn);
  // A stable's review: against its target by the purpose ("None" is
  // pointless; a purpose without words says nothing); without a target it
  // puts itself over, or, for any other purpose, had nothing to say.
  void stable_block(const StablePools& pools);
  // A self promotion by the speakers' type. A man or a woman speaking alone
  // is named by a pronoun and puts himself or herself over; a manager's
  // opener is his or her own, and a worker put over is of his or her gender.
  void self_promotion_block(const SelfPromotionPools& pools);
  // A turn by the alignment the worker of entry k has now: a face turns
  // heel, a heel turns face, and a tweener's turn is `tweener`.
  void say_turn(int k, const PlainLine& heel, const PlainLine& face, const std::function<void()>& tweener);
  // The remarks on a tag team's talking: one who talks 30 better than the
  // other (the second, then the first), or two who talk under 80 together.
  struct TagTalk {
    const PlainLine& second_cannot_keep_up;
    const PlainLine& first_cannot_keep_up;
    const PlainLine& nobody_can_talk;
  };
  void say_tag_talk(const TagTalk& remarks);
  // Whether the worker of a manager (entry 2) talks better than the manager
  // (entry 1) and speaks for himself; whether a team (entries 2 and 3) talks
  // better, on the whole, than its manager.
  bool worker_outtalks_manager() const;
  bool team_outtalks_manager() const;
  // The interview had no point: the crowd pays for it.
  void mark_pointless() { pointless_ = true; }

  const core::SegmentRecord& segment_;
  std::string text_;

 private:
  bool pointless_ = false;
};

}  // namespace narration
