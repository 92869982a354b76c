#pragma once

#include <exception>
#include <functional>

#include <QString>
#include <QStringList>

#include "framework/form/QMForm.h"
#include "platform/controls/GridRecords.h"

class QCheckBox;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QWidget;
class TDBGridEh;
class TQMQuery;
class TQmComboBox;
class TQmDataSet;
class TqmPackage;
class TQmDateTimePicker;
class TfmListFrame;

/// "资金可用批量业务": moves available cash from several source asset units into one target unit in one request
/// (svc_MvEnCash "181"), driven by a transfer group, and gives such moves back in whole or in part ("182"); lists
/// the open moves and the moves of a date range, and keeps the transfer groups. Only funds whose market type is
/// not '1' take part in its lists. The grids' choice columns hold '0' for a chosen row.
class TfrmMoveEnableAsset : public TQMForm {
    Q_OBJECT
public:
    explicit TfrmMoveEnableAsset(QWidget* owner = nullptr);

    QTabWidget* pg1;
    QWidget* ts1;
    QWidget* ts2;
    QWidget* ts3;
    QWidget* MoveCombiSet;
    // ts1: the move.
    TQmComboBox* cbbMoveGroup;
    TfmListFrame* fmFund1;
    TfmListFrame* fmAsset1;
    TQmComboBox* fmCurrency;
    TfmListFrame* fmFund2;
    TfmListFrame* fmAsset2;
    TQMQuery* qryCash;
    TDBGridEh* dbehCash;
    TQMQuery* qryCashIn;
    TDBGridEh* dbgrdh1;
    QPushButton* btnRefresh;
    QPushButton* btnMove;
    // ts2: the roll-back.
    TQmComboBox* cbbgroupback;
    TfmListFrame* fmFundBack;
    QLineEdit* BackRate;
    TQMQuery* qryCashBus;
    TDBGridEh* dbehCashBus;
    QPushButton* btnReback;
    QPushButton* btnBackRefresh;
    QPushButton* btnBackCancel;
    // ts3: the history.
    TQmDateTimePicker* dtpBegin;
    TQmDateTimePicker* dtpEnd;
    TfmListFrame* fmFundHis;
    TfmListFrame* fmAssetHis;
    QCheckBox* chkNotBack;
    QCheckBox* chkBacked;
    QPushButton* btnQuery;
    TQMQuery* qryCashM;
    TDBGridEh* DBGridEh1;
    // MoveCombiSet: the transfer groups.
    TQMQuery* cmbqry;
    TDBGridEh* mcdb;
    QPushButton* btnNewGroup;
    QPushButton* btnModifyGroup;
    QPushButton* btnDeleteGroup;

    double GroupMoveRate = 0;
    bool FundRefreshing = false;
    QString BackGroupFundIds;
    QString BackGroupOutAssets;
    QString BackGroupInAsset;
    QString BackGroupTargetFund;

    void FormCreate();
    void LoadMoveGroups();
    void LoadBackGroups();
    void cbbMoveGroupValidate();
    void fmFund1Change();
    void LoadOutCash();
    void LoadInCash();
    void FillOutEnable();
    void FillInEnable();
    void FillBackEnable();
    /// The amount typed for the current source row; the rate follows.
    void SetMoveAsset(const QString& text);
    /// The rate typed for the current source row; the amount follows.
    void SetMoveRate(const QString& text);
    void btnMoveClick();
    void SendEnableMove();
    void LoadBackList();
    void BackRateValidate();
    /// The amount typed for the current open move.
    void SetBackBalance(const QString& text);
    void cbbgroupbackValidate();
    void btnRebackClick();
    void SendEnableBack();
    void QueryMoveHistory();
    void OpenGroupList();
    void NewGroup();
    void ModifyGroup();
    void DeleteGroup();
    void pg1Change(int index);
    /// Chosen rows (choice '0').
    static int CountChecked(TQmDataSet* dataSet);
    /// "全部选中" 0, "全部反选" -1, "取消选中" 1 on every row.
    static void MarkRows(TQmDataSet* dataSet, int mode);

private:
    void BuildMovePage();
    void BuildBackPage();
    void BuildHistoryPage();
    void BuildGroupPage();
    /// The group's row: funds, source units, target unit, currency, target fund, rate; false after the failure box.
    bool ReadGroup(const QString& groupId, QStringList& values);
    /// The day rows of the chosen funds and units in the chosen currency onto the list; true when it has rows.
    bool LoadCash(TQMQuery* list, const QString& extraColumns, const TfmListFrame* funds, const TfmListFrame* units);
    /// Writes the available cash of the fill (0 source, 1 target, 2 open moves) onto the grid's rows.
    void FillEnable(TQmDataSet* dataSet, int fill);
    /// The column edited in its cells: the entry goes to `set` on the grid's row, which its dataset makes current.
    TColumnEh editedColumn(TColumnEh column, TDBGridEh* grid, void (TfrmMoveEnableAsset::*set)(const QString&));
};

/// The display texts of the move windows' grids: the amounts of `amounts` as "#,##0.00", en_move_rate as a
/// percentage with four decimals.
TFieldTexts MoveFieldTexts(const QStringList& amounts);

/// A failed query of the move windows: `failure` + the error text in an information box and the host log, with the
/// statement in the log.
void ReportMoveQueryFailure(const QString& failure, const std::exception& error, const QString& sql);

/// Opens the statement on the query with the hourglass; a failure is reported as ReportMoveQueryFailure says.
bool ReopenMoveQuery(TQMQuery* dataSet, const QString& sql, const QString& failure);

/// Adds a "vc_record<i>" of `values` (read on the row) for every chosen row of the grid, in grid order; their count.
int AddChosenRecords(TqmPackage& packet, TQmDataSet* dataSet, const std::function<QStringList()>& values);

/// Shows the window modally on the owner.
void ShowMoveEnableAsset(QWidget* owner);
