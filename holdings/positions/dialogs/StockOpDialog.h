#pragma once

#include <functional>
#include <utility>
#include <vector>

#include <QString>
#include <QVariant>

#include "framework/form/QMForm.h"
#include "holdings/positions/dialogs/StockDialogSetup.h"

class QMenu;
class QPushButton;
class TQMQuery;
class TfmCombi;
class TfmDictionary;
class TfmFund;
class TfmListFrame;
class TfmWzStockCode;
class TfrmSummary;
struct RStockInfo;
struct TGetStockInfo;
struct TQuantityEntry;

/// The named text values of a statement's binds.
using TSqlBinds = std::vector<std::pair<QString, QString>>;
/// The statement with each bind written in through the quoting routine, as the log shows it.
QString RenderBinds(const QString& sql, const TSqlBinds& binds);
/// The first value of a select run with `binds`; 0 without a row. Raises on a database error.
QVariant BoundValue(const QString& sql, const TSqlBinds& binds);
/// The rows of a select run with `binds`, each its fields joined by '|'. Raises on a database error.
QStringList BoundRows(const QString& sql, const TSqlBinds& binds);
/// Runs `change` on every row of the open query, keeping the current row (the first when it is gone).
void ForEveryRow(TQMQuery& query, const std::function<void()>& change);
/// The check menu of a grid: "全选" (0), "反选" (1) and "撤消选择" (2), each calling `select` with its number.
void AddCheckMenu(QMenu* menu, const std::function<void(int how)>& select);
/// The check mark a row holding `checked` gets from the menu's choice `how`.
bool CheckAfter(int how, bool checked);
/// Opens `query` on the select with `binds`; the query is closed first.
void OpenBound(TQMQuery& query, const QString& sql, const TSqlBinds& binds);

/// Host message 432/1 to every operator: the operation `code` numbered `businNo` (a batch's number for a batch of
/// `rows` rows) of the fund and combi waits for review. A failure is ignored: the operation stays queued.
void SendStockReviewNotice(const QString& code, const QString& businNo, const QString& fundId, const QString& combiId,
                           const QString& title, int rows = 1);

/// The fund, combi, stockholder and seat pickers of an operation dialog, named and captioned.
struct TPositionPickers {
    TfmFund* fund;
    TfmCombi* combi;
    TfmListFrame* stockholder;
    TfmListFrame* seat;
};
TPositionPickers MakePositionPickers(QWidget* dialog);

/// The shared part of the security adjust and freeze dialogs: the modes (check with a re-entry number, else
/// modify with a pending number, else new), the position pickers with their cascade, the investment-type rules,
/// the position presets, the review notice and the read of the pending row.
class TfrStockOpDialog : public TQMForm {
    Q_OBJECT
public:
    TfmFund* fmFund;
    TfmCombi* fmCombi;
    TfmListFrame* fmStockHolder;
    TfmListFrame* fmSeat;
    QWidget* pnlInvest;
    TfmDictionary* fmInvestType;
    TfmWzStockCode* fmWzSC;
    TfrmSummary* frmsummary;
    QPushButton* btnOk;
    QPushButton* btnCancel;

    /// The modify caller's pending memo, set before the showing.
    QString Memo;

    /// What the dialog opened with.
    const TStockDialogSetup& Setup() const { return m_setup; }
    bool checkMode() const { return m_setup.CheckBusinNo != 0; }
    bool modifyMode() const { return !checkMode() && m_setup.BusinNo != 0; }
    /// True when the caller should rebuild its list.
    bool Done() const { return m_done; }
    int BusinessDate() const { return m_businessDate; }

    bool fmFundValidate();
    bool fmStockHolderValidate();

protected:
    TfrStockOpDialog(QWidget* owner, const TStockDialogSetup& setup);

    /// Builds the shared controls and binds their handlers; the dialog lays them out.
    void buildPickers();
    /// List mode 3 in check mode, else 1; the invest types of stock type "R" in market "7" left out.
    void preparePickers();

    virtual void ShowHoldingInfo() = 0;
    /// The security cleared when asked, then the check of the investment type or the seat again.
    virtual void RevalidateDownstream(bool clearCode);
    virtual bool fmCombiValidate() = 0;
    virtual bool fmWzSCValidate() = 0;
    /// After a fund change, once the business date is known.
    virtual void fundChosen() = 0;
    /// Whether the presets may set the security besides the source combi's stock-type right (a transfer also
    /// tests the target combi chosen); messages only logged.
    virtual bool presetSecurityAllowed(const QString&) const { return true; }

