#include "forms/qt_widgets.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QMoveEvent>
#include <QPainter>
#include <QPixmapCache>

namespace forms::detail {

FormWindow::FormWindow() : QWidget(nullptr, Qt::Window) { apply_flags(); }

// A title bar, with a minimise button on a window of its own, and the close
// button only when offered. A window opened over another is a dialog: only
// that way does the window manager learn whose window it is.
void FormWindow::apply_flags() {
  Qt::WindowFlags flags = Qt::CustomizeWindowHint | Qt::WindowTitleHint;
  flags |= dialog_ ? Qt::Dialog : Qt::Window | Qt::WindowMinimizeButtonHint;
  if (close_offered_) flags |= Qt::WindowCloseButtonHint;
  // A window naming none of the minimise, maximise and close functions is
  // given all of them by an X11 window manager, close included: a dialog
  // that must be answered names maximise, which a window of fixed size never
  // offers, so its title bar shows no close button.
  if (dialog_ && !close_offered_) flags |= Qt::WindowMaximizeButtonHint;
  if (flags == windowFlags()) return;
  const bool shown = isVisible();
  setWindowFlags(flags);
  if (shown) show();
}

void FormWindow::offer_close(bool offered) {
  close_offered_ = offered;
  apply_flags();
}

void FormWindow::set_dialog(bool dialog) {
  dialog_ = dialog;
  apply_flags();
}

void FormWindow::closeEvent(QCloseEvent* event) {
  // The window is hidden or destroyed by the unload, never by Qt itself; the
  // game never closes a window, so every close comes from the player.
  event->ignore();
  if (input_blocked) return;
  // Some window managers offer the close button whatever the window says.
  if (!close_offered_) {
    QApplication::beep();
    return;
  }
  emit close_requested();
}

// The keys the controls leave to the window (key presses go up from the control
// with the focus to its window).
void FormWindow::keyPressEvent(QKeyEvent* event) {
  const bool plain = (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
  if (!input_blocked && plain) {
    switch (event->key()) {
      case Qt::Key_Escape:
        event->accept();
        if (close_offered_) emit close_requested();
        return;
      case Qt::Key_Return:
      case Qt::Key_Enter:
        event->accept();
        emit enter_pressed();
        return;
      default:
        break;
    }
  }
  QWidget::keyPressEvent(event);
}

void FormWindow::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  if (event->type() == QEvent::ActivationChange && input_blocked && isActiveWindow()) emit activated_while_blocked();
}

void FormWindow::moveEvent(QMoveEvent* event) {
  QWidget::moveEvent(event);
  if (isVisible()) {
    const QPoint delta = event->pos() - event->oldPos();
    if (!delta.isNull()) emit moved(delta.x(), delta.y());
  }
}

void InputBlocker::install() {
  static InputBlocker* blocker = nullptr;
  if (blocker || !qApp) return;
  blocker = new InputBlocker;
  blocker->setParent(qApp);
  qApp->installEventFilter(blocker);
}

bool InputBlocker::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::Shortcut:
    case QEvent::Wheel:
    case QEvent::ContextMenu:
    case QEvent::TouchBegin:
      break;
    default:
      return false;
  }
  if (!watched->isWidgetType()) return false;
  QWidget* top = static_cast<QWidget*>(watched)->window();
  // The second click of a double click belongs to the window the first one
  // was aimed at. When that click opened or closed a window, the second would
  // land on whatever now lies under the pointer (the notepad's Clear Text, a
  // dialog's Back): it is dropped.
  if (event->type() == QEvent::MouseButtonPress) first_click_window_ = top;
  if (event->type() == QEvent::MouseButtonDblClick && top != first_click_window_) return true;
  const auto* window = qobject_cast<const FormWindow*>(top);
  return window && window->input_blocked;
}

void ClickLabel::mousePressEvent(QMouseEvent* event) {
  pressed_ = event->button() == Qt::LeftButton;
  QLabel::mousePressEvent(event);
}

void ClickLabel::mouseReleaseEvent(QMouseEvent* event) {
  const bool was_pressed = pressed_;
  pressed_ = false;
  QLabel::mouseReleaseEvent(event);
  if (was_pressed && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) emit clicked();
}

