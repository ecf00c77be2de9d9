/*
 * Turns a reaction kind into a worker's reply and posts it to the inbox. reaction_text picks the
 * reply from a fixed table indexed by kind minus one, and puts the opponent's name in front of the
 * stiff-work reply. worker_reaction_mail sends that text with the picture in wres_rec, so the
 * sending worker's record must be loaded there before the call.
 */
#include "core/reaction_mails.h"

#include <array>
#include <string>

#include "core/globals.h"
#include "core/mail.h"
#include "core/text.h"

namespace core {
namespace {

// Entry k - 1 holds the reply for kind k, so the order must match the numbers in namespace
// reaction. Only the kind 2 entry lacks a subject, and reaction_text supplies it.
constexpr std::array<std::string_view, 25> replies{
    "Thank you for pushing me to the main event! I will not let you down.",
    " was working too stiffly, i could have been badly hurt.",
    "I don't really see the point of sending me to a development territory!",
    "I'm not happy about being sent to the development territory.",
    "I'm very upset about being sent to the development territory.",
    "How can you drop me down the card? This is an outrage!",
    "I am not happy about being demoted.",
    "Thank you for ending my suspension.",
    "I'm glad i'm getting pushed up the card, thanks.",
    "I'm not happy in this promotion, so i am leaving to work elsewhere.",
    "I've had enough with this promotion, i refuse to wrestle for you again.",
    "I think i should be higher up the card.",
    "I should be higher on the card, promote me up the roster.",
    "That small feud did me no favours.",
    "Such a quick feud was pointless, and has hurt my image.",
    "That feud was excellent, it has really helped me.",
    "Thanks, that last feud worked really well.",
    "I think my last feud went very well, it has helped me get more over.",
    "That last feud was a disaster for me, it has killed my heat!",
    "My last feud was excellent, it has helped me a lot.",
    "The last feud was great, thanks. ",
    "That last feud rocked, it has helped my career a lot!",
    "I hated the last feud, it has done a lot of damage to my image.",
    "Ending my last feud off-camera was a stupid move, it has hurt my popularity.",
    "Ending my last feud off-camera was a bad move, i think it has hurt my popularity.",
};

}  // namespace

std::string reaction_text(int16_t kind, std::string_view other_name) {
  // Kind 0, negative kinds and any kind above 25 give an empty text, which worker_reaction_mail
  // treats as nothing to send.
  if (kind < 1 || kind > static_cast<int16_t>(replies.size())) return {};
  std::string text(replies[static_cast<std::size_t>(kind - 1)]);
  // The padded name is trimmed and the reply's own leading space separates it: " Rex " becomes
  // "Rex was working too stiffly, ...".
  if (kind == reaction::worked_too_stiffly) text = trim(other_name) + text;
  return text;
}

void worker_reaction_mail(std::string_view name, int16_t kind, std::string_view other_name) {
  const std::string text = reaction_text(kind, other_name);
  if (text.empty()) return;
  add_mail(name, text, wres_rec.picture);
}

}  // namespace core
