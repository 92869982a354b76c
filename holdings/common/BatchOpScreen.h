#pragma once

#include <functional>
#include <initializer_list>
#include <memory>
#include <utility>
#include <vector>

#include <QList>
#include <QString>
#include <QVariant>

class QWidget;
class TDBGridEh;
class TField;
class TLayoutBtn;
class TPrintDBGridEh;
class TQMQuery;
class TBatchOpImport;
class TQmBitBtn;
class TqmPackage;
struct TColumnEh;

/// What the batch stock and futures screens share: the tool bar, the grid over an empty row set with its lookup
/// fields, deleting a row, emptying, printing and exporting the rows, suspending the lookups, and the frame of a
/// deal (the counters, the rows it skips and the summary).
class TBatchOpScreen {
public:
    TBatchOpScreen() = default;
    TBatchOpScreen(const TBatchOpScreen&) = delete;
    TBatchOpScreen& operator=(const TBatchOpScreen&) = delete;
    virtual ~TBatchOpScreen() = default;

    QWidget* pnl8 = nullptr;
    TQmBitBtn* btnImport = nullptr;
    TQmBitBtn* btnDeal = nullptr;
    TQmBitBtn* btn1 = nullptr;
    TQmBitBtn* btn3 = nullptr;
    TQmBitBtn* btn2 = nullptr;
    TQmBitBtn* btn6 = nullptr;
    TLayoutBtn* lytbtn1 = nullptr;
    TQMQuery* qryStockIn = nullptr;
    TQMQuery* qryFundInfo = nullptr;
    TQMQuery* qryCombi = nullptr;
    TQMQuery* qryInvest = nullptr;
    TPrintDBGridEh* prntdbgrdh1 = nullptr;

    /// "导入业务": a file imported into the grid through the screen's parser, created on the first import.
    void btnImportClick();
    /// "处理业务": every row sent to the service of its code.
    virtual void btnDealClick() = 0;
    /// "删除": the current row after a yes to "您确定要删除该记录吗?".
    void btn1Click();
    /// "清空": the row set closed and reopened empty.
    void btn3Click();
    /// "打印": the print preview of the grid under the screen's title.
    void btn2Click();
    /// "导出": the grid saved under the screen's title.
    void btn6Click();

protected:
    /// A lookup field of the row set: `field` of the row set's `keyField` found as `sourceKey` of `source`, whose
    /// `result` it shows.
    struct TLookupField {
        const char* field;
        const char* keyField;
        TQMQuery* source;
        const char* sourceKey;
        const char* result;
    };

    /// The parser of the screen's files, owned by `owner`.
    virtual TBatchOpImport* CreateImport(QObject* owner) = 0;

    /// Builds the tool bar and `grid` over the row set of `templateSql` (opened empty) into `host`, with the fund,
    /// combi and investment-type lookups; `title` names the print and the export, `importError` leads the text of
    /// an import that failed.
    void BuildScreen(QWidget* host, TDBGridEh* grid, const QString& templateSql, const QString& title,
                     const QString& importError);
    /// A lookup query of the screen, opened on the module's database.
    TQMQuery* LookupQuery(QWidget* host, const char* name, const QString& sql);
    /// The fund, combi and investment-type lookup fields of both screens.
    std::vector<TLookupField> CommonLookupFields() const;
    /// Adds the lookup fields to the closed row set and opens it empty; the grid shows `columns`.
    void SetRowFields(const std::vector<TLookupField>& lookups, const QList<TColumnEh>& columns);
    /// Filters every lookup query with " 1 = 2 " and disables the grid's controls, or undoes both.
    void SuspendLookups(bool suspend);
    /// Empties the grid.
    void ReopenRows();

    /// The deal of every row present when it starts, from the first: rows whose result is already filled are
    /// skipped, so that a press after an interrupted deal sends no row again. `dealRow` returns the result
    /// text of the current row and whether it counts as a success; it returns false in `goOn` to stop the deal
    /// (the summary is then not shown). With the lookups suspended throughout. True when the deal ran to its
    /// end, then `btnDeal` is disabled and the summary shown; `summary` gives its text from the counters.
    bool DealRows(const std::function<QString(bool& success, bool& goOn)>& dealRow,
                  const std::function<QString(int successes, int failures)>& summary);
    /// "处理完毕!\r\n成功 " + successes + " 条," + "\r\n" + "失败 " + failures + " 条."
    static QString DealSummary(int successes, int failures, const QString& successLine);

    /// The rights of a row: the fund's and the combi's operate right, with `targetToo` the target combi's; the
    /// refusal, "" when they are held.
    QString RightsRefusal(bool targetToo);
    /// Sends the packet to the service: "" when it was applied, "该操作需要复核" when it waits for review, else the
    /// failure "操作失败(" + the service's text + ")". `success` tells the first two.
    static QString SendOperation(const QString& service, const TqmPackage& packet, bool& success);

    TDBGridEh* m_grid = nullptr;
    QList<TQMQuery*> m_lookups;
    TBatchOpImport* m_import = nullptr; ///< owned by the screen's widget

private:
    QWidget* m_host = nullptr;
    QString m_title;
    QString m_importError;
};

/// "操作失败(" + text + ")".
QString DealFailure(const QString& text);
/// Appends a row of these values to the row set and posts it. With `fields`, the fields are found by name only
/// while it is empty and kept there for the next rows of the same names in the same order.
void AppendGridRow(TQMQuery& rows, std::initializer_list<std::pair<const char*, QVariant>> values,
                   std::vector<TField*>* fields = nullptr);
/// A figure as the grid keeps it: to four decimals, the value its four-decimal text reads back as.
double GridNumber(double value);

/// The workstation and operator a deal's packets name.
struct TDealIdentity {
    QString ComputerName;
    QString Mac;
    QString MachineId;
    QString OperatorNo;
};
/// This workstation's identity and the logged-in operator.
TDealIdentity ReadDealIdentity();

/// The service of a security operation code in a batch deal; "" for a code without one. `moveInternalTrade`
/// gives 251 the move service.
QString BatchOpService(int code, bool moveInternalTrade);

/// Runs a select with its values bound, on a query of its own on the module's database, open on its first row.
std::unique_ptr<TQMQuery> OpenBound(const QString& sql, const std::vector<std::pair<QString, QVariant>>& binds);

/// The text of a row-set field of the current row, trimmed.
QString CellText(TQMQuery& rows, const char* field);