PictureView::PictureView(QWidget* parent, bool bordered) : QFrame(parent) {
  if (bordered) {
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setLineWidth(2);
    setAutoFillBackground(true);
  } else {
    setFrameStyle(QFrame::NoFrame);
  }
}

void PictureView::set_pixmap(const QPixmap& pixmap) {
  pixmap_ = pixmap;
  scaled_ = QPixmap();
  update();
}

void PictureView::set_stretch(bool stretch) {
  stretch_ = stretch;
  update();
}

void PictureView::paintEvent(QPaintEvent* event) {
  QFrame::paintEvent(event);
  if (pixmap_.isNull()) return;
  QPainter painter(this);
  const QRect area = contentsRect();
  painter.setClipRect(area);
  if (!stretch_) {
    painter.drawPixmap(area.topLeft(), pixmap_);
    return;
  }
  const QSize device_size = area.size() * devicePixelRatioF();
  if (scaled_.size() != device_size) {
    // Windows opened again and again (the please-wait window, a screen's
    // background) stretch the same picture to the same size: it is scaled
    // once and kept.
    const QString key = QStringLiteral("forms-scaled:%1:%2x%3")
                            .arg(pixmap_.cacheKey())
                            .arg(device_size.width())
                            .arg(device_size.height());
    if (!QPixmapCache::find(key, &scaled_)) {
      scaled_ = pixmap_.scaled(device_size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
      QPixmapCache::insert(key, scaled_);
    }
    scaled_.setDevicePixelRatio(devicePixelRatioF());
  }
  painter.drawPixmap(area.topLeft(), scaled_);
}

void PictureView::mousePressEvent(QMouseEvent* event) {
  pressed_ = event->button() == Qt::LeftButton;
  QFrame::mousePressEvent(event);
}

void PictureView::mouseReleaseEvent(QMouseEvent* event) {
  const bool was_pressed = pressed_;
  pressed_ = false;
  QFrame::mouseReleaseEvent(event);
  if (was_pressed && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) emit clicked();
}

void PictureButton::set_faces(const QPixmap& up, const QPixmap& down, const QPixmap& off) {
  up_ = up;
  down_ = down;
  off_ = off;
  setAttribute(Qt::WA_Hover, true);
  update();
}

const QPixmap& PictureButton::face() const {
  if (!isEnabled()) return off_.isNull() ? up_ : off_;
  if (isDown() || isChecked()) return down_.isNull() ? up_ : down_;
  return up_;
}

void PictureButton::paintEvent(QPaintEvent* event) {
  if (!has_faces()) {
    QPushButton::paintEvent(event);
    return;
  }
  QPainter painter(this);
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  painter.setRenderHint(QPainter::TextAntialiasing);
  painter.drawPixmap(rect(), face());
  if (isEnabled() && underMouse() && !isDown()) painter.fillRect(rect(), QColor(255, 255, 255, 28));

  QFont bold = font();
  bold.setBold(true);
  painter.setFont(bold);
  QRect area = rect().adjusted(4, 2, -4, -2);
  if (isDown()) area.translate(1, 1);
  const int flags = Qt::AlignCenter | Qt::TextWordWrap | Qt::TextShowMnemonic;
  const QString caption = text();

  // A one-pixel dark outline keeps the caption readable on any picture.
  painter.setPen(QColor(0, 0, 0, isEnabled() ? 220 : 150));
  for (int dx = -1; dx <= 1; ++dx) {
    for (int dy = -1; dy <= 1; ++dy) {
      if (dx != 0 || dy != 0) painter.drawText(area.translated(dx, dy), flags, caption);
    }
  }
  painter.setPen(isEnabled() ? QColor(255, 255, 255) : QColor(170, 170, 170));
  painter.drawText(area, flags, caption);

  if (hasFocus()) {
    QPen pen(QColor(255, 255, 255, 140));
    pen.setStyle(Qt::DotLine);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(rect().adjusted(3, 3, -4, -4));
  }
}

}  // namespace forms::detail
