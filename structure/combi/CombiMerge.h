#pragma once

#include <vector>

#include <QString>

#include "framework/form/QMForm.h"
#include "platform/controls/PickerCombos.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QStackedWidget;
class QTableWidget;
class TQmEdit;
class TfmWzStockCode;
class Tqmcheckcombo;

/// One position of the source combi, a candidate or selected for the merge.
struct TMergeRow {
    QString VC_INTER_CODE;
    QString VC_REPORT_CODE;
    QString VC_STOCK_NAME;
    double CCL = 0;
    double SZ = 0;
    QString VC_BIND_SEAT;
    QString VC_STOCKHOLDER_ID;
    QString C_MARKET_NO;
    QString C_INVEST_TYPE;
    QString C_POSITION_FLAG;
    QString en_merge_ratio;

    /// The same position: inner code, position flag, stockholder and seat.
    bool samePosition(const TMergeRow& other) const;
};

/// What the check of a position for the current combi found.
enum TMergeCheck { mcPassed, mcRefusedAccount, mcRefusedSecurity };

/// The source combis a merge may take from: the operator's unexpired combis of futures investment type 'a' or
/// 'b', the current combi left out.
class TMergeSourceCombox : public TCombiCombox {
public:
    using TCombiCombox::TCombiCombox;
    void SetExcludedCombi(const QString& combi) { m_excluded = combi; }

protected:
    QList<TSearchItem> loadItems() const override;

private:
    QString m_excluded;
};

/// "组合合并": moves positions of a source combi into the current combi through svc_merge, single positions or
/// the whole combi at a ratio; every position is checked against the current combi first.
class TfrmCombiMerge : public TQMForm {
    Q_OBJECT
public:
    TfrmCombiMerge(const QString& fundId, const QString& combiId, QWidget* owner = nullptr);

    QLineEdit* edtCurFund;
    QLineEdit* edtCurCombi;
    TFundCombox* cboSrcFund;
    TMergeSourceCombox* cboSrcCombi;
    QComboBox* cboMergeType;
    QStackedWidget* pgcMerge;
    Tqmcheckcombo* cboAssetClass;
    QCheckBox* chkHideZero;
    TfmWzStockCode* fmStockCode;
    QPushButton* btnAdd;
    QPushButton* btnSelect;
    QPushButton* btnUnselect;
    QPushButton* btnSelectAll;
    QPushButton* btnUnselectAll;
    QTableWidget* dbgSource;
    QTableWidget* dbgTarget;
    TQmEdit* edtRatio;
    QTableWidget* dbgSource2;
    QPushButton* btnOk;
    QPushButton* btnCancel;

    /// The holdings of a combi, limited by the asset classes and, with `hideZero`, to positive quantities.
    std::vector<TMergeRow> LoadHoldings(const QString& combiId, bool hideZero) const;
    /// Whether the current combi may take the position (its stockholder and seat, across funds, and the
    /// security); the refusal's message in `msg`.
    TMergeCheck CheckRow(const TMergeRow& row, QString& msg) const;
    void SourceCombiChanged();
    void SelectCurrent();
    void SelectAll();
    void UnselectCurrent();
    void UnselectAll();
    void btnAddClick();
    void ReloadCandidates();
    void btnOkClick();

    const std::vector<TMergeRow>& Candidates() const { return m_candidates; }
    const std::vector<TMergeRow>& Selected() const { return m_selected; }

protected:
    void FormShow() override;

private:
    void buildLayout();
    bool wholeCombi() const;
    QString ratioText() const;
    /// Appends the row to the selection when it passes the check, else warns.
    bool selectRow(TMergeRow row, QString& msg);
    void showLists();
    QString mergePacket() const;

    QString m_fundId;
    QString m_combiId;
    std::vector<TMergeRow> m_candidates;
    std::vector<TMergeRow> m_selected;
};

/// Opens the merge dialog modally for the current combi: 1 on OK, 0 on cancel, 255 after the message of an
/// error.
int ShowCombiMerge(const QString& fundId, const QString& combiId);