    /// Shows the investment-type panel when types are used, with the combi's type, changeable as allowed.
    void ApplyCombiInvestType();
    /// The same for the panel and picker of another combi.
    static void applyInvestType(const QString& combiId, QWidget* panel, TfmDictionary* picker);
    /// The combi's stock-type rights as the security picker's limit.
    void limitStockTypes();
    /// Limits the investment types to those of the security's type, keeping the chosen one where it can.
    void limitInvestTypes(const RStockInfo& stock) { limitInvestTypes(fmInvestType, stock); }
    static void limitInvestTypes(TfmDictionary* picker, const RStockInfo& stock);
    /// The order-side stockholders of the fund and combi in the security's market; the default one chosen.
    void fillStockholders(const RStockInfo& stock);
    /// The seats of the chosen account in the security's market for the combi; the first one chosen.
    void fillSeats();
    /// Whether the chosen account may hold the security's type for the combi in `role` (messages as the presets
    /// allow); its seats are listed either way.
    bool accountSeats(int role);
    /// The investment type the security's type forces, or the combi's settings again when the force ends.
    void applyForcedInvestType(const RStockInfo& stock);
    /// The quantity decimals of the security's type (at least 2 for "F" and "U").
    static int quantityDecimals(const RStockInfo& stock);
    /// A picker's check again (its validation handler runs now).
    static void reset(QWidget* picker);
    /// Runs `downstream` unless a cascade is already running it, in which case the panel is refreshed.
    void cascade(const std::function<void()>& downstream);

    /// The presets of fund, combi, security, stockholder and seat; false at the first one skipped or failing
    /// (with `stopOnTypeOne` also at a security of the types "A" and "x").
    bool presetPosition(bool stopOnTypeOne = false);
    /// The messages of an empty fund, combi, stockholder, seat or investment type (each focusing its picker).
    bool checkFund();
    bool checkPositionKeys();
    /// The checks of checkFund, an empty effective date ("发生日期不能为空!", focusing `datePicker` when it is
    /// enabled) and checkPositionKeys.
    bool checkDatedKeys(const QString& enableDate, QWidget* datePicker);
    /// The fund's business and settlement dates in `picker`, the business date chosen; enabled when they differ.
    void fillFundDates(TfmDictionary* picker);
    /// The security is a row of tstockinfo (the code bound as typed).
    static bool securityListed(const QString& interCode);
    /// The figures of the chosen fund, account and seat in `combi` for the security and investment type.
    TGetStockInfo positionInfo(const QString& date, const QString& combi, const QString& interCode,
                               const QString& investType) const;
    /// A quantity operation `code` of the chosen position on the fund's business date: effective date, amount
    /// text, investment type and memo as given, no expiry.
    TQuantityEntry quantityEntry(int code, const QString& enableDate, const QString& amountText,
                                 const QString& investType, const QString& memo) const;
    /// The check of the investment-type picker again when its panel is shown and it is enabled, else the seat's.
    void resetInvestOrSeat();
    /// A seat chosen: the investment type's check again when its picker is shown and enabled, else the panel.
    bool seatChosen();
    /// A combi chosen in a dialog that takes the combi's security types but "R", "v", "W" and "17": its investment
    /// settings, then the security cleared and the checks after it again.
    bool combiChosen();
    /// The modify caller's memo without the business name of `code` and the character after it, as the remark.
    void presetRemark(int code);
    /// The investment type of the position: the picker's when its panel is shown, else `derived`.
    QString investTypeOr(const QString& derived) const;
    bool investPanelShown() const;
    QString combiId() const;
    QString fundName() const;
    QString combiName() const;
    /// Host message 432/1 to every operator; a failure is ignored.
    void SendReviewNotice(const QString& code, const QString& businNo, const QString& title) const;
    /// Reads the pending row of the re-entry and hands it to `compare`; "查询原操作记录失败!" on a read error.
    bool readPending(const QString& sql, const std::function<bool(TQMQuery&)>& compare) const;
    /// Shows "复核失败(" + list + ")" when the list is not empty.
    static bool reportMismatches(const QString& mismatches);
    /// A re-entry that matched or a replacement that was written: Done, and the dialog closes with OK.
    void closeOn(bool succeeded);
    /// The dialog's own steps at the end of an OK press.
    struct TOkEnd {
        std::function<bool()> compareReentry; ///< a re-entry against its pending entry; true on a match
        std::function<QString()> question;    ///< the confirmation asked when 20901 is "1"
        std::function<bool()> ready;          ///< checks after the question; none when empty
        std::function<void()> record;         ///< records a new entry
        std::function<bool()> modifyPending;  ///< replaces the pending entry; true when written
    };
    /// The end of an OK press: a re-entry closes on a match; otherwise the question (when 20901 is "1") and the
    /// checks must pass, then a new entry is recorded (Done) or the pending entry replaced and the dialog closed.
    void finishOk(const TOkEnd& end);
    /// After a recorded operation: closes with OK when 20902 is "1".
    void closeAfterRecording();

    TStockDialogSetup m_setup;
    bool m_done = false;
    int m_businessDate = 0;
    bool m_forcedInvestType = false;
    bool m_showMessages = false;
    QString m_combiWord; ///< 61054

private:
    bool m_cascading = false;
};
