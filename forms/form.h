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

class Form {
 public:
  explicit Form(std::string name);
  virtual ~Form();
  Form(const Form&) = delete;
  Form& operator=(const Form&) = delete;

  virtual void Form_Load() {}

  const std::string& name() const { return name_; }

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

  std::string name_;
  std::string caption_;
  int width_ = 0;
  int height_ = 0;
  bool enabled_ = true;
  bool placed_ = false;
  std::vector<Control*> controls_;
  QWidget* window_;
};

// Repaints the form's window now, while the caller keeps working.
void refresh(Form& form);

namespace detail {
Form* find_form(std::type_index type);
Form& load_form(std::type_index type, const std::function<std::unique_ptr<Form>()>& make);
void unload_form(std::type_index type);
}  // namespace detail

// The single instance of screen F: made and loaded (Form_Load run) when not
// loaded yet. If Form_Load unloads its own form the reference must not be used.
template <class F>
F& load() {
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

}  // namespace forms
