/*
 * Paints controls from named skin pictures, with one skinner object per control. A skinner is
 * created as a child of its control, gets its pictures through LoadParts, and AttachControl then
 * installs the shared THmSkinStyle, which calls back into DrawSkin or the tab and split methods
 * during painting. Pictures are looked up by name through Part, and the part names are built from
 * a group, a state and a position, so the state chosen from THmSkinState decides which picture
 * appears. Missing pictures are expected: a method then leaves out that piece or returns early.
 */
#include "framework/form/HmSkinSubClass.h"

#include <cmath>

#include <QApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QFrame>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPushButton>
#include <QRegion>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>

#include "framework/form/ControlSort.h"
#include "framework/form/HmSkinStyle.h"
#include "framework/form/QMForm.h"
#include "framework/skin/SkinResManager.h"

namespace {

/// The colour forms and panels have by default (the platform's button face).
QColor ButtonFace() {
    return QApplication::palette().color(QPalette::Window);
}

// Qt does not fill a child widget's background by default, so the palette colour alone would not
// show without autoFillBackground.
void SetBackground(QWidget* control, const QColor& colour) {
    QPalette palette = control->palette();
    palette.setColor(QPalette::Window, colour);
    control->setPalette(palette);
    control->setAutoFillBackground(true);
}

void Stretch(QPainter& canvas, const QPixmap* picture, const QRect& rect) {
    if (picture)
        canvas.drawPixmap(rect, *picture);
}

// A missing picture counts as 0 wide, so the layout sums in DrawBorder, DrawFace and DrawTab close
// up around the gap without separate tests.
int WidthOf(const QPixmap* picture) {
    return picture ? picture->width() : 0;
}

int HeightOf(const QPixmap* picture) {
    return picture ? picture->height() : 0;
}

const QString TextBorder = QStringLiteral("png.text.border.");

/// The state a speed button's face shows: "down" pressed, "over" hovering or while no window holds the
/// keyboard focus, else "normal".
QString SpeedState(const THmSkinState& state) {
    if (state.pressed)
        return QStringLiteral("down");
    if (state.hover || !state.appFocus)
        return QStringLiteral("over");
    return QStringLiteral("normal");
}

} // namespace

// Parenting to the control does two jobs: the skinner is deleted with its control, and SkinnerOf
// can find it among the control's children.
THmSkinControl::THmSkinControl(QWidget* control) : QObject(control), FControl(control) {}

THmSkinControl* THmSkinControl::SkinnerOf(const QWidget* control) {
    // Only direct children are searched. A composite control such as the check combo has an inner
    // button with its own skinner, and a recursive search could return that one for the outer
    // control.
    return control ? control->findChild<THmSkinControl*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
}

void THmSkinControl::LoadParts(const QStringList& names) {
    for (const QString& name : names)
        m_parts.insert(name, LoadSkinPicture(name));
}

const QPixmap* THmSkinControl::Part(const QString& name) const {
    // A name that was not loaded and a picture that is empty both come back as nullptr, so callers
    // need just one test.
    const QPixmap* picture = m_parts.value(name);
    return picture && !picture->isNull() ? picture : nullptr;
}

void THmSkinControl::AttachControl() {
    // WA_Hover makes Qt repaint the control when the mouse enters or leaves; without it the "over"
    // pictures would not reliably appear. The overrides in this file call this base version first
    // and then add their own setup.
    FControl->setAttribute(Qt::WA_Hover);
    FControl->setStyle(THmSkinStyle::instance());
}

void THmSkinControl::FillBackground(QPainter& canvas, const QRect& rect) {
    const QWidget* parent = FControl->parentWidget();
    // The parent's colour is used so that the areas a skin picture leaves transparent, such as
    // rounded corners, blend into the surroundings.
    canvas.fillRect(rect, parent ? parent->palette().color(parent->backgroundRole()) : ButtonFace());
}

