#pragma once

#include <exception>
#include <utility>

#include <QList>
#include <QMap>
#include <QString>
#include <QVariant>

#include "framework/form/QMForm.h"
#include "platform/controls/GridRecords.h"
#include "platform/middleware/QmPackage.h"

class QHBoxLayout;
class QLineEdit;
class QMenu;
class QPushButton;
class QTabWidget;
class QTextEdit;
class QWidget;
class TDBGridEh;
class TFrmWarn;
class TQMQuery;
class TQmComboBox;
class TQmDataSet;

/// "批量划转基窗口": the base of the batch transfers inside one capital account. The operator picks a capital
/// account, one target asset unit of it and any number of ticked source units; each ticked source becomes rows
/// of the distribution list (a client-side dataset that never reaches the database) with a ratio and an amount.
/// OK checks every row, shows the errors and warnings in the warning dialog and sends the passed rows in one call
/// of ServiceName. What is moved, how rows are filled, checked and packed and which service is called are the
/// subclasses': the eight pure operations, and the eleven virtual ones whose base behaviour an override may call
/// first. Create a form through Create, which runs InitMove.
class TfrmBaseMove : public TQMForm {
    Q_OBJECT
public:
    /// Creates the form and runs InitMove; a failure shows "初始化出错" + CR LF + the error text in an information
    /// box and the form is still returned.
    template <class Form, class... Args> static Form* Create(QWidget* owner, Args&&... args) {
        auto* form = new Form(owner, std::forward<Args>(args)...);
        form->Initialize();
        return form;
    }

    // The controls.
    TQmComboBox* cboBankAccount;
    TQmComboBox* cboAssetIn; ///< the target picker: "asset id|name|number|status" items
    QLineEdit* edtSearch;
    QPushButton* btnGo;
    QTabWidget* pgMove;
    QWidget* tsMove;
    QWidget* tsCheck; ///< "待复核数据", hidden unless a review subclass shows it
    QWidget* tsLog;   ///< "批量划转日志"
    TDBGridEh* dbgOut;
    TDBGridEh* dbgTmp;
    TDBGridEh* dbgCheck; ///< the review subclasses' grid on tsCheck
    QTextEdit* reLog;
    QPushButton* btnClearLog;
    QPushButton* QmbtnOK;
    QPushButton* QmbtnCancle;
    QMenu* pmOut;
    QMenu* pmTmp;
    TQMQuery* qryOut;
    TQMQuery* qryTmp;
    TFrmWarn* WarnDialog;

    // The state.
    QString AssetOutSql;
    QString TmpSql;
    int InFundId = -1;
    QString ServiceName;
    QString BankAccount;
    QString InAssetId = QStringLiteral("-1");
    int AssetNoMode = 0; ///< system parameter 50907, read by a subclass's InitMove: 1 shows asset-unit numbers
    int LogLineCount = 0;
    int DialogLineCount = 0;

    /// OK: DoMove on the distribution list; 0 closes the form with OK, anything else keeps it open.
    void QmbtnOKClick();
    /// Cancel: the target is read again from the picker and the form closes with Cancel.
    void QmbtnCancleClick();

    void AddHint(const QString& text, bool toDialog);
    void AddWarning(const QString& text, bool toDialog);
    void AddError(const QString& text, bool toDialog);
    void AddException(const QString& text, bool toDialog);
    /// Empties the log; its numbering starts at 00001 again.
    void ClearLog();
    void ClearWarnDialog();
    /// The count as the log numbers lines: five digits zero-padded, larger numbers as they are.
    static QString FormatLogNo(int count);

    // Names for display; the id itself when the cached row cannot be read.
    static QString GetFundName(const QString& fundId);
    static QString GetAssetName(const QString& assetId);
    static QString GetCombiName(const QString& combiId);
    static QString GetDictionaryName(int dictionary, const QString& item);
    static QString GetMarketName(const QString& marketNo);

