#pragma once

#include <functional>

#include <QObject>
#include <QPointer>
#include <QRect>

class QMenu;
class QPainter;
class QPixmap;
class QPoint;
class QWidget;

/// Hit-test results of a form's caption band, as the title buttons see them.
namespace HitTest {
inline constexpr int Client = 1;  ///< HTCLIENT
inline constexpr int Caption = 2; ///< HTCAPTION: a press here drags the window
/// A value no area has: a press on a title button must not start a caption drag.
inline constexpr int NoArea = 678;
} // namespace HitTest

/// A button of a skinned form's caption band, drawn from three skin pictures (normal, pressed, hover) that
/// it does not own. The form owns its buttons, hands them the mouse in its caption band and has them paint
/// themselves with its frame. Points are screen positions.
class TQmTitleButton : public QObject {
    Q_OBJECT
public:
    enum State { Normal = 0, Pressed = 1, Hover = 2 };

    /// A button of the form `owner`: visible, 25 × 18, 66 pixels from the right edge.
    explicit TQmTitleButton(QWidget* owner);

    const QPixmap* PngNormal() const { return m_pngNormal; }
    const QPixmap* PngDown() const { return m_pngDown; }
    const QPixmap* PngHover() const { return m_pngHover; }
    void SetPictures(const QPixmap* normal, const QPixmap* down, const QPixmap* hover);
    /// Shown on click when there is no OnClick; cleared when the menu is destroyed.
    QMenu* PopupMenu() const;
    void SetPopupMenu(QMenu* menu);
    /// Distance of the button's left edge from the form's right edge, less the frame size.
    int RightMargin() const { return m_rightMargin; }
    void SetRightMargin(int margin) { m_rightMargin = margin; }
    bool Visible() const { return m_visible; }
    void SetVisible(bool visible) { m_visible = visible; }
    int Width() const { return m_width; }
    void SetWidth(int width) { m_width = width; }
    int Height() const { return m_height; }
    void SetHeight(int height) { m_height = height; }
    void SetOnClick(std::function<void()> handler) { m_onClick = std::move(handler); }
    State CurrentState() const { return m_state; }

    /// The button's rectangle relative to the form's top-left corner: 4 pixels lower on a maximized form.
    QRect GetButtonRect() const;
    bool ContainsPoint(const QPoint& screenPoint) const;
    /// Draws the picture of the state into the button's rectangle; nothing when not visible.
    void Paint(QPainter& canvas) const;

    /// After the form's own hit test: a caption result on the button becomes HitTest::NoArea and the button
    /// hovers (unless held pressed); any other point returns it to normal.
    void NCHitTest(const QPoint& screenPoint, int& result);
    /// A press on the button holds it pressed.
    void NCMouseDown(const QPoint& screenPoint);
    /// The release of a held button: on the button it hovers and clicks (OnClick, else the popup menu); off
    /// the button it returns to normal without a click.
    void MouseUp(const QPoint& screenPoint);

private:
    /// Stores the state and has the form repaint its frame when it changed.
    void SetState(State state);
    const QPixmap* StatePicture() const;

    QWidget* m_form;
    const QPixmap* m_pngNormal = nullptr;
    const QPixmap* m_pngDown = nullptr;
    const QPixmap* m_pngHover = nullptr;
    QPointer<QMenu> m_popupMenu;
    int m_rightMargin = 66;
    bool m_visible = true;
    int m_width = 25;
    int m_height = 18;
    std::function<void()> m_onClick;
    State m_state = Normal;
    bool m_pressed = false;
    int m_frameSize;
};