void THmSkinControl::DrawBorder(QPainter& canvas, const QRect& rect) {
    // The top left corner stands for the whole set: without it no border is drawn at all.
    const QPixmap* topLeft = Part(TextBorder + QStringLiteral("topleft"));
    if (!topLeft)
        return;
    const QPixmap* topMid = Part(TextBorder + QStringLiteral("topmid"));
    const QPixmap* topRight = Part(TextBorder + QStringLiteral("topright"));
    const QPixmap* midLeft = Part(TextBorder + QStringLiteral("midleft"));
    const QPixmap* midRight = Part(TextBorder + QStringLiteral("midright"));
    const QPixmap* bottomLeft = Part(TextBorder + QStringLiteral("bottomleft"));
    const QPixmap* bottomMid = Part(TextBorder + QStringLiteral("bottommid"));
    const QPixmap* bottomRight = Part(TextBorder + QStringLiteral("bottomright"));
    const int x = rect.x();
    const int y = rect.y();
    const int w = rect.width();
    const int h = rect.height();
    DrawPicture(topLeft, x, y, canvas);
    DrawPicture(topRight, x + w - WidthOf(topRight), y, canvas);
    DrawPicture(bottomLeft, x, y + h - HeightOf(bottomLeft), canvas);
    DrawPicture(bottomRight, x + w - WidthOf(bottomRight), y + h - HeightOf(bottomRight), canvas);
    // Takes edges relative to rect, with right and bottom exclusive; the -1 is needed because
    // QRect built from two points includes both. For a 100 x 30 rect with 4 x 4 corners and a 4
    // wide left side, span(0, 4, 4, 26) covers x 0 to 3 and y 4 to 25, exactly between the
    // corners.
    const auto span = [&](int left, int top, int right, int bottom) {
        return QRect(QPoint(x + left, y + top), QPoint(x + right - 1, y + bottom - 1));
    };
    TilePicture(midLeft, canvas, span(0, HeightOf(topLeft), WidthOf(midLeft), h - HeightOf(bottomLeft)));
    TilePicture(midRight, canvas, span(w - WidthOf(midRight), HeightOf(topRight), w, h - HeightOf(bottomRight)));
    TilePicture(topMid, canvas, span(WidthOf(topLeft), 0, w - WidthOf(topRight), HeightOf(topMid)));
    TilePicture(bottomMid, canvas, span(WidthOf(bottomLeft), h - HeightOf(bottomMid), w - WidthOf(bottomRight), h));
}

void THmSkinControl::DrawSkin(QPainter& /*canvas*/, const QRect& /*rect*/, const THmSkinState& /*state*/) {}

// ---- buttons

QString THmSkinButton::FaceState(const THmSkinState& state) {
    // The order sets the priority: a focused button under the mouse shows "over", and pressing it
    // shows "down".
    if (state.pressed)
        return QStringLiteral("down");
    if (state.hover)
        return QStringLiteral("over");
    if (state.focused)
        return QStringLiteral("focus");
    return QStringLiteral("normal");
}

QString THmSkinButton::FacePart(const THmSkinState& state) const {
    // An empty result tells DrawFace to paint no face. The test looks at the "png.bitbtn" right
    // piece of the state, while the returned name uses PartGroup(): for hover,
    // "png.bitbtn.over.right" must be loaded to get the group's ".over.mid".
    const QString stateName = FaceState(state);
    if (!Part(QStringLiteral("png.bitbtn.") + stateName + QStringLiteral(".right")))
        return {};
    return PartGroup() + u'.' + stateName + QStringLiteral(".mid");
}

void THmSkinButton::AttachControl() {
    THmSkinControl::AttachControl();
    // A mask keeps its size when the button is resized, so the filter rebuilds it on each resize.
    // Returning false from the filter lets the button handle the event as well.
    FControl->installEventFilter(this);
    ApplyRegion();
}

bool THmSkinButton::eventFilter(QObject* watched, QEvent* event) {
    if (watched == FControl && event->type() == QEvent::Resize)
        ApplyRegion();
    return false;
}

