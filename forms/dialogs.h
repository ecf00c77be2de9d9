// Message and input boxes. The game gets Qt's modal boxes; tests install a
// DialogService that answers from a script.
#pragma once

#include <string>
#include <string_view>

namespace forms {

// yes_no_default_no: Yes and No with No as the default button, which Enter
// presses (a question whose Yes cannot be taken back).
enum class Buttons { ok, yes_no, yes_no_default_no };
enum class Icon { none, exclamation, critical, information };
enum class Answer { ok, yes, no };

// The boxes answered Yes or No.
inline bool is_question(Buttons buttons) { return buttons != Buttons::ok; }

// The title given to boxes shown without one.
inline constexpr std::string_view application_title = "Pellamore";

class DialogService {
 public:
  virtual ~DialogService() = default;
  // The title passed here is never empty (application_title stands in).
  virtual Answer show_message(std::string_view text, Buttons buttons, Icon icon, std::string_view title) = 0;
  // Returns "" when cancelled.
  virtual std::string show_input(std::string_view prompt, std::string_view title, std::string_view proposed) = 0;
};

// nullptr restores the real boxes.
void set_dialog_service(DialogService* service);
DialogService* dialog_service();

Answer msg_box(std::string_view text, Buttons buttons = Buttons::ok, Icon icon = Icon::none,
               std::string_view title = "");
std::string input_box(std::string_view prompt, std::string_view title = "", std::string_view proposed = "");

}  // namespace forms
