#include "framework/form/ZoomForm.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include <QFont>
#include <QLayout>
#include <QMetaProperty>
#include <QScopeGuard>
#include <QScreen>

#include "framework/form/ControlSort.h"
#include "platform/base/MavuError.h"
#include "platform/controls/QmComboBox.h"

struct TZoomForm::SavedBounds {
    QRect bounds;
    /// The control's font property, invalid when it has none, and the font it held.
    QMetaProperty fontProperty;
    QFont font;
};

struct TZoomForm::DeferredBounds {
    QPointer<QWidget> control;
    int left;
    int top;
    int height;
    int width;
};

namespace {

/// To the nearest integer, halves to even.
int rounded(double value) {
    return static_cast<int>(std::nearbyint(value));
}

QString fourDecimals(double value) {
    return QString::number(value, 'f', 4);
}

bool isClass(const QObject* control, const char* className) {
    return qstricmp(control->metaObject()->className(), className) == 0;
}

/// The control's most derived property named "font" in any letter case, holding a QFont; invalid when none.
QMetaProperty fontProperty(const QObject* control) {
    const QMetaObject* meta = control->metaObject();
    for (int i = meta->propertyCount() - 1; i >= 0; --i) {
        const QMetaProperty property = meta->property(i);
        if (qstricmp(property.name(), "font") == 0 && property.metaType().id() == QMetaType::QFont)
            return property;
    }
    return {};
}

QFont scaledFont(QFont font, double rate) {
    if (font.pointSize() > 0)
        font.setPointSize(std::max(1, rounded(font.pointSize() * rate)));
    else
        font.setPixelSize(std::max(1, rounded(font.pixelSize() * rate)));
    return font;
}

bool layoutHolds(const QLayout* layout, const QWidget* control) {
    for (int i = 0; i < layout->count(); ++i) {
        QLayoutItem* item = layout->itemAt(i);
        if (item->widget() == control || (item->layout() && layoutHolds(item->layout(), control)))
            return true;
    }
    return false;
}

/// A control its parent's layout places, as one aligned to the client area: its bounds are the layout's.
bool placedByLayout(const QWidget* control) {
    const QWidget* parent = control->parentWidget();
    return !control->isWindow() && parent && parent->layout() && layoutHolds(parent->layout(), control);
}

/// A frame of this system (a direct subclass of QFrame that is not one of Qt's own classes) or the
/// dictionary picker: its bounds are set after all its own controls are scaled.
bool isDeferredFrame(const QWidget* control) {
    if (!control->parentWidget() || control->isWindow())
        return false;
    const QMetaObject* meta = control->metaObject();
    const bool ownFrame =
        meta->className()[0] != 'Q' && meta->superClass() && qstricmp(meta->superClass()->className(), "QFrame") == 0;
    return ownFrame || isClass(control, "TfmDictionary");
}

} // namespace

TZoomForm::TZoomForm(QWidget* owner) : QDialog(owner), m_monitor(screen()) {}

void TZoomForm::SetResolutionRate(double percentage) {
    // A percentage of 0 or below would divide the next setting by zero: it is ignored.
    if (percentage <= 0 || fourDecimals(percentage) == fourDecimals(m_oldResolutionRate))
        return;
    m_resolutionRate = percentage / m_oldResolutionRate;
    m_oldResolutionRate = percentage;
    if (fourDecimals(m_resolutionRate) == fourDecimals(1.0))
        return;
    // QWidget's own hiding: QDialog's would end a running modal loop.
    const bool wasVisible = isVisible();
    if (wasVisible)
        QWidget::setVisible(false);
    const auto showAgain = qScopeGuard([this, wasVisible] {
        if (wasVisible)
            QWidget::setVisible(true);
    });
    m_autoResolution = false;
    AdaptForm();
}

void TZoomForm::AdaptForm() {
    if (m_monitor && m_monitor->size() == QSize(1024, 768))
        return;
    std::vector<SavedBounds> saved;
    std::vector<DeferredBounds> deferred;
    try {
        ComputeRates();
        SaveBounds(this, saved);
        std::size_t index = 0;
        ApplyRates(this, saved, index, deferred);
    } catch (const std::exception& error) {
        ApplyDeferredBounds(deferred);
        // what() holds a MavuError's message in UTF-8.
        throw MavuError(QStringLiteral("进行窗体自适应调整时出现错误") + QString::fromUtf8(error.what()));
    }
    ApplyDeferredBounds(deferred);
}

void TZoomForm::ComputeRates() {
    if ((m_parentWindowHeight == 0 || m_parentWindowWidth == 0) && m_monitor) {
        m_parentWindowHeight = m_monitor->size().height();
        m_parentWindowWidth = m_monitor->size().width();
    }
    m_verticalRate = m_resolutionRate;
    m_horizontalRate = m_resolutionRate;
}

void TZoomForm::SaveBounds(QWidget* control, std::vector<SavedBounds>& saved) const {
    SavedBounds entry{control->geometry(), fontProperty(control), QFont()};
    if (entry.fontProperty.isValid())
        entry.font = entry.fontProperty.read(control).value<QFont>();
    saved.push_back(entry);
    for (QWidget* child : ChildControls(control))
        SaveBounds(child, saved);
}

void TZoomForm::ApplyRates(QWidget* control, const std::vector<SavedBounds>& saved, std::size_t& index,
                           std::vector<DeferredBounds>& deferred) {
    const double h = m_horizontalRate;
    const double v = m_verticalRate;
    if (isClass(control, "TDBGridEh"))
        control->setFont(QFont()); // the grid takes its parent's font
    const SavedBounds& entry = saved.at(index++);
    if (!placedByLayout(control)) {
        const QRect& r = entry.bounds;
        const int left = rounded(r.x() * h);
        const int top = rounded(r.y() * v);
        if (isDeferredFrame(control)) {
            deferred.push_back({control, left, top, rounded(control->height() * v), rounded(control->width() * h)});
        } else {
            control->setGeometry(left, top, rounded((r.x() + r.width()) * h) - left,
                                 rounded((r.y() + r.height()) * v) - top);
        }
    }
    if (auto* combo = qobject_cast<TQmComboBox*>(control); combo && isClass(control, "TQmComboBox"))
        combo->SetItemHeight(rounded(combo->ItemHeight() * v));
    if (entry.fontProperty.isValid())
        entry.fontProperty.write(control, scaledFont(entry.font, std::min(h, v)));
    for (QWidget* child : ChildControls(control))
        ApplyRates(child, saved, index, deferred);
}

void TZoomForm::ApplyDeferredBounds(const std::vector<DeferredBounds>& deferred) {
    for (const DeferredBounds& entry : deferred) {
        if (!entry.control)
            continue;
        entry.control->move(entry.left, entry.top);
        entry.control->resize(entry.width, entry.height);
    }
}