/// The rounded window region, corner ellipses of 4 x 4, one pixel beyond the button's size.
void THmSkinButton::ApplyRegion() {
    QPainterPath path;
    // The radii are half the ellipse size, 2 for a 4 x 4 corner. A button of 80 x 24 gets a path
    // of 81 x 25.
    path.addRoundedRect(QRectF(0, 0, FControl->width() + 1, FControl->height() + 1), 2, 2);
    FControl->setMask(QRegion(path.toFillPolygon().toPolygon()));
}

void THmSkinButton::DrawSkin(QPainter& canvas, const QRect& rect, const THmSkinState& state) {
    // Later steps paint over earlier ones: background, face with border, caption, glyph.
    // THmSkinBitBtn replaces the last two steps and keeps this order.
    FillBackground(canvas, rect);
    DrawFace(canvas, rect, state);
    // The font must be set before DrawCaption, since THmSkinBitBtn measures the caption with the
    // canvas's font metrics.
    canvas.setFont(FControl->font());
    DrawCaption(canvas, rect, state, static_cast<QAbstractButton*>(FControl)->text());
    DrawGlyph(canvas, rect, state);
}

void THmSkinButton::DrawFace(QPainter& canvas, const QRect& rect, const THmSkinState& state) {
    if (!Part(PartGroup() + QStringLiteral(".normal.left")))
        return;
    const QString face = FacePart(state);
    if (face.isEmpty())
        return;
    Stretch(canvas, Part(face), rect);
    DrawBorder(canvas, rect);
}

void THmSkinButton::DrawCaption(QPainter& canvas, const QRect& rect, const THmSkinState& state,
                                const QString& caption) {
    canvas.setPen(state.enabled ? FControl->palette().color(QPalette::ButtonText) : QColor(Qt::gray));
    // The caption moves one pixel right and down while the button is pressed.
    canvas.drawText(state.pressed ? rect.translated(1, 1) : rect, Qt::AlignCenter | Qt::TextSingleLine, caption);
}

void THmSkinButton::DrawGlyph(QPainter& /*canvas*/, const QRect& /*rect*/, const THmSkinState& /*state*/) {}

QString THmSkinBitBtn::RightGroup() const {
    return static_cast<QAbstractButton*>(FControl)->icon().isNull() ? QStringLiteral("png.button")
                                                                    : QStringLiteral("png.bitbtn");
}

const QPixmap* THmSkinBitBtn::NormalRight() const {
    return Part(RightGroup() + QStringLiteral(".normal.right"));
}

void THmSkinBitBtn::DrawCaption(QPainter& canvas, const QRect& rect, const THmSkinState& state,
                                const QString& caption) {
    // The right piece marks off the area kept for the glyph; if it is missing, the button shows no
    // caption.
    const QPixmap* right = NormalRight();
    if (!right)
        return;
    // The caption is centred in what the right piece leaves, plus 2 pixels of overlap: a 100 wide
    // button with a 30 wide piece leaves 72. A caption of 80 does not fit, so the area becomes 82
    // and grows to the right, keeping the start of the text visible.
    QRect text = rect.adjusted(0, 0, -(right->width() - 2), 0);
    const int textWidth = canvas.fontMetrics().horizontalAdvance(caption);
    if (text.width() < textWidth)
        text.setWidth(textWidth + 2);
    THmSkinButton::DrawCaption(canvas, text, state, caption);
}

void THmSkinBitBtn::DrawGlyph(QPainter& canvas, const QRect& rect, const THmSkinState& state) {
    const auto* button = static_cast<QAbstractButton*>(FControl);
    if (button->icon().isNull())
        return;
    const QSize cell = button->iconSize();
    const QPixmap glyph = button->icon().pixmap(cell, state.enabled ? QIcon::Normal : QIcon::Disabled);
    // The glyph is centred on the middle of the right piece. With a 100 wide button at x 0, a 30
    // wide piece and a 16 wide icon, x is 100 - 15 - 8 = 77, so the icon spans 77 to 92 around the
    // centre at 85.
    canvas.drawPixmap(rect.x() + rect.width() - WidthOf(NormalRight()) / 2 - cell.width() / 2,
                      rect.y() + (rect.height() - cell.height()) / 2, glyph);
}

