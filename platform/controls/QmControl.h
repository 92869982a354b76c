#pragma once

#include <functional>
#include <utility>

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

class QObject;
class QWidget;

/// What every typed control and picker of the control library offers the dialog templates: the
/// binding it carries (HelpKeyword: "FIELD|KEYFLAG|COLUMN" in edit dialogs, "FIELD|OP|QUOTE|COLUMN"
/// in query dialogs), its Tag, its value as text, and its check.
///
/// A control keeps the result of its last check. The check runs when the operator leaves the
/// control after a change, and at once through validate(); reset() makes it run again at the
/// next leave. The check is the control's own rule (empty value, limits) followed by the owner's
/// validation handler; a refused check keeps the focus in the control. A handler that refuses
/// tells the operator why itself; what the own rule refuses is said by refusal().
class TQmControl {
public:
    using ChangeHandler = std::function<void()>;
    /// Returns false to refuse the value.
    using ValidateHandler = std::function<bool()>;

    virtual ~TQmControl() = default;

    QString helpKeyword() const { return m_helpKeyword; }
    void setHelpKeyword(const QString& keyword) { m_helpKeyword = keyword; }
    int tag() const { return m_tag; }
    void setTag(int tag) { m_tag = tag; }

    /// The value as the templates bind it (a code, a ','-list of codes, a number text, "1"/"0").
    virtual QString valueAsString() const = 0;
    virtual void setValueAsString(const QString& value) = 0;
    /// The value taken from '|'-column `column` of the chosen items; controls without item
    /// columns give their value.
    virtual QString columnValue(int column) const;
    virtual void setColumnValue(int column, const QString& value);

    bool allowEmpty() const { return m_allowEmpty; }
    void setAllowEmpty(bool allow) { m_allowEmpty = allow; }

    void setOnChange(ChangeHandler handler) { m_onChange = std::move(handler); }
    bool hasOnChange() const { return static_cast<bool>(m_onChange); }
    /// Runs the change handler, when there is one.
    void change() const;
    void setOnValidate(ValidateHandler handler) { m_onValidate = std::move(handler); }
    bool hasOnValidate() const { return static_cast<bool>(m_onValidate); }

    /// Forgets the last check: it runs again when the control is next left, and when its window
    /// validates its controls.
    void reset() {
        m_checked = false;
        m_checkOwed = true;
    }
    /// Runs the check now and keeps its result.
    bool validate();
    /// The result of the last check (true before any).
    bool lastCheck() const { return m_lastCheck; }
    /// True when the operator changed the value, or the window reset the check, since the last
    /// check. A value set by code owes no check: a window converting its values before it saves
    /// does not run its checks on them again.
    bool checkOwed() const { return m_checkOwed; }

    /// Why the control's own rule refuses its value, to follow its caption ("不能为空！",
    /// "不能大于100！"); empty when the rule accepts it. By default only an empty value is refused,
    /// unless allowed.
    virtual QString refusal() const;
    /// The whole text shown when the own rule refuses the value, where the window gives one;
    /// empty: the caption followed by refusal().
    QString checkMessage() const { return m_checkMessage; }
    void setCheckMessage(const QString& message) { m_checkMessage = message; }

protected:
    /// The operator changed the value: it is checked again on leaving, the change handler runs.
    void userChanged();
    /// Code set the value: it is checked again on leaving.
    void valueSet() { m_checked = false; }
    /// The focus left `self` for `reason`: runs the check when the value changed since the last
    /// one, and takes the focus back when it refuses. Opening a popup or leaving the window is not
    /// leaving the control.
    void focusLeft(QWidget* self, Qt::FocusReason reason);

private:
    QString m_helpKeyword;
    int m_tag = 0;
    bool m_allowEmpty = true;
    bool m_checked = false;
    bool m_checkOwed = false;
    bool m_lastCheck = true;
    QString m_checkMessage;
    ChangeHandler m_onChange;
    ValidateHandler m_onValidate;
};

/// Rows (code, name) that a picker's owner supplies for lists the cached tables do not hold.
using TPickerSource = std::function<QList<QPair<QString, QString>>()>;

/// The control interface of a widget, or nullptr when it is not one of the library's controls.
TQmControl* qmControl(QObject* object);

/// Field `index` (from 0) of `text` split at `separator`; empty when there is no such field.
QString qmGetCol(const QString& text, int index, QChar separator = QLatin1Char('|'));
/// The non-empty parts of a ','-list, trimmed.
QStringList splitCodes(const QString& list);
