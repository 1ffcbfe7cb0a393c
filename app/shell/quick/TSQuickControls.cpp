#include "app/shell/quick/TSQuickControls.h"

namespace {
// Close on Escape and on a press or release outside the parent item, so a
// tool tip goes away with the pointer that opened it.
constexpr int kToolTipClosePolicy = QQuickPopup::CloseOnEscape | QQuickPopup::CloseOnPressOutsideParent |
                                    QQuickPopup::CloseOnReleaseOutsideParent;
constexpr int kPopupPadding = 12;
constexpr int kSliderPadding = 6;
}  // namespace

TSQuickToolTip::TSQuickToolTip(QQuickItem* parent) : QQuickToolTip(parent) {
  setProperty("closePolicy", kToolTipClosePolicy);
}

QPointF TSQuickToolTip::mapToItem(const QQuickItem* item, QPointF point) const {
  // The popup's parent item, which QML's `parent` sets, not the object that
  // made it: a tooltip placed beside an anchor maps from the anchor.
  const QQuickItem* from = parentItem();
  if (!from) {
    return point;
  }
  return from->mapToItem(item, point);
}

QPointF TSQuickToolTip::mapToItem(const QQuickItem* item, double x, double y) const {
  return mapToItem(item, QPointF(x, y));
}

TSQuickTextInput::TSQuickTextInput(QQuickItem* parent) : QQuickTextInput(parent) {}

TSQuickPopup::TSQuickPopup(QObject* parent) : QQuickPopup(parent) {
  setProperty("padding", kPopupPadding);
}

TSQuickSlider::TSQuickSlider(QQuickItem* parent) : QQuickSlider(parent) {
  setProperty("padding", kSliderPadding);
}

TSQuickComboBox::TSQuickComboBox(QQuickItem* parent) : QQuickComboBox(parent) {}

TSQuickTextField::TSQuickTextField(QQuickItem* parent) : QQuickTextField(parent) {}

TSQuickPlaceholderText::TSQuickPlaceholderText(QQuickItem* parent) : QQuickPlaceholderText(parent) {}

TSQuickScrollBar::TSQuickScrollBar(QQuickItem* parent) : QQuickScrollBar(parent) {}

TSQuickScrollView::TSQuickScrollView(QQuickItem* parent) : QQuickScrollView(parent) {}

TSQuickSwipeView::TSQuickSwipeView(QQuickItem* parent) : QQuickSwipeView(parent) {}

