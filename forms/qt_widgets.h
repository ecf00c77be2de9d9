// Internal to forms/: the Qt widgets behind forms and controls.
#pragma once

#include <QFrame>
#include <QLabel>
#include <QPixmap>
#include <QPointer>
#include <QPushButton>
#include <QWidget>

namespace forms::detail {

// A form's top-level window. A disabled form takes no input (see InputBlocker);
// the player closing the window, or pressing Escape in it, asks for the form's
// way out, and the close button is offered only when there is one.
class FormWindow : public QWidget {
  Q_OBJECT
 public:
  FormWindow();
  bool input_blocked = false;
  void offer_close(bool offered);
  void set_dialog(bool dialog);

 signals:
  void close_requested();
  // Enter reached the window: no control with the focus took it.
  void enter_pressed();
  // The window manager made the window active while it takes no input.
  void activated_while_blocked();
  // The window moved while shown (the player dragged it).
  void moved(int dx, int dy);

 protected:
  void closeEvent(QCloseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void changeEvent(QEvent* event) override;
  void moveEvent(QMoveEvent* event) override;

 private:
  void apply_flags();
  bool close_offered_ = false;
  bool dialog_ = false;
};

// Swallows the player's input to every widget of a disabled form, without
// greying the form out, and the second click of a double click that lands in
// another window than the first.
class InputBlocker : public QObject {
  Q_OBJECT
 public:
  static void install();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QPointer<QWidget> first_click_window_;
};

// Emits clicked() on a left-button press and release inside the widget.
class ClickLabel : public QLabel {
  Q_OBJECT
 public:
  using QLabel::QLabel;
 signals:
  void clicked();

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  bool pressed_ = false;
};

// A picture drawn stretched (smoothly) or at its natural size at the top-left.
class PictureView : public QFrame {
  Q_OBJECT
 public:
  explicit PictureView(QWidget* parent, bool bordered);
  void set_pixmap(const QPixmap& pixmap);
  const QPixmap& pixmap() const { return pixmap_; }
  void set_stretch(bool stretch);

 signals:
  void clicked();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  QPixmap pixmap_;
  QPixmap scaled_;
  bool stretch_ = false;
  bool pressed_ = false;
};

// A push button that, given pictures, draws its face from them with the
// caption over it in bold with a dark outline.
class PictureButton : public QPushButton {
  Q_OBJECT
 public:
  using QPushButton::QPushButton;
  void set_faces(const QPixmap& up, const QPixmap& down, const QPixmap& off);
  bool has_faces() const { return !up_.isNull(); }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  const QPixmap& face() const;
  QPixmap up_, down_, off_;
};

}  // namespace forms::detail
