#pragma once

#include <memory>

#include <QString>
#include <QWidget>

class QCheckBox;
class QPushButton;
class TDBGridEh;
class TLayoutBtn;
class TQMQuery;
class TfrSearchFundAsset;

/// "资金冻结解冻查询": the cash freezes and unfreezes of the asset units (current and history records) with the
/// cancellation of one or several of them (105 / 106 through svc_cancelfro). The cash window keeps one on its
/// hidden page; the host docks another. The list is first run when the widget is first shown.
class TfrmCashFrozenList : public QWidget {
    Q_OBJECT
public:
    TfrmCashFrozenList(QWidget* parent, const QString& menuNo);
    ~TfrmCashFrozenList() override;

    QPushButton* btnFrozenSearch;
    QPushButton* btnFrozenRefresh;
    QPushButton* btnCancelFrozen;
    QPushButton* btnFrozenPrint;
    QPushButton* btnFrozenExport;
    TLayoutBtn* btnFrozenLayout;
    QCheckBox* chkNonManual;
    TDBGridEh* dbehFrozen;
    TQMQuery* qryFrozen;

    QString ExtraRights() const { return m_extraRights; }
    QString LastSQL() const { return m_lastSql; }

    /// Builds and runs the list; `ask` shows the finder (freeze panel) first.
    void RefreshFrozen(bool ask);
    /// "取消冻结解冻" on the selected rows (the current row when none is marked).
    void btnCancelFrozenClick();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void buildControls();
    QString text(int recNo, const char* field) const;
    /// The refusal of a row by the rules that need no question; "" when it may be cancelled.
    QString rowRefusal(int recNo, bool digitsOnly) const;
    bool cancellationPending(int recNo) const;
    /// Sends the cancellation of a row; the result text, `ok` false for a failure.
    QString cancelRow(int recNo, const QString& date, const QString& memo, bool& ok);
    void enableCancel();

    QString m_menuNo;
    QString m_extraRights;
    QString m_lastSql;
    bool m_asked = false;
    bool m_reviewQueued = false;
    bool m_listed = false; ///< the list has been asked for
    std::unique_ptr<TfrSearchFundAsset> m_finder;
};

/// The freeze list of the menu on the host's parameter text (field 0 split at ';' is the menu code).
QWidget* CashFrozenList(QWidget* owner, const QString& params);