// ---- speed buttons

QString THmSkinSpeedBtn::FaceSet(const THmSkinState& state) {
    return QStringLiteral("png.speedbtn.") + SpeedState(state);
}

void THmSkinSpeedBtn::DrawSkin(QPainter& canvas, const QRect& rect, const THmSkinState& state) {
    FillBackground(canvas, rect);
    DrawFace(canvas, rect, state);
    DrawBorder(canvas, rect);
    DrawGlyphAndCaption(canvas, rect, state);
}

void THmSkinSpeedBtn::DrawFace(QPainter& canvas, const QRect& rect, const THmSkinState& state) {
    if (!Part(QStringLiteral("png.speedbtn.normal.left")))
        return;
    const QString set = FaceSet(state);
    const QPixmap* left = Part(set + QStringLiteral(".left"));
    const QPixmap* mid = Part(set + QStringLiteral(".mid"));
    const QPixmap* right = Part(set + QStringLiteral(".right"));
    // Both end pieces are scaled by the left picture's height so they keep their proportions, and
    // the middle takes the remaining width. A 10 x 20 left picture in a 40 high button gives scale
    // 2 and a width of 20. Without a left picture the scale is 0, both ends vanish and the middle
    // fills the button.
    const double scale = HeightOf(left) ? double(rect.height()) / HeightOf(left) : 0.0;
    const int leftWidth = int(std::lround(WidthOf(left) * scale));
    const int rightWidth = int(std::lround(WidthOf(right) * scale));
    Stretch(canvas, left, QRect(rect.x(), rect.y(), leftWidth, rect.height()));
    Stretch(canvas, mid, QRect(rect.x() + leftWidth, rect.y(), rect.width() - leftWidth - rightWidth, rect.height()));
    Stretch(canvas, right, QRect(rect.right() + 1 - rightWidth, rect.y(), rightWidth, rect.height()));
}

/// Glyph and caption placed by the button's layout: glyph left (the default), right (right to left),
/// or on top (text under the icon); the spacing counts only with both a glyph and a caption.
void THmSkinSpeedBtn::DrawGlyphAndCaption(QPainter& canvas, const QRect& rect, const THmSkinState& state) {
    const auto* button = static_cast<QToolButton*>(FControl);
    const bool iconShown = !button->icon().isNull() && button->toolButtonStyle() != Qt::ToolButtonTextOnly;
    const QString caption = button->toolButtonStyle() == Qt::ToolButtonIconOnly ? QString() : button->text();
    // A hidden icon or an empty caption counts as size 0, so the same formulas centre whichever
    // part is left.
    const QSize cell = iconShown ? button->iconSize() : QSize(0, 0);
    canvas.setFont(FControl->font());
    const QFontMetrics metrics(FControl->font());
    const QSize text = caption.isEmpty() ? QSize(0, 0) : QSize(metrics.horizontalAdvance(caption), metrics.height());
    const int spacing = iconShown && !caption.isEmpty() ? 4 : 0;
    const int w = rect.width();
    const int h = rect.height();
    QPoint glyphAt;
    QPoint textAt;
    if (button->toolButtonStyle() == Qt::ToolButtonTextUnderIcon) {
        glyphAt = QPoint((w - cell.width()) / 2, (h - cell.height() - spacing - text.height()) / 2);
        textAt = QPoint((w - text.width()) / 2, glyphAt.y() + cell.height() + spacing);
    } else if (button->layoutDirection() == Qt::RightToLeft) {
        // Mirrors the default case. With w 100, a 16 wide icon, spacing 4 and text 40 wide, the
        // text starts at 20 and ends at 60, and the glyph is at 100 - 20 - 16 = 64.
        textAt = QPoint((w - cell.width() - spacing - text.width()) / 2, (h - text.height()) / 2);
        glyphAt = QPoint(w - (w - cell.width() - spacing - text.width()) / 2 - cell.width(), (h - cell.height()) / 2);
    } else {
        // Glyph, gap and caption are centred as one block: for w 100, icon 16, spacing 4 and text
        // 40 the glyph starts at 20 and the text at 40.
        glyphAt = QPoint((w - cell.width() - spacing - text.width()) / 2, (h - cell.height()) / 2);
        textAt = QPoint(glyphAt.x() + cell.width() + spacing, (h - text.height()) / 2);
    }
    if (iconShown) {
        const QIcon::Mode mode = state.enabled ? QIcon::Normal : QIcon::Disabled;
        // glyphAt and textAt are relative to the button, so the rect's corner is added for both.
        canvas.drawPixmap(rect.topLeft() + glyphAt,
                          button->icon().pixmap(cell, mode, state.checked ? QIcon::On : QIcon::Off));
    }
    if (!caption.isEmpty()) {
        canvas.setPen(
            FControl->palette().color(state.enabled ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText));
        canvas.drawText(QRect(rect.topLeft() + textAt, text), Qt::AlignVCenter | Qt::TextSingleLine, caption);
    }
}

