#pragma once

#include <QCheckBox>
#include <QPushButton>

#include "platform/controls/QmControl.h"

/// A push button with its caption in `parent`, named `name` for the window's code and its tests.
QPushButton* NamedButton(const char* name, const QString& caption, QWidget* parent);

/// The typed check box: its value is "1" ticked, "0" not.
class TQmCheckBox : public QCheckBox, public TQmControl {
    Q_OBJECT
public:
    explicit TQmCheckBox(QWidget* parent = nullptr);

    QString valueAsString() const override;
    void setValueAsString(const QString& value) override;
    /// Ticked or not, the value is one.
    QString refusal() const override { return QString(); }
};

/// The library's button; its value is its caption.
class TQmBitBtn : public QPushButton, public TQmControl {
    Q_OBJECT
public:
    explicit TQmBitBtn(QWidget* parent = nullptr) : QPushButton(parent) {}

    QString valueAsString() const override { return text(); }
    void setValueAsString(const QString& value) override { setText(value); }
};
