#pragma once

#include "platform/controls/PickerFrames.h"
#include "platform/memtable/Rows.h"

class TQmEdit;

/// The security code entry: a report code looked up among the cached securities, limited to
/// markets and security types; the name of the security found shows beside the code. Its value
/// is the typed report code; CheckExist refuses a code that names no listed security.
class TfmWzStockCode : public TfmBase {
    Q_OBJECT
public:
    explicit TfmWzStockCode(QWidget* parent = nullptr);

    /// Markets allowed, a ','-list; all when empty.
    void SetMarkets(const QString& markets) { m_markets = splitCodes(markets); }
    QString Markets() const { return m_markets.join(QLatin1Char(',')); }
    /// Security types allowed, a ','-list; all when empty.
    void SetStockTypeLimit(const QString& types) { m_typeLimit = splitCodes(types); }
    /// Security types refused, a ','-list.
    void SetStockTypeExcept(const QString& types) { m_typeExcept = splitCodes(types); }
    /// Asset classes allowed, a ','-list; all when empty.
    void SetAssetClassLimit(const QString& classes) { m_assetClasses = splitCodes(classes); }
    /// Business classes allowed, a ','-list: a security is listed when it trades in one of them; all when empty.
    void SetBusinClassLimit(const QString& classes) { m_businClasses = splitCodes(classes); }
    /// The longest code in bytes; 0 no limit.
    void SetCodeLength(int bytes);
    bool CheckExist() const { return m_checkExist; }
    void SetCheckExist(bool on) { m_checkExist = on; }

    /// Looks the typed code up again.
    void Refresh();
    /// The inter code of the security found; empty when none.
    QString GetInterCode() const { return m_found.vc_inter_code; }
    /// Shows the report code of the listed security `interCode`; nothing when it is not listed.
    void SetInterCode(const QString& interCode);
    /// The security found; the empty row when none.
    RStockInfo Stock() const { return m_found; }
    void SetReadOnly(bool readOnly) override;

    QString valueAsString() const override;
    void setValueAsString(const QString& value) override;
    /// Besides an empty code where it may not be, a code that must exist and is not listed.
    QString refusal() const override;

private:
    bool listed(const RStockInfo& stock) const;
    /// The first listed security of report code `code`, in inter-code order; the empty row when none.
    RStockInfo lookup(const QString& code) const;
    void showStock(const RStockInfo& stock);

    QStringList m_markets;
    QStringList m_typeLimit;
    QStringList m_typeExcept;
    QStringList m_assetClasses;
    QStringList m_businClasses;
    bool m_checkExist = false;
    RStockInfo m_found;
    TQmEdit* m_code;
    QLabel* m_name;
};
