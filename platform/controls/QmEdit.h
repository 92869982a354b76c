#pragma once

#include <optional>

#include <QLineEdit>

#include "platform/controls/QmControl.h"

/// The kinds of the typed edit; the kinds before heString are numeric.
enum EditKind { heNumeric, heInteger, heCurrency, heString };

/// The typed edit. Numeric kinds take only a number: a sign, digits, and as many decimals as the
/// kind allows (NumericPrec for heNumeric, 2 for heCurrency, none for heInteger); with
/// ThousandSep the number is shown grouped by ',' once entered. MaxLength counts GBK bytes, as
/// the database columns do.
class TQmEdit : public QLineEdit, public TQmControl {
    Q_OBJECT
public:
    explicit TQmEdit(QWidget* parent = nullptr);

    EditKind Kind() const { return m_kind; }
    void SetKind(EditKind kind);
    bool IsNumericKind() const { return m_kind < heString; }
    int NumericPrec() const { return m_numericPrec; }
    void SetNumericPrec(int decimals);
    /// The decimals the kind allows.
    int Decimals() const;
    bool ThousandSep() const { return m_thousandSep; }
    void SetThousandSep(bool on);
    int MaxLength() const { return m_maxLength; }
    /// 0: no limit.
    void SetMaxLength(int bytes);
    int MinLength() const { return m_minLength; }
    void SetMinLength(int bytes) { m_minLength = bytes; }
    /// Limits of a numeric value. With MinAllow (MaxAllow) on, as by default, the limit itself is
    /// admitted; off, only values above (below) it are.
    void SetMin(double min) { m_min = min; }
    void SetMax(double max) { m_max = max; }
    bool MinAllow() const { return m_minAllow; }
    void SetMinAllow(bool allow) { m_minAllow = allow; }
    bool MaxAllow() const { return m_maxAllow; }
    void SetMaxAllow(bool allow) { m_maxAllow = allow; }

    /// The value: the text, for numeric kinds without the thousands separators.
    QString GetAsString() const;
    /// Shows `value`; a number of a numeric kind is rounded to the kind's decimals and grouped
    /// when ThousandSep is on; any other text is shown as it is.
    void SetAsString(const QString& value);
    /// The value as a number; 0 when it is not one.
    double GetAsFloat() const;
    void SetAsFloat(double value);
    qint64 GetAsInteger() const;
    void SetAsInteger(qint64 value);
    /// The re-check after a value was loaded: the text is put in the kind's form again and the
    /// check runs again at the next leave.
    void ReCheck();

    QString valueAsString() const override { return GetAsString(); }
    void setValueAsString(const QString& value) override { SetAsString(value); }
    /// Empty where it may not be, a number of a numeric kind within its limits, a text within its
    /// lengths in GBK bytes.
    QString refusal() const override;

protected:
    void focusOutEvent(QFocusEvent* event) override;

private:
    friend class TQmEditValidator;
    void applyFormat();

    EditKind m_kind = heString;
    int m_numericPrec = 2;
    bool m_thousandSep = false;
    int m_maxLength = 0;
    int m_minLength = 0;
    std::optional<double> m_min;
    std::optional<double> m_max;
    bool m_minAllow = true;
    bool m_maxAllow = true;
};