QColor THmSkinToolButton::FrameColor(const THmSkinState& state) {
    if (state.pressed)
        return QColor(255, 153, 0);
    if (state.hover)
        return QColor(119, 119, 119);
    return QColor(182, 182, 182);
}

void THmSkinToolButton::DrawSkin(QPainter& canvas, const QRect& rect, const THmSkinState& state) {
    canvas.save();
    canvas.setPen(QPen(FrameColor(state), 2));
    canvas.setBrush(Qt::NoBrush);
    // A pen 2 wide reaches 1 pixel to each side of its line, so the rectangle is moved in by 1 to
    // keep the frame inside rect and unclipped. save and restore keep this pen and brush from
    // leaking into later painting.
    canvas.drawRect(rect.adjusted(1, 1, -1, -1));
    canvas.restore();
}

THmSkinQmComboxBtn::THmSkinQmComboxBtn(QWidget* control, QWidget* combo) : THmSkinSpeedBtn(control), m_combo(combo) {}

QString THmSkinQmComboxBtn::FacePart(const THmSkinState& state) {
    return QStringLiteral("png.checkcombox.") + SpeedState(state);
}

void THmSkinQmComboxBtn::DrawSkin(QPainter& canvas, const QRect& rect, const THmSkinState& state) {
    // The button lies inside the combo, so it is filled with the combo's field colour rather than
    // its parent's background.
    canvas.fillRect(rect, m_combo->palette().color(QPalette::Base));
    Stretch(canvas, Part(FacePart(state)), rect);
    DrawGlyphAndCaption(canvas, rect, state);
}

// ---- edits, boxes and combos

void THmSkinEdit::DrawSkin(QPainter& canvas, const QRect& rect, const THmSkinState& /*state*/) {
    DrawBorder(canvas, rect);
}

/// The drop button sits in the combo's holder, the child that is a plain widget.
void THmSkinQmCheckCombox::AttachControl() {
    THmSkinEdit::AttachControl();
    for (QWidget* child : FControl->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        // Comparing meta objects accepts only an exact QWidget and passes over children of a
        // subclass with its own meta object, such as a line edit. The search ends at the first
        // plain child, even if it holds no button, so the button must already exist when the combo
        // is attached.
        if (child->metaObject() != &QWidget::staticMetaObject)
            continue;
        auto* button = child->findChild<QToolButton*>(QString(), Qt::FindDirectChildrenOnly);
        if (!button)
            return;
        // The new skinner belongs to the button, not to the combo, so SkinnerOf finds it when the
        // style paints the button.
        auto* skinner = new THmSkinQmComboxBtn(button, FControl);
        skinner->LoadParts({QStringLiteral("png.checkcombox.normal"), QStringLiteral("png.checkcombox.over"),
                            QStringLiteral("png.checkcombox.down")});
        skinner->AttachControl();
        return;
    }
}

