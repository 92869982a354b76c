// The skinned frame of the base form: border and caption painting, hit tests and dragging.

#include "framework/form/QMForm.h"

#include <exception>

#include <QApplication>
#include <QFileInfo>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QWindow>

#include "framework/skin/QmTitleButton.h"
#include "framework/skin/SkinResManager.h"
#include "platform/base/Settings.h"
#include "platform/host/HostInterface.h"

using mavu::host::HostInterface;

namespace {

/// (left, top)-(right, bottom), the right and bottom edges outside.
QRect edges(int left, int top, int right, int bottom) {
    return QRect(left, top, right - left, bottom - top);
}

} // namespace

int TQMForm::CaptionHitTest(const QPoint& position, const QPoint& screenPoint) {
    int hit = position.y() < m_captionHeight && rect().contains(position) ? HitTest::Caption : HitTest::Client;
    for (TQmTitleButton* button : TitleButtons())
        button->NCHitTest(screenPoint, hit);
    return hit;
}

void TQMForm::mouseMoveEvent(QMouseEvent* event) {
    if (m_skinned)
        CaptionHitTest(event->position().toPoint(), event->globalPosition().toPoint());
    TZoomForm::mouseMoveEvent(event);
}

void TQMForm::mousePressEvent(QMouseEvent* event) {
    if (m_skinned && event->button() == Qt::LeftButton) {
        const QPoint screenPoint = event->globalPosition().toPoint();
        const int hit = CaptionHitTest(event->position().toPoint(), screenPoint);
        for (TQmTitleButton* button : TitleButtons())
            button->NCMouseDown(screenPoint);
        if (hit == HitTest::Caption && windowHandle())
            windowHandle()->startSystemMove();
    }
    TZoomForm::mousePressEvent(event);
}

void TQMForm::mouseReleaseEvent(QMouseEvent* event) {
    if (m_skinned && event->button() == Qt::LeftButton) {
        for (TQmTitleButton* button : TitleButtons())
            button->MouseUp(event->globalPosition().toPoint());
    }
    TZoomForm::mouseReleaseEvent(event);
}

void TQMForm::leaveEvent(QEvent* event) {
    // The cursor left the form: no button stays hovered.
    int hit = HitTest::Client;
    for (TQmTitleButton* button : TitleButtons())
        button->NCHitTest(QPoint(), hit);
    TZoomForm::leaveEvent(event);
}

void TQMForm::paintEvent(QPaintEvent* event) {
    TZoomForm::paintEvent(event);
    if (!m_skinned || m_borderStyle == bsNone)
        return;
    QPainter painter(this);
    // A part that fails to load draws nothing; an error cannot leave a paint event.
    try {
        PaintSkinFrame(painter);
    } catch (const std::exception&) {
    }
}

void TQMForm::PaintSkinFrame(QPainter& painter) {
    const int w = width();
    const int h = height();
    const int b = kSkinBorderWidth;
    QPixmap bitmap(w, h);
    bitmap.fill(palette().color(QPalette::Window));
    {
        QPainter canvas(&bitmap);
        DrawBorderParts(canvas);
        DrawCaptionIcon(canvas);
        DrawCaptionText(canvas);
        DrawTitleButtons(canvas);
    }
    // Only the frame's strips: the client area keeps its own painting.
    for (const QRect& strip :
         {QRect(0, 0, w, m_captionHeight), QRect(0, 0, b, h), QRect(w - b, 0, b, h), QRect(0, h - b, w, b)})
        painter.drawPixmap(strip, bitmap, strip);
}

void TQMForm::DrawBorderParts(QPainter& canvas) {
    const int w = width();
    const int h = height();
    const int b = kSkinBorderWidth;
    const int c = m_captionHeight;
    DrawSkinPart(QStringLiteral("png.common.border.topleft"), canvas, edges(0, 0, b, c));
    DrawSkinPart(QStringLiteral("png.common.border.topmid"), canvas, edges(b, 0, w - b, c));
    DrawSkinPart(QStringLiteral("png.common.border.topright"), canvas, edges(w - b, 0, w, c));
    DrawSkinPart(QStringLiteral("png.common.border.leftmid"), canvas, edges(0, c, b, h));
    DrawSkinPart(QStringLiteral("png.common.border.rightmid"), canvas, edges(w - b, c, w, h));
    DrawSkinPart(QStringLiteral("png.common.border.bottomleft"), canvas, edges(0, h - b, b, h));
    DrawSkinPart(QStringLiteral("png.common.border.bottommid"), canvas, edges(b, h - b, w - b, h));
    DrawSkinPart(QStringLiteral("png.common.border.bottomright"), canvas, edges(w - b, h - b, w, h));
}

void TQMForm::DrawCaptionIcon(QPainter& canvas) {
    const QString logo = mavu::Settings::besideHost(QStringLiteral("skin/form/Y8logo.png"));
    if (HostInterface::IsNewHost() && QFileInfo::exists(logo)) {
        try {
            DrawSkinPart(QStringLiteral("png.common.icon"), canvas, edges(3, 8, 23, 20));
        } catch (const std::exception&) {
        }
        return;
    }
    const int left = kSkinBorderWidth + 3;
    const int top = (m_captionHeight - 16) / 2 - 1;
    // The width and height are the far corner's coordinates, as the frame has always drawn it.
    const QRect target(left, top, left + 13, top + 13);
    if (const QIcon icon = QApplication::windowIcon(); !icon.isNull())
        canvas.drawPixmap(target, icon.pixmap(target.size()));
}

void TQMForm::DrawCaptionText(QPainter& canvas) {
    QFont font(QStringLiteral("Arial"), 9);
    font.setBold(true);
    canvas.setFont(font);
    canvas.setPen(Qt::white);
    canvas.drawText(edges(kSkinBorderWidth + 24, 0, width() - kSkinBorderWidth, m_captionHeight),
                    Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, windowTitle());
}

void TQMForm::DrawTitleButtons(QPainter& canvas) {
    for (TQmTitleButton* button : {m_maximizeButton, m_minimizeButton, m_closeButton, m_menuButton}) {
        if (button)
            button->Paint(canvas);
    }
}
