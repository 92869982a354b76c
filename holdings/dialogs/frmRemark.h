#pragma once

#include <QFrame>
#include <QString>
#include <QStringList>

class QLabel;
class TQMQuery;
class TQmComboBox;
class TQmEdit;

/// The remark edit ("备注:") of the holdings dialogs with a history drop-down of the login operator's earlier
/// remarks of one purpose. History entries live in topconfigure (role -1) under key sKey1 and keys sKey2 + n,
/// valued n + "|" + text; a frame without both keys keeps its history only for its own life. Database errors
/// only reach the host log: the hosting dialog goes on with the typed remark.
class TfrmSummary : public QFrame {
    Q_OBJECT
    Q_PROPERTY(QString sKey1 MEMBER sKey1)
    Q_PROPERTY(QString sKey2 MEMBER sKey2)
public:
    explicit TfrmSummary(QWidget* parent = nullptr);

    QString sKey1;
    QString sKey2;

    QLabel* lblSummary;
    TQmComboBox* cboSummary;
    TQmEdit* edtSummary;
    TQMQuery* qryRemark;

    /// Binds the query to the module's database and limits the remark to 1000 GBK bytes.
    void InitRemark();
    /// Callers lower the remark's limit to what their memo column keeps (GBK bytes).
    void SetMaxLength(int bytes);
    /// Clears the remark and the history and reads the history again.
    void LoadRemarks();
    /// The history items, "n|text" each.
    QStringList History() const;

    void cboSummarySelect(int index);
    void cboSummaryDropDown();
    void cboSummaryDelete();
    void cboSummaryExit();
    void edtSummaryExit();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FocusChanged(QWidget* old, QWidget* now);
    static bool Within(const QWidget* widget, const QWidget* ancestor);
    bool HasKeys() const { return !sKey1.isEmpty() && !sKey2.isEmpty(); }
    void ReadHistory();
    /// Runs a block on qryRemark; a failure goes to the host log as `failure` + error + `tail` + the statement.
    void RunBlock(const QString& block, const QString& failure, const QString& tail);
    QString RowCondition() const;
    QString InsertRow(int entry, const QString& text) const;
};
