/*
 * Turns the mouse events its form passes on into a button state, and paints the picture for that
 * state. Hovering is found during the hit test, while a click needs NCMouseDown and then MouseUp
 * on the button. The held flag is kept apart from the state, because dragging off the button
 * resets the picture but not the hold.
 */
#include "framework/skin/QmTitleButton.h"

#include <QApplication>
#include <QMenu>
#include <QPainter>
#include <QPixmap>
#include <QStyle>
#include <QWidget>

TQmTitleButton::TQmTitleButton(QWidget* owner)
    : QObject(owner), m_form(owner),
      // Qt's counterpart of the system's sizing-frame height.
      m_frameSize(QApplication::style()->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth)) {}

void TQmTitleButton::SetPictures(const QPixmap* normal, const QPixmap* down, const QPixmap* hover) {
    m_pngNormal = normal;
    m_pngDown = down;
    m_pngHover = hover;
}

QMenu* TQmTitleButton::PopupMenu() const {
    return m_popupMenu;
}

void TQmTitleButton::SetPopupMenu(QMenu* menu) {
    m_popupMenu = menu;
}

QRect TQmTitleButton::GetButtonRect() const {
    const int top = m_form->isMaximized() ? 4 : 0;
    // A form 1000 wide with margin 66 and frame size 4 puts the left edge at 930.
    const int left = m_form->width() - m_rightMargin - m_frameSize;
    return QRect(left, top, m_width, m_height);
}

bool TQmTitleButton::ContainsPoint(const QPoint& screenPoint) const {
    return GetButtonRect().contains(screenPoint - m_form->mapToGlobal(QPoint(0, 0)));
}

const QPixmap* TQmTitleButton::StatePicture() const {
    switch (m_state) {
    case Pressed:
        return m_pngDown;
    case Hover:
        return m_pngHover;
    case Normal:
        break;
    }
    return m_pngNormal;
}

void TQmTitleButton::Paint(QPainter& canvas) const {
    if (!m_visible)
        return;
    if (const QPixmap* picture = StatePicture())
        canvas.drawPixmap(GetButtonRect(), *picture);
}

// Repaints only on a change, so repeated hit tests over the same spot cost no redraw.
void TQmTitleButton::SetState(State state) {
    if (state == m_state)
        return;
    m_state = state;
    m_form->update();
}

void TQmTitleButton::NCHitTest(const QPoint& screenPoint, int& result) {
    if (!m_visible)
        return;
    // Only a caption result counts, so a point another button has already turned into NoArea sets
    // this one to normal.
    if (result == HitTest::Caption && ContainsPoint(screenPoint)) {
        if (!m_pressed)
            SetState(Hover);
        result = HitTest::NoArea;
    } else {
        SetState(Normal);
    }
}

void TQmTitleButton::NCMouseDown(const QPoint& screenPoint) {
    if (!m_visible || !ContainsPoint(screenPoint))
        return;
    m_pressed = true;
    SetState(Pressed);
}

void TQmTitleButton::MouseUp(const QPoint& screenPoint) {
    if (!m_visible || !m_pressed)
        return;
    // Cleared before the click runs, so the button is no longer held while the handler works.
    m_pressed = false;
    if (!ContainsPoint(screenPoint)) {
        SetState(Normal);
        return;
    }
    SetState(Hover);
    if (m_onClick) {
        m_onClick();
    } else if (m_popupMenu) {
        const QRect rect = GetButtonRect();
        const QPoint formTopLeft = m_form->mapToGlobal(QPoint(0, 0));
        // The menu opens directly below the button, 92 pixels left of its left edge.
        m_popupMenu->popup(QPoint(rect.x() + formTopLeft.x() - 92, rect.y() + rect.height() + formTopLeft.y()));
    }
}
