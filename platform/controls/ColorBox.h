#pragma once

#include <QColor>
#include <QComboBox>

#include "platform/controls/QmControl.h"

/// The colour box: a list of the sixteen standard colours. Its value is the chosen colour's name
/// ("clRed"), or "$00BBGGRR" in hexadecimal for a colour outside the list.
class TColorBox : public QComboBox, public TQmControl {
    Q_OBJECT
public:
    explicit TColorBox(QWidget* parent = nullptr);

    /// The chosen colour; black when none is chosen.
    QColor Selected() const;
    /// Chooses `color`, adding it to the list when it is no standard colour.
    void SetSelected(const QColor& color);

    QString valueAsString() const override;
    /// A name or hexadecimal form chooses its colour; any other text chooses nothing.
    void setValueAsString(const QString& value) override;

protected:
    void focusOutEvent(QFocusEvent* event) override;
};

/// The name of `color`: its standard name, else "$00BBGGRR".
QString ColorToString(const QColor& color);
/// The colour of a standard name or a "$00BBGGRR" text; an invalid colour for any other text.
QColor StringToColor(const QString& text);