QString THmSkinCheckBox::BoxPart(const THmSkinState& state) {
    // A disabled box takes its picture from another group, "png.inscheckbox", so both groups have
    // to be loaded for the two looks.
    if (state.checked)
        return state.enabled ? QStringLiteral("png.checkbox.checked") : QStringLiteral("png.inscheckbox.partcheck");
    return state.enabled ? QStringLiteral("png.checkbox.normal") : QStringLiteral("png.inscheckbox.uncheck");
}

void THmSkinCheckBox::DrawSkin(QPainter& canvas, const QRect& rect, const THmSkinState& state) {
    FillBackground(canvas, rect);
    DrawPictureCentered(Part(BoxPart(state)), canvas, rect);
}

QString THmSkinRadioButton::BoxPart(const THmSkinState& state) {
    return state.checked ? QStringLiteral("png.radiobutton.checked") : QStringLiteral("png.radiobutton.normal");
}

void THmSkinRadioButton::AttachControl() {
    THmSkinControl::AttachControl();
    if (FControl->palette().color(QPalette::Window) == QApplication::palette().color(QPalette::WindowText))
        SetBackground(FControl, Qt::white);
}

void THmSkinRadioButton::DrawSkin(QPainter& canvas, const QRect& rect, const THmSkinState& state) {
    FillBackground(canvas, rect);
    DrawPictureCentered(Part(BoxPart(state)), canvas, rect);
}

QString THmSkinComboBox::ButtonPart(const THmSkinState& state) {
    // An open list keeps the button in its "down" look even when the mouse has moved off the
    // arrow.
    if (state.pressed || state.dropped)
        return QStringLiteral("png.combox.down");
    if (state.hover)
        return QStringLiteral("png.combox.over");
    return QStringLiteral("png.combox.normal");
}

void THmSkinComboBox::AttachControl() {
    THmSkinControl::AttachControl();
    SetComboOwnerDraw(FControl);
}

void THmSkinComboBox::DrawSkin(QPainter& canvas, const QRect& rect, const THmSkinState& state) {
    DrawBorder(canvas, rect);
    const QPixmap* button = Part(ButtonPart(state));
    if (!button)
        return;
    // The picture is squeezed a little to leave the border visible on the right and at the bottom.
    // In a 100 x 24 combo a 20 wide picture is drawn from x 81 to 98 and y 0 to 22, which is 18 x
    // 23.
    Stretch(
        canvas, button,
        QRect(QPoint(rect.right() + 1 - button->width() + 1, rect.top()), QPoint(rect.right() - 1, rect.bottom() - 1)));
}

// ---- pages, bars and panels

QString THmSkinPageControl::TabSet(bool selected) {
    return selected ? QStringLiteral("png.pagecontrol.selected") : QStringLiteral("png.pagecontrol.normal");
}

QString THmSkinPageControl::PaddedCaption(const QString& caption) {
    // A space is added only where one is missing, so attaching again does not widen the tabs.
    // "Page" becomes " Page " and an empty caption becomes a single space.
    QString padded = caption;
    if (!padded.startsWith(u' '))
        padded.prepend(u' ');
    if (!padded.endsWith(u' '))
        padded.append(u' ');
    return padded;
}

void THmSkinPageControl::AttachControl() {
    THmSkinControl::AttachControl();
    auto* pages = static_cast<QTabWidget*>(FControl);
    // Only pages present at this moment are padded; a caption set later stays as given.
    for (int i = 0; i < pages->count(); ++i)
        pages->setTabText(i, PaddedCaption(pages->tabText(i)));
    QTabBar* bar = pages->tabBar();
    bar->setAttribute(Qt::WA_Hover);
    // A style set on the tab widget does not pass to its children, so the bar needs the style and
    // the hover attribute itself.
    bar->setStyle(THmSkinStyle::instance());
    bar->installEventFilter(this);
}

