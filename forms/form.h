// Forms: the game's windows. Every screen derives from Form, declares its
// controls as members and lays them out in its constructor; Form_Load runs
// when the screen is loaded through the registry below.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

class QWidget;

namespace forms {

class Control;

// Keys the windows answer to.
enum class Key { enter, escape };

namespace detail {
void map_shown_windows();
}  // namespace detail

class Form {
 public:
  explicit Form(std::string name);
  virtual ~Form();
  Form(const Form&) = delete;
  Form& operator=(const Form&) = delete;

  virtual void Form_Load() {}

  const std::string& name() const { return name_; }

  // visible() is true from show() on; inside an event handler the window
  // itself goes on screen when the outermost handler returns.
  void show();
  void hide();
  bool visible() const;

  void set_caption(std::string caption);
  const std::string& caption() const { return caption_; }

  // A disabled form stays visible but takes no input, and clicks on its
  // controls (by the player or by program) do nothing.
  void set_enabled(bool enabled);
  bool enabled() const { return enabled_; }

  // Client size in twips (15 twips = 1 pixel).
  void set_size(int width, int height);
  int width() const { return width_; }
  int height() const { return height_; }

  // The window's own way out (its Back, Exit, Cancel or Quit), named once in
  // the control table: closing the window by its title bar clicks that control
  // (nothing happens while the button takes no clicks), or runs the handler,
  // with every question and every save it makes. A window without a way out
  // offers no close button, and a disabled window does not close.
  template <class C>
    requires requires(C& control) { control.click(); }
  void set_way_out(C& control) {
    set_way_out(std::function<void()>([&control] { control.click(); }));
    way_out_control_ = &control;
  }
  void set_way_out(std::function<void()> handler);
  bool has_way_out() const { return static_cast<bool>(way_out_); }
  // The control named as the way out, nullptr when there is none or the way
  // out is a handler.
  const Control* way_out_control() const { return way_out_control_; }

  // As the player's click on the window's title-bar close button.
  void close_window();

  // The keyboard, as in every window of the game: a key goes first to the
  // control with the keyboard focus, which may use it (a multi-line text box
  // takes Enter as a new line). What the control leaves goes to the window:
  // Enter presses the button that has the focus, else the window's default
  // button (see CommandButton::set_default); Escape takes the window's way
  // out, exactly as the title-bar close does. press_key is the player's key
  // press, sent through the same path.
  void press_key(Key key);

  // The window this one was opened over, or nullptr. A window that goes on
  // screen while another is shown disabled (the one disabled last) is tied to
  // it: it stays above it and takes the focus, it moves with it, and
  // activating the disabled window brings the one over it forward instead.
  Form* opener() const { return opener_; }

  // The window that was in use when this one first went on screen (whether
  // it was taken out of use, hidden or left as it was), or nullptr. When this
  // window closes, that one comes back on top with the focus.
  Form* opened_by() const { return opened_by_; }

  // Same as forms::unload of this form's type: hides at once, destroys the
  // object when the outermost running event handler has returned.
  void unload();

  // The form's controls in creation order.
  const std::vector<Control*>& controls() const { return controls_; }

  // Draws the window into a PNG file; false when it cannot be written.
  bool save_picture(const std::string& png_path) const;

 private:
  friend class Control;
  friend void refresh(Form& form);

  friend void detail::map_shown_windows();
  void map_window();
  void release_dependents();
  void note_shown();
  void enter_pressed();
  void tie_to(Form* opener);
  static Form* shown_over(const Form* form);
  static Form* top_of(Form* form);
  static Form* disabled_under(const Form* form);

  std::string name_;
  std::string caption_;
  int width_ = 0;
  int height_ = 0;
  bool enabled_ = true;
  bool placed_ = false;
  bool shown_ = false;
  std::function<void()> way_out_;
  const Control* way_out_control_ = nullptr;
  Form* opener_ = nullptr;
  Form* opened_by_ = nullptr;
  bool ever_shown_ = false;
  // When the form was last disabled, to find the window a new one opens over.
  long long disabled_at_ = 0;
  std::vector<Control*> controls_;
  QWidget* window_;
};

// Repaints the form's window now, while the caller keeps working.
void refresh(Form& form);

namespace detail {
Form* find_form(std::type_index type);
Form& load_form(std::type_index type, const std::function<std::unique_ptr<Form>()>& make);
void unload_form(std::type_index type);

using FormMaker = std::unique_ptr<Form> (*)();
bool register_form_type(std::type_index type, FormMaker make);
template <class F>
std::unique_ptr<Form> make_form() {
  return std::unique_ptr<Form>(new F);
}
// Every screen type the program can load is listed when the program starts.
template <class F>
inline bool form_type_listed = register_form_type(typeid(F), &make_form<F>);
}  // namespace detail

// Makes one fresh object of every screen type the program loads anywhere
// (constructed only: not loaded, Form_Load not run) and hands it to `visit`;
// each is destroyed after its visit. For checks over every window's layout.
void for_each_form_type(const std::function<void(Form&)>& visit);

// The single instance of screen F: made and loaded (Form_Load run) when not
// loaded yet. If Form_Load unloads its own form the reference must not be used.
template <class F>
F& load() {
  static_cast<void>(detail::form_type_listed<F>);
  return static_cast<F&>(detail::load_form(typeid(F), [] { return std::unique_ptr<Form>(new F); }));
}

// Touching a form that is not loaded loads it, as load does.
template <class F>
F& instance() {
  return load<F>();
}

template <class F>
bool is_loaded() {
  return detail::find_form(typeid(F)) != nullptr;
}

// Hides F at once; the object is destroyed once the outermost running event
// handler has returned (at once when no handler runs). Harmless when F is not loaded.
template <class F>
void unload() {
  detail::unload_form(typeid(F));
}

void unload_all();

// The loaded forms that are shown, in load order.
std::vector<Form*> visible_forms();

// The window in use: the one on top with the focus once the last event is
// done. A window newly on screen takes it; a window closed gives it back to
// the window it was opened from (opened_by), whatever else the closing shows
// again; otherwise it stays with the window of the player's last action.
Form* active_form();

}  // namespace forms
