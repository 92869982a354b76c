#pragma once

#include <functional>
#include <initializer_list>
#include <utility>
#include <vector>

#include <QString>
#include <QStringList>

#include "framework/form/QMForm.h"
#include "holdings/positions/dialogs/StockDialogSetup.h"

class QGridLayout;
class QPushButton;
class TQMQuery;
class TQmDateTimePicker;
class TQmEdit;
class TfmCombi;
class TfmDictionary;
class TfmFund;
class TfmListFrame;
class TfmWzStockCode;
class TfrmSummary;
struct TStockBusiness;

/// The named texts of an operation packet, in packet order.
using TFutruePacket = std::vector<std::pair<QString, QString>>;
/// Replaces the value of `name`, or appends it.
void SetPacketItem(TFutruePacket& packet, const QString& name, const QString& value);

/// What the four futures dialogs share: the modes (check with a re-entry number, else modify with a pending
/// number, else new), the position pickers with their cascade, the presets, the shared OK checks, the
/// comparison with the pending row, the service call with its review notice and the replacement of a pending
/// row.
class TfrFutrueOpDialog : public TQMForm {
    Q_OBJECT
public:
    TfmFund* fmFund;
    TfmCombi* fmCombi;
    TfmListFrame* fmStockHolder;
    TfmListFrame* fmSeat;
    TfmWzStockCode* fmWzSC;
    TQmDateTimePicker* fmEnableDate;
    TfmDictionary* fmdctnryInvestType;
    TfmListFrame* fmdctnryDictHoldType;
    TfrmSummary* frmsummary;
    QPushButton* btnOk;
    QPushButton* btnCancel;

    /// Set by the caller after construction: the holding detail, the pending memo, the modify flag.
    int DetailId = 0;
    QString Memo;
    bool ModifyFlag = false;

    /// What the dialog opened with.
    const TStockDialogSetup& Setup() const { return m_setup; }
    bool checkMode() const { return m_setup.CheckBusinNo != 0; }
    bool modifyMode() const { return !checkMode() && m_setup.BusinNo != 0; }
    /// True when the caller should refresh its list.
    bool Done() const { return m_done; }
    int BusinessDate() const { return m_businessDate; }

    bool fmFundValidate();
    virtual bool fmCombiValidate();
    virtual bool fmStockHolderValidate();
    bool fmEnableDateValidate();
    virtual bool fmWzSCValidate() = 0;
    virtual void qmbtnOkClick() = 0;
    /// Frees the source pickers (the re-entry review of a locked dialog).
    void UnlockPickers();

protected:
    /// `creditOnly` limits the combis to foreign-futures asset units; `contractsSql` lists the contracts, code and
    /// status first.
    TfrFutrueOpDialog(QWidget* owner, const TStockDialogSetup& setup, bool creditOnly, const QString& contractsSql);

    /// Creates the shared controls and binds their handlers; `layout` takes them in order.
    void buildShared(const QString& okName, const QString& investCaption = QStringLiteral("投资类型:"));
    QGridLayout* formGrid() const { return m_grid; }
    /// Adds a control to the next cell of the dialog's grid (two per line).
    void place(QWidget* control);
    /// A caption and its control on one cell.
    void placeLabelled(QStringView caption, QWidget* control);
    void finishLayout();
    /// A grouped number box of `kind` (`decimals` for heNumeric).
    TQmEdit* NumberEdit(const char* name, int kind, int decimals = 0);
    /// The pickers in cells, then the captioned rows, then `box` when given, then the remark and the buttons.
    void layOut(std::initializer_list<QWidget*> pickers,
                std::initializer_list<std::pair<const char16_t*, QWidget*>> rows, QWidget* box = nullptr);
    /// cost = price × amount × `factor` (the multiplier, signed); emptied when a box holds no number.
    static void SetProductCost(const TQmEdit* amount, const TQmEdit* price, TQmEdit* cost, double factor);
    /// The available quantity (current - frozen + unfrozen) of the position the pickers name on the enable date.
    double positionAvailable() const;
    /// The combis of the fund the operator may operate (review in check mode).
    QStringList combiItems(const QString& fundId) const;
    /// Fund picker read-only; combi, stockholder, contract, seat, invest type and flag disabled.
    void LockPickers();