/// The background band goes under the tabs before the bar paints them.
bool THmSkinPageControl::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::Paint)
        return false;
    auto* bar = qobject_cast<QTabBar*>(watched);
    if (!bar || bar->count() == 0)
        return false;
    // This painter ends when the method returns, before the bar starts its own; returning false
    // then lets the bar paint its tabs over the band.
    QPainter canvas(bar);
    TilePicture(Part(QStringLiteral("png.pagecontrol.bg")), canvas,
                QRect(QPoint(0, 0), QPoint(bar->width() - 1, bar->tabRect(0).bottom() - 2)));
    return false;
}

void THmSkinPageControl::DrawTab(QPainter& canvas, const QRect& rect, bool selected) {
    const QString set = TabSet(selected);
    const QPixmap* left = Part(set + QStringLiteral(".left"));
    const QPixmap* mid = Part(set + QStringLiteral(".mid"));
    const QPixmap* right = Part(set + QStringLiteral(".right"));
    // The tab begins two pixels above its rect: a tab 30 high is painted 32 high from y -2. The
    // middle piece takes the width left between the two ends.
    const QRect tab = rect.adjusted(0, -2, 0, 0);
    TilePicture(left, canvas, QRect(tab.x(), tab.y(), WidthOf(left), tab.height()));
    TilePicture(mid, canvas,
                QRect(tab.x() + WidthOf(left), tab.y(), tab.width() - WidthOf(left) - WidthOf(right), tab.height()));
    TilePicture(right, canvas, QRect(tab.right() + 1 - WidthOf(right), tab.y(), WidthOf(right), tab.height()));
}

void THmSkinPageControl::DrawTabText(QPainter& canvas, const QRect& rect, const QString& text) {
    canvas.setFont(FControl->font());
    // Moving the top down by 8 shifts the centred text about 4 pixels lower. Captions are cut
    // after 80 characters.
    canvas.drawText(rect.adjusted(0, 8, 0, 0), Qt::AlignCenter | Qt::TextSingleLine, text.left(80));
}

void THmSkinStatusBar::AttachControl() {
    THmSkinControl::AttachControl();
    QPalette palette = FControl->palette();
    palette.setColor(QPalette::WindowText, QColor(0xEE, 0xEE, 0xEE));
    FControl->setPalette(palette);
}

void THmSkinStatusBar::DrawSkin(QPainter& canvas, const QRect& rect, const THmSkinState& /*state*/) {
    TilePicture(Part(QStringLiteral("png.common.statusbar.bg")), canvas, rect);
}

void THmSkinStatusBar::DrawSplit(QPainter& canvas, const QRect& panel) {
    // right() is the last column inside the panel, so the split starts in the first column after
    // it.
    DrawPicture(Part(QStringLiteral("png.common.statusbar.split")), panel.right() + 1, panel.top(), canvas);
}

void THmSkinToolBar::AttachControl() {
    THmSkinControl::AttachControl();
    SetBackground(FControl, Qt::white);
}

void THmSkinPanel::AttachControl() {
    THmSkinControl::AttachControl();
    // A panel that was given a colour of its own keeps it; only one still in the default face
    // colour turns white.
    if (FControl->palette().color(QPalette::Window) == ButtonFace())
        SetBackground(FControl, Qt::white);
}

void THmSkinPanel::DrawSkin(QPainter& canvas, const QRect& rect, const THmSkinState& /*state*/) {
    const auto* panel = static_cast<QFrame*>(FControl);
    // The outline is reserved for panels whose layout number equals OutlinedTag and that have a
    // frame; other panels keep just what the base style painted.
    if (ControlTag(panel) != OutlinedTag || panel->frameShape() == QFrame::NoFrame)
        return;
    canvas.save();
    canvas.setPen(Qt::red);
    canvas.drawPolyline(QPolygon({rect.topLeft(), rect.topRight(), rect.bottomRight(), rect.bottomLeft()}));
    canvas.restore();
}
