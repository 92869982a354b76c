/*
 * Routes Qt's drawing calls for a control to the skinner object attached to it as a child. Each
 * draw method picks the element it handles, looks up the skinner by its class, packs the option's
 * flags into a THmSkinState and lets the skinner paint. Some cases replace the base drawing,
 * others let the base style paint first and put the skin on top. Where no matching skinner is
 * found, the call falls through to QProxyStyle, so an unskinned widget keeps its normal look. The
 * style itself holds no per-control state, which lets one instance serve many controls.
 */
#include "framework/form/HmSkinStyle.h"

#include <QApplication>
#include <QPainter>
#include <QPointer>
#include <QStyleOption>
#include <QTabBar>

#include "framework/form/HmSkinSubClass.h"

namespace {

// The lookup runs again at each drawing call, so nothing here can outlive a deleted skinner. A
// null widget, a widget without a skinner and a skinner of another class all give nullptr, which
// callers take as "use the base style".
template <typename Skinner> Skinner* SkinnerAs(const QWidget* widget) {
    return dynamic_cast<Skinner*>(THmSkinControl::SkinnerOf(widget));
}

/// The page control's skinner paints the tabs of its bar.
THmSkinPageControl* PageSkinner(const QWidget* widget) {
    // The bar has no skinner of its own: its parent, the tab widget, carries it. A tab bar without
    // a parent ends in SkinnerOf(nullptr) and gives nullptr.
    return qobject_cast<const QTabBar*>(widget) ? SkinnerAs<THmSkinPageControl>(widget->parentWidget()) : nullptr;
}

THmSkinState StateOf(const QStyleOption* option) {
    THmSkinState state;
    state.hover = option->state & QStyle::State_MouseOver;
    state.pressed = option->state & QStyle::State_Sunken;
    state.focused = option->state & QStyle::State_HasFocus;
    state.enabled = option->state & QStyle::State_Enabled;
    state.checked = option->state & QStyle::State_On;
    // focusWidget() is null while no widget of this application has the keyboard focus; speed
    // buttons then show their "over" face.
    state.appFocus = QApplication::focusWidget() != nullptr;
    return state;
}

/// The drop button is pressed or hovered only while the mouse acts on it; State_On is the shown list.
THmSkinState ComboStateOf(const QStyleOptionComplex* option) {
    THmSkinState state = StateOf(option);
    // With the mouse over the text part, the arrow bit is unset, so hover and pressed both become
    // false and the drop button stays "normal" unless the list is open.
    const bool onArrow = option->activeSubControls & QStyle::SC_ComboBoxArrow;
    state.pressed = state.pressed && onArrow;
    state.hover = state.hover && onArrow;
    state.dropped = option->state & QStyle::State_On;
    state.checked = false;
    return state;
}

} // namespace

THmSkinStyle* THmSkinStyle::instance() {
    // A widget does not own the style set on it, so the application object becomes the parent. The
    // QPointer turns null when that parent deletes the style, and a later call then builds a new
    // one instead of returning a dangling pointer.
    static QPointer<THmSkinStyle> style;
    if (!style) {
        style = new THmSkinStyle;
        style->setParent(qApp);
    }
    return style;
}

THmSkinStyle::THmSkinStyle() = default;

void THmSkinStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                                 const QWidget* widget) const {
    switch (element) {
    case PE_PanelLineEdit:
        if (auto* edit = SkinnerAs<THmSkinEdit>(widget)) {
            // An edit without a frame has line width 0 and goes to the base style unchanged, so it
            // gets no skin border.
            if (const auto* frame = qstyleoption_cast<const QStyleOptionFrame*>(option);
                frame && frame->lineWidth > 0) {
                // The option is const, so a copy with line width 0 is passed on: the base style
                // paints the panel without its own frame, and the skin border then goes on top.
                QStyleOptionFrame inside = *frame;
                inside.lineWidth = 0;
                QProxyStyle::drawPrimitive(element, &inside, painter, widget);
                edit->DrawSkin(*painter, option->rect, StateOf(option));
                return;
            }
        }
        break;
    case PE_IndicatorCheckBox:
        if (auto* box = SkinnerAs<THmSkinCheckBox>(widget))
            return box->DrawSkin(*painter, option->rect, StateOf(option));
        break;
    case PE_IndicatorRadioButton:
        if (auto* radio = SkinnerAs<THmSkinRadioButton>(widget))
            return radio->DrawSkin(*painter, option->rect, StateOf(option));
        break;
    case PE_PanelStatusBar:
        if (auto* bar = SkinnerAs<THmSkinStatusBar>(widget))
            return bar->DrawSkin(*painter, option->rect, StateOf(option));
        break;
    case PE_FrameStatusBarItem:
        if (auto* bar = SkinnerAs<THmSkinStatusBar>(widget))
            return bar->DrawSplit(*painter, option->rect);
        break;
    default:
        break;
    }
    QProxyStyle::drawPrimitive(element, option, painter, widget);
}

void THmSkinStyle::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                               const QWidget* widget) const {
    switch (element) {
    case CE_PushButton:
        if (auto* button = SkinnerAs<THmSkinButton>(widget))
            return button->DrawSkin(*painter, option->rect, StateOf(option));
        break;
    case CE_TabBarTabShape:
        if (auto* pages = PageSkinner(widget))
            return pages->DrawTab(*painter, option->rect, option->state & State_Selected);
        break;
    case CE_TabBarTabLabel:
        if (auto* pages = PageSkinner(widget)) {
            // Only QStyleOptionTab carries the caption; with another option type the base style
            // draws the label.
            if (const auto* tab = qstyleoption_cast<const QStyleOptionTab*>(option))
                return pages->DrawTabText(*painter, option->rect, tab->text);
        }
        break;
    case CE_ShapedFrame:
        if (auto* panel = SkinnerAs<THmSkinPanel>(widget)) {
            // The base frame comes first because the panel's DrawSkin adds at most an outline and
            // would otherwise be painted over.
            QProxyStyle::drawControl(element, option, painter, widget);
            return panel->DrawSkin(*painter, option->rect, StateOf(option));
        }
        if (auto* memo = SkinnerAs<THmSkinEdit>(widget)) {
            const auto* frame = qstyleoption_cast<const QStyleOptionFrame*>(option);
            if (frame && frame->frameShape != QFrame::NoFrame)
                return memo->DrawSkin(*painter, option->rect, StateOf(option));
        }
        break;
    default:
        break;
    }
    QProxyStyle::drawControl(element, option, painter, widget);
}

void THmSkinStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                                      const QWidget* widget) const {
    if (control == CC_ToolButton) {
        if (auto* tool = SkinnerAs<THmSkinToolButton>(widget)) {
            // The skin here is only a frame, so the base style must paint icon and text first. The
            // speed button below paints its whole face itself and skips the base call.
            QProxyStyle::drawComplexControl(control, option, painter, widget);
            return tool->DrawSkin(*painter, option->rect, StateOf(option));
        }
        if (auto* speed = SkinnerAs<THmSkinSpeedBtn>(widget))
            return speed->DrawSkin(*painter, option->rect, StateOf(option));
    } else if (control == CC_ComboBox) {
        if (auto* combo = SkinnerAs<THmSkinComboBox>(widget)) {
            // The base style paints the whole combo first; the skin then covers its border and
            // drop button.
            QProxyStyle::drawComplexControl(control, option, painter, widget);
            return combo->DrawSkin(*painter, option->rect, ComboStateOf(option));
        }
    }
    QProxyStyle::drawComplexControl(control, option, painter, widget);
}

QSize THmSkinStyle::sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& size,
                                     const QWidget* widget) const {
    // The base result is kept for the width, which depends on the caption; only a skinned tab's
    // height is replaced.
    QSize result = QProxyStyle::sizeFromContents(type, option, size, widget);
    if (type == CT_TabBarTab && PageSkinner(widget))
        result.setHeight(THmSkinPageControl::TabHeight);
    return result;
}