    /// Shared FormShow steps before the presets; then the preset chain (true when all of it was placed).
    void showShared(const QString& key1, const QString& key2);
    bool placePresets();
    /// The remark of the modify caller's memo without the name of `code` (the whole memo of a batch row).
    void presetRemark(int code);
    /// The invest-type picker `picker` limited to the combi's futures invest type when it has one.
    void applyFuturesInvestType(const QString& combiId, TfmDictionary* picker) const;
    /// Contract entry (mode 1 only), position flag, invest type and seat owe their checks again.
    void ResetDependentPickers(int mode);
    /// The stockholders of the fund in the contract's market, the default account chosen and checked.
    void fillStockholders();
    void fillSeats();
    /// The stock-type right of the chosen account (refused when it fails), its seats loaded either way.
    bool accountSeatsEither();
    /// After the fund choice, once the business date is known.
    virtual void fundChosen() {}
    virtual void ShowHoldingInfo() {}

    /// Shared OK checks of the fund, the enable date (later dates allowed unless `noLater`), combi, stockholder,
    /// seat, invest type and contract.
    bool checkShared(bool noLater = false);
    bool refuse(const QString& message, QWidget* focus);
    /// Reads the pending row and compares: "复核失败(" + mismatches + ")" when any differ.
    bool compareWithPending(const QString& sql,
                            const std::function<std::vector<std::pair<bool, QString>>(TQMQuery&)>& items);
    /// The shared items of the comparison: fund, enable date, combi, stockholder, seat, invest type, flag.
    std::vector<std::pair<bool, QString>> sharedItems(TQMQuery& row,
                                                      const QString& combiWord = QStringLiteral("组合编号"),
                                                      const QString& investWord = QStringLiteral("投资类型")) const;
    /// "复核确认的" + word + "不符;" when `differs`.
    static std::pair<bool, QString> Mismatch(bool differs, QStringView word);
    static QString RowText(TQMQuery& row, const char* field);
    static double RowNumber(TQMQuery& row, const char* field);
    /// 20901 "1": the question; true to go on.
    static bool confirm(const QString& question);
    /// The packet of step 10 with the dialog's code, amounts and memo.
    TFutruePacket commonPacket(int code, const QString& amount, const QString& price, const QString& cost) const;
    /// Sends the packet; a refusal shows `failure` with the reply. A queued operation notifies the reviewers
    /// (`noticeCode`, `title`) and clears the refresh flag; true when the dialog may close.
    bool SendOperation(const QString& service, const TFutruePacket& packet, const QString& failure,
                       const QString& noticeCode, const QString& title, const QString& combiId);
    /// Writes the record over the pending row (ModifyStockBusiness).
    bool SaveModifiedOperation(const std::function<void(TStockBusiness&)>& fill);
    /// The record's position, code, enable date, memo and detail id as the pickers give them; the date is the
    /// fund's business date, the target invest type "1".
    void fillPosition(TStockBusiness& business, int code) const;
    /// The record's amount, price and cost from the boxes, the adjust flag "0" without a cost.
    static void fillAmounts(TStockBusiness& business, const TQmEdit* amount, const TQmEdit* price, const TQmEdit* cost);
    /// The memo of `code`: its name, ":" and the remark, cut to 64 bytes.
    QString memoText(int code) const;
    /// The re-entry matched or the replacement was written: refresh flag and OK.
    void closeOn(bool succeeded);

    /// Field `field` of the contract's row of the contract list; "" when the contract is not listed.
    QString contractField(const QString& interCode, int field) const;
    bool contractListed(const QString& interCode) const;
    /// A row of tstockinfo has the inter code (bound).
    static bool securityListed(const QString& interCode);

    QString combiId() const;
    QString combiName() const;
    QString fundName() const;
    QString positionFlag() const;

    TStockDialogSetup m_setup;
    bool m_creditOnly;
    bool m_done = false;
    bool m_loading = false;
    int m_businessDate = 0;
    QString m_foreignFutures;        ///< 60543
    QStringList m_combiFuturesTypes; ///< "combi id|futures invest type"
    QStringList m_contracts;

private:
    QGridLayout* m_grid = nullptr;
    int m_cell = 0;
};