    /// The two fields compared by the type of the first: integers as integers, floats with FloatEqual, any other
    /// type as exact text; false (host-logged) on an error.
    static bool compareQryField(TQmDataSet* dataSet1, const QString& fieldName1, TQmDataSet* dataSet2,
                                const QString& fieldName2);
    /// "SELECTALL", "UNDOSELECT" or "SELECTINVERT" over every source row, each change through the tick handler.
    void doSelect(TQmDataSet* dataSet, const QString& mode);
    /// Binds the placeholders of AssetOutSql, opens the source list and drops the distribution rows.
    void LoadAssetOut(const QString& inAssetId, const QString& bankAccount, const QString& sql);

    /// Ticks (1) or unticks (0) the current source row through the tick handler.
    void SetSourceTick(bool ticked);
    /// The ratio text of the current source row, as typed into the ratio box.
    void EnterRatio(const QString& text);
    /// Deletes the current distribution row after the question.
    void DeleteTmpRow();
    /// Moves the source list to the first unit whose name starts with the trimmed search text.
    void LocateAsset();
    /// The capital account chosen in the combo.
    void BankAccountChanged();
    /// The target chosen in the picker.
    void AssetInPicked();

protected:
    explicit TfrmBaseMove(QWidget* owner = nullptr);
    void Initialize();
    void keyPressEvent(QKeyEvent* event) override;

    // The eight operations of every subclass.
    virtual void RefreshAssetIn(const QString& inAssetId, const QString& bankAccount) = 0;
    virtual void MoveFailed(TQmDataSet* dataSet, QString& msg) = 0;
    virtual void MoveSucceeded(TQmDataSet* dataSet, const QString& cCheck, QString& msg) = 0;
    virtual int copyLeftToRight(TQmDataSet* source, TQmDataSet* target, QString& msg) = 0;
    virtual void ApplyRatio(TQmDataSet* dataSet, double ratio) = 0;
    virtual void CheckMoveRow(TQmDataSet* dataSet, QString& msg, int& errorCount, int& warningCount) = 0;
    virtual int BuildMovePackage(TQmDataSet* dataSet, TqmPackage& package) = 0;
    virtual void GetAssetOutSql(QString& sql) = 0;

    // The operations with a base behaviour.
    virtual int SendMove(TQmDataSet* dataSet, QString& msg);
    virtual void InitMove();
    virtual int CheckMoveData(TQmDataSet* dataSet, QString& msg);
    virtual void showMsgWhenMoveException(TQmDataSet* dataSet, QString& msg, const std::exception& error);
    virtual int DoMove(TQmDataSet* dataSet);
    virtual void ShowRowRemark();
    virtual bool BeforeTmpDelete(TQmDataSet* dataSet);
    virtual bool AfterMoveSent(TQmDataSet* dataSet, const TqmPackage& reply, int rowCount);
    virtual bool LoadAssetIn(const QString& sql);
    virtual bool AssetInChanged();
    virtual void GetAssetRight(QString& right);

    /// Values bound to the placeholders "#name#" of the source statement, besides sInAssetId and sBankAccount.
    QMap<QString, QVariant> AssetOutBinds;
    /// Puts a captioned control into the top row, before the search box.
    void AddTopControl(const QString& caption, QWidget* control);
    /// The source grid's columns; the tick column C_CHECK_FLAG runs the tick handler, and the ratio EN_RATIO is
    /// entered in its cells.
    void SetOutColumns(QList<TColumnEh> columns);

private:
    void BuildControls();
    void BuildPages();
    void AddLine(const QString& marker, const QString& colour, const QString& text, bool toDialog);
    void SourceTicked(int recNo, bool ticked);
    void RemoveTmpRows(const QString& assetId);
    void LoadBankAccounts();
    bool m_ticking = false;
    QHBoxLayout* m_top = nullptr;
};

/// The display text of a distribution row's state (c_check_flag).
QString MoveCheckFlagText(const QString& flag);
/// Paints the grid's rows by their c_check_flag (-1 red, 2 blue, others black) and shows the flag's text.
void PaintRowStates(TDBGridEh* grid);
